// A column base from a supported node with one vertical column: a steel formed part, or the
// compression perpendicular to the grain of a sill as wide as the column, with one load per
// result taken from the node's own reactions.
#include <cmath>

#include "modules/kesbran/pemo_import/type_transfers.h"
#include "modules/kesbran/types/pressung.h"

const SPemoTypeImport kPemoImportH9 = {.axes = EPemoAxes::kY,
                                       .create = PemoCreate<CConnectionH9>,
                                       .transfer = PemoTyped<CConnectionH9, PemoTransferH9>};

std::string PemoTransferH9(CPressung& pressung, const SPemoTransferInput& in) {
    const CAuswahldaten& sel = in.sel;
    const bool compression = sel.TypeCode() == 92;
    if (std::string e = PemoSetCode(pressung, sel); !e.empty()) return e;
    const double width = sel.m_Quer[0]->Width();
    const double depth = sel.m_Quer[0]->Depth();
    CBauteil& sill = pressung.m_sill;
    CBauteil& column = pressung.m_column;
    // the sill gets a square section of the column's width
    sill.b = width;
    sill.h = width;
    column.b = width;
    column.h = depth;
    for (CBauteil* m : {&sill, &column}) {
        m->Mat = sel.m_strMaterial[0];
        PemoResetTimberMember(*m, pressung.Norm, pressung.NAD);
    }
    pressung.Eine = true;
    pressung.Typ = 3;
    pressung.Zapfen = 0.0;
    pressung.Abstand = 0.0;
    std::string error;
    const SPemoTakenForces taken = PemoTakeLoads(sel, PemoNodeRequest(sel, error));
    if (!error.empty()) return error;
    if (!taken.ok()) return taken.error;
    CFormedPartChoice& c = pressung.m_choice;
    c.F1vorh = c.F2vorh = c.H1vorh = c.H2vorh = c.M1vorh = c.M2vorh = 0;
    pressung.m_loads.assign(1, CH9Load{});
    for (const SPemoTakenLoad& t : taken.loads) {
        const SPemoForces& v = t.forces[0];
        CH9Load load;
        if (compression) {
            load.Az = v[2] >= 0.0 ? v[2] : 0.0;
        } else {
            load.Ax = std::fabs(v[0]);
            load.Ay = std::fabs(v[1]);
            load.Az = v[2];
            load.Mx = std::fabs(v[3]);
            load.My = std::fabs(v[4]);
        }
        load.Mz = 0.0;
        load.kled = t.durationClass;
        // the checks a column base runs follow these flags, so they are set from every load
        // of either kind of connection
        if (load.Ax.GetValue() != 0.0) c.H1vorh = 1;
        if (load.Ay.GetValue() != 0.0) c.H2vorh = 1;
        if (load.Az.GetValue() >= 0.0) c.F1vorh = 1;
        if (load.Az.GetValue() < 0.0) c.F2vorh = 1;
        if (load.Mx.GetValue() != 0.0) c.M1vorh = 1;
        if (load.My.GetValue() != 0.0) c.M2vorh = 1;
        pressung.m_loads.push_back(load);
    }
    pressung.Art = compression ? 1 : 0;
    PemoLoadMaterials(pressung, "H9", {&sill, &column});
    pressung.SetParser();
    return {};
}
