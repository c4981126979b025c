// The fastener group's record: life cycle with its engine session, setters, persistence in
// the position document (current and older layouts) and the row limits of the codes.
#include "connection/design/verbind.h"
#include "connection/design/design_helpers.h"
#include "connection/design/family_base.h"

#include <algorithm>
#include <cstdlib>
#include <tuple>
#include <utility>

#include "framework/helpers/string_path_helpers.h"
#include "platform/lingvar/lingvar.h"
#include "platform/ui/message_box.h"
#include "platform/win/format.h"
#include "platform/win/nocase.h"

using namespace conndesign;

namespace {

VLBKHANDLE DefaultOpener(int type) {
    return VLBK_StartSession(type);
}

VerbindSessionOpener& Opener() {
    static VerbindSessionOpener opener = &DefaultOpener;
    return opener;
}

int IndexNoCase(const std::vector<std::string>& list, const std::string& text) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (EqualsNoCase(list[i], text)) return static_cast<int>(i);
    return -1;
}

int NonNegative(std::int64_t v) {
    return v < 0 ? 0 : static_cast<int>(std::min<std::int64_t>(v, 1 << 30));
}

struct SGroupName {
    int first, last;
    const char* names[9];
    int baseCode;  // -1: the group code itself
};

constexpr SGroupName kGroupNames[] = {
    {41, 41, {"Gruppe1"}, 40},
    {51, 51, {"Gruppe1"}, 50},
    {81, 81, {"GruppeFi"}, 81},
    {82, 82, {"GruppeSp1"}, 82},
    {83, 83, {"GruppeKb1"}, 82},
    {84, 84, {"GruppeSp2"}, 82},
    {85, 85, {"GruppeKb2"}, 82},
    {86, 86, {"GruppeFu"}, 83},
    {87,
     95,
     {"Anchoring", "Anchoring_left", "Anchoring_right", "AnchoringZL", "AnchoringZR", "AnchoringFL",
      "AnchoringFR", "AnchoringFiL", "AnchoringFiR"},
     84},
    {111, 115, {"VGurtL", "VGurtR", "VD1", "VD2", "VV1"}, -1},
    {121, 121, {"GruppeST"}, 20},
    {122, 122, {"GruppeST1"}, 20},
    {123, 123, {"VM"}, 90},
    {124, 124, {"VM"}, 91},
    {181, 184, {"GruppeSp1l", "GruppeKb1l", "GruppeSp1r", "GruppeKb1r"}, 82},
    {186, 187, {"GruppeFuL", "GruppeFuR"}, 83},
    {281, 284, {"GruppeSp2l", "GruppeKb2l", "GruppeSp2r", "GruppeKb2r"}, 82},
};

}  // namespace

std::string VerbindText(const std::string& text) {
    return LGV_Translate("ZEV Eingabe", "mirbel_i_zarnholz", "CVerbind", text);
}

VerbindSessionOpener CVerbind::SetSessionOpener(VerbindSessionOpener opener) {
    return std::exchange(Opener(), opener ? opener : &DefaultOpener);
}

CVerbind::CVerbind() : m_hSession(Opener()(0)) {
    if (m_hSession == 0) {
        AfxMessageBox(VerbindText("Der Rechenkern der Verbindungsmittel konnte nicht gestartet werden. Die "
                                  "Verbindungsmittelgruppe kann nicht bemessen werden."),
                      MB_OK | MB_ICONERROR);
    }
    Reset();
    FillRowMessages();
    m_dDrawScale = 1.0;
    m_dDrawX = m_dDrawY = m_dDrawZ = 0;
}

CVerbind::CVerbind(const CVerbind& other) : CVerbind() {
    *this = other;
}

CVerbind::~CVerbind() = default;

// Member by member; the session keeps its own handle and takes the other's state.
CVerbind& CVerbind::operator=(const CVerbind& o) = default;

CVerbindSession& CVerbindSession::operator=(const CVerbindSession& o) {
    if (this != &o && m_handle != 0 && o.m_handle != 0) VLBK_CopySession(o.m_handle, m_handle);
    return *this;
}

CVerbindSession::~CVerbindSession() {
    if (m_handle != 0) VLBK_CloseSession(m_handle);
}

