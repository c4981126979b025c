// Numbers of the chosen fastener: the engine's type number, steel grades and strengths,
// bolt, nut and washer sizes for the drawings, the database values of connectors, nails,
// staples and screws, screw lengths, and the material records of the joined members.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "connection/design/design_helpers.h"
#include "connection/design/verbind.h"
#include "framework/materials/mate_handler.h"
#include "platform/velbrack/kernel/spacing_rules.h"

using namespace conndesign;

namespace {

struct SBolt {
    const char* diameter;
    const char* washer;
    const char* second;
    float thickness, head, flats, corners, last;
};

constexpr SBolt kBolts[] = {
    {"M 12", "58", "", 0.6f, 0.8f, 1.9f, 2.088f, 0},
    {"M 16", "68", "", 0.6f, 1.0f, 2.4f, 2.617f, 0},
    {"M 20", "80", "", 0.8f, 1.3f, 3.0f, 3.295f, 0},
    {"M 24", "105", "", 0.8f, 1.6f, 3.6f, 3.95f, 0},
};

constexpr SBolt kConnectorBolts[] = {
    {"M12", "58", "", 0.6f, 0.8f, 1.9f, 2.088f, 0}, {"M14", "63", "", 0.6f, 0.9f, 2.15f, 2.3f, 0},
    {"M16", "68", "", 0.6f, 1.0f, 2.4f, 2.617f, 0}, {"M20", "80", "", 0.8f, 1.3f, 3.0f, 3.295f, 0},
    {"M24", "105", "", 0.8f, 1.6f, 3.6f, 3.95f, 0},
};

constexpr SBolt kFittedBolts[] = {
    {"8 mm", "22", "M 6", 0.2f, 0.4f, 1.0f, 1.089f, 0},
    {"10 mm", "28", "M 8", 0.3f, 0.55f, 1.3f, 1.42f, 0},
    {"12 mm", "34", "M 10", 0.3f, 0.7f, 1.7f, 1.872f, 0},
    {"16 mm", "45", "M 12", 0.4f, 0.8f, 1.9f, 2.088f, 0},
    {"20 mm", "58", "M 16", 0.5f, 1.0f, 2.4f, 2.617f, 0},
    {"24 mm", "68", "M 20", 0.5f, 1.3f, 3.0f, 3.295f, 0},
    {"30 mm", "92", "M 24", 0.6f, 1.6f, 3.6f, 3.95f, 0},
};

constexpr SBolt kScrews[] = {
    {"4 mm", "18", "9", 0.2f, 0.28f, 0.7f, 0.75f, 0.08f},
    {"5 mm", "22", "10", 0.2f, 0.35f, 0.8f, 0.863f, 0.1f},
    {"6 mm", "28", "12", 0.3f, 0.4f, 1.0f, 1.089f, 0.16f},
    {"8 mm", "34", "16", 0.3f, 0.55f, 1.3f, 1.42f, 0.16f},
    {"10 mm", "45", "20", 0.4f, 0.7f, 1.7f, 1.872f, 0.2f},
    {"12 mm", "58", "24", 0.5f, 0.8f, 1.9f, 2.088f, 0.25f},
    {"16 mm", "68", "30", 0.5f, 1.0f, 2.4f, 2.617f, 0.3f},
    {"20 mm", "92", "37", 0.6f, 1.3f, 3.0f, 3.295f, 0.3f},
};

constexpr SBolt kShearBolts[] = {
    {"M 12", "24", "", 0.3f, 1.0f, 2.2f, 2.391f, 0}, {"M 16", "30", "", 0.4f, 1.3f, 2.7f, 2.956f, 0},
    {"M 20", "37", "", 0.4f, 1.6f, 3.2f, 3.503f, 0}, {"M 24", "44", "", 0.4f, 1.9f, 4.1f, 4.52f, 0},
    {"M 30", "56", "", 0.5f, 2.4f, 6.0f, 5.537f, 0},
};

// Standard lengths of general screws by diameter (cm): first, last, step.
struct SScrewSeries {
    double d, first, last, step;
};

constexpr SScrewSeries kScrewSeries[] = {
    {0.4, 2.0, 4.0, 0.5},  {0.5, 2.5, 5.0, 0.5},  {0.6, 3.0, 6.0, 0.5},  {0.8, 4.0, 10.0, 0.5},
    {1.0, 4.5, 10.0, 0.5}, {1.2, 5.5, 12.0, 0.5}, {1.6, 7.0, 16.0, 0.5}, {2.0, 9.0, 60.0, 1.0},
};

}  // namespace

