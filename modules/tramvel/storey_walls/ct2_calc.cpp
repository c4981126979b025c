// The storey's calculation: every wall prepared as the panel it is, one storey session of the
// wall engine for the stiffnesses, the shares and the design of every wall, and the per-wall
// panel positions written beside the storey.
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <memory>
#include <optional>

#include "framework/loads/combinations/lk_data.h"
#include "framework/materials/mate_handler.h"
#include "framework/position_data/base_data.h"
#include "framework/system/file_system.h"
#include "framework/system/position_folder.h"
#include "modules/tramvel/storey_walls/ct2.h"
#include "platform/plodwen/plodwen.h"
#include "platform/rtfx/rtfx.h"
#include "platform/ui/message_box.h"
#include "platform/win/files.h"
#include "platform/win/format.h"
#include "platform/win/position_lock.h"

namespace {

double Property(const CMateObj& m, const char* key) {
    return LeadingNumber(m.GetProperty(key));
}

// The storey session, closed however the calculation ends.
struct StoreySession {
    PDW_HANDLE h = PDW_StartSession(PDW_KIND_FLOOR);
    StoreySession() = default;
    StoreySession(const StoreySession&) = delete;
    StoreySession& operator=(const StoreySession&) = delete;
    ~StoreySession() { PDW_CloseSession(h); }
};

// The load-duration class of an action of the position; none for an action it does not hold.
std::optional<int> LoadClass(const CLKData* lk, int einwirkung, int norm, int nad) {
    if (lk == nullptr) return std::nullopt;
    const CLKData::LK_EinwType* action = lk->FindEinw(einwirkung);
    if (action == nullptr) return std::nullopt;
    // wind is short/instantaneous under the German annex of EN 1995-1-1 (NCI to 2.3.1.2)
    if (action->indexKLED == 3 && action->desc.find("Windlast") != std::string::npos && norm == 2 && nad == 1)
        return 5;
    return action->indexKLED;
}

void ReadWallResults(PDW_HANDLE h, int e, CHOLZT2_Waende& w, const CLKData& lk) {
    const std::size_t combinations = lk.m_aResults.size();
    int status = 0;
    const auto decisive = [&](int key) -> int* {
        for (std::size_t i = 0; i < CT2::kDecisiveKeys.size(); ++i)
            if (CT2::kDecisiveKeys[i] == key) return &w.decisive[i];
        return nullptr;
    };
    w.m_aErgs.assign(combinations, CHOLZT12_Ergs{});
    int loads = 0;
    PDW_FLOOR_GetNumberOfLoads(h, e, &loads, &status);
    w.m_aSNLF.assign(static_cast<std::size_t>(std::clamp(loads, 0, static_cast<int>(CT2::kMaxLoads))), {});
    w.m_aSNLK.assign(combinations, {});
    PDW_FLOOR_GetDecisiveLCRibs(h, e, decisive(78), decisive(83), decisive(84), decisive(85), decisive(110),
                                decisive(109), &status);
    PDW_FLOOR_GetDecisiveLCPlank(h, e, decisive(79), decisive(80), decisive(99), decisive(81), decisive(82),
                                 decisive(100), &status);
    PDW_FLOOR_GetDecisiveLCDFA(h, e, decisive(86), decisive(87), decisive(88), decisive(89), decisive(90),
                               decisive(98), &status);
    const int ribs = w.RibCount();
    for (std::size_t kk = 0; kk < combinations; ++kk) {
        const int k = static_cast<int>(kk);
        CHOLZT12_Ergs& E = w.m_aErgs[kk];
        CHOLZT2_SN& S = w.m_aSNLK[kk];
        double* v = E.v.data();
        PDW_FLOOR_GetResultsKmod(h, e, k, &v[2], &v[3], &v[4], &v[5], &status);
        PDW_FLOOR_GetResultsCillPressure(h, e, k, &v[6], &v[7], &v[8], &v[9], &v[10], &v[11], &v[12], &v[13],
                                         &status);
        PDW_FLOOR_GetResultsRibTension(h, e, k, &v[14], &v[15], &v[16], &status);
        PDW_FLOOR_GetResultsRibBucklingFactors(h, e, k, 1, &v[17], &v[18], &v[19], &v[20], &v[26], &status);
        PDW_FLOOR_GetResultsRibBucklingFactors(h, e, k, 2, &v[27], &v[28], &v[29], &v[30], &v[36], &status);
        PDW_FLOOR_GetResultsRibBucklingForces(h, e, k, 1, &v[21], &v[22], &v[23], &v[24], &v[25], &status);
        PDW_FLOOR_GetResultsRibBucklingForces(h, e, k, 2, &v[31], &v[32], &v[33], &v[34], &v[35], &status);
        int edge = 0;
        PDW_FLOOR_GetResultsRibBucklingUtilization(h, e, k, &v[38], &edge, &status);
        E.v01 = edge != 0;
        PDW_FLOOR_GetResultsPlanking(h, e, k, 1, &v[44], &v[46], &v[48], &v[50], &v[52], &v[54], &v[56],
                                     &v[93], &status);
        PDW_FLOOR_GetResultsPlanking(h, e, k, 2, &v[45], &v[47], &v[49], &v[51], &v[53], &v[55], &v[57],
                                     &v[94], &status);
        PDW_FLOOR_GetResultsDeformation(h, e, k, &v[60], &v[61], &v[62], &v[63], &v[64], &status);
        PDW_FLOOR_GetResultsFasteners(h, e, k, 1, &v[39], &v[41], &v[65], &v[67], &w.fastenerOutput[0],
                                      &status);
        PDW_FLOOR_GetResultsFasteners(h, e, k, 2, &v[40], &v[42], &v[66], &v[68], &w.fastenerOutput[1],
                                      &status);
        PDW_FLOOR_GetResultsMisc(h, e, k, &v[58], &v[59], &v[43], &v[97], &status);
        PDW_FLOOR_GetResultsRacking(h, e, k, &v[112], &v[113], &v[114], &v[115], &v[116], &status);
        PDW_FLOOR_GetResultsIntForcesComb(h, e, k, &S.w1, &S.i1, &S.i2, &S.w4, &S.w5, &S.w6, &S.w7, &S.w8,
                                          &S.w9, &status);
        PDW_FLOOR_GetResultsTopRibValues(h, e, k, &v[91], &v[102], &v[106], &v[105], &v[107], &status);
        PDW_FLOOR_GetResultsTopRibStress(h, e, k, &v[103], &v[104], &v[108], &v[100], &v[99], &v[101],
                                         &v[111], &status);
        S.art = lk.m_aResults[kk].art;
        S.N.assign(static_cast<std::size_t>(ribs), 0.0);
        for (int r = 0; r < ribs; ++r)
            PDW_FLOOR_GetResultsAxForcesComb(h, e, k, r, &S.N[static_cast<std::size_t>(r)], &status);
    }
    for (std::size_t ll = 0; ll < w.m_aSNLF.size(); ++ll) {
        const int l = static_cast<int>(ll);
        CHOLZT2_SN& S = w.m_aSNLF[ll];
        PDW_FLOOR_GetResultsIntForcesCases(h, e, l, &S.w1, &S.i1, &S.i2, &S.w4, &S.w5, &S.w6, &S.w7, &S.w8,
                                           &S.w9, &status);
        S.N.assign(static_cast<std::size_t>(ribs), 0.0);
        for (int r = 0; r < ribs; ++r)
            PDW_FLOOR_GetResultsAxForcesCases(h, e, l, r, &S.N[static_cast<std::size_t>(r)], &status);
    }
}

// The steps of a storey's run on the wall engine: a timber wall's construction and the loads.
class T2Run {
public:
    T2Run(CT2& storey, PDW_HANDLE handle, CLKData* combinations)
        : t2(storey), h(handle), lk(combinations), n(static_cast<int>(storey.m_aWaende.size())) {}

