// A step joint from a node where one or two struts meet a main member: the struts at their
// acute angles to the main member, one step joint on each strut, designed; one load per
// collective of the nonlinear results (the only results a step joint takes), with the main
// member's forces and the struts' normal forces.
#include <cmath>
#include <cstddef>

#include "modules/kesbran/pemo_import/type_transfers.h"
#include "modules/kesbran/types/versatz.h"

namespace {

// Slots of the step joint's members.
constexpr int kStrut1 = 0, kStrut2 = 1, kMain1 = 2, kMain2 = 3;

void FromSlot(CBauteil& member, const CAuswahldaten& sel, int slot) {
    const auto s = static_cast<std::size_t>(slot);
    member.b = sel.m_Quer[s]->Width();
    member.h = sel.m_Quer[s]->Depth();
    member.Mat = sel.m_Mate[s]->Name();
}

void StrutAngle(CBauteil& strut, const CAuswahldaten& sel, int slot) {
    const double a = std::fabs(sel.m_dSlotAngle[kMain1] - sel.m_dSlotAngle[static_cast<std::size_t>(slot)]);
    strut.WinkG = a * kPemoRadToDeg;
    strut.WinkR = a;
}

}  // namespace

const SPemoTypeImport kPemoImportH6 = {.axes = EPemoAxes::kY,
                                       .nonlinearOnly = true,
                                       .create = PemoCreate<CConnectionH6>,
                                       .transfer = PemoTyped<CConnectionH6, PemoTransferH6>};

std::string PemoTransferH6(CVersatz& versatz, const SPemoTransferInput& in) {
    const CAuswahldaten& sel = in.sel;
    if (std::string e = PemoSetCode(versatz, sel); !e.empty()) return e;
    const bool secondStrut = sel.m_bSlotUsed[3];
    const bool secondMain = sel.m_bSlotUsed[1];
    versatz.Einseitig = !secondStrut;
    FromSlot(versatz.balken, sel, kMain1);
    FromSlot(versatz.strebe_0, sel, kStrut1);
    StrutAngle(versatz.strebe_0, sel, kStrut1);
    if (secondStrut) {
        FromSlot(versatz.strebe_1, sel, kStrut2);
        StrutAngle(versatz.strebe_1, sel, kStrut2);
    }
    for (CBauteil* m : {&versatz.balken, &versatz.strebe_0, &versatz.strebe_1}) {
        m->FillCategoryList(0, versatz.Norm, versatz.NAD);
        m->FillSubcategoryList();
        m->Kat = m->UKat = m->ProfF = m->ProfN = 0;
    }
    versatz.Nachweis = false;
    versatz.Art = 0;
    // the result list of a step joint offers the nonlinear collectives only: its index counts
    // in that list, whatever else the position holds
    CAuswahldaten nonlinear = sel;
    nonlinear.m_nResultKinds = sel.m_nResultKinds & 4;
    const int kind = PemoResultKind(nonlinear.m_nResultKinds, nonlinear.m_nResultKind);
    if (kind != 5 && kind != 6) return "ein Versatz übernimmt nur Ergebnisse der nichtlinearen Berechnung";
    // the main member first: its record carries the collective the choice names
    SPemoTakeOverRequest request = PemoMemberRequest(nonlinear, {kMain1, kStrut1});
    if (secondMain) request.sources.push_back(PemoMemberRequest(nonlinear, {kMain2}).sources[0]);
    if (secondStrut) request.sources.push_back(PemoMemberRequest(nonlinear, {kStrut2}).sources[0]);
    const SPemoTakenForces taken = PemoTakeLoads(nonlinear, request);
    if (!taken.ok()) return taken.error;
    versatz.m_loads.assign(1, CH245Load{});
    for (const SPemoTakenLoad& t : taken.loads) {
        const SPemoForces& main = t.forces[0];
        const SPemoForces* main2 = secondMain ? &t.forces[2] : nullptr;
        CH245Load load;
        // the main member with the larger force; equal magnitudes take the second
        load.Nb = main2 && !(std::fabs(main[0]) > std::fabs((*main2)[0])) ? (*main2)[0] : main[0];
        load.Qz = main2 && !(std::fabs(main[2]) > std::fabs((*main2)[2])) ? (*main2)[2] : main[2];
        load.My = main[4];
        load.N1 = t.forces[1][0];
        if (secondStrut) load.N2 = t.forces.back()[0];
        load.HZ = t.durationClass;
        versatz.m_loads.push_back(load);
    }
    versatz.m_results.assign(versatz.m_loads.size(), {});
    PemoLoadMaterials(versatz, "H6", {&versatz.balken, &versatz.strebe_0, &versatz.strebe_1});
    versatz.SetParser();
    return {};
}
