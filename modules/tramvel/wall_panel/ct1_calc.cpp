// The panel's calculation: its material values and one session of the wall engine that
// verifies it for every load combination of the position.
#include <algorithm>
#include <cmath>

#include "framework/loads/combinations/lk_data.h"
#include "framework/materials/mate_handler.h"
#include "modules/tramvel/wall_panel/ct1.h"
#include "platform/plodwen/panel_rules.h"
#include "platform/plodwen/plodwen.h"
#include "platform/rtfx/rtfx.h"
#include "platform/velbrack/kernel/materials.h"
#include "platform/velbrack/kernel/member_rules.h"

namespace {

constexpr const char* kTimber = "Holz";
constexpr const char* kTimberSub = "Natur- u. Brettschichtholz";

double Property(const CMateObj& m, const char* key) {
    return LeadingNumber(m.GetProperty(key));
}

// One engine session, closed however the calculation ends.
class Session {
public:
    Session() : m_h(PDW_StartSession(PDW_KIND_SINGLE)) {}
    ~Session() { Close(); }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    PDW_HANDLE Handle() const { return m_h; }
    void Close() {
        if (m_h != 0) PDW_CloseSession(m_h);
        m_h = 0;
    }

private:
    PDW_HANDLE m_h;
};

// The steps of a panel's run on the wall engine: its input given to the session, its results
// taken back.
class T1Run {
public:
    T1Run(CT1& panel, PDW_HANDLE handle, CLKData* combinations)
        : t1(panel), h(handle), lk(combinations), combinations(lk ? lk->m_aResults.size() : 0) {}

    // the code, the service class and the panel's sizes
    void Wall() {
        PDW_SetCode(h, t1.Norm, t1.NAD);
        PDW_SetKCR(h, 0);
        PDW_SINGLE_SetDampness(h, t1.Feuchte);
        PDW_SINGLE_SetWallSize(h, t1.Tafel.Breite.GetValue(), t1.Tafel.Hoehe.GetValue(), t1.Rippen,
                               t1.Tafel.al.GetValue(), t1.Tafel.am.GetValue());
        PDW_SINGLE_SetPlankingValues(h, t1.Seiten, t1.Tafel.tBepl1.GetValue(), t1.Tafel.tBepl2.GetValue());
        PDW_SINGLE_SetRibValues(h, t1.Rand.GetValue(), t1.Mitte.GetValue(), t1.Raehm.GetValue(),
                                t1.Schwelle.GetValue(), t1.Tafel.t.GetValue());
    }

    // the fastener with its lengths from the material database
    void Fastener() {
        double length = 0, head = 0;
        const std::string diameter = t1.m_Verbind.DiameterText();
        if (t1.m_Verbind.IsNail()) {
            length = Property(theMateHandler.GetMaterial("Verbindungsmittel", "Nagel", t1.NormVM, diameter),
                              "ln") /
                     10;
        } else if (t1.m_Verbind.IsStaple()) {
            length = Property(theMateHandler.GetMaterial("Verbindungsmittel", "Klammern DIN 18182",
                                                         "DIN 1052 Neu", diameter),
                              "ln") /
                     10;
        } else if (t1.m_Verbind.IsScrew() && t1.m_Verbind.TypeText() != "Allgemeine Schrauben") {
            const CMateObj screw = theMateHandler.GetMaterial("Verbindungsmittel", "Schrauben",
                                                              t1.m_Verbind.TypeText(), diameter);
            length = Property(screw, "ls") / 10;
            head = Property(screw, "dh") / 10;
        }
        PDW_SINGLE_SetFastenerValues(h, t1.m_Verbind.GetEngineType(), t1.m_Verbind.GetRadius() * 20, length,
                                     head);
        PDW_SINGLE_SetFastenerDistances(h, t1.Tafel.AbstandR.GetValue(), t1.Tafel.AbstandM.GetValue(),
                                        t1.Tafel.AbstandK.GetValue(), t1.Tafel.AbstandF.GetValue());
    }