    // the timber wall of the engine's id as its panel reads it
    void TimberWall(int id, CHOLZT2_Waende& w, const CT1& p) {
        w.ArtRippe = p.Tafel.ArtRippe;
        w.ArtBepl1 = p.Tafel.ArtBepl1;
        w.ArtBepl2 = p.Tafel.ArtBepl2;
        // the thicknesses are those of the chosen boards
        w.Dicke1 = p.Tafel.tBepl1.GetValue();
        w.Dicke2 = p.Tafel.tBepl2.GetValue();
        PDW_FLOOR_SetPlankingValues(h, id, p.Seiten, w.Dicke1.GetValue(), w.Dicke2.GetValue());
        PDW_FLOOR_SetDampness(h, id, p.Feuchte);
        PDW_FLOOR_SetRibValues(h, id, p.Rippen, w.al.GetValue(), w.am.GetValue(), w.BreiteR.GetValue(),
                               w.BreiteM.GetValue(), w.BreiteK.GetValue(), w.BreiteF.GetValue());
        double length = 0, head = 0;
        const CVerbind& fastener = p.m_Verbind;
        const std::string diameter = fastener.DiameterText();
        if (fastener.IsNail()) {
            length =
                Property(theMateHandler.GetMaterial("Verbindungsmittel", "Nagel", p.NormVM, diameter), "ln") /
                10;
        } else if (fastener.IsStaple()) {
            length = Property(theMateHandler.GetMaterial("Verbindungsmittel", "Klammern DIN 18182",
                                                         "DIN 1052 Neu", diameter),
                              "ln") /
                     10;
        } else if (fastener.IsScrew() && fastener.TypeText() != "Allgemeine Schrauben") {
            const CMateObj screw =
                theMateHandler.GetMaterial("Verbindungsmittel", "Schrauben", fastener.TypeText(), diameter);
            length = Property(screw, "ls") / 10;
            head = Property(screw, "dh") / 10;
        }
        PDW_FLOOR_SetFastenerValues(h, id, fastener.GetEngineType(), fastener.GetRadius() * 20, length, head);
        PDW_FLOOR_SetFastenerDistances(h, id, w.eR.GetValue(), w.eM.GetValue(), w.eK.GetValue(),
                                       w.eF.GetValue());
        const CMateObj& rib = p.m_ribMaterial;
        PDW_FLOOR_SetMaterialValues(h, id, 0, w.ArtRippe.c_str(), Property(rib, "gamma"), Property(rib, "E0"),
                                    Property(rib, "G"), p.rhoRippe,
                                    t2.GetGammaM(p.m_aRippenMat.at(static_cast<std::size_t>(p.RMat))));
        const auto board = [&](int slot, int material, const std::string& art, double rho) {
            const CMateObj& m = p.m_boardMaterial[static_cast<std::size_t>(slot - 1)];
            PDW_FLOOR_SetMaterialValues(h, id, slot, art.c_str(), Property(m, "gamma"), Property(m, "E0"),
                                        Property(m, "G"), rho,
                                        t2.GetGammaM(p.m_aBeplMat.at(static_cast<std::size_t>(material))));
        };
        board(1, p.BMat1, w.ArtBepl1, p.rhoBepl1);
        board(2, p.BMat2, w.ArtBepl2, p.rhoBepl2);
        // EN 1995-1-1, 7.1: the slip modulus takes the mean densities
        for (int slot = 0; slot < 3; ++slot)
            PDW_FLOOR_SetMaterialMeanDensity(h, id, slot, p.MeanDensity(slot));
        const std::array<double, 8>& r = p.m_RippeWerte;
        PDW_FLOOR_SetRibE005(h, id, r[2]);
        const std::array<double, 8>& b = p.m_BeplWerte;
        PDW_FLOOR_SetMaterialStresses(h, id, 0, r[6], r[5], Property(rib, "ft90k"), r[3], r[4], r[7], 0, 0);
        PDW_FLOOR_SetMaterialStresses(h, id, 1, 0, 0, 0, 0, 0, 0, b[0], b[1]);
        PDW_FLOOR_SetMaterialStresses(h, id, 2, 0, 0, 0, 0, 0, 0, b[2], b[3]);
    }

