/*
 * Takes the support reactions that a source position exported and turns them into loads of this
 * position. LUData drives a run: it opens the source, loads its program name and actions, collects
 * the matching support folders, converts their values and scales the result. While the folders are
 * walked, m_lastDef acts as a cursor that collects direction, action and values and is copied into
 * m_aLastDefs for each finished set. A text in m_strBadData stops the reading and load-making
 * steps and makes LUData restore the sets, loads, action maps and destination actions it saved
 * beforehand.
 */
#include <algorithm>
#include <cctype>
#include <cmath>
#include <string_view>

#include "framework/helpers/debug_user.h"
#include "framework/helpers/string_path_helpers.h"
#include "framework/loads/import/import_data.h"
#include "framework/loads/transfer/lu_data_list.h"
#include "framework/loads/transfer/lu_data_obj.h"
#include "platform/ui/message_box.h"
#include "platform/win/files.h"
#include "platform/win/format.h"

namespace {

// Export folders nest a few levels (support, action, axis); deeper trees are not ours.
constexpr int kMaxFolderDepth = 32;
// Highest alternative group number accepted from a source; LUData lets -1 to 199 through, both
// ends included.
constexpr int kMaxAltGroup = 199;

std::string Lower(std::string text) {
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // umlauts in a plain char can have.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string TrimTrailingBlanks(std::string text) {
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.pop_back();
    return text;
}

// True when the text begins with at least one of the prefixes. A text shorter than a prefix simply
// compares unequal, because substr cuts at the end of the text.
bool StartsWithAny(const std::string& text, std::initializer_list<std::string_view> prefixes) {
    return std::any_of(prefixes.begin(), prefixes.end(),
                       [&](std::string_view p) { return std::string_view(text).substr(0, p.size()) == p; });
}

// These programs keep their actions below "export_einw" and their modulus in "quer", so LoadSource
// and GetE treat them apart from the rest.
bool IsRoofLikeSource(const std::string& program) {
    return StartsWithAny(program, {"dach", "stabh4", "stabh5", "stabh6", "stabh7", "stabh8"});
}

// Reads the number at the start of a text and ignores what follows: "3: Schnee" gives 3. A text
// without leading digits, the empty one included, gives 0, which ReadFolderEinw takes as "no
// action named here".
int LeadingInt(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    long long value = 0;
    // Capping after each digit keeps the product far below the range of long long however many
    // digits follow. "99999999999" stops at 2147483648 here and is clamped to 2147483647 below.
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i)
        value = std::min<long long>(value * 10 + (text[i] - '0'), 1LL << 31);
    value = negative ? -value : value;
    return static_cast<int>(std::clamp<long long>(value, -2147483647LL, 2147483647LL));
}

// Closes the source document and the trace file on every way out of a run.
struct RunGuard {
    // Must refer to the record that opened the handles. Both members are reset after closing, so
    // that the record holds no stale handle and the next run starts from nothing open.
    CLUDataObj& record;
    ~RunGuard() {
        if (record.m_pTrace) std::fclose(record.m_pTrace);
        record.m_pTrace = nullptr;
        if (record.m_hSourceDoc) ZVDOM_CloseDoc(record.m_hSourceDoc);
        record.m_hSourceDoc = 0;
    }
};

}  // namespace

// Builds the key that the program checks here compare against: both parts lose their trailing
// blanks, are joined and lowercased. "STABB " and "1" give "stabb1".
std::string CLUDataObj::GetProgModul(ZVHANDLE root) {
    return Lower(TrimTrailingBlanks(ZVDOM_GetString(root, "progname")) +
                 TrimTrailingBlanks(ZVDOM_GetString(root, "modulename")));
}

// Matches by prefix, so "stabh" also covers "stabh4" to "stabh8". The folder and value readers
// store actions, directions and values for family 1 only; an unknown program is family 0.
int CLUDataObj::GetSourceFamily() const {
    if (StartsWithAny(m_strProgModul, {"dach", "stabh", "stabb", "stabs1", "stabs2", "stabs3", "stabs4",
                                       "kolbb1", "kolbb2", "kolbb3", "kolbb4", "kolbb5", "kolbh", "kolbs1",
                                       "kolbs2", "stablw", "kolblw", "wandb"}))
        return 1;
    if (StartsWithAny(m_strProgModul, {"plat"})) return 2;
    if (StartsWithAny(m_strProgModul, {"kran"})) return 3;
    return 0;
}

