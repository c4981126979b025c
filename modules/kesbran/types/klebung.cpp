/*
 * Carries a connection with glued-in rods between document, page and calculation. ReadData sets
 * the code, reads member, loads and connection, then derives edges and minimum distances and
 * rebuilds the load combinations. WriteData stores the same input, and ReadResults brings designed
 * values back into the rod group. CheckGeometry answers one changed input with the rules for the
 * rod direction, which correct member and group in place. Faser links these steps: it selects the
 * group's system, the mode of the minimum distances and the edges that are centred.
 */
#include "modules/kesbran/types/klebung.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "connection/calc/anschluss_keys_h10.h"
#include "connection/calc/load_combinations.h"
#include "connection/checks/anschluss_plausi.h"
#include "framework/loads/combinations/lk_data.h"
#include "framework/position_data/base_data.h"
#include "framework/position_data/document_helpers.h"
#include "framework/ui/plau_ctrl_v2.h"
#include "modules/kesbran/types/klebung_combinations.h"
#include "modules/kesbran/types/type_input_check.h"
#include "platform/lingvar/lingvar.h"
#include "platform/ui/message_box.h"
#include "platform/win/format.h"
#include "platform/win/nocase.h"

namespace {

constexpr const char* kGluedTypeCode = "H10";
constexpr int kGluedGroupCode = 100;

// Pairs each force's document key with its member. Parser setup, reading, writing and the test for
// stored loads all loop over this table, so a force added here takes part in all four; qa is
// handled separately in each.
struct SGluedForceKey {
    const char* key;
    CDouble CZARNH10_LastType::*value;
};
const SGluedForceKey kGluedForceKeys[] = {
    {"N", &CZARNH10_LastType::N},   {"Qy", &CZARNH10_LastType::Qy}, {"Qz", &CZARNH10_LastType::Qz},
    {"Mx", &CZARNH10_LastType::Mx}, {"My", &CZARNH10_LastType::My}, {"Mz", &CZARNH10_LastType::Mz},
};

// Clamps while the value is still 64 bits wide, so a number beyond the int range ends at the limit
// instead of wrapping. With limits 0 and 10, a stored -3 becomes 0.
int GluedInt(ZVHANDLE element, const char* key, std::int64_t lo, std::int64_t hi) {
    return static_cast<int>(std::clamp<std::int64_t>(ZVDOM_GetInt(element, key), lo, hi));
}

// One direction of the rod pattern as the geometry rules see it.
struct SGluedDirection {
    // The references point into the member and the rod group, so a rule that writes here changes
    // the input itself, even though Rules takes this struct by value.
    CDouble& width;  // b or h
    int& n;
    CDouble& spacing;
    CDouble& edge;
    std::vector<int> items;  // the inputs whose change the rules answer
    // The narrower set for which the member size itself may be corrected.
    std::vector<int> widthItems;
    const char* widthMessage;  // rule a
    const char* edgeMessage;   // rule b, only where the grain runs across this direction
    const char *oneId, *countId, *edgeId, *spacingId;
};

bool InItems(const std::vector<int>& items, int item) {
    return std::find(items.begin(), items.end(), item) != items.end();
}

}  // namespace

CKlebung::CKlebung() {
    SetDefaults();
}

// The same table decodes "Ausgabe" on reading and encodes it on writing, which keeps the two in
// step. Bit 0x08 has no switch; all five together give 0x37, or 55.
std::array<std::pair<int, int*>, 5> CKlebung::OutputBits() {
    return {{{0x20, &m_bCombinationRules},
             {0x10, &m_bOnlyGoverning},
             {0x04, &m_bDrawGeometry},
             {0x02, &m_bDrawLoads},
             {0x01, &m_bMaterialValues}}};
}

std::span<const char* const> CKlebung::TemplateElements() {
    static const char* const kElements[] = {"balken", "anschluss", "Lasten", "Gruppe"};
    return kElements;
}

