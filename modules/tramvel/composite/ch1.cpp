#include "modules/tramvel/composite/ch1.h"

#include <algorithm>
#include <cmath>

#include "framework/helpers/string_path_helpers.h"
#include "framework/materials/mate_handler.h"
#include "framework/position_data/document_helpers.h"
#include "platform/lingvar/lingvar.h"
#include "platform/ui/message_box.h"
#include "platform/win/format.h"

namespace {

constexpr double kThicknesses[] = {5, 6, 8, 10, 12, 15, 20, 25, 30, 35, 40, 50, 60};
constexpr double kWidths[] = {160, 170, 180, 190, 200, 210, 220, 230, 240, 250, 260, 270,
                              280, 300, 320, 340, 350, 360, 380, 400, 450, 500, 600};

// An integer key that names a count or an index: negative and oversized values are no count.
std::int64_t Bounded(ZVHANDLE e, const char* key, std::int64_t limit) {
    return std::clamp<std::int64_t>(ZVDOM_GetInt(e, key), 0, limit);
}

// The entry of a list that matches the text without case; 0 when none does.
int IndexOf(const std::vector<std::string>& list, const std::string& text) {
    return std::max(FindStringNoCase(&list, &text), 0);
}

}  // namespace

std::string H1Text(const std::string& text) {
    return LGV_Translate("ZEV Ausgabe", "mirbel_o_holz", "H1", text);
}

// --- CH1Load ----------------------------------------------------------------------------------

void CH1Load::SetParser(CZEVParser* parser) {
    for (CDouble* v : {&N, &Qy, &Qz, &Mx, &My, &Mz}) v->SetParser(parser);
}

void CH1Load::ReadData(ZVHANDLE parent, const std::string& name) {
    const ZVHANDLE e = ZVDOM_FindFirstChild(parent, name);
    if (e == 0) return;
    const auto read = [&](CDouble& target, const char* key) {
        CZEVParser* parser = target.m_pParser;
        target = ReadCDouble(e, key);
        target.SetParser(parser);
    };
    read(N, "N");
    read(Qy, "Qy");
    read(Qz, "Qz");
    read(Mx, "Mx");
    read(My, "My");
    read(Mz, "Mz");
    kled = static_cast<int>(std::clamp<std::int64_t>(ZVDOM_GetInt(e, "kled"), 0, 99));
}

void CH1Load::WriteData(ZVHANDLE parent, const std::string& name) const {
    const ZVHANDLE e = FindOrAddChild(parent, name.c_str());
    WriteCDouble(e, "N", &N);
    WriteCDouble(e, "Qy", &Qy);
    WriteCDouble(e, "Qz", &Qz);
    WriteCDouble(e, "Mx", &Mx);
    WriteCDouble(e, "My", &My);
    WriteCDouble(e, "Mz", &Mz);
    ZVDOM_SetInt(e, "kled", kled);
}

bool CH1Load::Loaded(bool q2) const {
    // a value that is not a number counts as not 0
    const auto set = [](const CDouble& v) { return !(v.GetValue() == 0); };
    if (q2) return set(N) || set(Qy) || set(Qz) || set(My) || set(Mz);
    return set(N) || set(Qz) || set(My);
}

// --- CH1 --------------------------------------------------------------------------------------

CH1::CH1() {
    Norm = 0;
    Verfahren = 1;
    pageNr = 1;
    m_Lasten.resize(2);
}

std::vector<std::string> CH1::LoadDurationNames(int norm, int nad) {
    if (norm == 3) return {"normal", "stoßartig"};
    if (norm != 1 && norm != 2) return {};
    std::vector<std::string> names{"ständig", "lang", "mittel", "kurz", "sehr kurz"};
    if (norm == 2 && nad == 1) names.emplace_back("kurz/sehr kurz (Wind)");
    return names;
}