bool CLUDataObj::IsModusHHHH() const {
    return StartsWithAny(m_strProgModul,
                         {"plat", "stabs2", "kolbb3", "kolbs2", "stabs3", "stabs4", "krans1", "krans2"});
}

// A modulus set by the user wins over the source. Otherwise sources that are not roof-like yield
// 1.0, while a roof-like one without a "quer" element or with a value that is not finite yields
// 0.0. The source document must still be open and m_strProgModul already set by LoadSource.
double CLUDataObj::GetE() const {
    if (m_bEModByUser) return m_dE;
    if (!IsRoofLikeSource(m_strProgModul)) return 1.0;
    const ZVHANDLE quer =
        ZVDOM_FindFirstChild(ZVDOM_FindFirstChild(ZVDOM_GetRootElement(m_hSourceDoc), "input"), "quer");
    const double e = quer ? ZVDOM_GetDouble(quer, "e") : 0.0;
    return std::isfinite(e) ? e : 0.0;
}

bool CLUDataObj::IsAuflagerFolder(ZVHANDLE element) const {
    if (ZVDOM_GetElementName(element) != "folder") return false;
    const std::string desc = ZVDOM_GetString(element, "desc");
    // The name sits in a list of one entry because the helper searches lists; index 0 is then the
    // only possible hit.
    const std::vector<std::string> support{m_strAuflager};
    return !desc.empty() && FindStringNoCase(&support, &desc) == 0;
}

// Fills what the later steps rely on: program names, source family, mode flag and the source's
// actions. It needs both documents open.
void CLUDataObj::LoadSource() {
    // An unchanged position name skips the reload, so program names, family and source actions
    // stay as the previous run left them.
    if (m_strPosition == m_strLoadedSource) return;
    if (!m_hDestDoc || !m_hSourceDoc) return;
    m_strLoadedSource = m_strPosition;
    const ZVHANDLE sourceRoot = ZVDOM_GetRootElement(m_hSourceDoc);
    const ZVHANDLE destRoot = ZVDOM_GetRootElement(m_hDestDoc);
    m_strProgModul = GetProgModul(sourceRoot);
    m_strProgModulDest = GetProgModul(destRoot);
    m_iSourceFamily = GetSourceFamily();
    m_iEinwModusHHHH = IsModusHHHH();
    // Where the actions are found depends on the program: directly in "input" by default, in
    // "export_einw" for roof-like sources, and two levels further down for "kolbb3".
    ZVHANDLE actions = ZVDOM_FindFirstChild(sourceRoot, "input");
    if (IsRoofLikeSource(m_strProgModul))
        actions = ZVDOM_FindFirstChild(sourceRoot, "export_einw");
    else if (StartsWithAny(m_strProgModul, {"kolbb3"}))
        actions = ZVDOM_FindFirstChild(ZVDOM_FindFirstChild(actions, "Einwirkungen"), "BauZustand");
    // Emptied first, so that a source without an action element ends with no actions rather than
    // those of the position loaded before. LUData reports that case to the user.
    m_lkSource = CLKData();
    if (actions) m_lkSource.ReadData(actions);
    const ZVHANDLE destInput = ZVDOM_FindFirstChild(destRoot, "input");
    const ZVHANDLE destLk = ZVDOM_FindFirstChild(destInput, "lastUeberlagerung");
    // The source's actions are put under the combination standard of the destination, replacing
    // whatever was set while reading them.
    m_lkSource.SetNorm(static_cast<int>(ZVDOM_GetInt(destLk, "lknorm")));
    // With m_bEinwIsOK set, the destination's actions are taken as they stand in memory and are
    // not read again from its document.
    if (!m_bEinwIsOK && m_pDestLK && destInput) m_pDestLK->ReadData(destInput);
}