void CVerbind::FillRowMessages() {
    m_RowMessages.clear();
    for (const char* text :
         {"Mehr als zwölf Anschlussmittel hintereinander dürfen nicht angesetzt werden!",
          "Mehr als 30 Schrauben hintereinander dürfen nicht angesetzt werden!",
          "Mehr als zwölf Schrauben hintereinander dürfen nicht angesetzt werden!",
          "Mehr als zehn Dübel hintereinander dürfen nicht angesetzt werden!",
          "Mehr als zehn Anschlussmittel hintereinander dürfen nicht angesetzt werden!",
          "Mehr als sechs Dübel hintereinander sollen statisch nicht in Rechnung gesetzt werden!"})
        m_RowMessages.push_back(VerbindText(text));
}

void CVerbind::Reset() {
    m_unreadChoice = {};
    m_bNumbering = m_bSteelMember = m_bFastenersOnly = 0;
    m_nLayout = 0;
    Alpha = 0;
    m_dAngle1 = m_dAngle2 = 0;
    m_ActiveMask.clear();
    AnzF = 2;
    AnzS = 2;
    UpdateCount();
    m_dEffAlong = m_dEffAcross = 2.0;
    m_nKind = m_nType = m_nDiameter = m_nConnectorBolt = m_nSteelGrade = 0;
    Breite1 = Hoehe1 = Breite2 = Hoehe2 = 0;
    m_dConnectorOuter = 0;
    for (CDouble* d : {&abr, &arp, &ars, &aup, &aus}) *d = 2.0;
    m_strKind1 = m_strKind2 = "NH";
    m_nSystemOption = 0;
    rho1 = rho2 = 0;
    m_dForceAngle1 = m_dForceAngle2 = 1.5707963267948966;
    m_dForceAngle1b = m_dForceAngle2b = 0;
    for (CDouble* d : {&lad, &min_abr, &min_arp, &min_ars, &min_aup, &min_aus}) *d = 0.0;
    maxxg = maxxr = maxyg = maxyr = minxg = minxr = minyg = minyr = 0;
    m_dDrawX = m_dDrawY = m_dDrawZ = 0;
    for (CDouble* d : {&M, &N, &V}) *d = 0.0;
    Sys = 0;
    for (CDouble* d : {&Radius, &usb, &usd}) *d = 0.0;
    m_nWasher = 0;
    xpos = ypos = 1;
    xref = yref = 0;
    Versatz = 0;
    m_strMaterialName1.clear();
    m_strMaterialName2.clear();
    m_ConnectorBolts.clear();
    m_Kinds.clear();
    m_Types.clear();
    m_Diameters.clear();
    KXG.clear();
    KXR.clear();
    KYG.clear();
    KYR.clear();
    // The mask stays with its Anz active entries: an empty one would leave no fastener active.
    Norm = 1;
    NAD = 0;
    m_strCode = "DIN 1052 Neu";
    if (m_hSession != 0) VLBK_SetCode(m_hSession, 1, 0);
    m_strCatalogueCode = "DIN EN10230";
    m_nPredrilled = 0;
    m_nFromAbove = 0;
}

void CVerbind::SetCode(int norm, int nad) {
    Norm = norm;
    NAD = nad;
    static const char* const kCodes[] = {"DIN 1052", "DIN 1052 Neu", "EC5", "SIA 265:2003"};
    if (norm >= 0 && norm <= 3) m_strCode = kCodes[norm];
    if (m_hSession != 0) VLBK_SetCode(m_hSession, norm, nad);
    m_strCatalogueCode = norm == 1 || norm == 2 ? "DIN EN10230" : m_strCode;
}

void CVerbind::SetMemberSize(bool member1, double width, double height) {
    double& b = member1 ? Breite1 : Breite2;
    double& h = member1 ? Hoehe1 : Hoehe2;
    if (width != -1) b = width;
    if (height != -1) h = height;
}

void CVerbind::SetMemberSize(bool member1, const CDouble& width, const CDouble& height) {
    SetMemberSize(member1, SizeGiven(width), SizeGiven(height));
}

void CVerbind::SetAngles(double angle1, double angle2, bool inRadians) {
    m_dAngle1 = inRadians ? angle1 : angle1 * kDegToRad;
    m_dAngle2 = inRadians ? angle2 : angle2 * kDegToRad;
}

