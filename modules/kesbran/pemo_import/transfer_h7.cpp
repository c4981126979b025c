// A beam support from a node where a secondary beam meets a main beam (with a steel formed
// part or a tenon) or a beam lies on a support (compression perpendicular to the grain, or a
// notched end); one load per result, the 26 extremes of a 13-column table for the extreme
// values.
#include <cmath>
#include <cstddef>

#include "modules/kesbran/pemo_import/type_transfers.h"
#include "modules/kesbran/types/zapfen.h"
#include "platform/win/format.h"

namespace {

constexpr int kSupportWidth = 13;
constexpr int kSupportExtremes = 26;

void Member(CBauteil& m, double b, double h, const std::string& mat) {
    m.b = b;
    m.h = h;
    m.Mat = mat;
}

// The notched end (74): the beam lies on its support with a notch of half its depth.
void Notch(CZapfen& zapfen, double h1) {
    CVerstaerkung& notch = zapfen.m_notch;
    notch.c = 20.0;
    notch.he = h1 / 2.0;
    notch.le = 2.0 * notch.c.GetValue();
    zapfen.AufT = 0.0;
    notch.brac = 0;
    notch.Gruppe.Reset();
    notch.out = 0;
    notch.lb = 0.0;
    notch.tb = 0.0;
    zapfen.TypN = 0;
}

// The tenon (73): as wide as the secondary beam, a quarter of its depth high.
void Tenon(CZapfen& zapfen, double b3) {
    const double h0 = zapfen.m_secondary.h.GetValue();
    CZapfenGeometrie& t = zapfen.m_tenon;
    t.b = b3;
    t.h = std::trunc(h0 / 4.0);
    t.t = 4.0;
    t.ao = h0 - t.h.GetValue() - std::trunc(h0 / 3.0);
    t.dh = 0.0;
}

// The members and the kind's own values: main beam (or support) and secondary beam.
void Geometry(CZapfen& zapfen, const CAuswahldaten& sel, int code) {
    const double b1 = sel.m_Quer[0]->Width(), h1 = sel.m_Quer[0]->Depth();
    const double b3 = sel.m_Quer[2]->Width(), h3 = sel.m_Quer[2]->Depth();
    const std::string& mat1 = sel.m_strMaterial[0];
    const std::string& mat3 = sel.m_strMaterial[2];
    zapfen.m_main.b = b1;
    zapfen.m_main.Mat = mat1;
    switch (code) {
        case 71:
            zapfen.m_main.h = h1;
            Member(zapfen.m_secondary, b3, h3, mat3);
            zapfen.Art = 0;
            break;
        case 72:
            zapfen.m_main.h = b1;
            Member(zapfen.m_secondary, b1, h1, mat1);
            zapfen.ZaB = 0.0;
            zapfen.Abst = 0.0;
            zapfen.SAbst = 0.0;
            zapfen.TypC = 3;
            zapfen.Art = 1;
            break;
        case 74:
            zapfen.m_main.h = h1;
            Member(zapfen.m_secondary, 0.0, 0.0, mat1);
            zapfen.Art = 2;
            Notch(zapfen, h1);
            break;
        default:
            Member(zapfen.m_main, b1, h1, mat1);
            Member(zapfen.m_secondary, b3, h3, mat3);
            Tenon(zapfen, b3);
            zapfen.Art = 3;
            break;
    }
    for (CBauteil* m : {&zapfen.m_secondary, &zapfen.m_main})
        PemoResetTimberMember(*m, zapfen.Norm, zapfen.NAD);
}

// What the loads read: with two beams (71, 73) both parts of the main beam and the secondary
// beam's shear; a beam on a support its own forces (and a second part's, where it has one).
class CSupportColumns final : public CPemoRowColumns {
public:
    CSupportColumns(bool twoBeams, bool second) : m_twoBeams(twoBeams), m_second(second) {}

    void Fill(const std::vector<SPemoForces>& f, double* row) const override {
        for (std::size_t c = 0; c < 6; ++c) {
            row[c] = f[0][c];
            // without a second beam its columns stay 0
            row[6 + c] = m_twoBeams || m_second ? f[1][c] : 0.0;
        }
        row[12] = m_twoBeams ? f[2][2] : f[0][2];
    }

private:
    bool m_twoBeams;
    bool m_second;
};

SPemoTakeOverRequest Request(const CAuswahldaten& sel, bool twoBeams, const CSupportColumns& columns) {
    const bool second = sel.m_nMembers >= 2;
    SPemoTakeOverRequest request = twoBeams ? PemoMemberRequest(sel, {0, 1, 2})
                                   : second ? PemoMemberRequest(sel, {0, 1})
                                            : PemoMemberRequest(sel, {0});
    request.width = kSupportWidth;
    request.extremes = kSupportExtremes;
    request.columns = &columns;
    return request;
}

}  // namespace

const SPemoTypeImport kPemoImportH7 = {.axes = EPemoAxes::kY,
                                       .create = PemoCreate<CConnectionH7>,
                                       .transfer = PemoTyped<CConnectionH7, PemoTransferH7>};

std::string PemoTransferH7(CZapfen& zapfen, const SPemoTransferInput& in) {
    const CAuswahldaten& sel = in.sel;
    const int code = sel.TypeCode();
    if (code < 71 || code > 74) return "kein Balkenauflager";
    const bool twoBeams = code == 71 || code == 73;
    if (std::string e = PemoSetCode(zapfen, sel); !e.empty()) return e;
    Geometry(zapfen, sel, code);
    // the template's part fits other beams: the node's get one the catalogue offers for them
    if (code == 71 && !zapfen.ChooseFittingFormedPart())
        return Format(
            "kein Stahlformteil des Katalogs passt zu Hauptträger %g/%g cm und Nebenträger %g/%g cm",
            zapfen.m_main.b.GetValue(), zapfen.m_main.h.GetValue(), zapfen.m_secondary.b.GetValue(),
            zapfen.m_secondary.h.GetValue());
    const int kind = PemoResultKind(sel.m_nResultKinds, sel.m_nResultKind);
    const CSupportColumns columns(twoBeams, sel.m_nMembers >= 2);
    const SPemoTakenForces taken = PemoTakeLoads(sel, Request(sel, twoBeams, columns));
    if (!taken.ok()) return taken.error;
    zapfen.m_loads.assign(1, CH245Load{});
    for (const SPemoTakenLoad& t : taken.loads) {
        const std::vector<double>& r = t.row;
        CH245Load load;
        if (twoBeams) {
            load.Nb = kind == 2 ? PemoLarger(r[0], r[6]) : r[0];
            load.Qz = PemoLarger(r[2], r[8]);
            load.My = kind == 2 ? PemoLarger(r[4], r[10]) : r[4];
        }
        load.Az = r[12];
        load.HZ = t.durationClass;
        zapfen.m_loads.push_back(load);
    }
    PemoLoadMaterials(zapfen, "H7", {&zapfen.m_main, &zapfen.m_secondary});
    zapfen.SetParser();
    return {};
}