void CH1::ClampLoadDurations() {
    const int last = std::max(static_cast<int>(LoadDurationNames(Norm, NAD).size()) - 1, 0);
    for (CH1Load& l : m_Lasten) l.kled = std::clamp(l.kled, 0, last);
}

void CH1::SetParser(CZEVParser* parser) {
    for (int k = 0; k < 3; ++k) Teil(k).SetParser(parser);
    m_Verbind.SetParser(parser);
    for (CDouble* v : {&m_e, &m_l, &m_lz}) v->SetParser(parser);
    for (CH1Load& l : m_Lasten) l.SetParser(parser);
}

void CH1::FillFlatBarList() {
    m_FlatBarWidths.clear();
    m_FlatBarThicknesses.clear();
    m_FlatBarNames.clear();
    for (double t : kThicknesses) {
        for (double w : kWidths) {
            m_FlatBarThicknesses.push_back(t);
            m_FlatBarWidths.push_back(w);
            m_FlatBarNames.push_back(Format("BrFl %.0lfx%.0lf", t, w));
        }
    }
}

void CH1::LoadPartMaterial(int k) {
    CBauteil& p = Teil(k);
    p.LoadMaterialValues(NormText);
    if (p.IsSteel()) {
        p.Art = "Stahl";
        return;
    }
    // the third part is always of timber
    const CMateObj record = theMateHandler.GetMaterial(
        k == 2 ? "Holz" : p.Category(), k == 2 ? "Natur- u. Brettschichtholz" : p.Subcategory(),
        CategoryCode(k == 2 ? "Holz" : p.Category(), Norm, NAD), p.Mat);
    p.Art = record.GetProperty("Art");
}

int CH1::PartMemberKind(int k) const {
    return (k == 0 && m_Typ == 6) || (k == 1 && m_Typ == 5) ? 1 : 0;
}

void CH1::LoadPartMaterials() {
    for (int k = 0; k < 3; ++k) {
        Teil(k).FillCategoryList(PartMemberKind(k), Norm, NAD);
        Teil(k).FillSubcategoryList();
        LoadPartMaterial(k);
    }
}

void CH1::SetupFasteners(bool notType4, bool doubled) {
    (void)notType4;
    const auto steel = [](const CBauteil& p) { return p.IsSteel(); };
    int system = doubled ? 20 : 10;
    if (m_Typ == 3 || m_Typ == 7) system = 10;
    if (m_Typ == 5) system = doubled ? (steel(m_Teil2) ? 21 : 20) : (steel(m_Teil2) ? 11 : 10);
    if (m_Typ == 6) system = doubled ? (steel(m_Teil1) ? 21 : 20) : (steel(m_Teil1) ? 11 : 10);
    m_Verbind.SetSystem(system);
    const double b1 = m_Teil1.b.GetValue(), h1 = m_Teil1.h.GetValue(), b2 = m_Teil2.b.GetValue(),
                 h2 = m_Teil2.h.GetValue(), b3 = m_Teil3.b.GetValue();
    if (m_Typ == 4) {
        if (doubled) {
            m_Verbind.SetMaterials(m_Teil2.Mat, m_Teil3.Mat);
            m_Verbind.SetMemberSize(true, (h1 + b3) / 2, b1);
        } else {
            m_Verbind.SetMaterials(m_Teil2.Mat, h1 > b3 ? m_Teil1.Mat : m_Teil3.Mat);
            m_Verbind.SetMemberSize(true, std::max(h1, b3), b1);
        }
        m_Verbind.SetMemberSize(false, h2, b2);
        return;
    }
    m_Verbind.SetMaterials(m_Typ == 5 ? m_Teil2.Mat : m_Teil1.Mat, m_Typ == 5 ? m_Teil1.Mat : m_Teil2.Mat);
    if (m_Typ != 2 && m_Typ != 5 && m_Typ != 6) {
        m_Verbind.SetMemberSize(true, h1, b1);
        m_Verbind.SetMemberSize(false, h2, b2);
        return;
    }
    // the web of a steel profile, else the section's own size
    const auto natural = [](CBauteil& p) {
        if (!IsSteelProfile(p)) return std::pair{p.b.GetValue(), p.h.GetValue()};
        Gqs gqs{};
        Sqs sqs{};
        try {
            p.ProfilKatalog().GetProfileValues(p.ProfF, p.ProfN, &gqs, &sqs, nullptr);
        } catch (const std::exception&) {
            return std::pair{0.0, 0.0};  // no profile: no size, which the input check reports
        }
        return std::pair{sqs.ts, sqs.hs};
    };
    const auto s1 = natural(m_Teil1), s2 = natural(m_Teil2);
    m_Verbind.SetMemberSize(m_Typ != 5, s1.first, s1.second);
    m_Verbind.SetMemberSize(m_Typ == 5, s2.first, s2.second);
}