void CVerbind::SetDrawParams(double x, double y, double z, double scale, BYTE mirrored) {
    m_dDrawX = x;
    m_dDrawY = y;
    m_dDrawZ = z;
    m_dDrawScale = scale;
    m_bDrawMirrored = mirrored;
}

void CVerbind::SetParser(CZEVParser* parser) {
    for (CDouble* d : {&abr, &arp, &ars, &aup, &aus, &lad, &min_abr, &min_arp, &min_ars, &min_aup, &min_aus,
                       &M, &N, &V, &Radius, &usb, &usd})
        d->SetParser(parser);
}

bool CVerbind::IsSelectionValid() const {
    return m_nKind >= 0 && m_nKind < static_cast<int>(m_Kinds.size()) && m_nType >= 0 &&
           m_nType < static_cast<int>(m_Types.size()) && m_nDiameter >= 0 &&
           m_nDiameter < static_cast<int>(m_Diameters.size());
}

std::string CVerbind::GetGroupElementName(int groupCode, int* baseCode) {
    for (const SGroupName& g : kGroupNames) {
        if (groupCode < g.first || groupCode > g.last) continue;
        if (baseCode) *baseCode = g.baseCode < 0 ? groupCode : g.baseCode;
        return g.names[groupCode - g.first];
    }
    if (baseCode) *baseCode = groupCode;
    return "Gruppe";
}

// --- persistence ------------------------------------------------------------------------------

void CVerbind::WriteData(ZVHANDLE parent, int groupCode) {
    if (parent == 0) return;
    const std::string name = GetGroupElementName(groupCode);
    ZVHANDLE e = ZVDOM_FindFirstChild(parent, name);
    if (e == 0) e = ZVDOM_AddChildElement(parent, name);
    if (e == 0) return;
    ZVDOM_SetInt(e, "Version", 1);
    ZVDOM_SetDouble(e, "Alpha", Alpha);
    ZVDOM_SetDouble(e, "Versatz", Versatz);
    for (const auto& [key, value] : {std::pair<const char*, int>{"Anz", Anz},
                                     {"AnzF", AnzF},
                                     {"AnzS", AnzS},
                                     {"Durchm", m_nDiameter},
                                     {"Typ", m_nKind},
                                     {"Art", m_nType},
                                     {"bohr", m_nPredrilled}})
        ZVDOM_SetInt(e, key, value);
    // a stored choice the reading could not take stays as stored
    const std::tuple<const char*, int, const std::string&, const std::vector<std::string>&> kept[] = {
        {"Durchm", m_nDiameter, m_unreadChoice.diameter, m_Diameters},
        {"Typ", m_nKind, m_unreadChoice.kind, m_Kinds},
        {"Art", m_nType, m_unreadChoice.type, m_Types}};
    for (const auto& [key, index, text, list] : kept)
        if (!text.empty() && index == 0 && !CFamilyBase::IsListIndex(text, list.size()))
            ZVDOM_SetString(e, key, text);
    const std::pair<const char*, const CDouble*> spacings[] = {
        {"min_abr", &min_abr}, {"min_arp", &min_arp}, {"min_ars", &min_ars}, {"min_aup", &min_aup},
        {"min_aus", &min_aus}, {"abr", &abr},         {"arp", &arp},         {"ars", &ars},
        {"aup", &aup},         {"aus", &aus}};
    for (const auto& [key, value] : spacings) WriteCDouble(e, key, value);
    ZVDOM_SetInt(e, "Fest", m_nSteelGrade);
    WriteCDouble(e, "lad", &lad);
    if (Anz > static_cast<int>(KXG.size())) {
        // Coordinates for the document, placed at the origin; the group keeps its own placement.
        // Made before the extents are written, so that those are the coordinates' own.
        const auto placement = std::make_tuple(xref, yref, Alpha, xpos, ypos);
        CalcLocalCoordinates();
        xref = yref = 0;
        Alpha = 0;
        xpos = ypos = 1;
        CalcGlobalCoordinates();
        std::tie(xref, yref, Alpha, xpos, ypos) = placement;
    }
    const std::pair<const char*, double> doubles[] = {
        {"maxxg", maxxg},        {"maxxr", maxxr},        {"maxyg", maxyg},
        {"maxyr", maxyr},        {"minxg", minxg},        {"minxr", minxr},
        {"minyg", minyg},        {"minyr", minyr},        {"Radius", Radius.GetValue()},
        {"usb", usb.GetValue()}, {"usd", usd.GetValue()}, {"xref", xref},
        {"yref", yref},          {"Breite1", Breite1},    {"Breite2", Breite2},
        {"Hoehe1", Hoehe1},      {"Hoehe2", Hoehe2}};
    for (const auto& [key, value] : doubles) ZVDOM_SetDouble(e, key, value);
    for (const auto& [key, value] : {std::pair<const char*, int>{"xpos", xpos},
                                     {"ypos", ypos},
                                     {"us", m_nWasher},
                                     {"Sys", Sys},
                                     {"dSB", m_nConnectorBolt},
                                     {"Layout", m_nLayout},
                                     {"vonOben", m_nFromAbove}})
        ZVDOM_SetInt(e, key, value);
    ZVDOM_SetString(e, "AktiveVM", GetActiveMask());
    const auto at = [](const std::vector<double>& v, int i) {
        return i < static_cast<int>(v.size()) ? v[static_cast<std::size_t>(i)] : 0.0;
    };
    for (int i = 0; i < Anz; ++i) {
        ZVDOM_SetDouble(e, Format("KXG%i", i), at(KXG, i));
        ZVDOM_SetDouble(e, Format("KXR%i", i), at(KXR, i));
        ZVDOM_SetDouble(e, Format("KYG%i", i), at(KYG, i));
        ZVDOM_SetDouble(e, Format("KYR%i", i), at(KYR, i));
    }
}