void CKlebung::SetDefaults() {
    AnteilG = 0.0;
    balken.Reset();
    m_group.Reset();
    // System 31 belongs to Faser 0, set below; ReadConnection keeps the same pairing.
    m_group.SetSystem(31);
    Feuchte = 0;
    BemAuf = 1;
    Faser = 0;
    Design = 0;
    Verfahren = 0;
    // a new position verifies the rods it is given and prints its combination rules
    Nachweis = true;
    m_bCombinationRules = 1;
    m_loads.assign(2, CZARNH10_LastType{});
    pageNr = 1;
    ResultsShown = false;
    m_decisive.fill(0);
    LoadResults.clear();
    CombinationResults.clear();
    m_bMaterialValues = m_bDrawLoads = m_bDrawGeometry = m_bOnlyGoverning = 1;
    FillMoistureList();
}

// Without an owner the values get a null parser. This has to run again whenever m_loads is
// rebuilt, since new entries have not been given the parser.
void CKlebung::SetParser() {
    CZEVParser* parser = m_pOwner ? &m_pOwner->m_parser : nullptr;
    balken.SetParser(parser);
    for (CZARNH10_LastType& load : m_loads) {
        load.qa.SetParser(parser);
        for (const SGluedForceKey& k : kGluedForceKeys) (load.*k.value).SetParser(parser);
    }
    m_group.SetParser(parser);
}

void CKlebung::LoadMaterials() {
    LoadMemberMaterial(balken);
}

void CKlebung::ReadData(ZVHANDLE document, double version) {
    const ZVHANDLE input = ReadCommonHead(document, version, true);
    if (input != 0) {
        // 2. this type offers neither SIA 265 nor EN 1995 without the German annex
        if (ZVDOM_GetIntByPath(ZVDOM_GetRootElement(document), "info", "bIsTemplate", 0) != 0) {
            if (Norm == 3) SetCode(1, 0);
            if (Norm == 2) SetCode(2, 1);
        }
        // the old code's lists would replace the member's material and the rods' grade
        if (const auto [norm, nad] = CodeAsRead(Norm, NAD); norm != Norm || nad != NAD) SetCode(norm, nad);
        SetParser();
        // 3.
        m_group.SetCode(Norm, NAD);
        m_group.SetSystemOption(0);
        // 4.
        balken.ReadData(input, kGluedInRodsMembers[0].element, true);
        LoadMaterials();
        // 5.
        ReadLoads(input);
        // 6.
        if (const ZVHANDLE anschluss = ZVDOM_FindFirstChild(input, "anschluss"); anschluss != 0)
            ReadConnection(document, anschluss, version);
        // 7.
        DecodeOutputSwitches(ZVDOM_GetInt(input, "Ausgabe"), OutputBits());
        // 8.
        FillMoistureList();
        // Needs both the member's size and the rod rows, so it comes after steps 4 and 6.
        DeriveFromInput();
    }
    // 9. whenever the data are read
    SetUpLoadCombinations();
}

void CKlebung::ReadLoads(ZVHANDLE input) {
    m_loads.clear();
    const ZVHANDLE lasten = ZVDOM_FindFirstChild(input, "Lasten");
    // Elements beyond kMaxLoadCases are ignored.
    for (ZVHANDLE l = ZVDOM_FindFirstChild(lasten, "last"); l != 0 && m_loads.size() < kMaxLoadCases;
         l = ZVDOM_FindNextChild(l, "last")) {
        CZARNH10_LastType load;
        load.einwirkung = GluedInt(l, "einwirkung", INT32_MIN, INT32_MAX);
        load.Lastfall = GluedInt(l, "Lastfall", INT32_MIN, INT32_MAX);
        ReadFormula(l, "qa", load.qa);
        load.Text = ZVDOM_GetString(l, "Text");
        load.Richtung = GluedInt(l, "Richtung", INT32_MIN, INT32_MAX);
        load.art = GluedInt(l, "art", INT32_MIN, INT32_MAX);
        for (const SGluedForceKey& k : kGluedForceKeys) ReadFormula(l, k.key, load.*k.value);
        load.kled = GluedInt(l, "kled", INT32_MIN, INT32_MAX);
        m_loads.push_back(load);
    }
    // The loads were built anew above and still lack the parser.
    SetParser();
    RefreshOwnerVariables();
}