void CH1::SetDefaults() {
    m_bErgsBaum = 0;
    pageNr = 1;
    for (int k = 0; k < 3; ++k) {
        CBauteil& p = Teil(k);
        p.b = 0.0;
        p.h = 0.0;
        p.EModul = 0.0;
        p.Art.clear();
        p.Mat = "NH S 10";
        p.rho = 0;
    }
    m_Verbind.Reset();
    Feuchte = 0;
    m_strName.clear();
    m_Typ = 0;
    m_e = 0.0;
    m_l = 0.0;
    m_lz = 0.0;
    m_Zustand = 0;
    SetCode(0, 0);
    m_QW = CH1SectionValues{};
    m_Lasten.clear();
    m_Lasten.resize(2);
    m_FlatBarWidths.clear();
    m_FlatBarThicknesses.clear();
    m_FlatBarNames.clear();
    bNumGeometrie = bNumMaterial = bNumSchnittgroessen = bNumEinheitsspannungen = bNumVerbindungsmittel =
        bNumAuslastungen = 0;
    bGrafGeometrie = bGrafEinheitsspannungen = bGrafSpannungsverlauf = bGrafAuslastungen = 0;
}

void CH1::SetFileName(const std::string& file) {
    m_strRtfFile = DocumentFileOf(file);
}

void CH1::ReadOutputOptions(ZVHANDLE input, double version) {
    if (version > 2011.04) {
        const std::int64_t a1 = ZVDOM_GetInt(input, "Aus1"), a2 = ZVDOM_GetInt(input, "Aus2");
        const auto bit = [](std::int64_t v, int n) { return static_cast<int>((v >> n) & 1); };
        bNumGeometrie = bit(a1, 0);
        bNumMaterial = bit(a1, 1);
        bNumEinheitsspannungen = bit(a1, 2);
        bNumVerbindungsmittel = bit(a1, 3);
        bNumAuslastungen = bit(a1, 4);
        bNumSchnittgroessen = bit(a1, 5);
        bGrafGeometrie = bit(a2, 0);
        bGrafEinheitsspannungen = bit(a2, 1);
        bGrafSpannungsverlauf = bit(a2, 2);
        bGrafAuslastungen = bit(a2, 3);
        return;
    }
    bNumGeometrie = bNumMaterial = bNumSchnittgroessen = bNumVerbindungsmittel = bNumAuslastungen = 1;
    bNumEinheitsspannungen = 0;
    bGrafGeometrie = bGrafEinheitsspannungen = 1;
    bGrafSpannungsverlauf = bGrafAuslastungen = 0;
}