void CVerbind::WriteToDocument(ZVHANDLE document, int groupCode) {
    const ZVHANDLE root = ZVDOM_GetRootElement(document);
    if (root == 0) return;
    ZVHANDLE input = ZVDOM_FindFirstChild(root, "input");
    if (input == 0) input = ZVDOM_AddChildElement(root, "input");
    WriteData(input, groupCode);
}

bool CVerbind::ReadFromDocument(ZVHANDLE document, int, int, int groupCode, bool boltChoice,
                                bool withFormulas) {
    m_strCatalogueCode = Norm == 1 || Norm == 2 ? "DIN EN10230" : m_strCode;
    const ZVHANDLE input = ZVDOM_FindFirstChild(ZVDOM_GetRootElement(document), "input");
    if (input == 0 || ZVDOM_FindNextChild(input, "input") != 0) return false;
    return ReadData(input, groupCode, boltChoice, withFormulas);
}

bool CVerbind::ReadData(ZVHANDLE element, int groupCode, bool boltChoice, bool withFormulas) {
    if (element == 0 || ZVDOM_FindNextChild(element, "input") != 0) return true;
    int baseCode = groupCode;
    const ZVHANDLE g = ZVDOM_FindFirstChild(element, GetGroupElementName(groupCode, &baseCode));
    if (g == 0) return false;
    m_unreadChoice = {};
    // 1.-2.
    m_strCatalogueCode = Norm == 1 || Norm == 2 ? "DIN EN10230" : m_strCode;
    const bool restricted = groupCode == 70 || (groupCode >= 87 && groupCode <= 95);
    // 3. counts and layout; the stored "Anz" follows from them
    Alpha = ZVDOM_GetDouble(g, "Alpha");
    Versatz = ZVDOM_GetDouble(g, "Versatz");
    AnzF = NonNegative(ZVDOM_GetInt(g, "AnzF"));
    AnzS = NonNegative(ZVDOM_GetInt(g, "AnzS"));
    m_nLayout = static_cast<int>(ZVDOM_GetInt(g, ZVDOM_DoesAttributeExist(g, "Layout") ? "Layout" : "Kreis"));
    if (m_nLayout == 1) AnzS = 1;
    UpdateCount();
    // 4.-6. the fastener
    m_nDiameter = NonNegative(ZVDOM_GetInt(g, "Durchm"));
    FillKindList(baseCode);
    bool known = true;
    if (ZVDOM_GetInt(g, "Version") == 1) {
        m_nKind = NonNegative(ZVDOM_GetInt(g, "Typ"));
        FillTypeList(restricted);
        m_nType = NonNegative(ZVDOM_GetInt(g, "Art"));
        m_nPredrilled = NonNegative(ZVDOM_GetInt(g, "bohr"));
    } else {
        known = ReadOlderKind(g);
    }
    // 7.-11.
    ReadSpacings(g, withFormulas);
    ReadPlacement(g, groupCode);
    ReadCoordinates(g);
    // 12. lists
    if (!known) {
        // An older document naming a fastener the catalogues do not know: nothing is
        // chosen rather than some other fastener.
        m_Types.clear();
        m_Diameters.clear();
        m_ConnectorBolts.assign(1, " ");
        m_nType = m_nDiameter = m_nConnectorBolt = 0;
        return true;
    }
    FillTypeList(restricted);
    if (m_nType >= static_cast<int>(m_Types.size())) m_nType = 0;
    FillDiameterList(boltChoice, restricted);
    KeepUnreadChoice(g, ZVDOM_GetInt(g, "Version") == 1);
    CountPredrilledAsRead(boltChoice, restricted);
    return true;
}

