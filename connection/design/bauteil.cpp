#include "connection/design/bauteil.h"
#include "connection/design/design_helpers.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <tuple>

#include "connection/design/family_base.h"
#include "connection/design/rtf_cells.h"
#include "framework/helpers/color_scheme.h"
#include "framework/materials/mate_handler.h"
#include "platform/ui/message_box.h"
#include "platform/velbrack/kernel/materials.h"
#include "platform/velbrack/kernel/member_rules.h"
#include "platform/win/format.h"
#include "platform/win/nocase.h"

using namespace conndesign;

namespace {

constexpr const char* kFlatBar = "Breitflachstahl";

double Property(const CMateObj& m, const char* key) {
    return std::atof(m.GetProperty(key).c_str());
}

// The number that starts right after the first occurrence of the mark; 0 without one.
double NumberAfter(const std::string& text, char mark) {
    const std::size_t at = text.find(mark);
    if (at == std::string::npos) return 0;
    return std::atof(text.c_str() + at + 1);
}

double LargestRadius(ZVHANDLE blech) {
    double r = 0;
    for (const char* key : {"r0", "r1", "r2", "r3"}) r = std::max(r, ZVDOM_GetDouble(blech, key));
    return r;
}

}  // namespace

CBauteil::CBauteil() {
    Reset();
}

CBauteil::CBauteil(const CBauteil& other) {
    CopyFrom(other);
}

CBauteil& CBauteil::operator=(const CBauteil& other) {
    if (this != &other) CopyFrom(other);
    return *this;
}

CBauteil::~CBauteil() = default;

void CBauteil::Reset() {
    Exist = Index = Kat = UKat = ProfF = ProfN = 0;
    m_dValue1 = m_dValue2 = m_dValue3 = m_dValue4 = m_dValue5 = 0;
    OffsetX = OffsetY = 0;
    to = tu = rBlech1 = rBlech2 = 0;
    WinkR = 0;
    ZulSchub = ZulDruckP = ZulDruckS = ZulZugP = ZulZugS = ZulBieg = ZulScher = 0;
    KhBieg = KhZug = 1.0;
    LZM = LZS = LE = BZM = BZS = BE = 0;
    rho = 0;
    Schubf = 1.0;
    KonturX.clear();
    KonturY.clear();
    KonturPunkte.clear();
    b = 0.0;
    EModul = 0.0;
    h = 0.0;
    t = 0.0;
    WinkG = 0.0;
    Art.clear();
    Mat.clear();
    Pfami.clear();
    PName.clear();
    m_strText5.clear();
    Kategorien = {"Holz"};
    Objekte.clear();
    Normen = {"DIN 1052 Neu"};
    Unterkategorien = {"Natur- u. Brettschichtholz"};
    if (m_pProfilKatalog) m_pProfilKatalog->Clear();
}

void CBauteil::CopyFrom(const CBauteil& o) {
    Exist = o.Exist;
    Index = o.Index;
    Kat = o.Kat;
    UKat = o.UKat;
    ProfF = o.ProfF;
    ProfN = o.ProfN;
    m_dValue1 = o.m_dValue1;
    m_dValue2 = o.m_dValue2;
    m_dValue3 = o.m_dValue3;
    OffsetX = o.OffsetX;
    OffsetY = o.OffsetY;
    m_dValue4 = o.m_dValue4;
    m_dValue5 = o.m_dValue5;
    to = o.to;
    tu = o.tu;
    rBlech1 = o.rBlech1;
    rBlech2 = o.rBlech2;
    WinkR = o.WinkR;
    ZulSchub = o.ZulSchub;
    ZulDruckP = o.ZulDruckP;
    ZulDruckS = o.ZulDruckS;
    ZulZugP = o.ZulZugP;
    ZulZugS = o.ZulZugS;
    ZulBieg = o.ZulBieg;
    KhBieg = o.KhBieg;
    KhZug = o.KhZug;
    ZulScher = o.ZulScher;
    LZM = o.LZM;
    LZS = o.LZS;
    LE = o.LE;
    BZM = o.BZM;
    BZS = o.BZS;
    BE = o.BE;
    rho = o.rho;
    Schubf = o.Schubf;
    KonturX = o.KonturX;
    KonturY = o.KonturY;
    KonturPunkte = o.KonturPunkte;
    b = o.b;
    EModul = o.EModul;
    h = o.h;
    t = o.t;
    WinkG = o.WinkG;
    Art = o.Art;
    Mat = o.Mat;
    Pfami = o.Pfami;
    PName = o.PName;
    m_strText5 = o.m_strText5;
    Kategorien = o.Kategorien;
    Objekte = o.Objekte;
    Normen = o.Normen;
    Unterkategorien = o.Unterkategorien;
}

