#include "modules/tramvel/wall_panel/ct1.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <utility>

#include "framework/materials/mate_handler.h"
#include "platform/lingvar/lingvar.h"
#include "platform/plodwen/panel_rules.h"
#include "platform/ui/message_box.h"
#include "platform/win/format.h"

double LeadingNumber(const std::string& text) {
    double value = 0;
    return std::sscanf(text.c_str(), "%lf", &value) == 1 && std::isfinite(value) ? value : 0.0;
}

int RibStrengthClass(const std::string& ribName) {
    return ribName.size() >= 2 ? std::atoi(ribName.substr(ribName.size() - 2).c_str()) : 0;
}

SPanelSpacingLimits PanelSpacingLimits(const CT1& panel) {
    CVerbind group = panel.m_Verbind;
    group.CalcMinimumDistances(8);
    SPanelSpacingLimits limits;
    limits.minimum = std::max(group.min_aup.GetValue(), 0.0);
    limits.edge = std::max(group.CalcUnloadedEdgeDistance(), 0.0);
    const std::vector<std::string>& diameters = group.m_Diameters;
    const std::string entry = group.m_nDiameter >= 0 && group.m_nDiameter < static_cast<int>(diameters.size())
                                  ? diameters[static_cast<std::size_t>(group.m_nDiameter)]
                                  : std::string();
    // the database names nails "d x l" and the others by a leading d, both in mm
    const std::size_t digit = entry.find_first_of("0123456789");
    const double d = digit == std::string::npos ? 0.0 : LeadingNumber(entry.substr(digit)) / 10;
    if (panel.Tafel.ArtBepl1 == "GK" && !group.IsStaple() && d > 0) {
        limits.maximum = limits.maximumInside = std::min(group.IsNail() ? 15.0 : 20.0, 60 * d);
        return limits;
    }
    limits.maximum = 15.0;
    limits.maximumInside = 30.0;
    if (group.IsStaple()) {
        const CMateObj staple =
            theMateHandler.GetMaterial("Verbindungsmittel", "Klammern DIN 18182", "DIN 1052 Neu", entry);
        const double most = 80 * LeadingNumber(staple.GetProperty("dk")) / 10;
        limits.maximum = std::min(limits.maximum, most);
        limits.maximumInside = std::min(limits.maximumInside, most);
    }
    return limits;
}

std::string SpacingAboveMaximumText(const CT1& panel, double most) {
    return panel.Text("Der Abstand der Verbindungsmittel ist größer als der größte zulässige Abstand") +
           Format(" (%.1f cm).", most);
}

std::string WidestEdgeNames(double ribEdges, double head, double sill,
                            const std::function<std::string(const std::string&)>& translate) {
    const int edges = plodwen::WidestEdgeSpacing(ribEdges, head, sill).edges;
    std::string names;
    const std::pair<int, const char*> kNames[] = {{plodwen::kRibEdges, "Randrippen"},
                                                  {plodwen::kHeadEdge, "Kopfrippe"},
                                                  {plodwen::kSillEdge, "Fußrippe"}};
    for (const auto& [edge, name] : kNames)
        if ((edges & edge) != 0) names += (names.empty() ? "" : ", ") + translate(name);
    return names;
}

std::string NarrowPanelText(const CHOLZT12_Ergs& e,
                            const std::function<std::string(const std::string&)>& translate) {
    const bool narrow = e[112] < e[113];
    return Format(
        "c{\\sub i} = %.3lf (EN 1995-1-1, %s 9.22: b{\\sub i} = %.1lf cm %s b{\\sub 0} = h / 2 = "
        "%.1lf cm, c{\\sub i} = %s)",
        e[114], translate("Gl.").c_str(), e[112], narrow ? "<" : "≥", e[113],
        narrow ? "b{\\sub i} / b{\\sub 0}" : "1");
}

std::string RackingStrengthText(const std::function<std::string(const std::string&)>& translate) {
    return "f{\\sub v,0,d} = c{\\sub i} \\'b7 k{\\sub v1} \\'b7 min(R{\\sub d} / a{\\sub v}; k{\\sub v2} "
           "\\'b7 "
           "f{\\sub v,d} \\'b7 35 t\\'b2 / a{\\sub r}), f{\\sub v,90,d} = k{\\sub v1} \\'b7 min(R{\\sub d} / "
           "a{\\sub v}; k{\\sub v2} \\'b7 f{\\sub c,d} \\'b7 35 t\\'b2 / a{\\sub r}); " +
           translate("k{\\sub v1}, k{\\sub v2} der Stabilitätsgrenze der Beplankung (Vereinfachung)");
}

