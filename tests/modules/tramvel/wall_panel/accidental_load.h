// An accidental action as a position of the panel or of the storey stores it: the combination
// standards' load group 3, instantaneous, with a load case of its own, and a vertical line load
// of it on the head of the panel or of a storey's wall.
#pragma once

#include <string>

#include "platform/zvdom/zvdom.h"

// `input` the position's input; `wall` the storey's wall index, -1 for the single panel.
inline void AddAccidentalLoad(ZVHANDLE input, int action, int loadCase, double qa, int wall = -1) {
    const ZVHANDLE actions =
        ZVDOM_FindFirstChild(ZVDOM_FindFirstChild(input, "lastUeberlagerung"), "einwirkungen");
    const ZVHANDLE e = ZVDOM_AddChildElement(actions, "einwirkung");
    ZVDOM_SetInt(e, "einw", action);
    ZVDOM_SetString(e, "title", std::to_string(action) + ": Außergewöhnliche Einwirkung");
    ZVDOM_SetString(e, "lastfaelle", std::to_string(loadCase) + " ");
    ZVDOM_SetInt(e, "indexGruppe", 3);
    ZVDOM_SetInt(e, "indexGruppeHHHH", 3);
    ZVDOM_SetInt(e, "indexKLED", 4);
    ZVDOM_SetString(e, "desc", std::to_string(action) + ": Anprall");
    const ZVHANDLE l = ZVDOM_AddChildElement(ZVDOM_FindFirstChild(input, "Lasten"), "last");
    ZVDOM_SetInt(l, "einwirkung", action);
    ZVDOM_SetInt(l, "Lastfall", loadCase);
    if (wall >= 0) ZVDOM_SetInt(l, "Tafel", wall);
    ZVDOM_SetString(l, "Text", "Anprall");
    ZVDOM_SetDouble(l, "Laenge", 0);
    ZVDOM_SetDouble(l, "qa", qa);
    ZVDOM_SetInt(l, "Richtung", 2);
    ZVDOM_SetInt(l, "art", wall >= 0 ? 0 : 2);
}