void CBauteil::SetParser(CZEVParser* parser) {
    for (CDouble* v : {&b, &EModul, &h, &t, &WinkG}) v->SetParser(parser);
}

std::string CBauteil::Category() const {
    return Kat >= 0 && Kat < static_cast<int>(Kategorien.size()) ? Kategorien[static_cast<std::size_t>(Kat)]
                                                                 : std::string();
}

std::string CBauteil::Subcategory() const {
    return UKat >= 0 && UKat < static_cast<int>(Unterkategorien.size())
               ? Unterkategorien[static_cast<std::size_t>(UKat)]
               : std::string();
}

CStdProfile& CBauteil::ProfilKatalog() {
    if (!m_pProfilKatalog) m_pProfilKatalog = std::make_unique<CStdProfile>();
    return *m_pProfilKatalog;
}

int CBauteil::FillCategoryList(int memberKind, int norm, int nad) {
    Kategorien.clear();
    Normen.clear();
    const auto add = [&](const char* category) {
        Kategorien.push_back(category);
        Normen.push_back(CFamilyBase::CategoryCode(category, norm, nad));
    };
    add("Holz");
    if (memberKind == 2 || memberKind == 3) add("Beton");
    if (memberKind == 1 || memberKind == 3 || memberKind == 5) add("Stahl");
    if ((memberKind == 4 || memberKind == 5) && (norm == 1 || norm == 2)) add("Beplankungen");
    if (Kat < 0 || Kat >= static_cast<int>(Kategorien.size())) Kat = 0;
    return static_cast<int>(Kategorien.size());
}

int CBauteil::FillSubcategoryList() {
    Unterkategorien.clear();
    const std::string category = Category();
    if (category == "Beplankungen") return 0;
    std::vector<std::string> list;
    theMateHandler.GetSubCategories(category, list);
    for (const std::string& s : list)
        if (s != "Betonstahl" && !s.empty()) Unterkategorien.push_back(s);
    if (UKat < 0 || UKat >= static_cast<int>(Unterkategorien.size())) UKat = 0;
    if (Unterkategorien.empty()) AfxMessageBox("Anzahl Unterkategorien = 0!", MB_OK);
    return static_cast<int>(Unterkategorien.size());
}

namespace {

// A timber member's strengths and stiffness from its material row: characteristic values under
// the limit-state codes, allowable stresses under the old one (kind 0).
void LoadTimberValues(CBauteil& member, const CMateObj& m, int kind) {
    if (kind >= 1) {
        member.rho = Property(m, "rho");
        member.EModul = Property(m, "E0");
        member.ZulBieg = Property(m, "fmk");
        member.ZulDruckP = Property(m, "fc0k");
        member.ZulDruckS = Property(m, "fc90k");
        member.ZulScher = member.ZulSchub = Property(m, "fvk");
        member.ZulZugP = Property(m, "ft0k");
        member.ZulZugS = Property(m, "ft90k");
    } else {
        member.rho = 0;
        member.EModul = Property(m, "Ep");
        member.ZulBieg = Property(m, "sigma_b");
        member.ZulDruckP = Property(m, "sigma_dp");
        member.ZulDruckS = Property(m, "sigma_ds");
        member.ZulScher = Property(m, "tau_a");
        member.ZulSchub = Property(m, "tau_q");
        member.ZulZugP = Property(m, "sigma_zp");
        member.ZulZugS = Property(m, "sigma_zs");
        member.LE = Property(m, "sigma_le");
        member.LZM = Property(m, "sigma_lzm");
        member.LZS = Property(m, "sigma_lzs");
    }
    member.Art = m.GetProperty("Art");
}

}  // namespace

