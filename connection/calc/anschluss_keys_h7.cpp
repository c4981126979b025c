#include "connection/calc/anschluss_keys_h7.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "connection/calc/anschluss_keys.h"

int SBeamSupportKeys::PressType() const {
    // an arrangement at the end of the int range stays there instead of wrapping round
    return typC < 2 ? typC + 1 : static_cast<int>(std::min<std::int64_t>(std::int64_t{typC} + 2, INT_MAX));
}

std::vector<int> BeamSupportKindsOffered(int norm, int nad) {
    if (norm == 1) return {1, 3};
    if (norm == 2) return nad == 1 ? std::vector<int>{0, 1, 2, 3} : std::vector<int>{0, 1, 2};
    return {3};
}

bool BeamSupportKindOffered(int norm, int nad, int art) {
    const std::vector<int> kinds = BeamSupportKindsOffered(norm, nad);
    return std::find(kinds.begin(), kinds.end(), art) != kinds.end();
}

bool BeamSupportKindCalculated(int norm, int nad, int art) {
    return BeamSupportKindOffered(norm, nad, art) || (norm == 2 && art == 3);
}

const char* BeamSupportMemberTitle(int page, int calc) {
    const SMemberEntry* member = MemberOfIndex(kBeamSupportMembers, page, calc);
    return member ? member->title : "";
}

SBeamSupportKeys ReadBeamSupportKeys(ZVHANDLE anschluss) {
    SBeamSupportKeys k;
    k.art = KeyInteger(anschluss, "Art");
    k.typC = KeyInteger(anschluss, "TypC");
    k.typN = KeyInteger(anschluss, "TypN");
    k.eine = ZVDOM_GetInt(anschluss, "Eine") != 0;
    k.abst = ZVDOM_GetDouble(anschluss, "Abst");
    k.sAbst = ZVDOM_GetDouble(anschluss, "SAbst");
    k.zaB = ZVDOM_GetDouble(anschluss, "ZaB");
    k.aufT = ZVDOM_GetDouble(anschluss, "AufT");
    k.anteilG = ZVDOM_GetDouble(anschluss, "AnteilG");
    k.keinKCR = KeyInteger(anschluss, "keinKCR");
    return k;
}