std::string T1Text(const std::string& text) {
    return LGV_Translate("ZEV Ausgabe", "mirbel_o_holz", "T1", text);
}

void COlderProtocols::Keep(ZVHANDLE input, const char* attribute, const char* name) {
    if (ZVDOM_GetBinDataLength(input, attribute) == 0) return;
    const std::string file = m_folder.FilePath(name);
    if (!file.empty()) ZVDOM_LoadFileFromAttr(input, attribute, file);
}

CT1::CT1() = default;

CT1::~CT1() = default;

std::string CT1::Text(const std::string& text) const {
    return T1Text(text);
}

const std::string& CT1::Entry(const std::vector<std::string>& list, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= list.size())
        throw std::invalid_argument("list index outside its list");
    return list[static_cast<std::size_t>(index)];
}

int& CT1::Decisive(int key) {
    for (std::size_t i = 0; i < kDecisiveKeys.size(); ++i)
        if (kDecisiveKeys[i] == key) return m_decisive[i];
    throw std::invalid_argument("no decisive-combination key");
}

int CT1::Decisive(int key) const {
    return const_cast<CT1*>(this)->Decisive(key);
}

const CHOLZT12_Ergs& CT1::ErgsOf(int decisiveKey) const {
    const int index = Decisive(decisiveKey);
    if (index < 0 || static_cast<std::size_t>(index) >= m_aErgs.size())
        throw std::invalid_argument("decisive combination outside the results");
    return m_aErgs[static_cast<std::size_t>(index)];
}

const std::string& CT1::KindOf(int decisiveKey) const {
    const int index = Decisive(decisiveKey);
    if (index < 0 || static_cast<std::size_t>(index) >= m_aSNLK.size())
        throw std::invalid_argument("decisive combination outside the results");
    return m_aSNLK[static_cast<std::size_t>(index)].art;
}

void CT1::SetParser() {
    CZEVParser* parser = m_owner.parser;
    for (CDouble* v : {&Rand, &Mitte, &Raehm, &Schwelle, &Tafel.AbstandR, &Tafel.AbstandM, &Tafel.AbstandF,
                       &Tafel.AbstandK, &Tafel.al, &Tafel.am, &Tafel.Breite, &Tafel.tBepl1, &Tafel.tBepl2,
                       &Tafel.E0Rippe, &Tafel.Hoehe, &Tafel.t})
        v->SetParser(parser);
    for (CHOLZT1_Last1Type& l : m_aLasten) {
        l.Laenge.SetParser(parser);
        l.qa.SetParser(parser);
    }
    m_Verbind.SetParser(parser);
}

void CT1::SetDefaults() {
    pageNr = 1;
    Feuchte = 0;
    T2 = 0;
    for (CDouble* v : {&Rand, &Mitte, &Schwelle, &Raehm, &Tafel.E0Rippe, &Tafel.Breite, &Tafel.Hoehe,
                       &Tafel.tBepl1, &Tafel.tBepl2, &Tafel.t, &Tafel.al, &Tafel.am, &Tafel.AbstandR,
                       &Tafel.AbstandM, &Tafel.AbstandF, &Tafel.AbstandK})
        *v = 0.0;
    rhoRippe = 0;
    RMat = 5;
    BMat1 = BMat2 = Dicke1 = Dicke2 = 0;
    Rippen = 2;
    Seiten = 1;
    Tafel.ArtRippe.clear();
    Tafel.Name.clear();
    Tafel.ArtBepl1 = Tafel.ArtBepl2 = "GK";
    SetCode(1, 0);
    FeuchteListe = {"Nutzungsklasse 1", "Nutzungsklasse 2", "Nutzungsklasse 3"};
    bDataRead = false;
    bShowChart = false;
    Ausl = Bel = Komb = Mat = Nach = Quer = Sys = SysG = VM = VerG = VerT = 1;
    ZVerG = 150;
    ZVerT = 100;
    KoV = 3;
    m_Verbind.Reset();
    m_aLasten.clear();
    // a panel used again is a new one: the material values, results and switches of the last
    // position go, and the values of the same input are read again, not taken as read (the
    // new-scene flag stays as the preview set it)
    EigGew = 1;
    rhoBepl1 = rhoBepl2 = 0;
    m_RippeWerte = {};
    m_BeplWerte = {};
    m_ribMaterial = {};
    m_boardMaterial = {};
    m_materialsRead.reset();
    m_decisive = {};
    m_aErgs.clear();
    m_aSNLF.clear();
    m_aSNStab.clear();
    m_aSNLK.clear();
}