int CVerbind::GetEngineType() const {
    if (IsConnector()) {
        static const char* const kTypes[] = {"A1 ", "A2 ",  "A3 ",  "A4 ", "A5 ",        "A6 ",
                                             "B1 ", "B2 ",  "B3 ",  "B4 ", "C1 ",        "C2 ",
                                             "C3 ", "C4 ",  "C5 ",  "C6 ", "C7 ",        "C8 ",
                                             "C9 ", "C10 ", "C11 ", "D1 ", "Ringdübel ", "Halb-Ringdübel "};
        const std::string type = TypeText();
        for (std::size_t i = 0; i < std::size(kTypes); ++i)
            if (type == kTypes[i]) return static_cast<int>(i);
        return 0;
    }
    if (IsBolt()) return 24;
    if (IsFittedBolt()) return 25;
    if (IsDowel()) return 26;
    if (IsNail()) return 27;
    if (IsScrew()) {
        static const char* const kProducts[] = {"Fischer FPF-ZT ZPF",           "Spax T-Star+ Vollg. Senkk.",
                                                "Spax T-Star+ Vollg. Tellerk.", "Spax T-Star+ Vollg. Zyl.k.",
                                                "Würth ASSY plus VG Senkk.",    "Würth ASSY plus VG Zyl.k."};
        const std::string type = TypeText();
        for (std::size_t i = 0; i < std::size(kProducts); ++i)
            if (type == kProducts[i]) return 30 + static_cast<int>(i);
        return 29;
    }
    if (IsStaple()) return 36;
    if (TypeText().find("Gewindebolzen") != std::string::npos) return 37;
    if (TypeText().find("Betonrippenstahl") != std::string::npos) return 38;
    return 0;
}

void CVerbind::FillSteelGradeList(std::vector<std::string>& list) const {
    list.clear();
    if (!m_Kinds.empty() && !m_Types.empty()) {
        if (IsDowel()) {
            list = {"S235", "S275", "S355"};
        } else if (IsBolt() || IsFittedBolt() || IsConnector() || TypeText() == "Gewindebolzen") {
            list = {"3.6", "4.6", "4.8", "5.6", "5.8", "8.8"};
        } else if (TypeText() == "Betonrippenstahl") {
            list = {"BSt420", "BSt500"};
        } else if (IsScrew()) {
            list = {"fuk>=400N/mm²"};
        } else if (IsNail()) {
            list = {"fuk>=600N/mm²"};
        }
    }
    if (list.empty()) list.push_back(" ");
}

double CVerbind::GetSteelStrength(int* gradeCode) const {
    if (m_nKind < 0 || m_nKind >= static_cast<int>(m_Kinds.size()) || m_nType < 0 ||
        m_nType >= static_cast<int>(m_Types.size())) {
        if (gradeCode) *gradeCode = 0;
        return 300;
    }
    struct SGrade {
        double fuk;
        int code;
    };
    const auto pick = [&](std::initializer_list<SGrade> grades) {
        if (m_nSteelGrade < 0 || m_nSteelGrade >= static_cast<int>(grades.size())) return 0.0;
        const SGrade& g = grades.begin()[m_nSteelGrade];
        if (gradeCode) *gradeCode = g.code;
        return g.fuk;
    };
    if (IsDowel()) return pick({{360, 6}, {430, 7}, {510, 8}});
    if (IsBolt() || IsFittedBolt() || IsConnector() || TypeText().find("Gewindebolzen") != std::string::npos)
        return pick({{300, 0}, {400, 1}, {400, 2}, {500, 3}, {500, 4}, {800, 5}});
    if (TypeText() == "Betonrippenstahl") return pick({{500, 9}, {550, 10}});
    if (IsScrew()) {
        if (gradeCode) *gradeCode = 11;
        return 400;
    }
    if (IsNail()) {
        if (gradeCode) *gradeCode = 12;
        return 600;
    }
    return 0;
}

double CVerbind::GetSteelStrengthValue() const {
    int code = 0;
    return GetSteelStrength(&code);
}