// Documents before version 3.72 hold the rod data as single attributes of the connection element;
// later ones let the group read itself. Nachweis is read first because both ways pass it on to the
// group.
void CKlebung::ReadConnection(ZVHANDLE document, ZVHANDLE anschluss, double version) {
    Design = GluedInt(anschluss, "Design", INT32_MIN, INT32_MAX);
    Nachweis = ZVDOM_GetInt(anschluss, "Nachweis") != 0;
    BemAuf = GluedInt(anschluss, "BemAuf", INT32_MIN, INT32_MAX);
    Faser = GluedInt(anschluss, "Faser", INT32_MIN, INT32_MAX);
    m_group.FillKindList(kGluedGroupCode);
    if (version < 3.72) {
        m_group.SelectByName(ZVDOM_GetString(anschluss, "Verbind"));
        m_group.FillDiameterList(Nachweis, false);
        const std::string diameter = ZVDOM_GetString(anschluss, "Durchm");
        // The old format names the diameter as text, while the group wants its place in the list.
        // The comparison ignores case, the last match wins, and -1 remains when the list has no
        // such name.
        m_group.m_nDiameter = -1;
        for (std::size_t i = 0; i < m_group.m_Diameters.size(); ++i)
            if (EqualsNoCase(m_group.m_Diameters[i], diameter)) m_group.m_nDiameter = static_cast<int>(i);
        m_group.AnzF = GluedInt(anschluss, "AnzY", 0, CVerbind::kMaxPerDirection);
        m_group.AnzS = GluedInt(anschluss, "AnzZ", 0, CVerbind::kMaxPerDirection);
        m_group.aup = ReadCDouble(anschluss, "ay");
        m_group.arp = ReadCDouble(anschluss, "ayr");
        m_group.aus = ReadCDouble(anschluss, "az");
        m_group.ars = ReadCDouble(anschluss, "azr");
        m_group.lad = ReadCDouble(anschluss, "lad");
        m_group.m_nSteelGrade = GluedInt(anschluss, "Fest", INT32_MIN, INT32_MAX);
    } else {
        m_group.ReadFromDocument(document, 0, 0, kGluedGroupCode, Nachweis, true);
    }
    // Rods along the grain (Faser 0) use system 31, and both directions across it use 32.
    m_group.SetSystem(Faser == 0 ? 31 : 32);
    m_group.CountPredrilledByKind();
}

// Brings the values that depend on the input up to date. The mode passed on is Faser + 7, so 7, 8
// and 9 stand for along the grain, across in y and across in z; CGluedRodsGeometry uses the same
// three numbers.
void CKlebung::DeriveFromInput() {
    // the count follows the rows, as the group's reading counts them
    m_group.UpdateCount();
    CentreRods();
    m_group.CalcMinimumDistances(Faser + 7);
}

// Gives the pattern its tightest layout. Along the grain (Faser 0) both spacings take the minimum
// across the grain and both edges are centred. For Faser 1 the y spacing takes the minimum along
// the grain and the y edge a fixed 50.0, because the rods themselves run in y; Faser 2 does the
// same in z.
void CKlebung::SetSpacingsToMinima() {
    CVerbind& g = m_group;
    g.CalcMinimumDistances(Faser + 7);
    const double along = g.min_aup.GetValue(), across = g.min_aus.GetValue();
    g.aup = Faser == 1 ? along : across;
    g.aus = Faser == 2 ? along : across;
    g.arp = Faser == 1 ? 50.0 : CVerbind::CentredEdge(balken.b.GetValue(), g.AnzF, across);
    g.ars = Faser == 2 ? 50.0 : CVerbind::CentredEdge(balken.h.GetValue(), g.AnzS, across);
}

// Overwrites the edges that were read, using the entered spacings and not the minima. Faser 0
// centres both directions, Faser 1 only z and Faser 2 only y.
void CKlebung::CentreRods() {
    const double b = balken.b.GetValue(), h = balken.h.GetValue();
    // the rows in y across the width at the spacing "aup", those in z across the height at
    // "aus"; along a rod's own axis (y for "Faser" 1, z for 2) the edge stays as set
    if (Faser == 0 || Faser == 2)
        m_group.arp = CVerbind::CentredEdge(b, m_group.AnzF, m_group.aup.GetValue());
    if (Faser == 0 || Faser == 1)
        m_group.ars = CVerbind::CentredEdge(h, m_group.AnzS, m_group.aus.GetValue());
}

