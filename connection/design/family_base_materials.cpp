// Material queries of the design base: γ_M and k_mod by code, annex, material kind,
// service class and load-duration class (EN 1995-1-1 Table 2.3; k_mod by the kernel's rows of
// Table 3.1, DIN 1052:2008 and SIA 265), material kinds and properties, and the lists of
// timber, steel and sheathing boards a code offers.
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <sstream>
#include <stdexcept>

#include "connection/design/bauteil.h"
#include "connection/design/design_helpers.h"
#include "connection/design/family_base.h"
#include "framework/materials/mate_handler.h"
#include "platform/ui/message_box.h"
#include "platform/velbrack/kernel/materials.h"
#include "platform/win/format.h"

using namespace conndesign;

namespace {

constexpr const char* kTimber = "Holz";
constexpr const char* kTimberSub = "Natur- u. Brettschichtholz";

// The code under which the steel plates of connections are listed (codes 1 to 3).
const char* PlateSteelCode(int norm) {
    return norm == 1 ? "DIN 18800" : norm == 2 ? "EC 3" : "SIA 263:2003";
}

// The boards of a code ("Sonstige" / "Beplankungen") in database order, with their records.
// Read in place: the database does not change while a list is filled.
std::vector<std::reference_wrapper<const CMateObj>> Boards(const std::string& code) {
    std::vector<std::reference_wrapper<const CMateObj>> boards;
    for (const std::string& object : ObjectNames("Sonstige", "Beplankungen", code))
        boards.push_back(theMateHandler.Material("Sonstige", "Beplankungen", code, object));
    return boards;
}

// The kind the kernel's k_mod rows know a board by: DIN 1052 gives the fibreboards named as
// gypsum-bonded ("MBH.LA2") and as hardboard ("HB.LA2") the rows of gypsum and particle boards.
std::string KmodKind(int norm, const std::string& kind, const std::string& name) {
    if (norm != 1 || kind != "FH") return kind;
    if (Contains(name, "MBH.LA2")) return "GK";
    if (Contains(name, "HB.LA2")) return "SP";
    return kind;
}

}  // namespace

std::string CFamilyBase::SteelCode() const {
    if (NormText == "DIN 1052 Neu") return "DIN 18800";
    if (NormText == "EC5") return "EC 3";
    if (NormText == "EC5 NA (DE)") return "EC3 NA (DE)";
    return {};
}

std::string CFamilyBase::FindMaterialKind(const std::string& name, bool withSteel, CMateObj* record) const {
    CMateObj found = theMateHandler.GetMaterial(kTimber, kTimberSub, NormText, name);
    std::string kind;
    if (found.m_element != 0) {
        kind = found.GetProperty("Art");
    } else {
        bool matched = false;
        for (const std::string& code : BoardCodes()) {
            for (const CMateObj& board : Boards(code)) {
                if (board.GetProperty("lang") != name) continue;
                found = board;
                kind = board.GetProperty("Art");
                matched = true;
                break;
            }
            if (matched) break;
        }
        if (!matched && withSteel) {
            found = theMateHandler.GetMaterial("Stahl", "Baustahl", SteelCode(), name);
            if (found.m_element != 0) kind = "Stahl";
        }
    }
    if (record) *record = found;
    return kind;
}

std::vector<std::string> CFamilyBase::BoardCodes() const {
    return {BoardCode(), "Zulassung"};
}

std::string CFamilyBase::BoardCode() const {
    // The boards of the annexes are kept under the code's board text ("EC5" also for NA (DE)).
    std::string code = CategoryCode("Beplankungen", Norm, NAD);
    return code.empty() ? NormText : code;
}

double CFamilyBase::GetGammaM(const std::string& name) const {
    CMateObj record;
    const std::string kind = FindMaterialKind(name, true, &record);
    if (Norm == 3) return kind == "BS" ? 1.5 : 1.7;
    if (Norm == 0) return 1.0;
    double gamma = 0;
    if (Norm == 2 && NAD == 1 && kind != "Stahl") {
        // DIN EN 1995-1-1/NA, Table NA.2: 1.3 for timber and every wood-based material
        gamma = 1.3;
    } else if (Norm == 2 && NAD == 5) {
        gamma = 1.5;
        if (kind == "Stahl") gamma = Number(record.GetProperty("gamma_m"));
        if (kind == "BS") gamma = 1.45;
        // LVL by every name the catalogues give its kind
        if (OneOf(kind, {"LVL", "FSH", "LV", "SH", "SH1", "O2", "O3", "O4"})) gamma = 1.4;
    } else {
        gamma = Number(record.GetProperty(kind == "Stahl" ? "gamma_m" : "gamma_mg"));
    }
    return gamma == 0 ? 1.3 : gamma;
}