void CH1::SelectFastener(ZVHANDLE joint) {
    m_Verbind.AnzF = 1;
    m_Verbind.AnzS = 1;
    SetupFasteners(m_Typ != 4, false);
    m_Verbind.FillKindList(120);
    if (ZVDOM_DoesAttributeExist(joint, "VMArt")) {
        m_Verbind.m_nKind = IndexOf(m_Verbind.m_Kinds, ZVDOM_GetString(joint, "Verbind"));
        m_Verbind.FillTypeList(false);
        m_Verbind.m_nType = IndexOf(m_Verbind.m_Types, ZVDOM_GetString(joint, "VMArt"));
        m_Verbind.m_nPredrilled = ZVDOM_GetInt(joint, "Bohr") != 0 ? 1 : 0;
    } else {
        m_Verbind.SelectByName(ZVDOM_GetString(joint, "Verbind"));
        m_Verbind.FillTypeList(false);
        m_Verbind.m_nPredrilled = 0;
    }
    // a kind driven only into a bore is predrilled, as the page shows it, before the sizes that
    // follow the bore are listed
    m_Verbind.CountPredrilledByKind();
    m_Verbind.FillDiameterList(true, false);
    // a stored size the parts no longer take is not replaced by another one unasked: none is
    // chosen, and the input check refuses it by its name
    const std::string stored = ZVDOM_GetString(joint, "Durchm");
    const int at = FindStringNoCase(&m_Verbind.m_Diameters, &stored);
    const bool unoffered = at < 0 && !stored.empty();
    m_Verbind.m_nDiameter = unoffered ? -1 : std::max(at, 0);
    m_strUnofferedDiameter = unoffered ? stored : std::string();
}

// The steps of reading a composite section's position, one method per part of its input.
class CH1Reader {
public:
    explicit CH1Reader(CH1& section) : q(section) {}

    void Code(ZVHANDLE input) {
        // 4.-5.
        for (long i = 0; i < 5 && q.m_owner.annotations; ++i)
            (*q.m_owner.annotations)[static_cast<std::size_t>(i)] =
                ZVDOM_GetString(input, Format("annotation_%ld", i));
        q.pageNr = static_cast<int>(Bounded(input, "pageNr", 100000));
        q.SetCode(static_cast<int>(Bounded(input, "Norm", 3)), static_cast<int>(Bounded(input, "NAD", 99)));
        // 6.
        if (q.Norm == 0) {
            AfxMessageBox(
                H1Text("Diese Version unterstützt die Berechnung nach DIN 1052:1988 nicht mehr.\nEs "
                       "wird die DIN 1052:2008 als Norm eingestellt."),
                MB_OK);
            q.SetCode(1, 0);
        }
        // 7.
        if (q.m_owner.isTemplate) {
            const std::string& n = q.m_owner.defaultNorm;
            if (n == "DIN") q.SetCode(1, 0);
            if (n == "EC") q.SetCode(2, 0);
            if (n == "SIA") q.SetCode(3, 0);
            if (n == "ECNA") q.SetCode(2, 1);
        }
        // 8.-9.
        q.m_Verbind.SetCode(q.Norm, q.NAD);
        if (q.Norm == 1 || q.Norm == 2) q.m_Verbind.m_strCatalogueCode = "DIN EN10230";
        q.Verfahren = static_cast<int>(ZVDOM_GetInt(input, "Verfahren"));
        q.m_Verbind.SetSystemOption(q.Verfahren);
    }

    ZVHANDLE Parts(ZVHANDLE input) {
        // 10.-11. a type outside the table is the first type
        const ZVHANDLE joint = ZVDOM_FindFirstChild(input, "Anschluss");
        if (joint != 0) {
            const std::int64_t type = ZVDOM_GetInt(joint, "Typ");
            q.m_Typ = type >= 0 && type < CH1::kTypeCount ? static_cast<int>(type) : 0;
        }
        const char* names[3] = {"Q1", "Q2", "Q3"};
        for (int k = 0; k < 3; ++k) {
            // the lists before the stored indices: an index beyond its list stays as stored
            q.Teil(k).FillCategoryList(q.PartMemberKind(k), q.Norm, q.NAD);
            q.Teil(k).ReadData(input, names[k], true);
            q.Teil(k).FillSubcategoryList();
            q.LoadPartMaterial(k);
        }
        return joint;
    }

