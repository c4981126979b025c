// A dowel circle from a frame corner: the column (the vertical member) and the beam with its
// inclination, connectors of special design on one circle as large as the corner allows, and
// one load per result taken at the beam.
#include "modules/kesbran/pemo_import/type_transfers.h"
#include "modules/kesbran/types/dkreis.h"

namespace {

constexpr int kCircleCode = 30;
constexpr int kSpecialConnector = 1;  // "Dübel bes. Bauart" in the kind list of code 30

}  // namespace

const SPemoTypeImport kPemoImportH3 = {.axes = EPemoAxes::kY,
                                       .create = PemoCreate<CConnectionH3>,
                                       .transfer = PemoTyped<CConnectionH3, PemoTransferH3>};

std::string PemoTransferH3(CDKreis& dkreis, const SPemoTransferInput& in) {
    const CAuswahldaten& sel = in.sel;
    if (std::string e = PemoSetCode(dkreis, sel); !e.empty()) return e;
    CBauteil& column = dkreis.Stuetze;
    CBauteil& beam = dkreis.Riegel;
    column.b = sel.m_Quer[0]->Width() / 2.0;
    column.h = sel.m_Quer[0]->Depth();
    column.WinkR = 0.0;
    column.WinkG = 0.0;
    beam.b = sel.m_Quer[1]->Width();
    beam.h = sel.m_Quer[1]->Depth();
    const double inclination = sel.m_Stab[1]->Angle(1);
    column.Mat = sel.m_strMaterial[0];
    beam.Mat = sel.m_strMaterial[1];
    for (CBauteil* m : {&column, &beam}) PemoResetTimberMember(*m, dkreis.Norm, dkreis.NAD);
    beam.WinkR = inclination;
    beam.WinkG = inclination * kPemoRadToDeg;
    const SPemoTakenForces taken = PemoTakeLoads(sel, PemoMemberRequest(sel, {1}));
    if (!taken.ok()) return taken.error;
    dkreis.m_loads.assign(1, CH245Load{});
    for (const SPemoTakenLoad& t : taken.loads) {
        const SPemoForces& f = t.forces[0];
        CH245Load load;
        load.Nb = f[0];
        load.Qz = f[2];
        load.My = f[4];
        load.HZ = t.durationClass;
        dkreis.m_loads.push_back(load);
    }
    dkreis.m_results.assign(dkreis.m_loads.size(), {});
    CVerbind& g = dkreis.m_group;
    g.SetAngles(0.0, 90.0 - beam.WinkG.GetValue(), false);
    g.SetSystem(20);
    PemoSetFastenerKind(g, kCircleCode, kSpecialConnector, dkreis.Nachweis);
    g.SetMemberSize(true, column.b.GetValue(), column.h.GetValue());
    g.SetMemberSize(false, beam.b.GetValue(), beam.h.GetValue());
    g.CalcMinimumDistances(0);
    g.SetMinimumSpacingsForAngle();
    PemoSetCounts(g, 10, 1);
    g.Radius = 1000.0;
    dkreis.CheckRadius(false);
    // a corner without room for a circle is no connection to write
    if (!(g.Radius.GetValue() >= 1.0))
        return "die Ecke ist zu klein für einen Dübelkreis (Radius " + std::to_string(g.Radius.GetValue()) +
               " cm)";
    dkreis.Nachweis = true;
    dkreis.Verfahren = 1;
    PemoLoadMaterials(dkreis, "H3", {&column, &beam});
    dkreis.SetParser();
    return {};
}