    void Materials() {
        const CMateObj& rib = t1.m_ribMaterial;
        PDW_SINGLE_SetMaterialValues(h, 0, t1.Tafel.ArtRippe.c_str(), Property(rib, "gamma"),
                                     Property(rib, "E0"), Property(rib, "G"), t1.rhoRippe,
                                     t1.GetGammaM(t1.RibMaterialName()));
        const auto board = [&](int slot, int material, const std::string& art, double rho) {
            const CMateObj& m = t1.m_boardMaterial[static_cast<std::size_t>(slot - 1)];
            PDW_SINGLE_SetMaterialValues(h, slot, art.c_str(), Property(m, "gamma"), Property(m, "E0"),
                                         Property(m, "G"), rho,
                                         t1.GetGammaM(t1.Entry(t1.m_aBeplMat, material)));
        };
        board(1, t1.BMat1, t1.Tafel.ArtBepl1, t1.rhoBepl1);
        board(2, t1.BMat2, t1.Tafel.ArtBepl2, t1.rhoBepl2);
        // EN 1995-1-1, 7.1: the slip modulus takes the mean densities
        for (int slot = 0; slot < 3; ++slot) PDW_SINGLE_SetMaterialMeanDensity(h, slot, t1.MeanDensity(slot));
        PDW_SINGLE_SetRibE005(h, t1.m_RippeWerte[2]);
        PDW_SINGLE_SetMaterialStresses(h, 0, t1.m_RippeWerte[6], t1.m_RippeWerte[5], Property(rib, "ft90k"),
                                       t1.m_RippeWerte[3], t1.m_RippeWerte[4], t1.m_RippeWerte[7], 0, 0);
        PDW_SINGLE_SetMaterialStresses(h, 1, 0, 0, 0, 0, 0, 0, t1.m_BeplWerte[0], t1.m_BeplWerte[1]);
        PDW_SINGLE_SetMaterialStresses(h, 2, 0, 0, 0, 0, 0, 0, t1.m_BeplWerte[2], t1.m_BeplWerte[3]);
    }

    // the loads of the actions the combinations know, and the combinations
    void Loads() {
        PDW_DeleteAllLoads(h);
        for (const CHOLZT1_Last1Type& load : t1.m_aLasten) {
            const CLKData::LK_EinwType* action = lk != nullptr ? lk->FindEinw(load.einwirkung) : nullptr;
            if (action == nullptr) continue;
            int loadClass = action->indexKLED;
            if (loadClass == 3 && action->desc.find("Windlast") != std::string::npos && t1.Norm == 2 &&
                t1.NAD == 1)
                loadClass = 5;
            PDW_SINGLE_SetLoad(h, loadClass, load.Lastfall, load.kind, load.Richtung, load.Laenge.GetValue(),
                               load.qa.GetValue());
        }
        for (std::size_t j = 0; j < combinations; ++j)
            PDW_SetLoadCombination(h, lk->m_aResults[j].regel.c_str(), lk->m_aResults[j].art.c_str());
        if (t1.NAD == 3) PDW_SetPartofGforNAF(h, t1.AnteilG);
        PDW_SetCombinationMethod(h, t1.KoV);
    }

    // the decisive combinations and room for the results
    void Decisive() {
        PDW_SINGLE_GetDecisiveLCRibs(h, &t1.Decisive(78), &t1.Decisive(83), &t1.Decisive(84),
                                     &t1.Decisive(85), &t1.Decisive(110), &t1.Decisive(109), &status);
        PDW_SINGLE_GetDecisiveLCPlank(h, &t1.Decisive(79), &t1.Decisive(80), &t1.Decisive(95),
                                      &t1.Decisive(81), &t1.Decisive(82), &t1.Decisive(96), &status);
        PDW_SINGLE_GetDecisiveLCDFA(h, &t1.Decisive(86), &t1.Decisive(87), &t1.Decisive(88), &t1.Decisive(89),
                                    &t1.Decisive(90), &t1.Decisive(98), &status);
        t1.m_aErgs.resize(combinations);
        int loadCases = 0;
        PDW_SINGLE_GetNumberOfLoads(h, &loadCases, &status);
        t1.m_aSNLF.resize(
            static_cast<std::size_t>(std::clamp(loadCases, 0, static_cast<int>(CT1::kMaxLoads))));
        t1.m_aSNLK.resize(combinations);
    }

    // the results of every combination
    void Combinations() {
        for (std::size_t jj = 0; jj < combinations; ++jj) Combination(jj);
    }

