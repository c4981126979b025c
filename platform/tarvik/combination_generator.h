// Forms the combinations of a session (TARVIK_Calc): for every switched-on check, in check
// order, the combinations of its kind by EN 1990 6.4.3 and 6.5.3, duplicates within a
// check dropped, up to the session's limit.
#pragma once

#include "platform/tarvik/tarvik_session.h"

namespace tarvik {

void FormCombinations(Session& session);

}  // namespace tarvik
