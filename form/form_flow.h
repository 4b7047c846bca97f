#pragma once
// The window's flow, once for every front end: the form made at start, and
// the two clicks. Each reads what it needs from the view, hands the texts to
// the session and draws what the session returns.

#include "form/form_view.h"
#include "form/session.h"

namespace kelmora {

// The seven controls of the form, in its order.
void CreateForm(FormView& view);

// "Создать": the setup controls hidden and disabled, the grid made, "Ввод"
// and the report area placed and shown, typing in the first cell. Nothing
// once the grid exists.
//
// Neither click does anything while the error box shows.
void CreateGrid(Session& session, FormView& view);

// "Ввод": every cell read, the report appended or the error shown.
void EnterData(Session& session, FormView& view);

}  // namespace kelmora