void CVerbind::CountPredrilledAsRead(bool boltChoice, bool restricted) {
    if (!DerivePredrilled()) return;
    // a list that follows the bore keeps the size stored by its name
    const std::string chosen = DiameterText();
    const int bolt = m_nConnectorBolt;
    FillDiameterList(boltChoice, restricted);
    KeepChosenDiameter(chosen, bolt, boltChoice);
}

bool CVerbind::DerivePredrilled() {
    // the pages show such a kind predrilled whatever was stored, and so does every read; a
    // group whose code offers it no type names no kind to count. General screws keep the flag
    // stored, which the input checks ask of them in dense timber.
    if (TypeText().empty() || IsScrew()) return false;
    const int stored = m_nPredrilled;
    CountPredrilledByKind();
    return m_nPredrilled != stored;
}

bool CVerbind::KeepChosenDiameter(const std::string& chosen, int connectorBolt, bool boltChoice) {
    // a list that was never filled has no choice to keep
    if (chosen.empty()) return true;
    const auto at = std::find(m_Diameters.begin(), m_Diameters.end(), chosen);
    if (at == m_Diameters.end()) return false;
    if (at - m_Diameters.begin() == m_nDiameter) return true;
    m_nDiameter = static_cast<int>(at - m_Diameters.begin());
    // the connector's bolts follow the diameter: the one chosen stays where they offer it
    m_nConnectorBolt = connectorBolt;
    ValidateSelection(boltChoice);
    return true;
}

void CVerbind::KeepUnreadChoice(ZVHANDLE g, bool kindAndType) {
    m_unreadChoice = {};
    const auto unread = [&](const char* key, const std::vector<std::string>& list) {
        const std::string text = ZVDOM_GetString(g, key);
        return text.empty() || CFamilyBase::IsListIndex(text, list.size()) ? std::string() : text;
    };
    // an older group's kind indexes the older combined list, which the reading converts by name
    if (kindAndType) {
        m_unreadChoice.kind = unread("Typ", m_Kinds);
        m_unreadChoice.type = unread("Art", m_Types);
    }
    m_unreadChoice.diameter = unread("Durchm", m_Diameters);
}

// Step 7: the spacings and edge distances, with their formulas where asked for; each keeps its
// parser.
void CVerbind::ReadSpacings(ZVHANDLE g, bool withFormulas) {
    const auto value = [&](const char* key) {
        return withFormulas ? ReadCDouble(g, key) : CDouble(ZVDOM_GetDouble(g, key));
    };
    const auto read = [&](CDouble& target, const char* key) {
        CZEVParser* parser = target.m_pParser;
        target = value(key);
        target.SetParser(parser);
    };
    read(min_arp, "min_arp");
    read(min_ars, "min_ars");
    read(min_aup, "min_aup");
    read(min_aus, "min_aus");
    read(abr, "abr");
    read(arp, "arp");
    read(ars, "ars");
    read(aup, "aup");
    read(aus, "aus");
    if (ZVDOM_DoesAttributeExist(g, "min_abr")) {
        read(min_abr, "min_abr");
    } else {
        min_abr = abr;
    }
    m_nSteelGrade = static_cast<int>(ZVDOM_GetInt(g, "Fest"));
    read(lad, "lad");
    // of step 9: the radius and the washer's size, values that may be formulas too
    read(Radius, "Radius");
    read(usb, "usb");
    read(usd, "usd");
}