void CVerbind::GetBoltGeometry(std::string* washerText, std::string* secondText, float* washerThickness,
                               float* headHeight, float* acrossFlats, float* acrossCorners,
                               float* last) const {
    *washerText = "";
    *secondText = "";
    *washerThickness = *headHeight = *acrossFlats = *acrossCorners = *last = 0;
    if (!IsSelectionValid()) return;
    const auto set = [&](const SBolt& b) {
        *washerText = b.washer;
        *secondText = b.second;
        *washerThickness = b.thickness;
        *headHeight = b.head;
        *acrossFlats = b.flats;
        *acrossCorners = b.corners;
        *last = b.last;
    };
    const auto find = [&](const auto& table, const std::string& diameter) {
        for (const SBolt& b : table)
            if (diameter == b.diameter) set(b);
    };
    const std::string diameter = DiameterText();
    if (IsBolt()) {
        find(kBolts, diameter);
    } else if (IsConnector()) {
        std::string bolt = ConnectorBoltText();
        bolt.erase(std::remove(bolt.begin(), bolt.end(), ' '), bolt.end());
        find(kConnectorBolts, bolt);
    } else if (IsFittedBolt()) {
        find(kFittedBolts, diameter);
    } else if (IsScrewProduct()) {
        const CMateObj m = ProductEntry();
        *washerText = "0";
        *secondText = "0";
        *headHeight = static_cast<float>(Number(m.GetProperty("hh")) / 10.0);
        *acrossFlats = *acrossCorners = static_cast<float>(Number(m.GetProperty("dh")) / 10.0);
    } else if (IsScrew()) {
        find(kScrews, diameter);
    } else if (KindText() == "S-Bolzen") {
        find(kShearBolts, diameter);
    }
}

void CVerbind::LoadFastenerGeometry(double* v1, double* v2, double* v3, double* v4, double* v5, double* v6) {
    *v1 = *v2 = *v3 = *v4 = *v5 = *v6 = 0;
    if (IsConnector()) {
        const CMateObj m = ConnectorEntry();
        const bool old = Norm == 0;
        *v1 = old ? Number(m.GetProperty("hd")) * 10 / 2 : Number(m.GetProperty("he")) * 10;
        if (Norm == 0) {
            *v2 = Number(m.GetProperty("d_Bl"));
        } else if (Norm == 3) {
            const std::string db = m.GetProperty("db");
            *v2 = db.empty() ? 0 : Number(db.substr(1));
        } else {
            *v2 = Number(m.GetProperty("d3"));
        }
        m_dConnectorOuter = Number(m.GetProperty(old ? "dA_z" : "dA"));
        *v4 = m_dConnectorOuter;
        *v5 = Number(m.GetProperty(old ? "hd" : "hc")) * 10;
        *v6 = Number(m.GetProperty(old ? "dd" : "dc")) * 10;
        return;
    }
    if (IsNail()) {
        *v3 = Number(theMateHandler.GetMaterial(kFasteners, "Nagel", m_strCatalogueCode, DiameterText())
                         .GetProperty("ln")) /
              10;
    } else if (IsStaple()) {
        const CMateObj& m = theMateHandler.Material(kFasteners, kStaples, "DIN 1052 Neu", DiameterText());
        *v3 = Number(m.GetProperty("ln")) / 10;
        *v5 = Number(m.GetProperty("br")) / 10;
    } else if (IsScrewProduct()) {
        const CMateObj m = ProductEntry();
        *v3 = Number(m.GetProperty("ls")) / 10;
        *v2 = Number(m.GetProperty("dh")) / 10;
    }
    *v6 = GetRadius() * 20;
}

void CVerbind::LoadConnectorDiameter() {
    m_dConnectorOuter = IsConnector() ? Number(ConnectorEntry().GetProperty(Norm == 0 ? "dA_z" : "dA")) : 0;
}

double CVerbind::GetRadius() const {
    if (!IsSelectionValid()) return 0;
    const std::string diameter = DiameterText();
    double r = 0;
    if (IsBolt()) {
        r = LastTwo(diameter) / 20;
    } else if (IsFittedBolt() || IsDowel()) {
        r = Number(diameter) / 20;
    } else if (IsConnector()) {
        r = Norm == 1 || Norm == 2 ? LastTwo(ConnectorBoltText()) / 20
                                   : LastTwo(ConnectorEntry().GetProperty("db")) / 20;
    } else if (IsNail()) {
        r = Number(theMateHandler.GetMaterial(kFasteners, "Nagel", m_strCatalogueCode, diameter)
                       .GetProperty("dn")) /
            200;
    } else if (IsScrewProduct()) {
        r = Number(ProductEntry().GetProperty("ds")) / 20;
    } else if (IsScrew()) {
        r = Number(diameter) / 20;
    } else if (TypeText() == "Gewindebolzen") {
        r = LastTwo(diameter) / 20;
    } else if (TypeText() == "Betonrippenstahl") {
        r = Number(diameter) / 20;
    } else if (IsStaple()) {
        r = Number(theMateHandler.GetMaterial(kFasteners, kStaples, "DIN 1052 Neu", diameter)
                       .GetProperty("dk")) /
            20;
    }
    // the catalogue's diameter as it is: a rounded one (a staple's 1.53 mm to 1.54 mm) would give
    // the engine a thicker fastener than the one built
    return r;
}