// Stores one exported number in the cursor m_lastDef. The unit decides between force and moment
// fields, the description decides which part of them is meant. Values without a description are
// skipped.
void CLUDataObj::ReadExportValue(ZVHANDLE value) {
    if (ZVDOM_GetElementName(value) != "value") return;
    const std::string desc = ZVDOM_GetString(value, "desc");
    if (desc.empty()) return;
    const std::string unit = ZVDOM_GetString(value, "unit");
    bool moment = false;
    // The load type follows from the unit alone and is set before the family check, so sources of
    // other families receive it too. An unlisted unit leaves the type unchanged and counts as a
    // force.
    if (unit == "kN") m_lastDef.iLastTyp = 10;
    if (unit == "kNm") m_lastDef.iLastTyp = 10, moment = true;
    if (unit == "kN/m") m_lastDef.iLastTyp = 0;
    if (unit == "kNm/m") m_lastDef.iLastTyp = 13, moment = true;
    if (m_iSourceFamily != 1) return;
    double val = ZVDOM_GetDouble(value, "val");
    if (!std::isfinite(val)) val = 0.0;
    LastDef& s = m_lastDef;
    CDouble& max = moment ? s.Mmax : s.Amax;
    // Descriptions from these two programs need no "max" prefix for the value to count as the
    // maximum.
    if (m_strProgModul.find("stabs3") != std::string::npos ||
        m_strProgModul.find("stabs4") != std::string::npos)
        max = val;
    const std::string lower = Lower(desc);
    // The tests do not exclude each other: a kN value whose description starts with "max" and
    // contains "(max-g)" fills both Amax and AmaxG. The prefixes ignore case, the bracketed tags
    // do not, and "(g)" does not match inside "(max-g)".
    if (lower.rfind("max", 0) == 0) max = val;
    if (lower.rfind("min", 0) == 0) (moment ? s.Mmin : s.Amin) = val;
    if (desc.find("(g)") != std::string::npos) (moment ? s.Mg : s.Ag) = val;
    if (desc.find("(max-g)") != std::string::npos) (moment ? s.MmaxG : s.AmaxG) = val;
    if (desc.find("(min-g)") != std::string::npos) (moment ? s.MminG : s.AminG) = val;
}

void CLUDataObj::ReadPlatValue(ZVHANDLE) const {}

// Translates the fixed export numbers of "kolbb3" into the 1-based position of an action in the
// source. Numbers 2 to 6 mean the first to fifth action of group 1, 7 to 13 the first to seventh
// of group 2, and 14 the first of group 3. With n = 8 the second action of group 2 is sought; if
// it stands at index 4, the result is 5. No match gives -1.
int CLUDataObj::FindEinwOfExportNo(int n) const {
    if (n == 1) return 1;
    int group = -1;
    int k = 0;
    if (n >= 2 && n <= 6) group = 1, k = n - 1;
    if (n >= 7 && n <= 13) group = 2, k = n - 6;
    if (n == 14) group = 3, k = 1;
    if (group < 0) return -1;
    // k counts down only on actions of the wanted group, because && skips the decrement for the
    // others.
    for (std::size_t i = 0; i < m_lkSource.m_aEinw.size(); ++i)
        if (m_lkSource.m_aEinw[i].indexGruppeHHHH == group && --k == 0) return static_cast<int>(i) + 1;
    return -1;
}

// Sets the cursor's action from a folder name. A name without a usable number normally leaves the
// action unchanged, so a direction folder nested below an action folder keeps that action.
void CLUDataObj::ReadFolderEinw(ZVHANDLE folder) {
    if (ZVDOM_GetElementName(folder) != "folder" || m_iSourceFamily != 1) return;
    const std::string desc = ZVDOM_GetString(folder, "desc");
    if (desc.empty()) return;
    const std::string lower = Lower(desc);
    // Folders of extremal values belong to no action, which is what 0 stands for.
    if (lower.find("extremal") != std::string::npos) {
        m_lastDef.iEinw = 0;
        m_lastDef.EinwDesc = lower;
        return;
    }
    std::string numberText;
    if (m_strProgModul == "stabs3" || m_strProgModul == "stabs4") {
        // Set to -1 beforehand, so that a folder without a number after "ew" has its values left
        // out by ReadExportFolder. "ew3" gives action 3.
        m_lastDef.iEinw = -1;
        m_lastDef.EinwDesc = lower;
        const std::size_t ew = lower.find("ew");
        if (ew != std::string::npos) numberText = lower.substr(ew + 2);
    } else {
        // The other programs put the number before a colon, as in "3: Schnee". Without a colon the
        // text stays empty and reads as 0.
        const std::size_t colon = desc.find(':');
        if (colon != std::string::npos) numberText = desc.substr(0, colon);
    }
    int n = LeadingInt(numberText);
    if (n <= 0) return;
    // Number 1 is the same in both numberings. An export number with no matching action becomes
    // -1, which passes the check below and keeps the values from being stored.
    if (m_strProgModul == "kolbb3" && n != 1) n = FindEinwOfExportNo(n);
    // An export naming an action the source does not have is bad data: the transfer is
    // given up rather than mapping loads to a missing action.
    if (n > static_cast<int>(m_lkSource.m_aEinw.size())) {
        m_strBadData = Format("Einwirkung %d nicht vorhanden", n);
        return;
    }
    m_lastDef.iEinw = n;
    m_lastDef.EinwDesc = desc;
}