// Hands over one pair of load case and action per stored load, in the order of the loads and with
// repeated pairs kept.
void CKlebung::RebuildLoadCases(CLKData& lk) const {
    // only the loads a save keeps: a load case of loads of 0 alone is none of the position's
    std::vector<std::pair<int, int>> loads;
    for (const CZARNH10_LastType& load : m_loads)
        if (IsStoredLoad(load)) loads.emplace_back(load.Lastfall, load.einwirkung);
    SetGluedLoadCases(lk, loads);
}

// The order matters: the rules of the code come first, then the load cases, and the combinations
// are generated last from both. A type without an owner has no load case data and is left alone.
void CKlebung::SetUpLoadCombinations() {
    if (m_pOwner == nullptr) return;
    CLKData& lk = m_pOwner->m_lkData;
    SetUpGluedCombinations(lk, DataCombinationStandard(Norm, NAD));
    RebuildLoadCases(lk);
    // Only switched on here; for other codes both flags keep the value they had.
    if (Norm == 1 || Norm == 2) lk.m_bShowKLED = lk.m_bShowKategorie = true;
    lk.GenerateKombis(TRUE);
}

// A load counts as soon as qa or one force differs from zero, whatever its sign: Mz = -0.5 alone
// is enough. A load with only a text or an action is dropped on writing and adds no load case, so
// both places must use this same test.
bool CKlebung::IsStoredLoad(const CZARNH10_LastType& load) {
    return std::fabs(load.qa.GetValue()) > 0 ||
           std::any_of(std::begin(kGluedForceKeys), std::end(kGluedForceKeys),
                       [&](const SGluedForceKey& k) { return std::fabs((load.*k.value).GetValue()) > 0; });
}

void CKlebung::WriteData(ZVHANDLE document) {
    const ZVHANDLE input = WriteCommonHead(document, kGluedTypeCode, true);
    if (input == 0) return;
    balken.WriteData(input, kGluedInRodsMembers[0].element);
    // The old list is removed whole, so loads deleted on the page do not survive in the document.
    // Skipped loads leave no gap, and after the next reading the rest may have moved up.
    ZVDOM_DeleteAllElements(input, "Lasten");
    const ZVHANDLE lasten = ZVDOM_AddChildElement(input, "Lasten");
    for (const CZARNH10_LastType& load : m_loads) {
        if (!IsStoredLoad(load)) continue;
        const ZVHANDLE l = ZVDOM_AddChildElement(lasten, "last");
        ZVDOM_SetInt(l, "einwirkung", load.einwirkung);
        ZVDOM_SetInt(l, "Lastfall", load.Lastfall);
        ZVDOM_SetString(l, "Text", load.Text);
        WriteCDouble(l, "qa", &load.qa);
        ZVDOM_SetInt(l, "Richtung", load.Richtung);
        ZVDOM_SetInt(l, "art", load.art);
        for (const SGluedForceKey& k : kGluedForceKeys) WriteCDouble(l, k.key, &(load.*k.value));
        ZVDOM_SetInt(l, "kled", load.kled);
    }
    const ZVHANDLE anschluss = FindOrAddChild(input, "anschluss");
    ZVDOM_SetInt(anschluss, "Design", Design);
    ZVDOM_SetInt(anschluss, "Nachweis", Nachweis ? 1 : 0);
    ZVDOM_SetInt(anschluss, "BemAuf", BemAuf);
    ZVDOM_SetInt(anschluss, "Faser", Faser);
    m_group.WriteToDocument(document, kGluedGroupCode);
    WriteOutputSwitches(input, OutputBits());
}