double CFamilyBase::GetKmod(int kled, const std::string& name, bool variant) const {
    if (Feuchte < 0 || Feuchte >= static_cast<int>(FeuchteListe.size()))
        throw std::invalid_argument("service class index outside the list of the code");
    const std::string kind = FindMaterialKind(name, false, nullptr);
    const std::string& moisture = FeuchteListe[static_cast<std::size_t>(Feuchte)];
    if (Norm == 0) {
        double base = 1.0;
        if (kled == 10 || kled == 11) base = 2.0;
        if (kled == 12) base = variant ? 1.25 : 1.5;
        if (kled == 13) base = 1.25;
        if (name == "LH mG C") return base;
        if (moisture == "allseitig bewittert (kein Gerüst)" || moisture == "Gleichgewichtsfeuchte > 18%")
            return base * 5.0 / 6.0;
        if (moisture == "dauernd im Wasser stehend" || moisture == "noch nicht halbtrockenes Gerüst")
            return base * 2.0 / 3.0;
        return base;
    }
    // Service class 1, 2 or 3 by its text.
    static const char* const kClasses[4][3] = {
        {"", "", ""},
        {"Nutzungsklasse 1", "Nutzungsklasse 2", "Nutzungsklasse 3"},
        {"Nutzungsklasse 1", "Nutzungsklasse 2", "Nutzungsklasse 3"},
        {"Feuchteklasse 1", "Feuchteklasse 2", "Feuchteklasse 3"},
    };
    if (Norm < 1 || Norm > 3 || kled < 0) return 1.0;
    int sc = -1;
    for (int i = 0; i < 3; ++i)
        if (moisture == kClasses[Norm][i]) sc = i;
    if (sc < 0) return 1.0;
    // EN 1995-1-1 Table 3.1, DIN 1052:2008 Table F.1, SIA 265: the kernel's rows
    return vlbk::ModificationFactor(Norm, NAD, KmodKind(Norm, kind, name), sc, kled);
}

double conndesign::ConnectionKmod(int norm, int nad, double kmod) {
    return kmod * kWrittenGammaM / vlbk::FastenerPartialFactor(norm, nad);
}

double CFamilyBase::GetKmodOverGammaM(int kled, const std::string& name, bool variant) const {
    if (variant) return GetKmod(kled, name, true);
    return GetKmod(kled, name, false) / GetGammaM(name);
}

std::string CFamilyBase::GetMaterialArt(const std::string& name) const {
    for (const std::string& code : BoardCodes()) {
        for (const CMateObj& board : Boards(code))
            if (board.GetProperty("lang") == name) return board.GetProperty("Art");
    }
    const CMateObj timber =
        theMateHandler.GetMaterial(kTimber, kTimberSub, CategoryCode(kTimber, Norm, NAD), name);
    return timber.GetProperty("Art");
}

double CFamilyBase::GetMaterialProperty(const std::string& name, const std::string& key) const {
    double value = 0;
    bool found = false;
    for (const CMateObj& board : Boards(BoardCode())) {
        if (board.GetProperty("lang") != name) continue;
        value = Number(board.GetProperty(key));
        if (value != 0) {
            found = true;
            break;
        }
    }
    if (!found) {
        for (const CMateObj& board : Boards("Zulassung"))
            if (board.GetProperty("lang") == name) value = Number(board.GetProperty(key));
    }
    if (value == 0)
        value = Number(theMateHandler.GetMaterial(kTimber, kTimberSub, NormText, name).GetProperty(key));
    return value;
}

void CFamilyBase::GetSheathingMaterial(CMateObj& material, const std::string& name,
                                       const std::string& thickness) const {
    std::string size = thickness.size() > 3 ? thickness.substr(0, thickness.size() - 3) : thickness;
    if (size.size() >= 2 && size.compare(size.size() - 2, 2, ".0") == 0) size.resize(size.size() - 2);
    for (const std::string& code : BoardCodes()) {
        for (const CMateObj& board : Boards(code)) {
            if (board.GetProperty("lang") == name && Contains(board.GetProperty("d"), size.c_str())) {
                material = board;
                return;
            }
        }
    }
    // No board of that name and thickness: an empty record, never an unrelated board.
    material = CMateObj();
}

int CFamilyBase::FillSheathingList(std::vector<std::string>& list, bool onlySolidWood) const {
    theMateHandler.OpenStandardDb(TRUE);
    theMateHandler.OpenUserDb(TRUE);
    list.clear();
    const auto append = [&](const std::string& text) {
        if (list.empty() || list.back() != text) list.push_back(text);
    };
    const auto refuse = [&](const CMateObj& board) {
        AfxMessageBox(
            Format(FamilyText("Ungültiger Eintrag 'Art' für die Beplankung in der Materialdatenbank: "
                              "Art=%s für %s")
                       .c_str(),
                   board.GetProperty("Art").c_str(), board.GetProperty("lang").c_str()),
            MB_OK);
    };
    const std::string annex = std::to_string(NAD);
    for (const CMateObj& board : Boards(BoardCode())) {
        const std::string kind = board.GetProperty("Art");
        if (onlySolidWood) {
            if (kind == "SH1" || kind == "SH") list.push_back(board.GetProperty("lang"));
            continue;
        }
        bool accepted = true;
        if (Norm == 1) {
            accepted = OneOf(kind, {"GK", "SH1", "SH", "O2", "O3", "O4", "SP", "XF"});
        } else if (Norm == 2) {
            accepted = OneOf(kind, {"GK", "SH1", "SH", "O2", "O3", "O4", "ZS", "SP4", "SP5", "SP6", "SP7",
                                    "FHL", "FH1", "FH2", "XF"});
            if (accepted) {
                const std::string boardAnnex = board.GetProperty("NAD");
                if (boardAnnex != "0" && boardAnnex != annex) continue;
            }
        }
        if (!accepted) {
            refuse(board);
            continue;
        }
        append(board.GetProperty("lang"));
    }
    for (const CMateObj& board : Boards("Zulassung")) {
        const std::string kind = board.GetProperty("Art");
        if (onlySolidWood) {
            if (kind == "SH1" || kind == "SH") list.push_back(board.GetProperty("lang"));
        } else if (OneOf(kind, {"GK", "SH1", "SH", "O2", "O3", "O4", "SP", "XF"})) {
            append(board.GetProperty("lang"));
        } else {
            refuse(board);
        }
    }
    return static_cast<int>(list.size());
}