void CLUDataObj::ReadFolderRichtung(ZVHANDLE folder) {
    // These programs start from direction 2 at each folder; a folder named after an axis still
    // overrides it below. For the others, a name that is no axis keeps the direction found further
    // up.
    if (m_strProgModul == "stabb1" || m_strProgModul == "stabb2" || m_strProgModul == "stabb3" ||
        m_strProgModul == "stabs1")
        m_lastDef.iRichtg = 2;
    if (ZVDOM_GetElementName(folder) != "folder" || m_iSourceFamily != 1) return;
    const std::string desc = ZVDOM_GetString(folder, "desc");
    if (desc == "x-x") m_lastDef.iRichtg = 0;
    if (desc == "y-y") m_lastDef.iRichtg = 1;
    if (desc == "z-z") m_lastDef.iRichtg = 2;
}

// Walks the tree depth first. A folder's own values are read and stored before its subfolders,
// because those overwrite direction and action in the shared cursor m_lastDef. The support folder
// is depth 0, and depth 33 is the first to be refused.
void CLUDataObj::ReadExportFolder(ZVHANDLE folder, int depth) {
    if (depth > kMaxFolderDepth) {
        m_strBadData = "Exporte zu tief verschachtelt";
        return;
    }
    bool hadValue = false;
    for (ZVHANDLE v = ZVDOM_FindFirstChild(folder, "value"); v; v = ZVDOM_FindNextChild(v, "value")) {
        ReadExportValue(v);
        hadValue = true;
    }
    // A set is stored only if this folder had values of its own and its action is known or
    // extremal. Clearing the values afterwards keeps them out of the next set, while direction and
    // action carry on.
    if (hadValue && m_lastDef.HasValues() && m_lastDef.iEinw >= 0) {
        m_aLastDefs.push_back(m_lastDef);
        m_lastDef.ClearValues();
    }
    for (ZVHANDLE child = ZVDOM_FindFirstChild(folder, "folder"); child && m_strBadData.empty();
         child = ZVDOM_FindNextChild(child, "folder")) {
        ReadFolderRichtung(child);
        ReadFolderEinw(child);
        if (!m_strBadData.empty()) return;
        ReadExportFolder(child, depth + 1);
    }
}

// Separates forces from moments so that no set carries both. A set with Amax = 12 and Mmax = 3
// keeps only the moment, and a copy holding only the force is appended. Sets without moments stay
// as they are; 0.01 is the limit below which a part counts as absent.
void CLUDataObj::SplitLastDefs() {
    std::vector<LastDef> forces;
    for (LastDef& set : m_aLastDefs) {
        bool hasMoments = false;
        bool hasForces = false;
        for (const CDouble* v : {&set.Mmax, &set.Mmin, &set.Mg, &set.MmaxG, &set.MminG})
            hasMoments |= std::fabs(v->GetValue()) > 0.01;
        for (const CDouble* v : {&set.Amax, &set.Amin, &set.Ag, &set.AmaxG, &set.AminG})
            hasForces |= std::fabs(v->GetValue()) > 0.01;
        if (!hasMoments) continue;
        if (hasForces) {
            // Copied before the direction is changed below, so the force part keeps the direction
            // that was read.
            LastDef copy = set;
            for (CDouble* v : {&copy.Mmax, &copy.Mmin, &copy.Mg, &copy.MmaxG, &copy.MminG}) *v = 0.0;
            forces.push_back(copy);
        }
        for (CDouble* v : {&set.Amax, &set.Amin, &set.Ag, &set.AmaxG, &set.AminG}) *v = 0.0;
        if (StartsWithAny(m_strProgModul, {"stabb1", "stabb2", "stabb3", "stabs1"})) set.iRichtg = 2;
    }
    // Appended only after the loop, because growing m_aLastDefs while iterating over it would
    // invalidate the loop's iterators.
    for (const LastDef& set : forces)
        if (set.HasValues()) m_aLastDefs.push_back(set);
}

