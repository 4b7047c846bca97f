#pragma once
// What assistive technology reads of the report area: a read-only,
// multi-line text with its selection and cursor, offsets as in the text.

// Makes the accessibility framework use it for every TMemo; idempotent.
void InstallMemoAccessibility();