    // the loads of the actions the combinations know
    void Loads() {
        PDW_DeleteAllLoads(h);
        for (const CHOLZT2_Last1Type& l : t2.m_aLasten) {
            const std::optional<int> loadClass = LoadClass(lk, l.einwirkung, t2.Norm, t2.NAD);
            if (!loadClass) continue;
            // self weight belongs to every wall, as every per-wall position carries it
            for (int i = 1; i < n; ++i)
                if (l.Tafel + 1 == i || (l.art == 2 && t2.m_aWaende[static_cast<std::size_t>(i)].Massiv != 1))
                    PDW_FLOOR_SetPanelLoad(h, l.Lastfall, i - 1, l.art, l.Richtung, *loadClass,
                                           l.Laenge.GetValue(), l.qa.GetValue());
        }
        for (const CHOLZT2_Last2Type& l : t2.m_aLastenH) {
            const std::optional<int> loadClass = LoadClass(lk, l.einwirkung, t2.Norm, t2.NAD);
            if (!loadClass) continue;
            PDW_FLOOR_SetHorLoad(h, *loadClass, l.Lastfall, l.Richtung, l.Anfang.GetValue(),
                                 l.Laenge.GetValue(), l.qa.GetValue());
        }
    }

private:
    CT2& t2;
    const PDW_HANDLE h;
    CLKData* const lk;
    const int n;
};

}  // namespace