void CBauteil::LoadMaterialValues(const std::string& code) {
    int kind = 0;
    if (code == "DIN 1052 Neu") kind = 1;
    if (code == "EC5" || code == "EC5 NA (DE)") kind = 2;
    if (code == "SIA 265:2003") kind = 3;
    const std::string category = Category();
    const std::string norm = Kat >= 0 && Kat < static_cast<int>(Normen.size())
                                 ? Normen[static_cast<std::size_t>(Kat)]
                                 : std::string();
    const CMateObj m = theMateHandler.GetMaterial(category, Subcategory(), norm, Mat);
    // what the size factors scale, as the member holds it
    const double heldBieg = ZulBieg, heldZugP = ZulZugP, heldKhBieg = KhBieg, heldKhZug = KhZug;
    const auto zero = [&]() {
        EModul = 0.0;
        ZulBieg = ZulDruckP = ZulDruckS = ZulScher = ZulSchub = ZulZugP = ZulZugS = LE = LZM = LZS = 0;
    };
    if (category == "Holz") {
        LoadTimberValues(*this, m, kind);
    } else if (category == "Beton") {
        rho = 0;
        if (kind == 0) {
            zero();
        } else {
            EModul = Property(m, "Ecm");
            ZulBieg = 0;
            ZulDruckP = ZulDruckS = Property(m, "fck");
            ZulScher = ZulSchub = 0;
            ZulZugP = ZulZugS = Property(m, "fctm");
        }
    } else {
        Art = "Stahl";
        rho = 0;
        if (kind == 0) {
            zero();
        } else {
            EModul = Property(m, "E");
            ZulBieg = ZulDruckP = ZulDruckS = ZulZugP = ZulZugS = Property(m, "fyk");
            ZulScher = ZulSchub = Property(m, "fyk") / std::sqrt(3.0);
        }
    }
    KhBieg = KhZug = 1.0;
    if (kind != 2) return;
    // A size that is no number (a formula naming what the sheet does not define) gives no size
    // factor: the values it scales stay as the member holds them, never derived from it.
    if (!b.Evaluates() || !h.Evaluates()) {
        std::tie(ZulBieg, ZulZugP, KhBieg, KhZug) = std::tuple(heldBieg, heldZugP, heldKhBieg, heldKhZug);
        return;
    }
    // k_h by the kernel's rule: of the depth for bending, of the larger size for tension
    const vlbk::MaterialClass material = vlbk::ClassifyMaterial(Art);
    KhBieg = vlbk::SizeFactor(material, h.GetValue());
    KhZug = vlbk::SizeFactor(material, std::max(b.GetValue(), h.GetValue()));
    ZulBieg *= KhBieg;
    ZulZugP *= KhZug;
}

void CBauteil::LoadSteelProfile() {
    if (!IsSteel()) return;
    Art = "Stahl";
    if (Pfami == kFlatBar) {
        const std::size_t blank = PName.find(' ');
        const std::string size = blank == std::string::npos ? std::string() : PName.substr(blank + 1);
        b = std::atof(size.c_str()) / 10.0;
        h = NumberAfter(PName, 'x') / 10.0;
        return;
    }
    CStdProfile& catalogue = ProfilKatalog();
    catalogue.FindProfile(Pfami, PName, ProfF, ProfN);
    std::vector<double> xs, ys;
    std::vector<int> kinds;
    try {
        catalogue.GetContourPoints(ProfF, ProfN, &xs, &ys, &kinds);
    } catch (const std::exception&) {
        // A damaged outline is no outline: the member keeps no contour.
        xs.clear();
        ys.clear();
    }
    KonturX = xs;
    KonturY = ys;
    KonturPunkte.clear();
    double minX = 0, maxX = 0, minY = 0, maxY = 0;
    for (std::size_t i = 0; i < xs.size() && i < ys.size(); ++i) {
        KonturPunkte.push_back(static_cast<float>(xs[i]));
        KonturPunkte.push_back(static_cast<float>(ys[i]));
        minX = std::min(minX, xs[i]);
        maxX = std::max(maxX, xs[i]);
        minY = std::min(minY, ys[i]);
        maxY = std::max(maxY, ys[i]);
    }
    OffsetX = -minX;
    OffsetY = -minY;
    b = std::fabs(minX) + std::fabs(maxX);
    h = std::fabs(minY) + std::fabs(maxY);
    Gqs gqs{};
    Sqs sqs{};
    catalogue.GetProfileValues(ProfF, ProfN, &gqs, &sqs, nullptr);
    t = sqs.ts;
    to = sqs.tu;
}