    void Combination(std::size_t jj) {
        const int j = static_cast<int>(jj);
        CHOLZT12_Ergs& E = t1.m_aErgs[jj];
        CT1::HOLZT1_SN& S = t1.m_aSNLK[jj];
        double* v = E.v.data();
        PDW_SINGLE_GetResultsKmod(h, j, &v[2], &v[3], &v[4], &v[5], &status);
        PDW_SINGLE_GetResultsCillPressure(h, j, &v[6], &v[7], &v[8], &v[9], &v[10], &v[11], &v[12], &v[13],
                                          &status);
        PDW_SINGLE_GetResultsRibTension(h, j, &v[14], &v[15], &v[16], &status);
        PDW_SINGLE_GetResultsRibBucklingFactors(h, j, 1, &v[17], &v[18], &v[19], &v[20], &v[26], &status);
        PDW_SINGLE_GetResultsRibBucklingFactors(h, j, 2, &v[27], &v[28], &v[29], &v[30], &v[36], &status);
        PDW_SINGLE_GetResultsRibBucklingForces(h, j, 1, &v[21], &v[22], &v[23], &v[24], &v[25], &status);
        PDW_SINGLE_GetResultsRibBucklingForces(h, j, 2, &v[31], &v[32], &v[33], &v[34], &v[35], &status);
        int edge = 0;
        PDW_SINGLE_GetResultsRibBucklingUtilization(h, j, &v[38], &edge, &status);
        E.v01 = edge != 0;
        PDW_SINGLE_GetResultsPlanking(h, j, 1, &v[44], &v[46], &v[48], &v[50], &v[52], &v[54], &v[56], &v[93],
                                      &status);
        PDW_SINGLE_GetResultsPlanking(h, j, 2, &v[45], &v[47], &v[49], &v[51], &v[53], &v[55], &v[57], &v[94],
                                      &status);
        PDW_SINGLE_GetResultsDeformation(h, j, &v[60], &v[61], &v[62], &v[63], &v[64], &status);
        double scratch = 0;
        PDW_SINGLE_GetResultsFasteners(h, j, 1, &v[39], &v[41], &v[65], &v[67], &scratch, &status);
        PDW_SINGLE_GetResultsFasteners(h, j, 2, &v[40], &v[42], &v[66], &v[68], &scratch, &status);
        PDW_SINGLE_GetResultsMisc(h, j, &v[58], &v[59], &v[43], &v[97], &status);
        PDW_SINGLE_GetResultsRacking(h, j, &v[112], &v[113], &v[114], &v[115], &v[116], &status);
        PDW_SINGLE_GetResultsIntForcesComb(h, j, &S.w1, &S.i1, &S.i2, &S.w4, &S.w5, &S.w6, &S.w7, &S.w8,
                                           &S.w9, &status);
        PDW_SINGLE_GetResultsTopRibValues(h, j, &v[91], &v[102], &v[106], &v[105], &v[107], &status);
        PDW_SINGLE_GetResultsTopRibStress(h, j, &v[103], &v[104], &v[108], &v[100], &v[99], &v[101], &v[111],
                                          &status);
        S.art = lk->m_aResults[jj].art;
        ribForces(S, [&](int k, double* n) { PDW_SINGLE_GetResultsAxForcesComb(h, j, k, n, &status); });
    }

    // the internal forces of every load case
    void Cases() {
        for (std::size_t ii = 0; ii < t1.m_aSNLF.size(); ++ii) {
            const int i = static_cast<int>(ii);
            CT1::HOLZT1_SN& S = t1.m_aSNLF[ii];
            PDW_SINGLE_GetResultsIntForcesCases(h, i, &S.w1, &S.i1, &S.i2, &S.w4, &S.w5, &S.w6, &S.w7, &S.w8,
                                                &S.w9, &status);
            ribForces(S, [&](int k, double* n) { PDW_SINGLE_GetResultsAxForcesCases(h, i, k, n, &status); });
        }
    }

    int status = 0;

private:
    template <class Force>
    void ribForces(CT1::HOLZT1_SN& s, Force&& force) {
        const int ribs = t1.RibCount();
        s.N.assign(static_cast<std::size_t>(ribs), 0.0);
        s.q.assign(static_cast<std::size_t>(ribs), 0.0);
        s.M.assign(static_cast<std::size_t>(ribs), 0.0);
        for (int k = 0; k < ribs; ++k) force(k, &s.N[static_cast<std::size_t>(k)]);
    }

    CT1& t1;
    const PDW_HANDLE h;
    CLKData* const lk;
    const std::size_t combinations;
};

}  // namespace

void CT1::FillMaterialLists() {
    // The lists depend on the code and annex alone while the database is open: one reading,
    // one calculation and one check ask for the same lists several times.
    const std::pair<int, int> code{Norm, NAD};
    if (m_listsCode == code && !m_aRippenMat.empty()) return;
    FillTimberList(m_aRippenMat, "T1");
    FillSheathingList(m_aBeplMat, false);
    m_listsCode = code;
}

CT1::MaterialKey CT1::MaterialInput() const {
    return {Norm,
            NAD,
            RMat,
            BMat1,
            BMat2,
            Dicke1,
            Dicke2,
            Seiten,
            Raehm.GetValue(),
            Rand.GetValue(),
            Tafel.t.GetValue()};
}

double CT1::MeanDensity(int slot) const {
    const CMateObj& m = slot == 0 ? m_ribMaterial : m_boardMaterial[static_cast<std::size_t>(slot - 1)];
    const double mean = Property(m, "rhom");
    if (mean > 0) return mean;
    // simplification: the catalogue lists one density for a board; it is taken for ρ_m.
    return slot == 0 ? rhoRippe : slot == 1 ? rhoBepl1 : rhoBepl2;
}