double CVerbind::SteelPlateEdgeDistance() const {
    return vlbk::SteelEdgeDistance(20 * GetRadius()) / 10;
}

void CVerbind::GetStapleGeometry(const std::string& name, double* dk, double* ln, double* br) const {
    const CMateObj& m = theMateHandler.Material(kFasteners, kStaples, "DIN 1052 Neu", name);
    if (m.m_element == 0) return;
    *dk = Number(m.GetProperty("dk")) / 10;
    *ln = Number(m.GetProperty("ln")) / 10;
    *br = Number(m.GetProperty("br")) / 10;
}

double CVerbind::GetScrewLength(double thickness, double diameter) const {
    const double r = thickness + (Norm == 0 || Norm == 3 ? 8 : 4) * diameter;
    if (IsScrewProduct()) return Number(ProductEntry().GetProperty("ls")) / 10;
    for (const SScrewSeries& s : kScrewSeries) {
        if (std::fabs(s.d - diameter) >= 1e-4) continue;
        const int steps = static_cast<int>(std::lround((s.last - s.first) / s.step));
        for (int k = 0; k <= steps; ++k) {
            const double length = s.first + k * s.step;
            if (length >= r - 1e-9) return length;
        }
        return 0;
    }
    return 0;
}

bool CVerbind::CheckScrewLength(double diameter) const {
    const double r = Breite1 + (Norm == 0 || Norm == 3 ? 8 : 4) * diameter;
    const double total = Breite1 + Breite2;
    if (IsScrewProduct()) {
        const double ls = Number(ProductEntry().GetProperty("ls")) / 10;
        return ls >= r && ls <= total;
    }
    double largest = 0;
    for (const SScrewSeries& s : kScrewSeries)
        if (s.d == diameter) largest = s.last;
    return r <= std::min(total, largest);
}

void CVerbind::SetMaterials(const std::string& name1, const std::string& name2) {
    m_strMaterialName1 = name1;
    m_strMaterialName2 = name2;
    m_strKind1.clear();
    m_bSteelMember = 0;
    const std::string timberCode = Norm == 2 && NAD == 1 ? "EC5 NA (DE)" : m_strCode;
    const char* steelCode = Norm == 1   ? "DIN 18800"
                            : Norm == 2 ? "EC 3"
                            : Norm == 3 ? "SIA 263:2003"
                                        : nullptr;
    const auto steel = [&](CMateObj& material, const std::string& name, std::string& kind) {
        if (steelCode) material = theMateHandler.GetMaterial("Stahl", "Baustahl", steelCode, name);
        kind = "Stahl";
        m_bSteelMember = 1;
    };
    if (IsSteelMember1()) {
        steel(m_Material1, name1, m_strKind1);
    } else {
        m_Material1 = theMateHandler.GetMaterial("Holz", "Natur- u. Brettschichtholz", timberCode, name1);
        if (m_Material1.m_element != 0) {
            m_strKind1 = m_Material1.GetProperty("Art");
        } else {
            bool matched = false;
            // Ordinary boards of the annexes are kept under "EC5".
            const std::string boardCode = Norm == 2 ? std::string("EC5") : timberCode;
            for (const std::string& code : {boardCode, std::string("Zulassung")}) {
                std::vector<std::string> boards;
                theMateHandler.GetObjects("Sonstige", "Beplankungen", code, boards);
                for (const std::string& board : boards) {
                    if (board.empty()) continue;
                    const CMateObj& m = theMateHandler.Material("Sonstige", "Beplankungen", code, board);
                    if (m.GetProperty("lang") != name1) continue;
                    m_Material1 = m;
                    m_strKind1 = m.GetProperty("Art");
                    matched = true;
                    break;
                }
                if (matched) break;
            }
        }
        rho1 = Number(m_Material1.GetProperty("rho"));
    }
    if (IsSteelMember2()) {
        steel(m_Material2, name2, m_strKind2);
    } else {
        m_Material2 = theMateHandler.GetMaterial("Holz", "Natur- u. Brettschichtholz", timberCode, name2);
        m_strKind2 = m_Material2.GetProperty("Art");
        rho2 = Number(m_Material2.GetProperty("rho"));
    }
}