void CBauteil::ReadData(ZVHANDLE element, const std::string& childName, bool withFormulas) {
    const ZVHANDLE e = ZVDOM_FindFirstChild(element, childName);
    if (e == 0) return;
    const auto readInt = [&](const char* key) { return static_cast<int>(ZVDOM_GetInt(e, key)); };
    const auto readValue = [&](CDouble& target, const char* key) {
        CZEVParser* parser = target.m_pParser;
        target = withFormulas ? ReadCDouble(e, key) : CDouble(ZVDOM_GetDouble(e, key));
        target.SetParser(parser);
    };
    Exist = readInt("Exist");
    Index = readInt("Index");
    Kat = readInt("Kat");
    UKat = readInt("UKat");
    ProfF = readInt("ProfF");
    ProfN = readInt("ProfN");
    readValue(b, "b");
    readValue(EModul, "EModul");
    readValue(h, "h");
    readValue(t, "t");
    Mat = ZVDOM_GetString(e, "Mat");
    Art = ZVDOM_GetString(e, "Art");
    PName = ZVDOM_GetString(e, "PName");
    Pfami = ZVDOM_GetString(e, "Pfami");
    if (ZVDOM_DoesAttributeExist(e, "WinkG")) {
        readValue(WinkG, "WinkG");
        WinkR = ZVDOM_GetDouble(e, "WinkR");
    } else if (ZVDOM_DoesAttributeExist(e, "Alpha")) {
        readValue(WinkG, "Alpha");
        WinkR = WinkG.GetValue() * kDegToRad;
    } else {
        WinkG = 0.0;
        WinkR = 0;
    }
    ZulSchub = ZVDOM_GetDouble(e, "ZulSchub");
    ZulDruckS = ZVDOM_GetDouble(e, "ZulDruckS");
    ZulZugP = ZVDOM_GetDouble(e, "ZulZugP");
    ZulZugS = ZVDOM_GetDouble(e, "ZulZugS");
    ZulDruckP = ZVDOM_GetDouble(e, "ZulDruckP");
    ZulBieg = ZVDOM_GetDouble(e, "ZulBieg");
    ZulScher = ZVDOM_GetDouble(e, "ZulScher");
    LZM = ZVDOM_GetDouble(e, "LZM");
    LZS = ZVDOM_GetDouble(e, "LZS");
    LE = ZVDOM_GetDouble(e, "LE");
    BZM = ZVDOM_GetDouble(e, "BZM");
    BZS = ZVDOM_GetDouble(e, "BZS");
    BE = ZVDOM_GetDouble(e, "BE");
    rho = ZVDOM_GetDouble(e, "rho");
    Schubf = ZVDOM_GetDouble(e, "Schubf");
    LoadSteelProfile();
    if (const ZVHANDLE profil = ZVDOM_FindFirstChild(e, "Profil"); profil != 0) {
        to = ZVDOM_GetDouble(profil, "to");
        tu = ZVDOM_GetDouble(profil, "tu");
        const ZVHANDLE first = ZVDOM_FindFirstChild(profil, "blech");
        rBlech1 = first != 0 ? LargestRadius(first) : 0;
        const ZVHANDLE second = first != 0 ? ZVDOM_FindNextChild(first, "blech") : 0;
        rBlech2 = second != 0 ? LargestRadius(second) : 0;
    }
}

