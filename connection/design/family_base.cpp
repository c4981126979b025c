#include "connection/design/family_base.h"

#include <cmath>
#include <limits>
#include <numbers>

#include "framework/helpers/string_path_helpers.h"
#include "platform/lingvar/lingvar.h"

namespace {

struct SCodeTexts {
    const char* text;
    const char* kurz;
    const char* vm;
};

constexpr SCodeTexts kCodeTexts[] = {
    {"DIN 1052", "DIN", "DIN 1052"},
    {"DIN 1052 Neu", "DIN", "DIN EN10230"},
    {"EC5", "EC", "DIN EN10230"},
    {"SIA 265:2003", "SIA", "SIA 265:2003"},
};

}  // namespace

std::string FamilyText(const std::string& text) {
    return LGV_Translate("ZEV Eingabe", "mirbel_i_zarnholz", "FAMILYBASE", text);
}

CFamilyBase::CFamilyBase()
    : Zahlenliste1{5, 6, 8, 10, 12, 15, 20, 25, 30, 40, 50, 60, 80},
      Zahlenliste2{160, 180, 200, 220, 240, 250, 260, 280, 300, 320, 340,  350,  360, 380,
                   400, 450, 500, 550, 600, 650, 700, 750, 800, 900, 1000, 1100, 1200} {}

void CFamilyBase::SetCode(int norm, int nad) {
    Norm = norm;
    NAD = nad;
    if (norm >= 0 && norm <= 3) {
        const SCodeTexts& t = kCodeTexts[norm];
        NormText = t.text;
        NormKurz = t.kurz;
        NormVM = t.vm;
        if (norm == 2 && nad == 1) {
            NormText = "EC5 NA (DE)";
            NormKurz = "DIN";
        }
    }
    FillMoistureList();
}

void CFamilyBase::FillMoistureList() {
    FeuchteListe.clear();
    switch (Norm) {
        case 0:
            FeuchteListe = {"trocken", "allseitig bewittert (kein Gerüst)", "Gleichgewichtsfeuchte > 18%",
                            "dauernd im Wasser stehend", "noch nicht halbtrockenes Gerüst"};
            break;
        case 1:
        case 2:
            FeuchteListe = {"Nutzungsklasse 1", "Nutzungsklasse 2", "Nutzungsklasse 3"};
            break;
        case 3:
            FeuchteListe = {"Feuchteklasse 1", "Feuchteklasse 2", "Feuchteklasse 3"};
            break;
        default:
            break;
    }
}

void CFamilyBase::SetGraphs(CPlotarin3D* graph3D, CPlotarin2D* graph2D, CWnd* display) {
    Graph3D = graph3D;
    Graph2D = graph2D;
    Anzeige = display;
}

void CFamilyBase::ReadSettings(ZVHANDLE element, double version, bool feuchteAsIndex) {
    m_unreadFeuchte.clear();
    pageNr = version > 2.3 ? static_cast<int>(ZVDOM_GetInt(element, "pageNr")) : 1;
    NAD = static_cast<int>(ZVDOM_GetInt(element, "NAD"));
    Norm = static_cast<int>(ZVDOM_GetInt(element, "Norm"));
    SetCode(Norm, NAD);
    Verfahren = static_cast<int>(ZVDOM_GetInt(element, "Verfahren"));
    const ZVHANDLE anschluss = ZVDOM_FindFirstChild(element, "anschluss");
    if (anschluss == 0) {
        AnteilG = 0;
        return;
    }
    keinKCR = static_cast<int>(ZVDOM_GetInt(anschluss, "keinKCR"));
    if (feuchteAsIndex) {
        Feuchte = static_cast<int>(ZVDOM_GetInt(anschluss, "Feuchte"));
        // An index the code has no class for reads like an unknown text: the first class.
        if (Feuchte < 0 || Feuchte >= static_cast<int>(FeuchteListe.size())) Feuchte = 0;
        KeepUnreadFeuchte(ZVDOM_GetString(anschluss, "Feuchte"));
    } else {
        std::string text = ZVDOM_GetString(anschluss, "Feuchte");
        if (text.empty()) text = Norm == 0 ? "trocken" : Norm == 3 ? "Feuchteklasse 1" : "Nutzungsklasse 1";
        Feuchte = FindStringNoCase(&FeuchteListe, &text);
        if (Feuchte == -1) Feuchte = 0;
    }
    AnteilG = ZVDOM_GetDouble(anschluss, "AnteilG");
}