// A design writes its findings over the input: BemAuf 0 the spacings, 1 the numbers with spacings
// and edges, 2 the diameter. With Nachweis set the rods stay as entered, and only the governing
// combinations and the result list are taken.
void CKlebung::ReadResults(ZVHANDLE document) {
    const ZVHANDLE result = ResultElement(document);
    if (result == 0) return;
    if (!Nachweis) {
        if (BemAuf == 0) {
            m_group.aup = ZVDOM_GetDouble(result, "ay");
            m_group.aus = ZVDOM_GetDouble(result, "az");
        } else if (BemAuf == 1) {
            // The numbers arrive as floating point. A value that is not finite becomes 0, because
            // clamping would let NaN through and its conversion to int is undefined. A fraction is
            // cut off, so 2.9 gives 2.
            const auto count = [&](const char* key) {
                const double v = ZVDOM_GetDouble(result, key);
                return std::isfinite(v)
                           ? static_cast<int>(std::clamp(v, 0.0, double{CVerbind::kMaxPerDirection}))
                           : 0;
            };
            m_group.AnzF = count("AnzY");
            m_group.AnzS = count("AnzZ");
            m_group.aup = ZVDOM_GetDouble(result, "ay");
            m_group.aus = ZVDOM_GetDouble(result, "az");
            m_group.arp = ZVDOM_GetDouble(result, "ayr");
            m_group.ars = ZVDOM_GetDouble(result, "azr");
        } else if (BemAuf == 2) {
            // Here "Durchm" is already the place in the diameter list, unlike the text under the
            // same key in old input.
            m_group.m_nDiameter = GluedInt(result, "Durchm", INT32_MIN, INT32_MAX);
        }
    }
    // The position in this table is the index in m_decisive, so the order must not change and
    // m_decisive may not hold more than nine entries.
    static const char* const kKeys[9] = {"maxRAXL", "maxRAXS", "maxRLAL", "maxRLAS", "maxRKL",
                                         "maxRKS",  "maxRHZL", "maxRHZS", "maxRQZL"};
    for (std::size_t k = 0; k < m_decisive.size(); ++k)
        m_decisive[k] = GluedInt(result, kKeys[k], INT32_MIN, INT32_MAX);
    // Cleared first because resize alone would keep the entries of an earlier calculation. A
    // negative "Anzahl" gives an empty list; the entries are read from LK_0 upwards.
    CombinationResults.clear();
    CombinationResults.resize(static_cast<std::size_t>(GluedInt(result, "Anzahl", 0, kMaxLoadCases)));
    for (std::size_t i = 0; i < CombinationResults.size(); ++i)
        CombinationResults[i].ReadData(result, Format("LK_%zu", i));
}

// The grids its checks number on its pages.
constexpr SCheckGrid kCheckGridsH10[] = {
    {kAnyKind, 0, 26216},
    {kAnyKind, 1, 26215},
    {kAnyKind, 2, 26217},
    {kAnyKind, 3, 26023, true},
};

BOOL CKlebung::CheckPlausibility(CPlauCtrlV2* list, int /*nMode*/) {
    return CheckTypeInput(m_hDocument, list, {m_pPageView, "H10", 0, kCheckGridsH10}, "Lasten");
}

// Notes the message's id before showing the box, so after CheckGeometry the list holds the ids of
// that run in the order shown. With translated false the text appears as it stands.
void CKlebung::Tell(const char* id, const char* text, bool translated) {
    m_geometryMessages.emplace_back(id);
    AfxMessageBox(
        translated ? LGV_Translate("ZEV Eingabe", "mirbel_i_zarn", "Klebung", text) : std::string(text),
        MB_OK);
}

// The corrections of the rod pattern after one input changed, direction by direction.
class CGluedRodsGeometry {
public:
    // While the spacings are being designed, corrections of edge and spacing are made without a
    // message. Messages about the member size, the number of rods and the bonded length still
    // appear.
    CGluedRodsGeometry(CKlebung& k, int item)
        : k(k), g(k.m_group), item(item), silent(!k.Nachweis && k.BemAuf == 0) {}

