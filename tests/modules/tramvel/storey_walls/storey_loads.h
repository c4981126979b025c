// Loads of a storey as its tests set them up: on a wall, or on the floor.
#pragma once

#include "modules/tramvel/storey_walls/ct2.h"

inline CHOLZT2_Last1Type PanelLoad(int tafel, int art, int richtung, double qa, double position = 0) {
    CHOLZT2_Last1Type l;
    l.Tafel = tafel;
    l.art = art;
    l.Richtung = richtung;
    l.qa = qa;
    l.Laenge = position;
    return l;
}

inline CHOLZT2_Last2Type StoreyLoad(int richtung, double from, double length, double qa, bool area = false) {
    CHOLZT2_Last2Type l;
    l.Richtung = richtung;
    l.Anfang = from;
    l.Laenge = length;
    l.qa = qa;
    l.Flaeche = area;
    return l;
}