bool CFamilyBase::IsListIndex(const std::string& text, std::size_t size) {
    if (text.empty() || text.size() > 9) return false;
    std::size_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + static_cast<std::size_t>(c - '0');
    }
    return value < size;
}

void CFamilyBase::WriteSettings(ZVHANDLE element, bool feuchteAsIndex) const {
    ZVDOM_SetInt(element, "pageNr", pageNr);
    ZVDOM_SetInt(element, "Norm", Norm);
    ZVDOM_SetInt(element, "NAD", NAD);
    ZVDOM_SetInt(element, "Verfahren", Verfahren);
    const ZVHANDLE anschluss = ZVDOM_FindFirstChild(element, "anschluss");
    if (anschluss == 0) return;
    if (feuchteAsIndex && Feuchte == 0 && !m_unreadFeuchte.empty() &&
        !IsListIndex(m_unreadFeuchte, FeuchteListe.size())) {
        ZVDOM_SetString(anschluss, "Feuchte", m_unreadFeuchte);
    } else if (feuchteAsIndex) {
        ZVDOM_SetInt(anschluss, "Feuchte", Feuchte);
    } else if (Feuchte >= 0 && Feuchte < static_cast<int>(FeuchteListe.size())) {
        ZVDOM_SetString(anschluss, "Feuchte", FeuchteListe[static_cast<std::size_t>(Feuchte)]);
    } else {
        // No text belongs to the index: the first of the list, which reads back as index 0.
        ZVDOM_SetString(anschluss, "Feuchte", FeuchteListe.empty() ? std::string() : FeuchteListe.front());
    }
    ZVDOM_SetDouble(anschluss, "AnteilG", AnteilG);
    ZVDOM_SetInt(anschluss, "keinKCR", keinKCR);
}

std::string CFamilyBase::CategoryCode(const std::string& category, int norm, int nad) {
    struct SRow {
        const char *holz, *beton, *stahl, *beplankung;
    };
    static constexpr SRow kRows[] = {
        {"DIN 1052", "DIN 1045", "DIN 18800", ""},
        {"DIN 1052 Neu", "DIN 1045-1", "DIN 18800", "DIN 1052 Neu"},
        {"EC5", "EC2", "EC 3", "EC5"},
        {"SIA 265:2003", "SIA 262:2003", "SIA 263:2003", ""},
    };
    static constexpr SRow kGerman = {"EC5 NA (DE)", "EC2 NA (DE)", "EC3 NA (DE)", "EC5"};
    if (norm < 0 || norm > 3) return {};
    const SRow& row = norm == 2 && nad == 1 ? kGerman : kRows[norm];
    if (category == "Holz") return row.holz;
    if (category == "Beton" || category == "Betonstahl") return row.beton;
    if (category == "Stahl") return row.stahl;
    if (category == "Beplankungen") return row.beplankung;
    return {};
}

// --- small formulas -------------------------------------------------------------------------

double CFamilyBase::CalcRectArea(double b, double h) {
    return b * h;
}

double CFamilyBase::CalcRectSectionModulus(double b, double h) {
    return b * h * h / 6.0;
}

double CFamilyBase::CalcRectInertia(double b, double h) {
    return b * h * h * h / 12.0;
}

double CFamilyBase::CalcShearStress(double v, double b, double h) {
    if (v == 0) return 0;
    return std::fabs(v) * 1.5 * 10.0 / (b * h);
}

double CFamilyBase::CalcShearStressN(double v, double b, double h, double n) {
    if (v == 0) return 0;
    return std::fabs(std::fabs(v) * 1.5 * 10.0 / (b * h * n));
}

double CFamilyBase::CalcStressRatioSum(double m, double w, double n, double a) {
    const double bending = m == 0 ? 0 : m * 1000.0 / w;
    const double axial = n == 0 ? 0 : n * 10.0 / a;
    return bending + axial;
}