    void Along();
    void AcrossY();
    void AcrossZ();
    bool Changed() const { return changed; }

private:
    // minL, minS, minE
    std::array<double, 3> Minima(int mode) {
        // The group keeps only the minima of its last calculation, so they are computed for the
        // wanted mode first and then copied out: along the grain, across it, and to the edge.
        g.CalcMinimumDistances(mode);
        return std::array<double, 3>{g.min_aup.GetValue(), g.min_aus.GetValue(), g.min_ars.GetValue()};
    }
    SGluedDirection Y(const char* edgeMessage) {
        return SGluedDirection{k.balken.b, g.AnzF,      g.aup, g.arp, kYItems, {0, 2, 3},
                               "W2",       edgeMessage, "Y1",  "YN",  "YR",    "YS"};
    }
    // The inputs that may correct the height depend on the rod direction, so the caller supplies
    // them; for the width in Y they are fixed.
    SGluedDirection Z(const char* edgeMessage, std::vector<int> widthItems) {
        return SGluedDirection{k.balken.h, g.AnzS,      g.aus, g.ars, kZItems, std::move(widthItems),
                               "H1",       edgeMessage, "Z1",  "ZN",  "ZR",    "ZS"};
    }
    // The rules of one direction; the first whose condition holds is the one considered.
    void Rules(SGluedDirection d, double minS, double minE);
    bool WidthTooSmall(SGluedDirection& d, double minE);
    bool EdgesOverlap(SGluedDirection& d, double minS);
    bool OneRodFits(SGluedDirection& d, double minS);
    bool TooManyRods(SGluedDirection& d, int fit, double minS);
    bool EdgeTooSmall(SGluedDirection& d, double minE);
    bool SpacingTooSmall(SGluedDirection& d, double minS);
    static void Centre(SGluedDirection& d, int n, double spacing) {
        // Splits what the rows leave over between both edges: width 20 with three rows at 5 gives
        // (20 - 10) / 2 = 5. A single row gets half the width whatever the spacing.
        d.edge = (d.width.GetValue() - (n - 1) * spacing) / 2;
    }

    // Numbers of the changed input as passed to CheckGeometry. Those in both lists, 2, 3 and 10,
    // set off the rules in y and in z.
    inline static const std::vector<int> kYItems = {0, 2, 3, 4, 6, 7, 10};
    inline static const std::vector<int> kZItems = {1, 2, 3, 5, 8, 9, 10};
    CKlebung& k;
    CVerbind& g;
    int item;
    bool silent;
    bool changed = false;
};

// Applies at most one correction per call. With width 20, minimum edge 2.5 and minimum spacing 5,
// (20 - 5) / 5 + 1 = 4 rows fit, so a fifth is removed. A rule whose condition holds ends the
// chain even if it does not answer the changed input; the later ones are then not tried, which is
// why their order counts.
void CGluedRodsGeometry::Rules(SGluedDirection d, double minS, double minE) {
    const double w = d.width.GetValue();
    const double s = d.spacing.GetValue();
    const double e = d.edge.GetValue();
    // the count that fits; none without a minimum spacing (the pattern is then kept)
    const int fit = minS > 0 ? static_cast<int>(std::trunc((w - 2 * minE) / minS)) + 1 : -1;
    bool corrected = false;
    if (2 * minE > w)
        corrected = WidthTooSmall(d, minE);
    else if (2 * e > w)
        corrected = EdgesOverlap(d, minS);
    else if (fit == 1)
        corrected = OneRodFits(d, minS);
    else if (fit > 0 && fit < d.n)
        corrected = TooManyRods(d, fit, minS);
    else if (minE > e)
        corrected = EdgeTooSmall(d, minE);
    else if (minS > s)
        corrected = SpacingTooSmall(d, minS);
    if (corrected) changed = true;
}

