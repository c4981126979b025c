// The storey's keys in the position document: reading (older positions included) and writing.
#include <algorithm>

#include "framework/loads/combinations/lk_data.h"
#include "framework/position/input_ranges.h"
#include "framework/position_data/document_helpers.h"
#include "modules/tramvel/storey_walls/ct2.h"
#include "platform/ui/message_box.h"
#include "platform/win/format.h"

namespace {

int Clamped(ZVHANDLE e, const char* key, int low, int high) {
    return static_cast<int>(std::clamp<std::int64_t>(ZVDOM_GetInt(e, key), low, high));
}

constexpr int kAny = 1000000;

// A stored integer within ±`bound` as it stands; `unreadable` for a text that is none.
int WholeOr(ZVHANDLE e, const char* key, int unreadable, int bound) {
    std::int64_t value = 0;
    if (ZVDOM_DoesAttributeExist(e, key) && !ReadStoredInteger(ZVDOM_GetString(e, key), value))
        return unreadable;
    return static_cast<int>(std::clamp<std::int64_t>(value, -bound, bound));
}

ZVHANDLE Replace(ZVHANDLE parent, const char* name) {
    ZVDOM_DeleteAllElements(parent, name);
    return ZVDOM_AddChildElement(parent, name);
}

// The int keys of a wall, in the writer's order.
std::array<std::pair<const char*, int CHOLZT2_Waende::*>, 13> WallInts() {
    return {{{"Durchm", &CHOLZT2_Waende::Durchm},
             {"Feuchte", &CHOLZT2_Waende::Feuchte},
             {"ArtR", &CHOLZT2_Waende::ArtR},
             {"ArtB1", &CHOLZT2_Waende::ArtB1},
             {"ArtB2", &CHOLZT2_Waende::ArtB2},
             {"D1", &CHOLZT2_Waende::D1},
             {"D2", &CHOLZT2_Waende::D2},
             {"MRip", &CHOLZT2_Waende::MRip},
             {"VMTyp", &CHOLZT2_Waende::VMTyp},
             {"VMArt", &CHOLZT2_Waende::VMArt},
             {"Bohr", &CHOLZT2_Waende::Bohr},
             {"zwei", &CHOLZT2_Waende::zwei},
             {"aktiv", &CHOLZT2_Waende::aktiv}}};
}

std::array<std::pair<const char*, CDouble CHOLZT2_Waende::*>, 17> WallValues() {
    return {{{"al", &CHOLZT2_Waende::al},
             {"am", &CHOLZT2_Waende::am},
             {"BreiteR", &CHOLZT2_Waende::BreiteR},
             {"BreiteM", &CHOLZT2_Waende::BreiteM},
             {"BreiteK", &CHOLZT2_Waende::BreiteK},
             {"BreiteF", &CHOLZT2_Waende::BreiteF},
             {"Dicke1", &CHOLZT2_Waende::Dicke1},
             {"Dicke2", &CHOLZT2_Waende::Dicke2},
             {"eK", &CHOLZT2_Waende::eK},
             {"eF", &CHOLZT2_Waende::eF},
             {"eR", &CHOLZT2_Waende::eR},
             {"eM", &CHOLZT2_Waende::eM},
             {"t", &CHOLZT2_Waende::t},
             {"xA", &CHOLZT2_Waende::xA},
             {"xE", &CHOLZT2_Waende::xE},
             {"yA", &CHOLZT2_Waende::yA},
             {"yE", &CHOLZT2_Waende::yE}}};
}

std::array<std::pair<const char*, int CHOLZT2_Waende::*>, 6> SolidInts() {
    return {{{"Massiv", &CHOLZT2_Waende::Massiv},
             {"MassivDef", &CHOLZT2_Waende::MassivDef},
             {"MassivArt", &CHOLZT2_Waende::MassivArt},
             {"MassivMat", &CHOLZT2_Waende::MassivMat},
             {"MassivMor", &CHOLZT2_Waende::MassivMor},
             {"MassivSfk", &CHOLZT2_Waende::MassivSfk}}};
}

// The material indexes stay as stored: the wall's panel reads them against its lists and the
// check refuses one outside them.
void ReadWall(ZVHANDLE e, CHOLZT2_Waende& w, double version) {
    for (const auto& [key, field] : WallInts()) w.*field = Clamped(e, key, -kAny, kAny);
    if (!ZVDOM_DoesAttributeExist(e, "VMArt")) {
        // positions of before kinds and types were separate: the kind alone, its first type
        w.VMTyp = Clamped(e, "Verbind", 0, kAny);
        w.VMArt = 0;
        w.Bohr = 0;
    }
    w.zwei = w.zwei != 0 ? 1 : 0;
    w.aktiv = w.aktiv != 0 ? 1 : 0;
    // a count outside what a wall holds is noted for the check and replaced, so that nothing
    // sizes a list by it
    const std::int64_t ribs = ZVDOM_GetInt(e, "MRip");
    if (ribs < 0 || ribs > CT1::kMaxRippen) w.storedMRip = ribs;
    w.MRip = std::clamp(w.MRip, 0, CT1::kMaxRippen);
    for (const auto& [key, field] : WallValues()) w.*field = ReadCDouble(e, key);
    if (w.Dicke1.m_bNumber && w.Dicke1.GetValue() == 0) w.unstoredThickness[0] = w.D1;
    if (w.Dicke2.m_bNumber && w.Dicke2.GetValue() == 0) w.unstoredThickness[1] = w.D2;
    w.Laenge = ZVDOM_GetDouble(e, "Laenge");
    w.mx = ZVDOM_GetDouble(e, "mx");
    w.my = ZVDOM_GetDouble(e, "my");
    if (version < 2.22 && w.MRip > 0 && w.Laenge == w.al.GetValue() + (w.MRip - 1) * w.am.GetValue())
        --w.MRip;
    if (ZVDOM_DoesAttributeExist(e, "Massiv")) {
        // a material index that is no integer ("1.9") is none of the list, not its first digit:
        // the check refuses it and no dialog takes it for another material
        for (const auto& [key, field] : SolidInts()) w.*field = WholeOr(e, key, -1, kAny);
        w.EModul = ReadCDouble(e, "EModul");
    }
    if (version > 2.28) {
        w.AuchAuf = ZVDOM_GetString(e, "AuchAuf");
        w.AuchAufV = ZVDOM_GetString(e, "AuchAufV");
    }
}

void WriteWall(ZVHANDLE e, const CHOLZT2_Waende& wall) {
    // the default rib layout is derived, not input: it is stored as it was read
    const CHOLZT2_Waende w = wall.AsStored();
    for (const auto& [key, field] : WallInts()) ZVDOM_SetInt(e, key, w.*field);
    for (const auto& [key, field] : WallValues()) WriteCDouble(e, key, &(w.*field));
    ZVDOM_SetDouble(e, "Laenge", w.Laenge);
    ZVDOM_SetDouble(e, "mx", w.mx);
    ZVDOM_SetDouble(e, "my", w.my);
    ZVDOM_SetString(e, "AuchAuf", w.AuchAuf);
    ZVDOM_SetString(e, "AuchAufV", w.AuchAufV);
    for (const auto& [key, field] : SolidInts()) ZVDOM_SetInt(e, key, w.*field);
    WriteCDouble(e, "EModul", &w.EModul);
}

const std::pair<const char*, int CT2::*> kSwitches[] = {
    {"Ausl", &CT2::Ausl}, {"Bel", &CT2::Bel},   {"Ewa", &CT2::Ewa},   {"Komb", &CT2::Komb},
    {"Mat", &CT2::Mat},   {"MatW", &CT2::MatW}, {"Nach", &CT2::Nach}, {"Quer", &CT2::Quer},
    {"Sys", &CT2::Sys},   {"SysG", &CT2::SysG}, {"VM", &CT2::VM},     {"VerG", &CT2::VerG},
    {"VerT", &CT2::VerT}};

}  // namespace