void CLUDataObj::ReportNotTakenOver(const std::string& reason) const {
    AfxMessageBox(Format("LUData: Lasten von Pos. %s können nicht übernommen werden: %s",
                         m_strPosition.c_str(), reason.c_str()),
                  MB_OK);
}

bool CLUDataObj::OpenSource() {
    // The source is a position of this position's folder: by its bare name, or by the full
    // path a record stores where that path names this folder. A name that leaves the
    // folder, or a link that leads out of it, is never opened.
    const std::string folder = PathFolderPart(ZVDOM_GetCompleteFileName(m_hDestDoc));
    const std::string name = SourceNameInFolder(folder, m_strPosition);
    std::string sourceFile;
    const ESourceFile found = !name.empty() && IsSafePositionName(name)
                                  ? FindSourcePositionFile(folder, name + ".zvx", sourceFile)
                                  : ESourceFile::Refused;
    if (found == ESourceFile::Refused) {
        ReportNotTakenOver("die Position liegt nicht im Ordner dieser Position");
        return false;
    }
    // The source is opened once per run and closed at its end.
    m_hSourceDoc = found == ESourceFile::Found ? ZVDOM_OpenDoc(sourceFile) : 0;
    // A refused name has been reported above; a source that is not found or cannot be opened ends
    // the run without a message.
    return m_hSourceDoc != 0;
}

// Runs one transfer from start to end. The order matters: LoadSource needs the open document, and
// GetE and the checks after it need the program name and the actions that LoadSource provides.
void CLUDataObj::LUData() {
    m_strBadData.clear();
    if (m_strPosition.empty() || !m_hDestDoc) return;
    if (!OpenSource()) return;
    // Placed right after the successful open, so that each return below closes the source and the
    // trace file.
    RunGuard guard{*this};
    LoadSource();
    m_dE = GetE();
    if (!IsStreckenLast()) m_xl = 0.0;
    if (m_lkSource.m_aEinw.empty()) {
        AfxMessageBox(Format("LUData: Lasten von Pos. %s können nicht übernommen werden, da in Pos. %s keine "
                             "Einwirkungen definiert sind",
                             m_strPosition.c_str(), m_strPosition.c_str()),
                      MB_OK);
        return;
    }
    // Mode 2 becomes 1, mode 3 becomes 2, and the rest become 0.
    m_iEinwKatModus = m_iEinwModus == 2 ? 1 : m_iEinwModus == 3 ? 2 : 0;
    const ZVHANDLE exports = ZVDOM_FindFirstChild(ZVDOM_GetRootElement(m_hSourceDoc), "exports");
    ++m_iLogCounter;
    const bool trace = IsDebugUser() != FALSE;
    if (trace) {
        // If the file cannot be created the pointer stays null; TraceState then returns at once
        // and the run goes on.
        m_pTrace = std::fopen(Format("LuData_%d.log", m_iLogCounter).c_str(), "w");
        TraceState(m_pTrace, "Calc() Anfang");
    }
    std::vector<ZVHANDLE> supports;
    for (ZVHANDLE f = ZVDOM_FindFirstChild(exports, "folder"); f; f = ZVDOM_FindNextChild(f, "folder"))
        if (IsAuflagerFolder(f)) supports.push_back(f);
    // Without a folder for this support the sets and loads of an earlier run stay in place.
    if (supports.empty()) return;

    // Bad data gives the run up; the record keeps what it had and the destination's
    // actions are restored.
    const std::vector<LastDef> keptSets = m_aLastDefs;
    // The copies must be taken before ConvertLoads, which empties the sets and loads even when the
    // group check below has already found bad data.
    const std::vector<CLoad> keptLoads = m_load;
    const std::vector<int> keptMax = m_aEinwSrc2DestMax;
    const std::vector<int> keptMin = m_aEinwSrc2DestMin;
    const std::vector<CLKData::LK_EinwType> keptDest =
        m_pDestLK ? m_pDestLK->m_aEinw : std::vector<CLKData::LK_EinwType>{};
    for (const CLKData::LK_EinwType& e : m_lkSource.m_aEinw)
        if (e.alternativgruppe < -1 || e.alternativgruppe > kMaxAltGroup)
            m_strBadData = Format("Alternativgruppe %d außerhalb des Bereichs", e.alternativgruppe);
    ConvertLoads(supports, trace);
    if (!m_strBadData.empty()) {
        m_aLastDefs = keptSets;
        m_load = keptLoads;
        m_aEinwSrc2DestMax = keptMax;
        m_aEinwSrc2DestMin = keptMin;
        if (m_pDestLK) m_pDestLK->m_aEinw = keptDest;
        ReportNotTakenOver(m_strBadData);
        return;
    }
    // Reached only by a successful run. The restored loads of a failed one already carry the
    // factor and must not be multiplied again.
    ScaleLoads();
    TraceState(m_pTrace, "Calc() Ende");
}