double CFamilyBase::CalcInteraction(double m, double w, double n, double a, double ft, double fc,
                                    double fm) const {
    // A force of 0 contributes 0 even over a zero strength or section (0/0 would be NaN).
    const double bending = m == 0 ? 0 : std::fabs(m) * 1000.0 / (w * fm);
    if (n >= 0) return (n == 0 ? 0 : n * 10.0 / (a * ft)) + bending;
    const double axial = -n * 10.0 / (a * fc);
    if (Norm != 0 && m != 0) return axial * axial + bending;
    return bending + axial;
}

int CFamilyBase::ArrayContainsValue(const std::vector<double>& list, double value, double tolerance) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (std::fabs(list[i] - value) < tolerance) return static_cast<int>(i);
    return -1;
}

int CFamilyBase::FindStringContaining(const std::vector<std::string>& list, const std::string& text) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].find(text) != std::string::npos) return static_cast<int>(i);
    return -1;
}

int CFamilyBase::RoundUpToOdd(double a, double b) {
    const double q = b == 0 ? 0.0 : a / b;
    // Counts beyond int are no counts; a zero divisor or a huge quotient gives the smallest odd count.
    if (!std::isfinite(q) || std::fabs(q) > 1e9) return 1;
    const int n = static_cast<int>(q);
    return n % 2 != 0 ? n : n + 1;
}

double CFamilyBase::PointDistance3D(double x1, double y1, double z1, double x2, double y2, double z2) {
    return std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1) + (z2 - z1) * (z2 - z1));
}

BOOL CFamilyBase::IntersectLines(double x1, double y1, double a1, double x2, double y2, double a2, double& x,
                                 double& y) {
    x = 0;
    y = 0;
    if (a1 == a2) return FALSE;
    const double t1 = std::tan(a1);
    const double denominator = std::sin(a2) - std::cos(a2) * t1;
    const double t = ((x2 - x1) * t1 + (y1 - y2)) / denominator;
    // Parallel lines of opposite direction and vertical first lines have no finite point.
    if (!std::isfinite(t) || std::fabs(denominator) < 1e-12) return FALSE;
    x = x2 + t * std::cos(a2);
    y = y2 + t * std::sin(a2);
    return TRUE;
}

double CFamilyBase::PerpendicularAngle(double x1, double y1, double x2, double y2) {
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    if (dx == 0) return dy != 0 ? 0.0 : -1.0;
    if (dy == 0) return std::numbers::pi / 2;
    const bool same = (dx > 0) == (dy > 0);
    return std::atan(dy / dx) + (same ? -std::numbers::pi / 2 : std::numbers::pi / 2);
}

void CFamilyBase::AppendChar(std::string& buffer, char c, int& position) {
    if (position < 0) position = 0;
    buffer.resize(static_cast<std::size_t>(position));
    buffer.push_back(c);
    ++position;
}

int CFamilyBase::ParseFactorGroups(const std::string& text, double factors[50], int indexes[50]) {
    constexpr int kMax = 50;
    struct SGroup {
        double factor = 0;
        std::vector<int> indexes;
    };
    std::vector<SGroup> groups(1);
    std::string number;
    int position = 0;
    const auto take = [&]() {
        const double v = number.empty() ? 0.0 : std::atof(number.c_str());
        number.clear();
        position = 0;
        return v;
    };
    const auto addIndex = [&]() {
        if (number.empty()) return;
        const double v = take();
        if (groups.back().indexes.size() < static_cast<std::size_t>(kMax) && v >= 0 && v <= 1e6)
            groups.back().indexes.push_back(static_cast<int>(v));
    };
    for (const char c : text) {
        if ((c >= '0' && c <= '9') || c == '.' || c == ',') {
            // The number buffer grows with the text: a long run of digits cannot overrun it.
            AppendChar(number, c == ',' ? '.' : c, position);
        } else if (c == '*') {
            groups.back().factor = take();
        } else if (c == '+') {
            addIndex();
        } else if (c == ')') {
            addIndex();
            if (groups.size() >= static_cast<std::size_t>(kMax)) break;
            groups.emplace_back();
        }
    }
    int written = 0;
    for (const SGroup& g : groups) {
        if (g.factor == 0) break;
        for (const int n : g.indexes) {
            // Only the load cases 1 to 50 have a place in the arrays.
            if (n < 1 || n > kMax) continue;
            factors[n - 1] = g.factor;
            indexes[n - 1] = n;
            ++written;
        }
    }
    return written;
}