// The steps of reading a storey's position, one method per part of its input element.
class CT2Reader {
public:
    explicit CT2Reader(CT2& storey) : t2(storey) {}

    // the annotations, the first page and the design code
    void Code(ZVHANDLE input) {
        if (t2.m_owner.annotations)
            for (std::size_t i = 0; i < t2.m_owner.annotations->size(); ++i)
                (*t2.m_owner.annotations)[i] =
                    ZVDOM_GetString(input, Format("annotation_%ld", static_cast<long>(i)));
        t2.pageNr = Clamped(input, "pageNr", -kAny, kAny);
        int norm = Clamped(input, "Norm", 0, 3), nad = Clamped(input, "NAD", 0, 99);
        if (t2.m_owner.isTemplate) {
            static const struct {
                const char* text;
                int norm, nad;
            } kDefaults[] = {{"DIN", 1, 0}, {"EC", 2, 0}, {"SIA", 1, 0}, {"ECNA", 2, 1}};
            for (const auto& d : kDefaults)
                if (t2.m_owner.defaultNorm == d.text) norm = d.norm, nad = d.nad;
        }
        t2.SetCode(norm, nad);
        t2.NormVM = t2.CategoryCode("Holz", t2.Norm, t2.NAD);
        if (t2.Norm == 1 || t2.Norm == 2) t2.NormVM = "DIN EN10230";
    }