int CFamilyBase::FillSheathingThicknessList(const std::string& name, std::vector<std::string>& list,
                                            bool allow10mm) const {
    list.clear();
    const auto add = [&](const CMateObj& board, bool approved) {
        std::istringstream in(board.GetProperty("d"));
        std::vector<double> sizes;
        for (std::string word; in >> word;) sizes.push_back(Number(word));
        if (approved && !allow10mm && !sizes.empty() && sizes.front() == 10) return;
        for (const double s : sizes) list.push_back(Format("%.1lf mm", s));
    };
    for (const CMateObj& board : Boards(BoardCode()))
        if (board.GetProperty("lang") == name) add(board, false);
    if (list.empty()) {
        for (const CMateObj& board : Boards("Zulassung"))
            if (board.GetProperty("lang") == name) add(board, true);
    }
    return static_cast<int>(list.size());
}

int CFamilyBase::FillTimberList(std::vector<std::string>& list, const std::string& program) const {
    return FillMaterialList(kTimber, kTimberSub, list, program, false);
}

int CFamilyBase::FillMaterialList(const std::string& category, const std::string& subcategory,
                                  std::vector<std::string>& list, const std::string& program,
                                  bool onlyFSH) const {
    const std::string code = CategoryCode(subcategory == "Betonstahl" ? subcategory : category, Norm, NAD);
    const bool codeCategory = category == "Holz" || category == "Beton" || category == "Stahl";
    list = ObjectNames(category, subcategory,
                       codeCategory || subcategory == "Betonstahl" ? code : std::string());
    const std::string annex = std::to_string(NAD);
    const auto drop = [&](const std::string& object) {
        const CMateObj& m = theMateHandler.Material(category, subcategory, code, object);
        const std::string kind = m.GetProperty("Art");
        if (program == "H3" && kind != "BS") return true;
        // the beam support's rules under SIA 265 are those of softwood
        if (program == "H7" && Norm == 3 && category == kTimber && kind == "LH") return true;
        if (Norm == 2) {
            const std::string objectAnnex = m.GetProperty("NAD");
            if (!objectAnnex.empty() && objectAnnex != "0" && objectAnnex != annex) return true;
        }
        return onlyFSH && kind != "FSH";
    };
    list.erase(std::remove_if(list.begin(), list.end(), drop), list.end());
    return static_cast<int>(list.size());
}

int CFamilyBase::FillPlateMaterialList(std::vector<std::string>& list, const std::string& program) const {
    std::vector<std::string> sheathing;
    const int a = FillMaterialList("Holz", "Natur- u. Brettschichtholz", list, program, true);
    const int b = FillSheathingList(sheathing, true);
    list.insert(list.end(), sheathing.begin(), sheathing.end());
    return a + b;
}

bool CFamilyBase::IsKnownMaterial(const std::string& name, int kind) const {
    if (kind == 1 && Norm == 0) return name == "Stahl St37" || name == "Stahl St52";
    if (kind == 1)
        return theMateHandler.Material("Stahl", "Baustahl", PlateSteelCode(Norm), name).m_element != 0;
    return theMateHandler.Material(kTimber, kTimberSub, NormText, name).m_element != 0;
}

void CFamilyBase::ValidateMaterialName(std::string& name, int kind, const std::string& program) const {
    if (kind == 1 && Norm == 0) {
        if (!IsKnownMaterial(name, kind)) name = "Stahl St37";
        return;
    }
    if (IsKnownMaterial(name, kind)) return;
    std::vector<std::string> list;
    if (kind == 1) {
        list = ObjectNames("Stahl", "Baustahl", PlateSteelCode(Norm));
    } else {
        FillMaterialList(kTimber, kTimberSub, list, program, false);
    }
    // With nothing to offer the name stays: the values then read as 0.
    if (!list.empty()) name = list.front();
}

void CFamilyBase::ReadMember(ZVHANDLE element, CBauteil& member, const std::string& childName,
                             const std::string& program, int memberKind) const {
    ValidateMaterialName(member.Mat, 0, program);
    member.ReadData(element, childName, false);
    member.FillCategoryList(memberKind, Norm, NAD);
    member.FillSubcategoryList();
    member.LoadMaterialValues(NormText);
}