void CT2::GenerateCombinations() {
    CLKData* lk = m_owner.lkData;
    if (lk == nullptr) return;
    lk->SetNorm(CombinationStandard(Norm));
    lk->m_bEinwAusLastfaellen = false;
    lk->m_bShowNichtAufteilen = true;
    lk->m_bMitAlternativLasten = true;
    lk->m_bRegelnEditierbar = false;
    lk->m_bShowRegelnAnsehen = true;
    lk->SetModus(3);
    // the generator's checks: the fundamental, accidental and serviceability combinations
    static constexpr bool kChecks[] = {true, true, false, true, false, false, true};
    std::copy(std::begin(kChecks), std::end(kChecks), lk->m_bNachweis.begin());
    lk->m_bProtokollGammaPsi = true;
    lk->m_bProtokollKombRegeln = true;
    // the permanent loads also taken favourable (γG,inf): those combinations give the walls'
    // uplift and the anchoring forces
    lk->m_bNachweisMitGammaInf = true;
    lk->m_sGammaPsiFile = "T2_Tarvik_GammaPsi.rtf";
    lk->m_sKombRegelnFile = "T2_Tarvik_KombRegeln.rtf";
    RebuildLoadCases(*lk);
    if (Norm == 1 || Norm == 2) lk->m_bShowKLED = lk->m_bShowKategorie = true;
    lk->CreateDefaultEinw();
    lk->GenerateKombis(1);
}

void CT2::RebuildLoadCases(CLKData& lk) const {
    lk.m_aLastfaelle.clear();
    const auto add = [&lk](int loadCase, int action) {
        const bool known = std::any_of(lk.m_aLastfaelle.begin(), lk.m_aLastfaelle.end(),
                                       [&](const CLKData::LK_LastfallType& l) { return l.lf == loadCase; });
        if (!known) lk.m_aLastfaelle.push_back({loadCase, action});
    };
    for (const CHOLZT2_Last1Type& l : m_aLasten) add(l.Lastfall, l.einwirkung);
    for (const CHOLZT2_Last2Type& l : m_aLastenH) add(l.Lastfall, l.einwirkung);
}

void CT2::FillPanel(CT1& panel, int wall) const {
    const CHOLZT2_Waende& w = Wall(wall);
    panel.SetDefaults();
    panel.SetCode(Norm, NAD);
    panel.pageNr = pageNr;
    panel.Rand = w.BreiteR;
    panel.Mitte = w.BreiteM;
    panel.Raehm = w.BreiteK;
    panel.Schwelle = w.BreiteF;
    panel.m_Verbind.m_nKind = w.VMTyp;
    panel.m_Verbind.m_nType = w.VMArt;
    panel.m_Verbind.m_nDiameter = w.Durchm;
    panel.m_Verbind.m_nPredrilled = w.Bohr;
    panel.Feuchte = w.Feuchte;
    panel.Rippen = w.MRip;
    panel.Seiten = w.zwei;
    panel.RMat = w.ArtR;
    panel.BMat1 = w.ArtB1;
    panel.BMat2 = w.ArtB2;
    panel.Dicke1 = w.D1;
    panel.Dicke2 = w.D2;
    panel.Tafel.AbstandR = w.eR;
    panel.Tafel.AbstandM = w.eM;
    panel.Tafel.AbstandK = w.eK;
    panel.Tafel.AbstandF = w.eF;
    panel.Tafel.al = w.al;
    panel.Tafel.am = w.am;
    panel.Tafel.Breite = w.Laenge;
    panel.Tafel.Hoehe = Hoehe;
    panel.Tafel.t = w.t;
    panel.Ausl = Ausl;
    panel.Bel = Bel;
    panel.Komb = Komb;
    panel.Mat = Mat;
    panel.Nach = Nach;
    panel.Quer = Quer;
    panel.Sys = Sys;
    panel.SysG = SysG;
    panel.KoV = KoV;
    panel.m_aLasten = PanelLoads(wall);
}