    // the walls, the height and the lists the walls index
    void Walls(ZVHANDLE input, double version) {
        walls = Clamped(input, "Anzahl", 0, CT2::kMaxWalls);
        const std::int64_t storedWalls = ZVDOM_GetInt(input, "Anzahl");
        if (storedWalls < 0 || storedWalls > CT2::kMaxWalls)
            t2.m_readFaults.push_back({"Anzahl", storedWalls, 0, CT2::kMaxWalls});
        t2.m_aWaende.assign(static_cast<std::size_t>(walls) + 1, CHOLZT2_Waende{});
        t2.Hoehe = ReadCDouble(input, "Hoehe");
        t2.SaveAs = ZVDOM_GetInt(input, "SaveAs") != 0;
        t2.bVMDAkt = version >= 2017.01 ? ZVDOM_GetInt(input, "bVMDAkt") != 0 : true;
        t2.FillTimberList(t2.m_aRippenMat, "T2");
        t2.FillSheathingList(t2.m_aBeplMat, false);
        if (const ZVHANDLE table = ZVDOM_FindFirstChild(input, "Waende")) {
            ZVHANDLE e = ZVDOM_FindFirstChild(table, "Wand");
            for (int i = 1; i <= walls && e != 0; ++i, e = ZVDOM_FindNextChild(e, "Wand"))
                ReadWall(e, t2.m_aWaende[static_cast<std::size_t>(i)], version);
        }
        if (t2.bVMDAkt) t2.m_plankingSeen = t2.Planking();
    }

    // the document's switches and limits
    void OutputSwitches(ZVHANDLE input) {
        if (const ZVHANDLE rtf = ZVDOM_FindFirstChild(input, "RTF")) {
            for (const auto& [key, field] : kSwitches) t2.*field = Clamped(rtf, key, -kAny, kAny);
            t2.ZVerG = t2.ZVerT = 0;
            if (ZVDOM_DoesAttributeExist(rtf, "KoV")) {
                t2.ZVerG = Clamped(rtf, "ZVerG", 0, kAny);
                t2.ZVerT = Clamped(rtf, "ZVerT", 0, kAny);
                t2.KoV = Clamped(rtf, "KoV", -kAny, kAny);
            } else {
                t2.KoV = 3;
            }
            // a limit h/n with n of 0 allows no displacement that can be printed: the default
            if (t2.ZVerG == 0) t2.ZVerG = 150;
            if (t2.ZVerT == 0) t2.ZVerT = 100;
        }
    }

    // the loads on the walls
    void PanelLoads(ZVHANDLE root, ZVHANDLE input, double version) {
        t2.m_aLasten.clear();
        bool dropped = false;
        const double rootVersion = ZVDOM_GetDouble(root, "version");
        const ZVHANDLE loads = ZVDOM_FindFirstChild(input, "Lasten");
        for (ZVHANDLE l = ZVDOM_FindFirstChild(loads, "last"); l && t2.m_aLasten.size() < CT2::kMaxLoads;
             l = ZVDOM_FindNextChild(l, "last")) {
            CHOLZT2_Last1Type load;
            load.einwirkung = Clamped(l, "einwirkung", -kAny, kAny);
            load.Lastfall = Clamped(l, "Lastfall", -kAny, kAny);
            load.Tafel = Clamped(l, "Tafel", -kAny, kAny);
            load.Text = ZVDOM_GetString(l, "Text");
            load.qa = ReadCDouble(l, "qa");
            load.Laenge = ReadCDouble(l, "Laenge");
            load.Richtung = Clamped(l, "Richtung", -kAny, kAny);
            load.art = Clamped(l, "art", -kAny, kAny);
            if (version < 2016.02999 && load.art == 2) load.art = 3;
            if (rootVersion < 2.14) load.art = 0;
            // a load must name a wall of the table; a negative number names none either
            if (load.Tafel >= 0 && load.Tafel < walls) {
                t2.m_aLasten.push_back(load);
            } else if (!dropped) {
                dropped = true;
                AfxMessageBox(
                    t2.Text("Es wurden Zuordnungen von Lasten zu den Wänden versionsbedingt angepasst. "
                            "Bitte kontrollieren Sie die tafelbezogenen Lasten und deren Zuordnungen "
                            "zu den Wänden."));
            }
        }
    }

