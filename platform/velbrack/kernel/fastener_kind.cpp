#include "platform/velbrack/kernel/fastener_kind.h"

namespace vlbk {

FastenerKind KindOfEngineType(int type) {
    if (type >= 0 && type <= 5) return FastenerKind::Ring;
    if (type >= 6 && type <= 9) return FastenerKind::ShearPlate;
    if (type >= 10 && type <= 18) return FastenerKind::ToothedPlate;
    if (type == 19 || type == 20) return FastenerKind::ToothedLarge;
    if (type == 21) return FastenerKind::ConnectorD;
    if (type == 22 || type == 23) return FastenerKind::Ring;
    if (type == 24) return FastenerKind::Bolt;
    if (type == 25) return FastenerKind::FittedBolt;
    if (type == 26) return FastenerKind::Dowel;
    if (type == 27) return FastenerKind::Nail;
    if (type >= 29 && type <= 35) return FastenerKind::Screw;
    if (type == 36) return FastenerKind::Staple;
    if (type == 37 || type == 38) return FastenerKind::GluedRod;
    return FastenerKind::Unknown;
}

bool IsConnector(FastenerKind k) {
    return k == FastenerKind::Ring || k == FastenerKind::ShearPlate || k == FastenerKind::ToothedPlate ||
           k == FastenerKind::ToothedLarge || k == FastenerKind::ConnectorD;
}

bool PassesThrough(FastenerKind k) {
    return k == FastenerKind::Bolt || k == FastenerKind::FittedBolt || k == FastenerKind::Dowel ||
           k == FastenerKind::GluedRod;
}

bool IsSmallDowelType(FastenerKind k, double d) {
    if (k == FastenerKind::Staple) return true;
    if (k == FastenerKind::Nail) return d <= 8.0;
    if (k == FastenerKind::Screw) return d <= 6.0;
    return false;
}

}  // namespace vlbk