// The support folders' loads read, split and made into this position's loads.
void CLUDataObj::ConvertLoads(const std::vector<ZVHANDLE>& supports, bool trace) {
    // The lists and the cursor start empty, so nothing from an earlier run mixes with the sets
    // read now.
    m_aLastDefs.clear();
    m_load.clear();
    m_lastDef = LastDef();
    for (ZVHANDLE f : supports) {
        if (!m_strBadData.empty()) break;
        ReadExportFolder(f);
    }
    if (m_strBadData.empty()) {
        if (trace) {
            if (FILE* file = std::fopen("Lasten.log", "w")) {
                TraceLastDefs(file, "Lasten angelesen\n");
                std::fclose(file);
            }
        }
        // Splitting comes before direction and load type are settled, so that both are worked out
        // separately for the force set and the moment set.
        SplitLastDefs();
        if (trace) {
            if (FILE* file = std::fopen("LastenGetrenntt.log", "w")) {
                TraceLastDefs(file, "Lasten angelesen und getrennt\n");
                std::fclose(file);
            }
        }
        for (LastDef& set : m_aLastDefs) {
            set.offset = m_xa;
            set.length = m_xl;
            SetRichtung(set);
            SetLastTyp(set);
        }
        for (CLKData::LK_EinwType& e : m_lkSource.m_aEinw) {
            if (m_iEinwModusHHHH && e.indexGruppeHHHH == 2) {
                e.indexGruppeHHHH = 1;
                if (m_strProgModul == "kolbb3") e.alternativgruppe = -1;
            }
        }
        m_iEinwModusHHHH = false;
        BuildAltGroupEnvelopes();
        MapEinwirkungen();
        // Loads are made after the source's actions have been mapped, and the first bad data ends
        // the loop; LUData then discards the loads made so far.
        for (std::size_t i = 0; i < m_aLastDefs.size() && m_strBadData.empty(); ++i)
            MakeLoads(m_aLastDefs[i]);
        if (m_strBadData.empty()) MakeAltGroupLoads();
    }
}

// The loads in load-case order and scaled; an alternative group of fewer than two actions
// left is none.
void CLUDataObj::ScaleLoads() {
    SortLoadsByLc(m_load);
    for (CLoad& load : m_load)
        for (CDouble& v : load.val) v = v.GetValue() * m_dFaktor;
    if (m_pDestLK) {
        for (int g : m_aAltGroups) {
            const auto carriers =
                std::count_if(m_pDestLK->m_aEinw.begin(), m_pDestLK->m_aEinw.end(),
                              [g](const CLKData::LK_EinwType& e) { return e.alternativgruppe == g; });
            // An alternative needs at least two actions to choose between. If only one action
            // still carries group 5, it is set to 0 and becomes an ordinary action.
            if (carriers < 2)
                for (CLKData::LK_EinwType& e : m_pDestLK->m_aEinw)
                    if (e.alternativgruppe == g) e.alternativgruppe = 0;
        }
    }
}

// Writes the sets as they currently stand; ConvertLoads calls it before and after the split so
// that the two logs can be compared.
void CLUDataObj::TraceLastDefs(FILE* file, const std::string& title) const {
    if (!file) return;
    std::fprintf(file, "\n%s\n", title.c_str());
    std::fprintf(file, "Position=%s, Auflager=%s\n", m_strPosition.c_str(), m_strAuflager.c_str());
    for (const LastDef& s : m_aLastDefs) {
        std::fprintf(file, "\n");
        std::fprintf(file, "desc=%s,  EinwDesc=%s\n", s.desc.c_str(), s.EinwDesc.c_str());
        std::fprintf(file, "iEinw=%2d, iRichtg=%d, iRichtgM=%d, iLastTyp=%d\n", s.iEinw, s.iRichtg,
                     s.iRichtgM, s.iLastTyp);
        std::fprintf(file, "Amax=%8.2lf, Amin=%8.2lf, Ag=%8.2lf, Amax-g=%8.2lf, Amin-g=%8.2lf\n",
                     s.Amax.GetValue(), s.Amin.GetValue(), s.Ag.GetValue(), s.AmaxG.GetValue(),
                     s.AminG.GetValue());
        std::fprintf(file, "Mmax=%8.2lf, Mmin=%8.2lf, Mg=%8.2lf, Mmax-g=%8.2lf, Mmin-g=%8.2lf\n",
                     s.Mmax.GetValue(), s.Mmin.GetValue(), s.Mg.GetValue(), s.MmaxG.GetValue(),
                     s.MminG.GetValue());
    }
}