    // the horizontal loads on the storey
    void HorizontalLoads(ZVHANDLE input) {
        t2.m_aLastenH.clear();
        const ZVHANDLE hloads = ZVDOM_FindFirstChild(input, "LastenH");
        for (ZVHANDLE l = ZVDOM_FindFirstChild(hloads, "last"); l && t2.m_aLastenH.size() < CT2::kMaxLoads;
             l = ZVDOM_FindNextChild(l, "last")) {
            CHOLZT2_Last2Type load;
            load.einwirkung = Clamped(l, "einwirkung", -kAny, kAny);
            load.Lastfall = Clamped(l, "Lastfall", -kAny, kAny);
            load.Text = ZVDOM_GetString(l, "Text");
            load.qa = ReadCDouble(l, "qa");
            load.Anfang = ReadCDouble(l, "Anfang");
            load.Laenge = ReadCDouble(l, "Laenge");
            load.Richtung = Clamped(l, "Richtung", -kAny, kAny);
            load.Flaeche = ZVDOM_GetInt(l, "Flaeche") != 0;
            t2.m_aLastenH.push_back(load);
        }
    }

    void LoadLimits(ZVHANDLE input) {
        // loads beyond those a storey may hold would drop out of the calculation unseen
        for (const char* list : {"Lasten", "LastenH"}) {
            ZVHANDLE l = ZVDOM_FindFirstChild(ZVDOM_FindFirstChild(input, list), "last");
            for (std::size_t k = 0; l != 0 && k < CT2::kMaxLoads; ++k) l = ZVDOM_FindNextChild(l, "last");
            if (l != 0)
                t2.m_readFaults.push_back(
                    {list, static_cast<std::int64_t>(CT2::kMaxLoads) + 1, 0, CT2::kMaxLoads});
        }
    }

private:
    CT2& t2;
    int walls = 0;
};

void CT2::ReadData(ZVHANDLE document, double version) {
    if (m_owner.annotations) m_owner.annotations->resize(9);
    m_readFaults.clear();
    const ZVHANDLE root = ZVDOM_GetRootElement(document);
    if (root != 0) m_strRtfFile = DocumentFileOf(ZVDOM_GetCompleteFileName(document));
    const ZVHANDLE input = ZVDOM_FindFirstChild(root, "input");
    if (input != 0 && ZVDOM_FindNextChild(input, "input") == 0) {
        CT2Reader reader(*this);
        reader.Code(input);
        reader.Walls(input, version);
        reader.OutputSwitches(input);
        reader.PanelLoads(root, input, version);
        reader.HorizontalLoads(input);
        reader.LoadLimits(input);
        m_protocols.Keep(input, "TARVIK_GammaPsi", "T2_Tarvik_GammaPsi.rtf");
        m_protocols.Keep(input, "TARVIK_KombRegeln", "T2_Tarvik_KombRegeln.rtf");
    }
    SetParser();
    GenerateCombinations();
    FillMoistureList();
    if (version < 2012.0 && WallCount() > 0 && m_aWaende[1].Massiv != 1 && m_aWaende[1].VMTyp == 0)
        AfxMessageBox(Text("Seit der Version 2012 erfolgt die Berechnung auf der Basis einer geänderten "
                           "Nagelreihe.\nBitte kontrollieren Sie die Auswahl der Nägel."),
                      MB_OK);
}