std::vector<CHOLZT1_Last1Type> CT2::PanelLoads(int wall) const {
    std::vector<CHOLZT1_Last1Type> loads;
    for (const CHOLZT2_Last1Type& l : m_aLasten)
        if (l.Tafel + 1 == wall || l.art == 2)
            loads.push_back({l.einwirkung, l.Lastfall, l.art, l.Richtung, l.Laenge, l.qa, l.Text});
    // the wall's shares as single loads in its plane at its head; a share the storey has not
    // calculated is none
    for (const CHOLZT2_Last2Type& l : m_aLastenH) {
        const auto i = static_cast<std::size_t>(wall);
        const double share = i < l.m_aAnteile.size() ? l.m_aAnteile[i] : 0.0;
        loads.push_back({l.einwirkung, l.Lastfall, 1, 1, 0.0, share, l.Text});
    }
    return loads;
}

void CT2::PreparePanel(CT1& panel, int wall) const {
    FillPanel(panel, wall);
    // read back as its position reads it: the same material values, lists and fastener
    const ZVHANDLE scratch = ZVDOM_CreateDoc("");
    panel.WriteData(scratch);
    panel.ReadData(scratch, 2017.01);
    ZVDOM_CloseDoc(scratch);
}

std::string CT2::ConstructionKey(int wall) const {
    const CHOLZT2_Waende& w = Wall(wall);
    std::string key = Format("%d %d %d %d %d %d %d %d %d %d %d %d %d %d", Norm, NAD, w.ArtR, w.ArtB1, w.ArtB2,
                             w.D1, w.D2, w.zwei, w.VMTyp, w.VMArt, w.Durchm, w.Bohr, w.Feuchte, w.MRip);
    for (const CDouble* v : {&w.BreiteR, &w.BreiteM, &w.BreiteK, &w.BreiteF, &w.t, &w.al, &w.am, &w.eR, &w.eM,
                             &w.eK, &w.eF, &Hoehe})
        key += Format(" %.17g", v->GetValue());
    return key;
}

const CT1& CT2::PreparedPanel(int wall) const {
    // Walls of the same construction read the same materials and fasteners: one reading serves
    // them all, as long as the construction and the code stay as they are.
    std::unique_ptr<CT1>& panel = m_preparedPanels[ConstructionKey(wall)];
    if (!panel) {
        panel = std::make_unique<CT1>();
        PreparePanel(*panel, wall);
    }
    return *panel;
}

bool CT2::Calculate(ZVHANDLE document, bool bOutput) {
    m_strEngineNotes.clear();
    m_aWallPositions.clear();
    m_wallPositionRuns.clear();
    const int n = static_cast<int>(m_aWaende.size());
    const CProgressCloser closer;
    RtfAnnounce(("tramvel.dll \"" + m_strRtfFile + "\"").c_str());
    RtfProgressText(0, 0, "a");
    RtfProgressText(0, 0, "1 Vorbereitung...");
    RtfProgressText(0, 0, "2 Berechne Wand...");
    RtfProgressText(0, n + 5, "p");
    UpdateWallLengths();
    InitRibLayout();
    SetParser();
    GenerateCombinations();
    for (CHOLZT2_Waende& w : m_aWaende) {
        w.m_aSNLF.clear();
        w.m_aSNLK.clear();
    }
    CalculateStorey();
    RtfOutputName(m_strRtfFile.c_str());
    if (bOutput) {
        RtfProgressText(0, 0, "1 Dokument schreiben...");
        RtfProgressText(n + 5, n + 6, "p");
        WriteDocument(document);
    }
    RtfProgressText(0, 0, "e");
    if (SaveAs) {
        for (int i = 1; i < n; ++i)
            if (m_aWaende[static_cast<std::size_t>(i)].Massiv != 1) WriteWallPosition(i);
        ReportWallPositionsNotWritten();
    }
    return true;
}