// The first letter of widthMessage, W or H, tells width from height and so selects the text. When
// the diameter is designed, the width has a text and id of its own that refer to the smallest
// fastener.
bool CGluedRodsGeometry::WidthTooSmall(SGluedDirection& d, double minE) {
    if (!InItems(d.widthItems, item)) return false;
    const bool smallest = d.widthMessage[0] == 'W' && !k.Nachweis && k.BemAuf == 2;
    k.Tell(smallest ? "W1" : d.widthMessage,
           smallest ? "Die Holzbreite ist kleiner als der doppelte Mindestrandabstand des kleinsten "
                      "Verbindungsmittels.\nDie Breite wird korrigiert."
           : d.widthMessage[0] == 'W' ? "Die Holzbreite ist kleiner als der doppelte Mindestrandabstand der "
                                        "Verbindungsmittel.\nDie Breite wird korrigiert."
                                      : "Die Holzhöhe ist kleiner als der doppelte Mindestrandabstand der "
                                        "Verbindungsmittel.\nDie Höhe wird korrigiert.",
           true);
    d.width = 2 * minE;
    // the rows that fit the corrected size, centred: at twice the minimum edge one row
    const double w = d.width.GetValue(), s = d.spacing.GetValue();
    // Testing the spacing first avoids a division by zero. Width 4 with a minimum edge of 2.5
    // becomes 5; three rows at 5 would need 15, so trunc(0 / 5 + 1) = 1 row remains, with its edge
    // at 2.5.
    if (s > 0 && w < (d.n - 1) * s + 2 * minE)
        d.n = std::max(static_cast<int>(std::trunc((w - 2 * minE) / s + 1)), 1);
    Centre(d, d.n, s);
    return true;
}

bool CGluedRodsGeometry::EdgesOverlap(SGluedDirection& d, double minS) {
    if (!InItems(d.items, item)) return false;
    // Rods along the grain pass no text, so there the pattern is centred again without a message.
    if (d.edgeMessage) k.Tell(d.widthMessage[0] == 'W' ? "W3" : "H3", d.edgeMessage, true);
    // the rows centred at the minimum spacing, as stored and calculated (one row: half the width)
    d.spacing = minS;
    Centre(d, d.n, minS);
    return true;
}

bool CGluedRodsGeometry::OneRodFits(SGluedDirection& d, double minS) {
    if (!InItems(d.items, item)) return false;
    k.Tell(d.oneId,
           d.oneId[0] == 'Y' ? "Es kann in y-Richtung nur ein Stab untergebracht werden.\nDie Übertragung "
                               "von Momenten um die z-Achse ist nicht möglich."
                             : "Es kann in z-Richtung nur ein Stab untergebracht werden.\nDie Übertragung "
                               "von Momenten um die y-Achse ist nicht möglich.",
           true);
    d.n = 1;
    d.spacing = minS;
    // Half the width puts the one remaining row in the middle; the spacing has no effect on it.
    d.edge = d.width.GetValue() / 2;
    return true;
}

bool CGluedRodsGeometry::TooManyRods(SGluedDirection& d, int fit, double minS) {
    if (!InItems(d.items, item)) return false;
    k.Tell(d.countId,
           d.countId[0] == 'Y' ? "Die Anzahl der Verbindungsmittel in y-Richtung passt nicht in das Holz!\n"
                                 "Die Anzahl wird korrigiert."
                               : "Die Anzahl der Verbindungsmittel in z-Richtung passt nicht in das Holz!\n"
                                 "Die Anzahl wird korrigiert.",
           true);
    d.n = fit;
    Centre(d, d.n, minS);
    return true;
}

// Moves the outer rows to the minimum edge and spreads the others evenly: width 20, edge 3 and
// three rows give a spacing of (20 - 6) / 2 = 7. Rules has already ruled out more rows than fit,
// so this spacing does not fall below the minimum.
bool CGluedRodsGeometry::EdgeTooSmall(SGluedDirection& d, double minE) {
    if (!InItems(d.items, item)) return false;
    if (!silent)
        k.Tell(d.edgeId,
               d.edgeId[0] == 'Y' ? "Der resultierende Randabstand in y-Richtung ist kleiner als der "
                                    "erforderliche Mindestabstand!\nDer Abstand wird korrigiert."
                                  : "Der resultierende Randabstand in z-Richtung ist kleiner als der "
                                    "erforderliche Mindestabstand!\nDer Abstand wird korrigiert.",
               true);
    const double w = d.width.GetValue();
    // One row has no gap to share out, and dividing by n - 1 would be a division by zero.
    if (d.n > 1) {
        d.edge = minE;
        d.spacing = (w - 2 * minE) / (d.n - 1);
    } else {
        d.edge = w / 2;  // a single rod: centred, its spacing kept
    }
    return true;
}