void CT2::WriteData(ZVHANDLE document) {
    const ZVHANDLE root = ZVDOM_GetRootElement(document);
    if (root == 0) return;
    const ZVHANDLE input = FindOrAddChild(root, "input");
    if (input == 0) return;
    if (m_owner.annotations)
        for (std::size_t i = 0; i < m_owner.annotations->size(); ++i)
            ZVDOM_SetString(input, Format("annotation_%ld", static_cast<long>(i)), (*m_owner.annotations)[i]);
    ZVDOM_SetString(input, "type", "T2");
    if (m_owner.name) ZVDOM_SetString(input, "Name", *m_owner.name);
    ZVDOM_SetInt(input, "pageNr", pageNr);
    ZVDOM_SetInt(input, "Norm", Norm);
    ZVDOM_SetInt(input, "NAD", NAD);
    // the wall grid's empty last row is no wall, as the load grids' empty rows are no loads
    int walls = WallCount();
    const auto onLast = [walls](const CHOLZT2_Last1Type& l) { return l.Tafel + 1 == walls; };
    if (walls > 1 && m_aWaende[static_cast<std::size_t>(walls)].Unplaced() &&
        std::none_of(m_aLasten.begin(), m_aLasten.end(), onLast))
        --walls;
    ZVDOM_SetInt(input, "Anzahl", walls);
    WriteCDouble(input, "Hoehe", &Hoehe);
    ZVDOM_SetInt(input, "SaveAs", SaveAs ? 1 : 0);
    ZVDOM_SetInt(input, "bVMDAkt", bVMDAkt ? 1 : 0);

    if (const ZVHANDLE table = Replace(input, "Waende"))
        for (std::size_t i = 1; i <= static_cast<std::size_t>(walls); ++i)
            WriteWall(ZVDOM_AddChildElement(table, "Wand"), m_aWaende[i]);

    const ZVHANDLE rtf = Replace(input, "RTF");
    for (const auto& [key, field] : kSwitches) ZVDOM_SetInt(rtf, key, this->*field);
    ZVDOM_SetInt(rtf, "ZVerG", ZVerG);
    ZVDOM_SetInt(rtf, "ZVerT", ZVerT);
    ZVDOM_SetInt(rtf, "KoV", KoV);

    if (const ZVHANDLE loads = Replace(input, "Lasten")) {
        bool selfWeightWritten = false;
        for (const CHOLZT2_Last1Type& load : m_aLasten) {
            const bool selfWeight = load.art == 2;
            // a load of 0 is an empty row; a formula is kept even when it gives no value yet
            if (load.qa.m_bNumber && load.qa.GetValue() == 0 && !(selfWeight && !selfWeightWritten)) continue;
            if (selfWeight) selfWeightWritten = true;
            const ZVHANDLE l = ZVDOM_AddChildElement(loads, "last");
            ZVDOM_SetInt(l, "einwirkung", load.einwirkung);
            ZVDOM_SetInt(l, "Lastfall", load.Lastfall);
            ZVDOM_SetInt(l, "Tafel", load.Tafel);
            ZVDOM_SetString(l, "Text", load.Text);
            WriteCDouble(l, "Laenge", &load.Laenge);
            WriteCDouble(l, "qa", &load.qa);
            ZVDOM_SetInt(l, "Richtung", load.Richtung);
            ZVDOM_SetInt(l, "art", load.art);
        }
    }
    if (const ZVHANDLE loads = Replace(input, "LastenH")) {
        for (const CHOLZT2_Last2Type& load : m_aLastenH) {
            if (load.qa.m_bNumber && load.qa.GetValue() == 0) continue;
            const ZVHANDLE l = ZVDOM_AddChildElement(loads, "last");
            ZVDOM_SetInt(l, "einwirkung", load.einwirkung);
            ZVDOM_SetInt(l, "Lastfall", load.Lastfall);
            ZVDOM_SetString(l, "Text", load.Text);
            WriteCDouble(l, "Anfang", &load.Anfang);
            WriteCDouble(l, "Laenge", &load.Laenge);
            WriteCDouble(l, "qa", &load.qa);
            ZVDOM_SetInt(l, "Richtung", load.Richtung);
            ZVDOM_SetInt(l, "Flaeche", load.Flaeche ? 1 : 0);
        }
    }
}