void CT1::ReadMaterialValues() {
    if (m_materialsRead == MaterialInput()) return;
    m_materialsRead.reset();
    FillMaterialLists();
    const std::string code = CategoryCode(kTimber, Norm, NAD);
    const std::string ribName = RibMaterialName();
    m_ribMaterial = theMateHandler.GetMaterial(kTimber, kTimberSub, code, ribName);
    const CMateObj& rib = m_ribMaterial;
    CZEVParser* parser = Tafel.E0Rippe.m_pParser;
    Tafel.E0Rippe = Property(rib, Norm == 0 ? "Ep" : "E0");
    Tafel.E0Rippe.SetParser(parser);
    Tafel.ArtRippe = rib.GetProperty("Art");
    rhoRippe = Property(rib, "rho");
    const double e = Property(rib, "E0");
    m_RippeWerte = {Property(rib, "fc0d"),  e,
                    m_RippeWerte[2],        Property(rib, "fc0k"),
                    Property(rib, "fc90k"), Property(rib, "ft0k"),
                    Property(rib, "fmk"),   Property(rib, "fvk")};
    // E_0,05 of the material, or the engine's share of E_0 where it has none; the engine is
    // given this value, so the document prints the one its buckling check takes
    const std::string& kind = Tafel.ArtRippe;
    m_RippeWerte[2] = plodwen::RibFifthPercentileModulus(kind, e, Property(rib, "E005"));
    const auto sheathing = [&](int material, const std::vector<std::string>& thicknesses, int thickness,
                               double& rho, std::string& art, int slot) {
        CMateObj& board = m_boardMaterial[static_cast<std::size_t>(slot)];
        GetSheathingMaterial(board, Entry(m_aBeplMat, material), Entry(thicknesses, thickness));
        m_BeplWerte[static_cast<std::size_t>(2 * slot)] = Property(board, "fc0k");
        m_BeplWerte[static_cast<std::size_t>(2 * slot + 1)] = Property(board, "fvk");
        m_BeplWerte[static_cast<std::size_t>(4 + slot)] = Property(board, "fm0kp");
        m_BeplWerte[static_cast<std::size_t>(6 + slot)] = Property(board, "fm90kp");
        rho = Property(board, "rho");
        art = board.GetProperty("Art");
    };
    RefreshThicknessLists();
    sheathing(BMat1, m_aDicke1, Dicke1, rhoBepl1, Tafel.ArtBepl1, 0);
    sheathing(BMat2, m_aDicke2, Dicke2, rhoBepl2, Tafel.ArtBepl2, 1);
    // size factors of EN 1995-1-1 3.2(3) (solid timber) and 3.3(3) (glued laminated timber)
    if (Norm == 2) {
        const auto factor = [&](double h) { return vlbk::SizeFactor(vlbk::ClassifyMaterial(kind), h); };
        // The engine checks the ribs (depth t) and the head rib (depth Raehm) against one f_m:
        // the factor of the deeper member holds for both, so no rib borrows the head rib's.
        m_RippeWerte[6] *= factor(std::max(Raehm.GetValue(), Tafel.t.GetValue()));
        m_RippeWerte[5] *= factor(std::max(Rand.GetValue(), Tafel.t.GetValue()));
    }
    m_materialsRead = MaterialInput();
}

CProgressCloser::~CProgressCloser() {
    if (std::uncaught_exceptions() > m_exceptions) RtfProgressText(0, 0, "e");
}

bool CT1::Calculate(ZVHANDLE document, bool bOutput) {
    const CProgressCloser closer;
    RtfAnnounce(("tramvel.dll \"" + m_strRtfFile + "\"").c_str());
    RtfProgressText(0, 0, "a");
    RtfProgressText(0, 0, "1 Vorbereitung...");
    RtfProgressText(0, 0, "2 Berechne Wand...");
    RtfProgressText(0, 8, "p");
    ReadMaterialValues();
    GenerateCombinations();
    Session session;
    T1Run run(*this, session.Handle(), m_owner.lkData);
    run.Wall();
    run.Fastener();
    run.Materials();
    run.Loads();
    PDW_StartCalculation(session.Handle(), &run.status);
    RtfProgressText(0, 0, "1 Daten verarbeiten...");
    RtfProgressText(7, 8, "p");
    run.Decisive();
    run.Combinations();
    run.Cases();
    session.Close();
    RtfOutputName(m_strRtfFile.c_str());
    if (bOutput) {
        RtfProgressText(0, 0, "1 Dokument erstellen...");
        RtfProgressText(8, 8, "p");
        WriteDocument(document);
    }
    RtfProgressText(0, 0, "e");
    return true;
}