void CT2::CalculateStorey() {
    CLKData* lk = m_owner.lkData;
    const StoreySession session;
    const PDW_HANDLE h = session.h;
    PDW_SetCode(h, Norm, NAD);
    PDW_SetKCR(h, 0);
    const int n = static_cast<int>(m_aWaende.size());
    T2Run run(*this, h, lk);
    for (int i = 1; i < n; ++i) {
        CHOLZT2_Waende& w = m_aWaende[static_cast<std::size_t>(i)];
        int id = 0;
        PDW_FLOOR_DefineNewWall(h, w.xA.GetValue(), w.yA.GetValue(), w.xE.GetValue(), w.yE.GetValue(),
                                Hoehe.GetValue(), w.t.GetValue(), w.aktiv, &id);
        if (w.Massiv == 1) {
            PDW_FLOOR_SetSolidWall(h, id, w.EModul.GetValue());
            continue;
        }
        run.TimberWall(id, w, PreparedPanel(i));
    }
    run.Loads();
    const std::size_t combinations = lk ? lk->m_aResults.size() : 0;
    for (std::size_t k = 0; k < combinations; ++k)
        PDW_SetLoadCombination(h, lk->m_aResults[k].regel.c_str(), lk->m_aResults[k].art.c_str());
    if (NAD == 3) PDW_SetPartofGforNAF(h, AnteilG);
    PDW_SetCombinationMethod(h, KoV);
    int status = 0;
    PDW_StartCalculation(h, &status);
    m_strEngineNotes = PDW_GetStatusText(h);
    RtfProgressText(0, 0, "1 Daten verarbeiten...");
    RtfProgressText(n + 4, n + 5, "p");
    for (CHOLZT2_Last2Type& l : m_aLastenH) l.m_aAnteile.assign(static_cast<std::size_t>(n), 0.0);
    const CLKData none;
    for (int i = 1; i < n; ++i) {
        CHOLZT2_Waende& w = m_aWaende[static_cast<std::size_t>(i)];
        const int e = i - 1;
        ReadWallResults(h, e, w, lk ? *lk : none);
        for (std::size_t g = 0; g < m_aLastenH.size(); ++g)
            PDW_FLOOR_GetWallLoadsByGlobalForces(
                h, static_cast<int>(g), e, &m_aLastenH[g].m_aAnteile[static_cast<std::size_t>(i)], &status);
        PDW_FLOOR_GetResultsDeformationFor15kN(h, e, &w.reference[1], &w.reference[0], &w.reference[3],
                                               &w.reference[2], &w.reference[4], &status);
        PDW_FLOOR_GetResultsStiffnessesOfWalls(h, e, &w.Kdx, &w.Kdy, &status);
    }
    PDW_FLOOR_GetResultsTotalStiffness(h, &SumKdx, &SumKdy, &status);
}

std::string CT2::StoreyName() const {
    // the storey's own file name without a folder part of its own and without characters a
    // file name cannot hold
    const std::filesystem::path storey(m_strRtfFile);
    std::string stem = storey.stem().string();
    // a storey without a file of its own (the reader's ".rtf" alone) has no folder to write to
    if (storey.filename().empty() || storey.filename() == ".rtf" || stem.empty()) return {};
    for (char& c : stem)
        if (c == '/' || c == '\\' || c == ':' || static_cast<unsigned char>(c) < 0x20) c = '_';
    return stem;
}

std::string CT2::WallPositionPath(int wall) const {
    // beside the storey, in its folder only
    const std::string stem = StoreyName();
    if (stem.empty()) return {};
    return (std::filesystem::path(m_strRtfFile).parent_path() / (stem + Format("_Wand%i.zvx", wall)))
        .string();
}