// Steps 8-9: the member sizes only where stored, the extents and the placement.
void CVerbind::ReadPlacement(ZVHANDLE g, int groupCode) {
    // 8. member sizes only where stored
    for (const auto& [key, target] : {std::pair<const char*, double*>{"Breite1", &Breite1},
                                      {"Breite2", &Breite2},
                                      {"Hoehe1", &Hoehe1},
                                      {"Hoehe2", &Hoehe2}})
        if (ZVDOM_DoesAttributeExist(g, key)) *target = ZVDOM_GetDouble(g, key);
    // 9. extents and placement
    for (const auto& [key, target] : {std::pair<const char*, double*>{"maxxg", &maxxg},
                                      {"maxxr", &maxxr},
                                      {"maxyg", &maxyg},
                                      {"maxyr", &maxyr},
                                      {"minxg", &minxg},
                                      {"minxr", &minxr},
                                      {"minyg", &minyg},
                                      {"minyr", &minyr}})
        *target = ZVDOM_GetDouble(g, key);
    xref = ZVDOM_GetDouble(g, "xref");
    yref = ZVDOM_GetDouble(g, "yref");
    xpos = ZVDOM_GetInt(g, "xpos") != 0;
    ypos = ZVDOM_GetInt(g, "ypos") != 0;
    m_nWasher = static_cast<int>(ZVDOM_GetInt(g, "us"));
    Sys = groupCode == 70 ? 10 : static_cast<int>(ZVDOM_GetInt(g, "Sys"));
    m_nConnectorBolt = NonNegative(ZVDOM_GetInt(g, "dSB"));
    m_nFromAbove = NonNegative(ZVDOM_GetInt(g, "vonOben"));
}

// Steps 10-11: the coordinates of the "Anz" fasteners and the mask of the active ones.
void CVerbind::ReadCoordinates(ZVHANDLE g) {
    // 10. coordinates
    const std::size_t n = static_cast<std::size_t>(Anz);
    KXG.assign(n, 0);
    KXR.assign(n, 0);
    KYG.assign(n, 0);
    KYR.assign(n, 0);
    for (int i = 0; i < Anz; ++i) {
        const std::size_t k = static_cast<std::size_t>(i);
        KXG[k] = ZVDOM_GetDouble(g, Format("KXG%i", i));
        KXR[k] = ZVDOM_GetDouble(g, Format("KXR%i", i));
        KYG[k] = ZVDOM_GetDouble(g, Format("KYG%i", i));
        KYR[k] = ZVDOM_GetDouble(g, Format("KYR%i", i));
    }
    // 11. active mask
    const std::string mask = ZVDOM_GetString(g, "AktiveVM");
    if (mask.empty()) {
        m_ActiveMask.assign(n, true);
    } else {
        const std::size_t length = std::min(mask.size(), static_cast<std::size_t>(kMaxFasteners));
        m_ActiveMask.resize(length);
        for (std::size_t i = 0; i < length; ++i) m_ActiveMask[i] = mask[i] == '1';
        if (m_ActiveMask.size() < n) m_ActiveMask.resize(n, true);
    }
}

