#include "connection/calc/anschluss_keys_h3.h"

#include <algorithm>

#include "connection/calc/anschluss_keys.h"
#include "connection/design/verbind.h"

SDowelCircleKeys ReadDowelCircleKeys(ZVHANDLE anschluss) {
    SDowelCircleKeys k;
    k.verify = ZVDOM_GetInt(anschluss, "Nachweis") != 0;
    k.bemAuf = KeyInteger(anschluss, "BemAuf");
    return k;
}

double DowelCircleOverhang(CVerbind& group, double columnDepth, double beamDepth) {
    group.CalcMinimumDistances(8);
    const double overhang =
        group.Radius.GetValue() + group.min_arp.GetValue() - std::min(columnDepth, beamDepth) / 2;
    return overhang > 0 ? overhang : 0.0;
}