// Reached only when the rows fit at the minimum spacing, so the centred edge stays at or above its
// minimum. Width 20 with three rows at 4 and a minimum of 5 gets spacing 5 and edge 5.
bool CGluedRodsGeometry::SpacingTooSmall(SGluedDirection& d, double minS) {
    if (!InItems(d.items, item)) return false;
    if (!silent)
        k.Tell(d.spacingId,
               d.spacingId[0] == 'Y'
                   ? "Der resultierende Abstand untereinander in y-Richtung ist kleiner als "
                     "der erforderliche Mindestabstand!\nDer Abstand wird korrigiert."
                   : "Der resultierende Abstand untereinander in z-Richtung ist kleiner als "
                     "der erforderliche Mindestabstand!\nDer Abstand wird korrigiert.",
               true);
    d.spacing = minS;
    Centre(d, d.n, minS);
    return true;
}

// Rods along the grain.
void CGluedRodsGeometry::Along() {
    // Both directions lie across the grain here, so they share the same minimum spacing and edge.
    // A size of 0 is skipped, as no pattern can be fitted into it.
    const double b = k.balken.b.GetValue(), h = k.balken.h.GetValue();
    const auto m = Minima(7);
    if (b != 0 && g.aup.GetValue() != 0) Rules(Y(nullptr), m[1], m[2]);
    if (h != 0 && g.aup.GetValue() != 0) Rules(Z(nullptr, {1, 2, 3}), m[1], m[2]);
}

// Rods across the grain in y: glued in through the width.
void CGluedRodsGeometry::AcrossY() {
    const double b = k.balken.b.GetValue(), h = k.balken.h.GetValue();
    // A rod cannot be bonded over more than the width it is glued through, so the length is cut to
    // b before the minima are computed.
    if (g.lad.GetValue() > b) {
        k.Tell("LB", "Die Einkleblänge ist größer als die Breite des Holzes!", false);
        g.lad = b;
    }
    const auto m = Minima(8);
    if (m[1] > g.aup.GetValue() && InItems({2, 3, 6}, item)) {
        if (!silent)
            k.Tell("YS",
                   "Der resultierende Abstand untereinander in y-Richtung ist kleiner als der erforderliche "
                   "Mindestabstand!\nDer Abstand wird korrigiert.",
                   true);
        g.aup = m[1];
        g.arp = 50.0;
        changed = true;
    }
    // Only the height goes through the rules, because the rods run along y. Item 10 may correct
    // the height here, which it may not for rods along the grain.
    if (h != 0)
        Rules(Z("Die Holzhöhe ist kleiner als der doppelte resultierende Randabstand der Verbindungsmittel.\n"
                "Der Abstand wird korrigiert.",
                {1, 2, 3, 10}),
              m[1], m[2]);
}

// Rods across the grain in z: glued in through the height.
void CGluedRodsGeometry::AcrossZ() {
    const double b = k.balken.b.GetValue(), h = k.balken.h.GetValue();
    // The counterpart of the limit in AcrossY, with the height as the longest possible bonded
    // length.
    if (g.lad.GetValue() > h) {
        k.Tell("LH", "Die Einkleblänge ist größer als die Höhe des Holzes!", false);
        g.lad = h;
    }
    const auto m = Minima(9);
    if (b != 0)
        Rules(
            Y("Die Holzbreite ist kleiner als der doppelte resultierende Randabstand der Verbindungsmittel.\n"
              "Der Abstand wird korrigiert."),
            m[1], m[2]);
    if (m[1] > g.aus.GetValue() && InItems(kZItems, item)) {
        if (!silent)
            k.Tell("ZS",
                   "Der resultierende Abstand untereinander in z-Richtung ist kleiner als der erforderliche "
                   "Mindestabstand!\nDer Abstand wird korrigiert.",
                   true);
        g.aus = m[1];
        changed = true;
    }
}

// Takes the number of the input that changed and returns true when a rule altered the pattern or
// the member size. The ids of the previous run are dropped first. A Faser outside 0 to 2 runs no
// rules and returns false.
bool CKlebung::CheckGeometry(int item) {
    m_geometryMessages.clear();
    CGluedRodsGeometry geometry(*this, item);
    if (Faser == 0) geometry.Along();
    if (Faser == 1) geometry.AcrossY();
    if (Faser == 2) geometry.AcrossZ();
    return geometry.Changed();
}
