// Glued-in rods from a node with one timber member: the member's section and material, a
// default group of 2 x 2 rods at spacings from the section, and one load per result from the
// node's own forces and moments, turned into the member's local axes.
#include <array>
#include <cstddef>

#include "connection/pemo/pemo_member_axes.h"
#include "modules/kesbran/pemo_import/type_transfers.h"
#include "modules/kesbran/types/klebung.h"

namespace {

constexpr int kGluedRodsCode = 100;

}  // namespace

const SPemoTypeImport kPemoImportH10 = {.axes = EPemoAxes::kBoth,
                                        .create = PemoCreate<CConnectionH10>,
                                        .transfer = PemoTyped<CConnectionH10, PemoTransferH10>};

std::string PemoTransferH10(CKlebung& klebung, const SPemoTransferInput& in) {
    const CAuswahldaten& sel = in.sel;
    klebung.Verfahren = 0;
    klebung.m_group.SetSystemOption(0);
    klebung.balken.Mat = sel.m_strMaterial[0];
    if (std::string e = PemoSetCode(klebung, sel); !e.empty()) return e;
    klebung.Design = 1;
    CBauteil& m = klebung.balken;
    m.b = sel.m_Quer[0]->Width();
    m.h = sel.m_Quer[0]->Depth();
    m.Kat = m.UKat = m.ProfF = m.ProfN = 0;
    m.FillCategoryList(0, klebung.Norm, klebung.NAD);
    m.FillSubcategoryList();
    std::string error;
    const SPemoTakenForces taken = PemoTakeLoads(sel, PemoNodeRequest(sel, error));
    if (!error.empty()) return error;
    if (!taken.ok()) return taken.error;
    klebung.m_loads.clear();
    klebung.CombinationResults.clear();
    const SPemoDozo& member = *sel.m_Stab[0];
    const PemoAxes axes = MemberAxes(member.Angle(0), member.Angle(1), member.Angle(2));
    const bool starts = sel.m_bStartsAtNode[0];
    for (const SPemoTakenLoad& t : taken.loads) {
        // the node's forces and moments in the model's axes, turned into the member's
        std::array<double, 6> v = t.forces[0];
        TransformTriples(v.data(), axes, 6, 1);
        CZARNH10_LastType load;
        load.N = starts ? v[0] : -v[0];
        load.Qy = starts ? -v[1] : v[1];
        load.Qz = -v[2];
        load.Mx = starts ? -v[3] : v[3];
        load.My = starts ? -v[4] : v[4];
        load.Mz = -v[5];
        load.kled = t.durationClass;
        klebung.m_loads.push_back(load);
    }
    CVerbind& g = klebung.m_group;
    // the rods' lists are those of the position's code
    g.SetCode(klebung.Norm, klebung.NAD);
    g.SetSystem(31);
    klebung.Nachweis = true;
    g.FillKindList(kGluedRodsCode);
    // EN 1995-1-1 alone has no rules for glued-in rods: a position without a rod to choose
    // would only be refused by the calculation
    if (g.m_Kinds.empty())
        return "eingeklebte Stäbe gibt es nach der Norm des Modells nicht (nur DIN 1052 oder mit Nationalem "
               "Anhang)";
    g.m_nKind = 0;
    g.FillTypeList(false);
    g.m_nType = 0;
    g.FillDiameterList(true, false);
    g.m_nDiameter = 0;
    PemoSetCounts(g, 2, 2);
    g.m_nSteelGrade = 0;
    klebung.BemAuf = 0;
    klebung.Faser = 0;
    const CDouble preset = g.aus;
    g.CalcMinimumDistances(7);
    // where the engine gives no spacing the template's stays: a spacing of 0 is no input
    const CDouble& spacing = g.min_aus.GetValue() > 0.0 ? g.min_aus : preset;
    g.aup = spacing;
    g.aus = spacing;
    // centred as the reading and the pages centre them
    klebung.CentreRods();
    g.lad = 30.0;
    PemoLoadMaterials(klebung, "H10", {&m});
    klebung.SetParser();
    return {};
}
