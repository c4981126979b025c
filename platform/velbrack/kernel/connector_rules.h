// Connectors of special design: split rings and shear plates (EN 1995-1-1, 8.9) and toothed
// plates (EN 1995-1-1, 8.10). Units: N, mm, kg/m³, radians.
#pragma once

#include "platform/velbrack/kernel/fastener_kind.h"

namespace vlbk {

struct ConnectorInput {
    FastenerKind kind = FastenerKind::Ring;
    double dc = 0;   // connector diameter
    double he = 0;   // embedment depth
    double t1 = 0;   // side member thickness
    double t2 = 0;   // middle member thickness (= t1 in single shear)
    double a3t = 0;  // loaded end distance
    double rhoK = 0;
    double alpha = 0;
    bool steelSide = false;      // shear plate against steel (k4 = 1.1)
    bool singleInPlane = false;  // one connector per shear plane (k_a = 1.25)
    double boltShare = 0;        // toothed plates: the bolt's own F_v,Rk, added
};

struct ConnectorCapacity {
    double value = 0;  // F_v,α,Rk per connector and shear plane
    double k1 = 0, k2 = 0, k3 = 0, k4 = 1, k90 = 1;
};

// EN 1995-1-1, 8.9 (eq. 8.61-8.67) for rings and shear plates; 8.10 (eq. 8.72-8.78) for toothed
// plates, whose capacity does not depend on the angle and adds that of the bolt.
ConnectorCapacity ConnectorStrength(const ConnectorInput& in);

}  // namespace vlbk