    void Joint(ZVHANDLE joint, double version) {
        q.Feuchte = version > 2011.04 ? static_cast<int>(Bounded(joint, "Feuchte", 2)) : 0;
        q.m_strName = ZVDOM_GetString(joint, "Name");
        q.m_e = ReadCDouble(joint, "e");
        q.m_l = ReadCDouble(joint, "l");
        q.m_lz = version > 2011.04 ? ReadCDouble(joint, "lz") : q.m_l;
        q.m_Zustand = static_cast<int>(ZVDOM_GetInt(joint, "Zustand"));
        q.m_Verbind.aup = ReadCDouble(joint, "Abstand");
        q.SelectFastener(joint);
    }

    void Loads(ZVHANDLE input, double version) {
        // 13. the count is bounded by the entries a position can hold
        if (version > 2011.03) {
            const std::size_t n = static_cast<std::size_t>(Bounded(input, "Anzahl", CH1::kMaxLoadEntries));
            if (q.m_Lasten.size() < n + 1) q.m_Lasten.resize(n + 1);
            for (std::size_t j = 0; j < n; ++j)
                q.m_Lasten[j + 1].ReadData(input, Format("lasten_%ld", static_cast<long>(j)));
            for (std::size_t j = 1; j < q.m_Lasten.size() && q.m_Lasten.size() > 2;) {
                const CH1Load& l = q.m_Lasten[j];
                const bool zero = l.N.GetValue() == 0 && l.Qy.GetValue() == 0 && l.Qz.GetValue() == 0 &&
                                  l.My.GetValue() == 0 && l.Mz.GetValue() == 0;
                if (zero) {
                    q.m_Lasten.erase(q.m_Lasten.begin() + static_cast<std::ptrdiff_t>(j));
                } else {
                    ++j;
                }
            }
        } else {
            q.m_Lasten.resize(2);
        }
    }

private:
    CH1& q;
};

void CH1::ReadData(ZVHANDLE document, double version) {
    // 1.-2.
    FillFlatBarList();
    if (m_owner.annotations) m_owner.annotations->resize(5);
    const ZVHANDLE root = ZVDOM_GetRootElement(document);
    if (root != 0) {
        SetFileName(ZVDOM_GetCompleteFileName(document));
    }
    // 3.
    const ZVHANDLE input = ZVDOM_FindFirstChild(root, "input");
    const bool single = input != 0 && ZVDOM_FindNextChild(input, "input") == 0;
    m_hInput = input;
    ZVHANDLE joint = 0;
    if (single) {
        CH1Reader reader(*this);
        reader.Code(input);
        joint = reader.Parts(input);
        // 12.
        if (joint != 0) reader.Joint(joint, version);
        reader.Loads(input, version);
        // 14.
        ReadOutputOptions(input, version);
    }
    // 15.
    FillMoistureList();
    if (Feuchte >= static_cast<int>(FeuchteListe.size())) Feuchte = 0;
    // a stored class beyond the list stays as stored until one is chosen: the input check
    // names it, and a save does not turn it into a class the user never chose
    KeepUnreadFeuchte(joint != 0 && version > 2011.04 ? ZVDOM_GetString(joint, "Feuchte") : std::string());
    // 17.
    if (version < 2012.0 && m_Verbind.IsNail())
        AfxMessageBox(H1Text("Seit der Version 2012 erfolgt die Berechnung auf der Basis einer geänderten "
                             "Nagelreihe.\nBitte kontrollieren Sie die Auswahl der Nägel."),
                      MB_OK);
}

std::size_t CH1::StoredLoadCount() const {
    // the grid's empty last row (values all a plain 0) is no load case; one case stays
    const auto empty = [](const CH1Load& l) {
        for (const CDouble* v : {&l.N, &l.Qy, &l.Qz, &l.Mx, &l.My, &l.Mz})
            if (!v->m_bNumber || v->GetValue() != 0) return false;
        return true;
    };
    std::size_t n = m_Lasten.empty() ? 0 : m_Lasten.size() - 1;
    while (n > 1 && empty(m_Lasten[n])) --n;
    return n;
}

