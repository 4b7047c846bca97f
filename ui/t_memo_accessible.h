#pragma once
// What assistive technology reads of the report area: a read-only,
// multi-line text with its selection and cursor, offsets as in the text.

namespace kelmora::qt {

// Makes the accessibility framework use it for every TMemo; idempotent.
void InstallMemoAccessibility();

}  // namespace kelmora::qt
