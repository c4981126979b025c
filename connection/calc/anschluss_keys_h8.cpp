#include "connection/calc/anschluss_keys_h8.h"

#include <algorithm>
#include <cstddef>

std::int64_t SRoofKeys::Details(int kind) const {
    if (kind < 0 || kind >= static_cast<int>(kRoofKindKeys.size())) return 0;
    if (!native) return calc == kRoofKindKeys[static_cast<std::size_t>(kind)].calc ? 1 : 0;
    return std::clamp<std::int64_t>(counts[static_cast<std::size_t>(kind)], 0, kRoofMostDetails);
}

SRoofKeys ReadRoofKeys(ZVHANDLE input, bool native) {
    SRoofKeys k;
    k.native = native;
    // a native roof keeps its switches in "anschluss", a roof-module position beside its values
    const ZVHANDLE settings = native ? ZVDOM_FindFirstChild(input, "anschluss") : input;
    k.verify = ZVDOM_GetInt(settings, "Nachweis") != 0;
    k.noCrackFactor = ZVDOM_GetInt(settings, "keinKCR") == 1;
    k.method = ZVDOM_GetInt(input, "Verfahren");
    k.output = ZVDOM_GetInt(input, "Ausgabe");
    for (std::size_t i = 0; i < kRoofKindKeys.size(); ++i)
        k.counts[i] = ZVDOM_GetInt(input, kRoofKindKeys[i].count);
    k.calc = ZVDOM_GetInt(input, "calc");
    k.serviceClass = ZVDOM_GetInt(input, "nutzklasse");
    k.lists = ZVDOM_GetInt(input, "eipu");
    if (native) {
        k.moisture = ZVDOM_GetString(settings, "Feuchte");
        k.oneCollarGroup = ZVDOM_GetInt(settings, "Teile1") != 0;
    }
    return k;
}

const char* RoofMemberElement(int kind, int calc) {
    const SMemberEntry* member = MemberOfIndex(kRoofMembers, kind, calc);
    return member != nullptr ? member->element : "";
}