void CT1::FillDiameterList(bool bMessage) {
    std::vector<std::string>& list = m_Verbind.m_Diameters;
    list.clear();
    const double t1 = Tafel.tBepl1.GetValue(), t2 = Tafel.tBepl2.GetValue(), t = Tafel.t.GetValue();
    const double dmax = std::max(t1, t2), lmax = t1 + t, tmin = std::min(t1, t);
    const bool gypsumFibre = Tafel.ArtBepl1 == "XF" || (Tafel.ArtBepl2 == "XF" && Seiten != 0);
    const auto objects = [](const std::string& sub, const std::string& norm) {
        std::vector<std::string> names;
        theMateHandler.GetObjects("Verbindungsmittel", sub, norm, names);
        return names;
    };
    if (m_Verbind.IsNail()) {
        const double k = Norm == 1 ? 9 : Norm == 2 ? 8 : 12;
        for (const std::string& name : objects("Nagel", NormVM)) {
            const CMateObj nail = theMateHandler.GetMaterial("Verbindungsmittel", "Nagel", NormVM, name);
            const double dn = LeadingNumber(nail.GetProperty("dn")),
                         ln = LeadingNumber(nail.GetProperty("ln")) / 10;
            bool offered = ln >= dn * k / 100 + dmax && ln < lmax && tmin != 0;
            if (gypsumFibre) offered = offered && dn / 10 >= 2 && dn / 10 <= 3;
            if (offered) list.push_back(name);
        }
    } else if (m_Verbind.IsScrew()) {
        const std::string type = m_Verbind.TypeText();
        if (type != "Allgemeine Schrauben") {
            for (const std::string& name : objects("Schrauben", type)) {
                const CMateObj screw =
                    theMateHandler.GetMaterial("Verbindungsmittel", "Schrauben", type, name);
                const double ls = LeadingNumber(screw.GetProperty("ls")) / 10,
                             ds = LeadingNumber(screw.GetProperty("ds")) / 10;
                if (ls >= 4 * ds + dmax && ls <= lmax) list.push_back(name);
            }
        } else {
            static const std::pair<const char*, double> kGeneral[] = {
                {"4 mm", 0.4}, {"5 mm", 0.5}, {"6 mm", 0.6}, {"8 mm", 0.8}};
            for (const auto& [text, d] : kGeneral)
                if (m_Verbind.CheckScrewLength(d)) list.push_back(text);
        }
    } else if (m_Verbind.IsStaple()) {
        const double k = Norm == 2 ? 14 : 8;
        for (const std::string& name : objects("Klammern DIN 18182", "DIN 1052 Neu")) {
            const CMateObj staple =
                theMateHandler.GetMaterial("Verbindungsmittel", "Klammern DIN 18182", "DIN 1052 Neu", name);
            const double dk = LeadingNumber(staple.GetProperty("dk")),
                         ln = LeadingNumber(staple.GetProperty("ln")) / 10;
            bool offered = ln >= dk * k / 10 + dmax && ln < lmax && tmin != 0;
            if (gypsumFibre) offered = offered && dk >= 1.5;
            if (offered) list.push_back(name);
        }
    } else {
        return;
    }
    if (list.empty()) {
        m_Verbind.m_nDiameter = 0;
        if (bMessage && tmin != 0) {
            const int message = m_Verbind.IsNail() ? 92 : m_Verbind.IsScrew() ? 94 : 96;
            AfxMessageBox(GetMessage(message));
        }
        list.push_back(" ");
    }
    if (m_Verbind.m_nDiameter < 0 || static_cast<std::size_t>(m_Verbind.m_nDiameter) >= list.size())
        m_Verbind.m_nDiameter = 0;
}
