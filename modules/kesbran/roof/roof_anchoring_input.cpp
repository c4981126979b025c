/*
 * Moves the anchoring of a rafter between memory and its detail's element. The side picks the
 * child names and the group code, 87 to 89, so the two anchorings of one ridge point do not
 * overwrite each other.
 */
#include "modules/kesbran/roof/roof_anchoring_input.h"

namespace {

constexpr int kScrewAnchorCode = 84;

}  // namespace

void SRoofAnchoringInput::Reset() {
    choice.Reset();
    group.Reset();
    group.SetSystem(10);
}

const char* SRoofAnchoringInput::ChoiceName() const {
    static const char* const kNames[] = {"Verankerung", "Verankerung_links", "Verankerung_rechts"};
    return kNames[m_side == 1 || m_side == 2 ? m_side : 0];
}

const char* SRoofAnchoringInput::ResultName() const {
    static const char* const kNames[] = {"Anker", "Anker_links", "Anker_rechts"};
    return kNames[m_side == 1 || m_side == 2 ? m_side : 0];
}

void SRoofAnchoringInput::ReadData(ZVHANDLE detail, double version) {
    // Version 2013.11 itself still takes the fixed anchor below; just its direction and whether it
    // is verified are then read.
    if (version > 2013.11 && ZVDOM_GetInt(detail, "eipu") == 0) {
        choice.ReadData(detail, ChoiceName());
    } else {
        choice.Art = "Sparrenpfettenanker";
        choice.Reihe = "Strong-Tie SPF";
        choice.Typ = "SPF170";
        choice.hor = ZVDOM_GetInt(detail, "horizontal") != 0;
        choice.nach = ZVDOM_GetInt(detail, "rechneAnker") != 0;
    }
    group.SetSystemOption(1);
    if (group.ReadData(detail, GroupCode(), true, true)) {
        group.FillKindList(kScrewAnchorCode);
        group.m_nKind = 0;
        group.FillTypeList(true);
        return;
    }
    // Reached when the element holds no usable group: one screw is set up instead. Kind, type and
    // diameter are chosen before the distances, which are computed for them.
    group.SetSystem(10);
    group.FillKindList(kScrewAnchorCode);
    group.m_nKind = 0;
    group.FillTypeList(true);
    group.m_nType = 0;
    group.FillDiameterList(true, true);
    group.m_nDiameter = 0;
    group.Anz = group.AnzF = group.AnzS = 1;
    group.CalcMinimumDistances(8);
    group.SetMinimumSpacingsForAngle();
}

void SRoofAnchoringInput::WriteData(ZVHANDLE detail) {
    choice.WriteData(detail, ChoiceName());
    group.WriteData(detail, GroupCode());
}

void SRoofAnchoringInput::ReadResult(ZVHANDLE detailResult) {
    choice.ReadResult(detailResult, ResultName());
}
