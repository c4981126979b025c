// A load of the wall panel's list, for the sketch tests.
#pragma once

#include "modules/tramvel/wall_panel/ct1.h"

namespace wall_panel_test {

// kind 0 line, 1 point, 2 self weight, 3 area load; position m along the panel.
inline CHOLZT1_Last1Type PanelLoad(int kind, int richtung, double qa, double position = 0) {
    CHOLZT1_Last1Type l;
    l.kind = kind;
    l.Richtung = richtung;
    l.qa = qa;
    l.Laenge = position;
    return l;
}

}  // namespace wall_panel_test