bool CVerbind::ReadOlderKind(ZVHANDLE group) {
    // The older combined list: connector types in place of "Dübel bes. Bauart", the two
    // glued-in kinds in place of theirs, nails and screws under their older names.
    std::vector<std::string> combined;
    for (const std::string& kind : m_Kinds) {
        if (EqualsNoCase(kind, "Dübel bes. Bauart")) {
            const std::vector<std::string> types = ConnectorTypes();
            combined.insert(combined.end(), types.begin(), types.end());
        } else if (EqualsNoCase(kind, "Eingeklebte Verbindungsmittel")) {
            combined.push_back("Eingeklebte Gewindebolzen");
            combined.push_back("Eingeklebter Betonrippenstahl");
        } else if (EqualsNoCase(kind, "Nägel")) {
            combined.push_back("nicht vorgeb. Nägel");
        } else if (EqualsNoCase(kind, "Schrauben")) {
            combined.push_back("Holzschrauben");
        } else {
            combined.push_back(kind);
        }
    }
    const int index = NonNegative(ZVDOM_GetInt(group, "Typ"));
    const bool known =
        index < static_cast<int>(combined.size()) && SelectByName(combined[static_cast<std::size_t>(index)]);
    m_nPredrilled = 0;
    if (!known) {
        AfxMessageBox(
            Format(VerbindText("Das Verbindungsmittel der Gruppe \"%s\" (Nummer %i der älteren Liste) ist "
                               "nicht bekannt. Bitte wählen Sie das Verbindungsmittel neu.")
                       .c_str(),
                   ZVDOM_GetElementName(group).c_str(), index),
            MB_OK | MB_ICONWARNING);
    }
    return known;
}

bool CVerbind::SelectByName(const std::string& text) {
    const auto selectKind = [&](const std::string& kind) {
        m_nKind = IndexNoCase(m_Kinds, kind);
        if (m_nKind < 0) {
            m_nKind = 0;
            return false;
        }
        FillTypeList(false);
        return true;
    };
    const auto selectType = [&](const std::string& type) {
        m_nType = IndexNoCase(m_Types, type);
        if (m_nType < 0) {
            m_nType = 0;
            return false;
        }
        return true;
    };
    // Older spellings name the same fasteners as the current ones.
    std::string name = text;
    if (EqualsNoCase(name, "Paßbolzen")) name = "Passbolzen";
    if (EqualsNoCase(name, "Stabduebel")) name = "Stabdübel";
    if (EqualsNoCase(name, "Bolzen") || EqualsNoCase(name, "Passbolzen") || EqualsNoCase(name, "Stabdübel"))
        return selectKind(name) && selectType(name);
    if (name.find("Nägel") != std::string::npos || name.find("Nagel") != std::string::npos) {
        if (!selectKind("Nägel")) return false;
        m_nType = 0;
        m_nPredrilled = 0;
        return true;
    }
    if (name.find("chrauben") != std::string::npos) {
        if (!selectKind("Schrauben")) return false;
        m_nType = 0;
        m_nPredrilled = 0;
        return true;
    }
    if (EqualsNoCase(name, "Eingeklebte Gewindebolzen") ||
        EqualsNoCase(name, "Eingeklebter Betonrippenstahl")) {
        if (!selectKind("Eingeklebte Verbindungsmittel")) return false;
        m_nType = EqualsNoCase(name, "Eingeklebte Gewindebolzen") ? 0 : 1;
        return m_nType < static_cast<int>(m_Types.size());
    }
    if (EqualsNoCase(name, "Klammern DIN 18182") || EqualsNoCase(name, "Klammern")) {
        if (!selectKind(name)) return false;
        m_nType = 0;
        return true;
    }
    return selectKind("Dübel bes. Bauart") && selectType(name);
}

int CVerbind::LimitRowCount(bool alongGrain, bool warn) {
    int n = alongGrain ? AnzF : AnzS;
    int message = -1;
    const auto limit = [&](int top, int number) {
        if (n > top) {
            n = top;
            message = number;
        }
    };
    if (Norm == 0) {
        if (IsBolt() || IsDowel() || IsFittedBolt()) {
            limit(12, 0);
        } else if (IsScrew()) {
            // The diameter in mm, of a product from its "ds", of a general screw from its text.
            const double d = IsScrewProduct() ? std::atof(ProductEntry().GetProperty("ds").c_str())
                                              : std::atof(DiameterText().c_str());
            if (d < 10) {
                limit(30, 1);
            } else {
                limit(12, 2);
            }
        } else {
            limit(10, 3);
        }
    } else if (Norm == 3) {
        if (IsBolt() || IsDowel() || IsFittedBolt()) {
            limit(10, 4);
        } else if (!IsScrew()) {
            limit(6, 5);
        }
    }
    if (warn && message >= 0 && message < static_cast<int>(m_RowMessages.size()))
        AfxMessageBox(m_RowMessages[static_cast<std::size_t>(message)], MB_OK);
    return n;
}