bool CT2::IsOwnWallPosition(const std::string& file, int wall) const {
    const ZVHANDLE doc = ZVDOM_OpenDoc(file);
    const ZVHANDLE root = ZVDOM_GetRootElement(doc);
    bool own = false;
    if (ZVDOM_GetString(root, "progname") == "ZIDO" && ZVDOM_GetString(root, "modulename") == "T1") {
        if (ZVDOM_DoesAttributeExist(root, kWallOfStorey)) {
            own = ZVDOM_GetString(root, kWallOfStorey) == StoreyName() &&
                  ZVDOM_GetInt(root, kWallNumber) == wall;
        } else {
            // written before positions were marked: a panel named after its wall
            const std::string name = ZVDOM_GetString(ZVDOM_FindFirstChild(root, "input"), "freeText");
            const std::string suffix = Format(" Wand%i", wall);
            own = name.size() >= suffix.size() &&
                  name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0;
        }
    }
    ZVDOM_CloseDoc(doc);
    return own;
}

namespace {

// The position writes itself as the wall's panel position: module T1, named after the wall.
void WritePanelPosition(CBaseData& position, ZVHANDLE document, int wall) {
    struct SKept {
        CBaseData& position;
        const std::string module = position.m_strModuleName, name = position.m_strFreeText;
        ~SKept() {
            position.m_strModuleName = module;
            position.m_strFreeText = name;
        }
    } kept{position};
    position.m_strModuleName = "T1";
    position.m_strFreeText = kept.name + Format(" Wand%i", wall);
    position.WriteData(document);
}

}  // namespace

void CT2::WriteWallPosition(int wall) {
    const std::string wanted = WallPositionPath(wall);
    if (wanted.empty()) return;
    std::string problem;
    SNameLook checked;
    const std::string path =
        FileInPositionFolder(ZVDOM_GetCompleteFileName(m_owner.document), wanted, &problem, &checked);
    const auto notWritten = [&](const std::string& file, const std::string& why) {
        m_wallPositionRuns[wall] = {PathNamePart(file), why};
    };
    if (path.empty()) return notWritten(wanted, problem);
    // The wall's position is a position of its own: not written while another run has it open.
    const std::unique_ptr<CPositionLock> lock = CPositionLock::Take(path, problem);
    if (!lock) return notWritten(path, problem + ".");
    // a file of that name that the storey did not write is the user's
    if (CFileSystem().FileExists(path) && !IsOwnWallPosition(path, wall))
        return notWritten(path,
                          "die Datei ist keine Wandposition dieses Geschosses und bleibt, wie sie ist.");
    if (IsReadOnlyFile(path)) return notWritten(path, "die Datei ist schreibgeschützt.");
    if (m_owner.panel == nullptr || m_owner.position == nullptr)
        return notWritten(path, "das Geschoss gehört zu keiner Position, die sie schreibt.");
    FillPanel(*m_owner.panel, wall);
    const ZVHANDLE doc = ZVDOM_CreateDoc(path);
    WritePanelPosition(*m_owner.position, doc, wall);
    const ZVHANDLE root = ZVDOM_GetRootElement(doc);
    ZVDOM_SetString(root, kWallOfStorey, StoreyName());
    ZVDOM_SetInt(root, kWallNumber, wall);
    errno = 0;
    // only over what the check found at the name: a link or file put there since is kept
    if (ZVDOM_SaveDocAsReplacing(doc, path, checked)) {
        m_aWallPositions.push_back(path);
        m_wallPositionRuns[wall] = {PathNamePart(path), {}};
    } else if (errno == EEXIST) {
        notWritten(path, kChangedSinceChecked);
    } else {
        // the system's reason (a full disk, no permission), as it gives it
        const int error = errno;
        notWritten(path, std::string("die Datei konnte nicht gespeichert werden") +
                             (error != 0 ? std::string(" (") + std::strerror(error) + ")" : std::string()) +
                             ".");
    }
    ZVDOM_CloseDoc(doc);
}

void CT2::ReportWallPositionsNotWritten() const {
    std::string text;
    for (const auto& [wall, run] : m_wallPositionRuns)
        if (!run.problem.empty()) text += "\n" + run.file + ": " + run.problem;
    if (!text.empty())
        AfxMessageBox("Die Positionen dieser Wände werden nicht geschrieben:" + text, MB_OK | MB_ICONWARNING);
}

int CT2::CombinationStandard(int norm) {
    return WallCombinationStandard(norm, 0, true);
}
