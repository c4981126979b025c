// A hanger from a node where two beam members and a vertical post meet: the first beam hung
// from the post by a steel strap and a pressure plate, no cross timber, fitted bolts, and one
// load per collective of the nonlinear results (the only results a hanger takes).
#include <cmath>

#include "connection/calc/anschluss_keys_h1.h"
#include "modules/kesbran/pemo_import/type_transfers.h"
#include "modules/kesbran/types/aufh.h"

namespace {

constexpr int kHangerCode = 10;

}  // namespace

const SPemoTypeImport kPemoImportH1 = {.axes = EPemoAxes::kY,
                                       .nonlinearOnly = true,
                                       .create = PemoCreate<CConnectionH1>,
                                       .transfer = PemoTyped<CConnectionH1, PemoTransferH1>};

std::string PemoTransferH1(CAufh& aufh, const SPemoTransferInput& in) {
    const CAuswahldaten& sel = in.sel;
    CBauteil& beam = aufh.Member(kHangerBeam);
    CBauteil& cross = aufh.Member(kHangerCross);
    CBauteil& post = aufh.Member(kHangerPost);
    if (std::string e = PemoSetCode(aufh, sel); !e.empty()) return e;
    for (CBauteil* m : {&beam, &cross, &post}) PemoResetTimberMember(*m, aufh.Norm, aufh.NAD);
    beam.Mat = sel.m_strMaterial[0];
    cross.Mat = sel.m_strMaterial[0];
    post.Mat = sel.m_strMaterial[2];
    for (CAufh::SPlate& p : aufh.m_plates) p.Mat = PemoPlateSteel(aufh.Norm);
    beam.b = sel.m_Quer[0]->Width();
    beam.h = sel.m_Quer[0]->Depth();
    const bool turned = sel.m_bRightAngle;
    post.b = turned ? sel.m_Quer[2]->Depth() : sel.m_Quer[2]->Width();
    post.h = turned ? sel.m_Quer[2]->Width() : sel.m_Quer[2]->Depth();
    cross.b = 0.0;
    cross.h = 0.0;
    aufh.m_plates[1].b = post.h * 10.0;
    aufh.m_plates[1].l = (beam.b + 15.0) * 10.0;
    aufh.m_plates[1].h = 30.0;
    aufh.m_plates[0].h = 20.0;
    aufh.m_plates[0].b = 100.0;
    aufh.m_plates[0].l = 450.0;
    aufh.m_weld.al = 100.0;
    aufh.m_weld.aw = 4.0;
    cross.Exist = 0;
    CVerbind& g = aufh.m_group;
    g.SetSystem(21);
    g.SetAngles(0.0, 0.0, true);
    PemoSetFastenerKind(g, kHangerCode, kPemoFittedBolt, true);
    PemoSetCounts(g, 3, 2);
    aufh.m_strBolt = "M 20";
    aufh.Bohrung = 0;
    aufh.Verfahren = 1;
    g.SetSystemOption(1);
    // the spacings every read of the position derives, so that the file holds what the page
    // shows and the engine takes
    g.SetCode(aufh.Norm, aufh.NAD);
    aufh.SetGroupGeometry();
    aufh.SetSpacingsToMinima();
    // the result list of a hanger offers the nonlinear collectives only: its index counts in
    // that list, whatever else the position holds
    CAuswahldaten nonlinear = sel;
    nonlinear.m_nResultKinds = sel.m_nResultKinds & 4;
    const int kind = PemoResultKind(nonlinear.m_nResultKinds, nonlinear.m_nResultKind);
    if (kind != 5 && kind != 6)
        return "eine Aufhängung übernimmt nur Ergebnisse der nichtlinearen Berechnung";
    const SPemoTakenForces taken = PemoTakeLoads(nonlinear, PemoMemberRequest(nonlinear, {0, 1, 2}));
    if (!taken.ok()) return taken.error;
    aufh.m_loads.assign(1, CALoad{});
    for (const SPemoTakenLoad& t : taken.loads) {
        const SPemoForces& m1 = t.forces[0];
        const SPemoForces& m2 = t.forces[1];
        CALoad load;
        load.Nb = m1[0];
        // the larger shear of the two beam members; equal magnitudes take the second's
        load.Qz = std::fabs(m1[2]) > std::fabs(m2[2]) ? m1[2] : m2[2];
        load.My = m1[4];
        load.Ab = t.forces[2][0];
        load.HZ = t.durationClass;
        aufh.m_loads.push_back(load);
    }
    aufh.m_results.assign(aufh.m_loads.size(), {});
    PemoLoadMaterials(aufh, "H1", {&beam, &cross, &post});
    aufh.SetParser();
    return {};
}