void CLUDataObj::TraceState(FILE* file, const std::string& title) const {
    if (!file) return;
    std::fprintf(file, "%s\n\n", title.c_str());
    std::fprintf(file, "PosName=%s,  AuflName=%s\n", m_strPosition.c_str(), m_strAuflager.c_str());
    std::fprintf(file, "ProgModusl=%s,  ProgModulDest=%s\n", m_strProgModul.c_str(),
                 m_strProgModulDest.c_str());
    std::fprintf(file, "m_bEinwIsOK=%d\n", m_bEinwIsOK ? 1 : 0);
    std::fprintf(file, "iRichtg= %d, iEinwModus=%d, iEinwKatModus=%d, m_iEinwModusHHHH=%d \n", m_iRichtung,
                 m_iEinwModus, m_iEinwKatModus, m_iEinwModusHHHH ? 1 : 0);
    // The format is passed in at run time, so the compiler may not check it: each one must take
    // six integers and then a string, in this order.
    auto actions = [&](const CLKData& lk, const char* format) {
        for (std::size_t i = 0; i < lk.m_aEinw.size(); ++i) {
            const CLKData::LK_EinwType& e = lk.m_aEinw[i];
            std::fprintf(file, format, static_cast<int>(i), e.einw, e.indexGruppeHHHH, e.indexKategorie,
                         e.alternativgruppe, e.indexLuda, e.desc.c_str());
        }
    };
    std::fprintf(file, "Einwirkung-Source\n");
    std::fprintf(file, "Norm Lastüberlagerung (source) lknorm=%d\n", m_lkSource.m_iNorm);
    actions(m_lkSource,
            "i=%2d, EinwNr=%2d, GruppeHHHH=%d, Kategorie=%2d,  AlternativGrp=%d,  indexLuda=%d,  desc=%s\n");
    std::fprintf(file, "\nEinwirkung-Dest\n");
    if (m_pDestLK) {
        std::fprintf(file, "Norm Lastüberlagerung (dest) lknorm=%d\n", m_pDestLK->m_iNorm);
        actions(
            *m_pDestLK,
            "i=%2d, EinwNr=%2d, GruppeHHHH=%d, Kategorie=%2d,  AlternativGrp=%d,  indexLuda=%d,  desc =%s\n");
    }
    std::fprintf(file, "\nEinwirkung-Max/Min\n");
    std::fprintf(file, "Index==EinwNrSrc,  Inhalt(Index)=EinwNrDestMax/Min\n");
    // The maximum map sets the length of the table; the minimum is asked from GetDestEinw instead
    // of being indexed, since the two maps are separate vectors.
    for (std::size_t i = 0; i < m_aEinwSrc2DestMax.size(); ++i)
        std::fprintf(file, "i=%2d,  EinwMax=%2d,  EinwMin=%2d\n", static_cast<int>(i), m_aEinwSrc2DestMax[i],
                     GetDestEinw(static_cast<int>(i), 1));
    TraceLastDefs(file, "angelesen Lasten");
    std::fprintf(file, "\nWeggeschriebene Lasten m_load\n");
    for (const CLoad& l : m_load)
        std::fprintf(
            file,
            "Einw=%2d, Typ=%2d, Richtung=%d, xa=%6.2lf, xl=%6.2lf, val0=%7.2lf, val1=%7.2lf, val2=%7.2lf, "
            "val3=%7.2lf, val4=%7.2lf, val5=%7.2lf\n",
            l.lc, l.ltype, l.direction, l.offset.GetValue(), l.length.GetValue(), l.val[0].GetValue(),
            l.val[1].GetValue(), l.val[2].GetValue(), l.val[3].GetValue(), l.val[4].GetValue(),
            l.val[5].GetValue());
    const std::string hashes(95, '#');
    std::fprintf(file, "%s\n%s\n", hashes.c_str(), hashes.c_str());
}