void CBauteil::WriteData(ZVHANDLE element, const std::string& childName) {
    if (element == 0) return;
    ZVHANDLE e = ZVDOM_FindFirstChild(element, childName);
    if (e == 0) e = ZVDOM_AddChildElement(element, childName);
    if (e == 0) return;
    const bool profile = IsSteel() && Pfami != kFlatBar;
    if (profile) ProfilKatalog().FindProfile(Pfami, PName, ProfF, ProfN);
    for (const auto& [key, value] : {std::pair<const char*, int>{"Exist", Exist},
                                     {"Index", Index},
                                     {"Kat", Kat},
                                     {"UKat", UKat},
                                     {"ProfF", ProfF},
                                     {"ProfN", ProfN}})
        ZVDOM_SetInt(e, key, value);
    WriteCDouble(e, "b", &b);
    WriteCDouble(e, "EModul", &EModul);
    WriteCDouble(e, "h", &h);
    WriteCDouble(e, "t", &t);
    WriteCDouble(e, "WinkG", &WinkG);
    ZVDOM_SetString(e, "Mat", Mat);
    ZVDOM_SetString(e, "Art", Art);
    ZVDOM_SetString(e, "PName", PName);
    ZVDOM_SetString(e, "Pfami", Pfami);
    const std::pair<const char*, double> doubles[] = {{"WinkR", WinkR},
                                                      {"ZulSchub", ZulSchub},
                                                      {"ZulDruckS", ZulDruckS},
                                                      {"ZulZugP", ZulZugP},
                                                      {"ZulZugS", ZulZugS},
                                                      {"ZulDruckP", ZulDruckP},
                                                      {"ZulBieg", ZulBieg},
                                                      {"ZulScher", ZulScher},
                                                      {"LZM", LZM},
                                                      {"LZS", LZS},
                                                      {"LE", LE},
                                                      {"BZM", BZM},
                                                      {"BZS", BZS},
                                                      {"BE", BE},
                                                      {"rho", rho},
                                                      {"Schubf", Schubf}};
    for (const auto& [key, value] : doubles) ZVDOM_SetDouble(e, key, value);
    // a member that is no steel profile (any more) holds none
    if (!profile) ZVDOM_DeleteAllElements(e, "Profil");
    if (profile) {
        ZVHANDLE profil = ZVDOM_FindFirstChild(e, "Profil");
        if (profil == 0) profil = ZVDOM_AddChildElement(e, "Profil");
        // The plates are written anew: a second write must not add them twice.
        ZVDOM_DeleteAllElements(profil, "blech");
        ProfilKatalog().WriteProfile(ProfF, ProfN, profil);
    }
}

COLORREF CBauteil::GetDrawColor() const {
    const std::string category = Category();
    if (category == "Beton") return theColorTable[5];
    if (category == "Stahl") return theColorTable[1];
    return theColorTable[8];
}

void CBauteil::RtfDescription(const std::string& label, const std::string& remark, bool doubled,
                              bool withAngle, const std::string& angleLabel) const {
    rtfcells::Text("\\ql " + label);
    if (IsSteel()) {
        rtfcells::Text("\\ql " + rtfcells::PlainText(PName));
        rtfcells::Text("\\ql " + rtfcells::PlainText(Mat));
    } else {
        rtfcells::Text(Format(doubled ? "\\ql b/h = 2 * %.1lf/%.1lf cm" : "\\ql b/h = %.1lf/%.1lf cm",
                              b.GetValue(), h.GetValue()));
        rtfcells::Text(" ");
        rtfcells::Text(" ");
        rtfcells::Text("\\ql " + rtfcells::PlainText(Mat));
        rtfcells::Text("\\ql " + remark);
    }
    if (withAngle) {
        rtfcells::Text(" ");
        rtfcells::Text("\\ql " + angleLabel);
        rtfcells::Text(Format("\\ql {\\f2a} = %.1lf°", WinkG.GetValue()));
    }
}

void CBauteil::RtfBearingStrength(bool caseE, bool caseS, const std::string& label) const {
    const double stress = caseE ? LE : caseS ? LZS : LZM;
    const double fixed = caseE ? BE : caseS ? BZS : BZM;
    rtfcells::Text("\\ql " + label);
    rtfcells::Text("\\ql " + FamilyText("Zul. Lochleibung:"));
    rtfcells::Text("\\ql zul{\\f2 s}\\sub l");
    rtfcells::Text("=");
    rtfcells::Number("@1", stress);
    rtfcells::Text("MN/m²");
    rtfcells::Text(" ");
    rtfcells::Text("\\ql " + FamilyText("Festwert B:"));
    rtfcells::Text("\\ql B");
    rtfcells::Text("=");
    rtfcells::Number("@1", fixed);
    rtfcells::Text(" ");
}