void CH1::WriteData(ZVHANDLE document) {
    const ZVHANDLE root = ZVDOM_GetRootElement(document);
    if (root == 0) return;
    const ZVHANDLE input = FindOrAddChild(root, "input");
    if (input == 0) return;
    const std::size_t notes = m_owner.annotations ? m_owner.annotations->size() : 0;
    for (std::size_t i = 0; i < notes; ++i)
        ZVDOM_SetString(input, Format("annotation_%ld", static_cast<long>(i)), (*m_owner.annotations)[i]);
    ZVDOM_SetString(input, "progname", "ZIDO");
    ZVDOM_SetString(input, "modulename", m_owner.moduleName == "Q1" ? "Q1" : "Q2");
    ZVDOM_SetString(input, "type", "Q1");
    ZVDOM_SetInt(input, "pageNr", pageNr);
    ZVDOM_SetInt(input, "Norm", Norm);
    ZVDOM_SetInt(input, "NAD", NAD);
    const std::size_t stored = StoredLoadCount();
    ZVDOM_SetInt(input, "Anzahl", static_cast<std::int64_t>(stored));
    ZVDOM_SetInt(input, "Verfahren", Verfahren);
    const char* names[3] = {"Q1", "Q2", "Q3"};
    for (int k = 0; k < 3; ++k) Teil(k).WriteData(input, names[k]);
    const ZVHANDLE joint = FindOrAddChild(input, "Anschluss");
    ZVDOM_SetString(joint, "Name", m_strName);
    ZVDOM_SetString(joint, "Verbind", m_Verbind.KindText());
    ZVDOM_SetString(joint, "VMArt", m_Verbind.TypeText());
    // a size no list offers for these parts is kept by name, as it was read
    const std::string diameter = m_Verbind.DiameterText();
    ZVDOM_SetString(joint, "Durchm", diameter.empty() ? m_strUnofferedDiameter : diameter);
    if (UnreadFeuchte().empty())
        ZVDOM_SetInt(joint, "Feuchte", Feuchte);
    else
        ZVDOM_SetString(joint, "Feuchte", UnreadFeuchte());
    ZVDOM_SetInt(joint, "Typ", m_Typ);
    ZVDOM_SetInt(joint, "Zustand", m_Zustand);
    ZVDOM_SetInt(joint, "Bohr", m_Verbind.m_nPredrilled);
    WriteCDouble(joint, "e", &m_e);
    WriteCDouble(joint, "l", &m_l);
    WriteCDouble(joint, "lz", IsQ2() ? &m_lz : &m_l);
    WriteCDouble(joint, "Abstand", &m_Verbind.aup);
    for (std::size_t j = 1; j <= stored; ++j)
        m_Lasten[j].WriteData(input, Format("lasten_%ld", static_cast<long>(j - 1)));
    // the load cases removed go with them
    for (std::size_t j = stored;; ++j) {
        const ZVHANDLE surplus = ZVDOM_FindFirstChild(input, Format("lasten_%ld", static_cast<long>(j)));
        if (surplus == 0) break;
        ZVDOM_DeleteElement(surplus);
    }
    ZVDOM_SetInt(input, "Aus1",
                 bNumGeometrie | bNumMaterial << 1 | bNumEinheitsspannungen << 2 |
                     bNumVerbindungsmittel << 3 | bNumAuslastungen << 4 | bNumSchnittgroessen << 5);
    ZVDOM_SetInt(
        input, "Aus2",
        bGrafGeometrie | bGrafEinheitsspannungen << 1 | bGrafSpannungsverlauf << 2 | bGrafAuslastungen << 3);
}
