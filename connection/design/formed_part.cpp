/*
 * Reads the catalogue of steel formed parts from its data files, offers the sorts, series and
 * types that fit a connection, and keeps the chosen type with its results. The constructor scans
 * only the head of each file into m_files, keyed by series name; a whole document is opened when a
 * series is selected. One document is held at a time, and m_root and m_type point into it, so the
 * getters that read them depend on the last selection. The required forces must be set before the
 * series list is filled, because they filter it. Resistances and fastener names are copied from
 * m_decisive.
 */
#include "connection/design/formed_part.h"

#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "framework/system/file_system.h"
#include "platform/lingvar/lingvar.h"
#include "platform/ui/message_box.h"
#include "platform/win/files.h"

namespace {

// Values that begin beyond this many bytes are not found by the head scan and come back empty or
// as 0.
constexpr std::size_t kHeadBytes = 255;

// The four character references the head scan decodes; every other stays as written.
std::string ReplaceReferences(std::string text) {
    // The references are matched character for character, so "&#xe4;" in lower case is left alone.
    // The replacements are UTF-8, two bytes each.
    static constexpr std::pair<std::string_view, std::string_view> kRefs[] = {
        {"&#xE4;", "\xC3\xA4"}, {"&#xF6;", "\xC3\xB6"}, {"&#xFC;", "\xC3\xBC"}, {"&#xDF;", "\xC3\x9F"}};
    for (const auto& [ref, letter] : kRefs) {
        for (std::size_t pos = text.find(ref); pos != std::string::npos; pos = text.find(ref, pos)) {
            text.replace(pos, ref.size(), letter);
            // The search resumes behind the inserted letter, so replaced text is not scanned
            // again.
            pos += letter.size();
        }
    }
    return text;
}

// The value of `name="…"`: from two characters after the name up to the next double quote
// (or the end of the bytes); empty when the name is missing or ends the bytes.
std::string HeadValue(std::string_view head, std::string_view name) {
    const std::size_t at = head.find(name);
    if (at == std::string_view::npos) return {};
    // The two skipped characters are the equals sign and the opening quote. In sortName="X" the
    // name starts at 0 and is 8 long, so the value starts at 10.
    const std::size_t start = at + name.size() + 2;
    if (start >= head.size()) return {};
    const std::size_t end = head.find('"', start);
    return std::string(head.substr(start, end == std::string_view::npos ? head.size() - start : end - start));
}

// A plain decimal conversion: the leading digits with their sign; empty, no digits or a
// number beyond the integers give 0.
int HeadInt(const std::string& text) {
    int value = 0;
    const char* first = text.data();
    const char* last = first + text.size();
    while (first < last && (*first == ' ' || *first == '\t')) ++first;
    // std::from_chars accepts a minus sign but neither blanks nor a plus sign, so both are stepped
    // over first: " +7" gives 7, and "12abc" gives 12.
    if (first < last && *first == '+') ++first;
    const auto [ptr, ec] = std::from_chars(first, last, value);
    (void)ptr;
    return ec == std::errc() ? value : 0;
}

}  // namespace

// The start values are not all zero: relSup is -1 and each rule is kCatalogueRule, so a plain zero
// fill would give a different state.
void CFormedPartResult::Reset() {
    Fd.fill(0);
    Rk.fill(0);
    Rd.fill(0);
    rel.fill(0);
    kmod.fill(0);
    rule.fill(kCatalogueRule);
    gammaM = 0;
    relSup = -1.0;
    KLED.fill(0);
    KLEDsup = 0;
    VMTyp1.clear();
    VMTyp2.clear();
    for (std::string& n : names) n.clear();
    producer.clear();
}

// Finds the values by plain text search instead of the document parser, which keeps the scan of
// the whole folder cheap and works on a head cut off in the middle of an element.
void ParseFormedPartHead(std::string_view bytes, CFormedPartFileData& data) {
    // The reader below may deliver 256 bytes; the cut to 255 happens here, so the limit holds for
    // any caller.
    const std::string_view head = bytes.substr(0, std::min(bytes.size(), kHeadBytes));
    // The scan reads text: a zero byte ends it, as it ends the buffer's string.
    const std::string_view text = head.substr(0, std::min(head.size(), head.find('\0')));
    data.sortName = ReplaceReferences(HeadValue(text, "sortName"));
    data.seriesName = ReplaceReferences(HeadValue(text, "seriesName"));
    data.sortPriority = HeadInt(HeadValue(text, "sortPriority"));
    data.seriesPriority = HeadInt(HeadValue(text, "seriesPriority"));
    data.programs = HeadInt(HeadValue(text, "programs"));
}

// A file that cannot be opened or is empty still returns a record with its path but no names. The
// caller gets no separate error.
CFormedPartFileData ReadFormedPartHead(const std::string& path) {
    CFormedPartFileData data;
    data.path = path;
    const int fd = OpenRegularFile(path);
    if (fd < 0) return data;
    char buffer[kHeadBytes + 1];
    std::size_t done = 0;
    // read may return fewer bytes than asked for, so it is repeated until the buffer is full. End
    // of file (0) and an error (-1) both end the loop, and the bytes read so far are still parsed.
    while (done < sizeof buffer) {
        const ssize_t n = ::read(fd, buffer + done, sizeof buffer - done);
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    ::close(fd);
    if (done == 0) return data;
    ParseFormedPartHead(std::string_view(buffer, done), data);
    return data;
}

// Each object built this way reads the catalogue folder itself. Reset calls CloseDocument, which
// tests m_doc, so the handle must already be 0 from its declaration.
CFormedPart::CFormedPart() {
    Reset();
    Scan();
}

CFormedPart::~CFormedPart() {
    CloseDocument();
}

// Goes through the assignment and does not scan, so the new object starts with an empty m_files.
// It carries selection and results, but OpenSeries fails on it and values read from the document
// come back as 0.
CFormedPart::CFormedPart(const CFormedPart& other) {
    *this = other;
}

// Copying the handles would make two objects close the same document, so the target closes its own
// and stays without one. An assigned object keeps the m_files it already had. Members are copied
// one by one: a new field that belongs to the state has to be added here too.
CFormedPart& CFormedPart::operator=(const CFormedPart& other) {
    if (this == &other) return *this;
    // A copy holds no open document, no file map, parser, signed flags or service class.
    CloseDocument();
    m_required = other.m_required;
    m_heightOffset = other.m_heightOffset;
    m_main = other.m_main;
    m_secondary = other.m_secondary;
    m_explicit = other.m_explicit;
    m_norm = other.m_norm;
    m_nad = other.m_nad;
    m_selection = other.m_selection;
    m_forces = other.m_forces;
    m_kmod1 = other.m_kmod1;
    m_kmod2 = other.m_kmod2;
    m_gammaM1 = other.m_gammaM1;
    m_gammaM2 = other.m_gammaM2;
    m_kled = other.m_kled;
    m_current = other.m_current;
    m_decisive = other.m_decisive;
    return *this;
}

// Returns the input, selection and results to their start values, with norm 2 and annex 1 as the
// code. m_files and m_messages are kept, so the folder need not be read again.
void CFormedPart::Reset() {
    m_required.fill(false);
    m_signed.fill(false);
    m_explicit = false;
    m_heightOffset = 0;
    m_norm = 2;
    m_nad = 1;
    m_forces.fill(0);
    m_kmod1 = m_kmod2 = m_gammaM1 = m_gammaM2 = 0;
    m_kled = m_eclass = 0;
    m_main.Reset();
    m_secondary.Reset();
    m_selection = CFormedPartSelection{};
    m_current.Reset();
    m_decisive.Reset();
    CloseDocument();
}

void CFormedPart::Scan() {
    CFileSystem fs;
    const std::string folder = fs.AppendToPath(fs.AppendToPath(GetInstallDir(), "cf"), "sfp");
    const std::vector<std::string> paths = fs.ListFiles(fs.AppendToPath(folder, "*.sfp"), kFilesFilter);
    // Without data files the user gets a message box, the text is also kept in m_messages, and the
    // object goes on with an empty catalogue.
    if (paths.empty()) {
        const std::string text = LGV_Translate("ZEV Eingabe", "mirbel_i_zarn", "FormedPart",
                                               "Datendateien der Stahlformteile nicht gefunden!");
        m_messages.push_back(text);
        AfxMessageBox(text, MB_OK);
        return;
    }
    for (std::size_t k = 0; k < paths.size() && k < kMaxFiles; ++k) {
        // In the insertion below, the map's pair builds its key before its value, so the series
        // name is copied before the record is moved from.
        CFormedPartFileData data = ReadFormedPartHead(paths[k]);
        // The first file of a series name wins; a later one is left out.
        m_files.emplace(data.seriesName, std::move(data));
    }
    if (paths.size() > kMaxFiles)
        m_messages.push_back("Stahlformteile: mehr Datendateien als gelesen werden");
}

// m_root and m_type belong to the document and are cleared with it, so no handle outlives what it
// points into. A second call does nothing, as m_doc is then 0.
void CFormedPart::CloseDocument() {
    if (m_doc != 0) ZVDOM_CloseDoc(m_doc);
    m_doc = m_root = m_type = 0;
}

// Opens the document of one series and sets m_root. The previous document is closed first, so
// after a failure none is open, and m_type is 0 either way until a type is chosen.
bool CFormedPart::OpenSeries(const std::string& series) {
    CloseDocument();
    const auto it = m_files.find(series);
    // A file whose head gave no series name sits in the map under the empty key; the test for an
    // empty name keeps it from being opened.
    if (series.empty() || it == m_files.end()) return false;
    m_doc = ZVDOM_OpenDoc(it->second.path);
    m_root = ZVDOM_GetRootElement(m_doc);
    if (m_root == 0) {
        // The series is left out of the lists: one message, kept once.
        const std::string text =
            "Stahlformteile: die Datendatei der Reihe \"" + series + "\" ist nicht lesbar";
        if (std::find(m_messages.begin(), m_messages.end(), text) == m_messages.end())
            m_messages.push_back(text);
        CloseDocument();
        return false;
    }
    return true;
}

// Returns the first type element with this name, or 0. Like the other walks over child elements,
// it stops after kMaxElements steps, so a damaged document cannot hold it up without end.
ZVHANDLE CFormedPart::TypeElement(const std::string& type) const {
    int walked = 0;
    for (ZVHANDLE t = ZVDOM_FindFirstChild(m_root, "type"); t != 0 && walked < kMaxElements;
         t = ZVDOM_FindNextChild(t, "type"), ++walked) {
        if (ZVDOM_GetString(t, "typeName") == type) return t;
    }
    return 0;
}

void CFormedPart::SetCode(int norm, int nad) {
    m_norm = norm;
    m_nad = nad;
}

void CFormedPart::SetMember(bool main, const CBauteil& member) {
    (main ? m_main : m_secondary) = member;
}

// These flags take effect in FillSeriesList, which drops series lacking a required direction.
// Lists filled earlier are not updated.
void CFormedPart::SetRequiredForces(const std::array<bool, 7>& flags) {
    m_required = flags;
}

// Components outside 0 to 5 are ignored without a message.
void CFormedPart::SetSignedDirection(int component, bool on) {
    if (component >= 0 && component < 6) m_signed[static_cast<std::size_t>(component)] = on;
}

// When the series is unknown, data is left as the caller passed it.
bool CFormedPart::FindFileData(const std::string& series, CFormedPartFileData& data) const {
    const auto it = m_files.find(series);
    if (it == m_files.end()) return false;
    data = it->second;
    return true;
}

// The priority is the position in the list, so gaps remain as empty strings: priorities 0 and 2
// give three entries with an empty one in the middle. Files of the same sort share a slot. A
// program outside 0 to 5 returns 0 and leaves the list untouched.
int CFormedPart::FillSortList(int program, std::vector<std::string>& list) const {
    if (program < 0 || program > 5) return 0;
    list.clear();
    for (const auto& [series, data] : m_files) {
        if (data.programs != program || data.sortPriority < 0) continue;
        // A priority beyond the list's bound cannot grow it without limit.
        if (data.sortPriority >= kMaxElements) continue;
        const auto at = static_cast<std::size_t>(data.sortPriority);
        if (list.size() <= at) list.resize(at + 1);
        list[at] = data.sortName;
    }
    // This sort has no data file behind it; it is appended after the sorts read from the
    // catalogue, and only for program 1.
    if (program == 1) list.push_back("Schrauben");
    // An empty result becomes a single blank entry that counts as 1. SelectType recognises this
    // blank and refuses it as a type.
    if (list.empty()) {
        list.push_back(" ");
        return 1;
    }
    return static_cast<int>(list.size());
}

// Orders the series of a sort by priority, then keeps those with at least one fitting type and all
// required force directions. Testing a series selects its first type, so afterwards the selection
// is that of the last series tested and the caller has to select again.
int CFormedPart::FillSeriesList(const std::string& sort, std::vector<std::string>& list, bool vertical) {
    list.clear();
    for (const auto& [series, data] : m_files) {
        if (data.sortName != sort || data.seriesPriority < 0 || data.seriesPriority >= kMaxElements) continue;
        const auto at = static_cast<std::size_t>(data.seriesPriority);
        if (list.size() <= at) list.resize(at + 1);
        list[at] = data.seriesName;
    }
    std::vector<std::string> kept;
    for (const std::string& series : list) {
        std::vector<std::string> types;
        // Empty names are the gaps between priorities. A series whose type list counts 0 is
        // dropped too.
        if (series.empty() || FillTypeList(sort, series, types, vertical) == 0) continue;
        // Needed before GetForces, which reads the mask from the root of the open document.
        SelectType(sort, series, types.front(), false, true);
        const int f = GetForces();
        auto has = [f](int bit) { return (f >> bit) & 1; };
        const bool h1 = has(1) || has(7);
        // needs[k] is true when the series does not offer direction k. Bits 0 and 6 stand alone;
        // the others come in pairs six apart, and one bit of the pair is enough. A mask of 65 has
        // bits 0 and 6, so only directions 0 and 1 are offered. Direction 3 also counts as offered
        // when the type sets nurH and direction 2 is there.
        const bool needs[7] = {!has(0),
                               !has(6),
                               !h1,
                               !(has(2) || has(8) || (m_selection.nurH != 0 && h1)),
                               !(has(3) || has(9)),
                               !(has(4) || has(10)),
                               !(has(5) || has(11))};
        bool missing = false;
        for (std::size_t k = 0; k < 7; ++k) missing = missing || (m_required[k] && needs[k]);
        if (!missing) kept.push_back(series);
    }
    list = std::move(kept);
    if (list.empty()) {
        list.push_back(" ");
        return 1;
    }
    return static_cast<int>(list.size());
}

// Returns the number of fitting types. When there are none it returns 0 but still leaves one blank
// entry, so callers may use front() without testing.
int CFormedPart::FillTypeList(const std::string& sort, const std::string& series,
                              std::vector<std::string>& list, bool vertical) {
    list.clear();
    (void)sort;
    if (m_files.find(series) == m_files.end()) {
        list.push_back(" ");
        return 0;
    }
    ReadSeriesAside(series, [&] {
        const ZVHANDLE common = ZVDOM_FindFirstChild(m_root, "common");
        int walked = 0;
        for (ZVHANDLE t = ZVDOM_FindFirstChild(m_root, "type"); t != 0 && walked < kMaxElements;
             t = ZVDOM_FindNextChild(t, "type"), ++walked) {
            // A type's own check element takes precedence over the one under common. A type with
            // neither is left out of the list.
            ZVHANDLE check = ZVDOM_FindFirstChild(t, "check");
            if (check == 0 && common != 0) check = ZVDOM_FindFirstChild(common, "check");
            if (check == 0) continue;
            // TypeInt and TypeDouble read from m_type, so it must name the type under test before
            // its check runs.
            m_type = t;
            if (CheckType(check, vertical)) list.push_back(ZVDOM_GetString(t, "typeName"));
        }
    });
    const int n = static_cast<int>(list.size());
    if (n == 0) list.push_back(" ");
    return n;
}

// The outer element holds the single conditions as children of the same name. All of them must
// evaluate to something other than 0, and an element without conditions rejects the type.
bool CFormedPart::CheckType(ZVHANDLE check, bool vertical) {
    SetVariables(check, vertical);
    bool met = false;
    int walked = 0;
    for (ZVHANDLE c = ZVDOM_FindFirstChild(check, "check"); c != 0 && walked < kMaxElements;
         c = ZVDOM_FindNextChild(c, "check"), ++walked) {
        // A check that does not evaluate rejects the type.
        if (Formula(c, "value", 0.0) == 0.0) return false;
        met = true;
    }
    return met;
}

// Returns false only for an empty or blank type without force, and then m_selection keeps its old
// content. In all other cases the names are stored and true is returned, even if the type was not
// found; m_type stays 0 in that case.
bool CFormedPart::SelectType(const std::string& sort, const std::string& series, const std::string& type,
                             bool force, bool vertical) {
    // A selection that names no type of the catalogue holds none, never the one before it.
    m_type = 0;
    if ((type.empty() || type == " ") && !force) return false;
    int nurH = 0;
    std::string producer;
    if (OpenSeries(series)) {
        // The file was found by its scanned head, so the parsed root must confirm both names
        // before a type is taken from it.
        if (ZVDOM_GetString(m_root, "sortName") == sort && ZVDOM_GetString(m_root, "seriesName") == series) {
            producer = ZVDOM_GetString(m_root, "producer");
            m_type = TypeElement(type);
            if (m_type != 0) nurH = static_cast<int>(ZVDOM_GetInt(m_type, "nurH"));
        }
    }
    m_explicit = true;
    m_selection.sort = sort;
    m_selection.series = series;
    m_selection.type = type;
    m_selection.producer = producer;
    m_selection.spareInt = m_selection.nF1 = m_selection.nF2 = 0;
    // Only partial types, those with Teil set, have fastener counts, limited to 0 through
    // kMaxCount. Other types keep the 0 set just above.
    if (m_type != 0 && TypeInt("Teil") != 0) {
        m_selection.nF1 = std::clamp(TypeInt("maxnF1"), 0, kMaxCount);
        m_selection.nF2 = std::clamp(TypeInt("maxnF2"), 0, kMaxCount);
    }
    m_selection.vertical = vertical || sort == "Anschlussprofile";
    m_selection.nurH = nurH;
    return true;
}

// Selects a series without a type chosen by the user: the first fitting type is taken and
// m_explicit is set back to false.
void CFormedPart::SelectSeries(const std::string& sort, const std::string& series, bool vertical) {
    std::vector<std::string> types;
    FillTypeList(sort, series, types, vertical);
    SelectType(sort, series, types.front(), false, true);
    if (m_root != 0 && m_type == 0) m_type = ZVDOM_FindFirstChild(m_root, "type");
    // SelectType returns before storing anything when no type fits, so sort and series are written
    // again here. The fastener counts and the vertical flag it may have set are replaced as well.
    m_selection.sort = sort;
    m_selection.series = series;
    m_explicit = false;
    m_selection.vertical = vertical;
    m_selection.spareInt = m_selection.nF1 = m_selection.nF2 = 0;
}

// The 64-bit value is limited before it is narrowed to int: 3000000000 gives 1000000 instead of
// overflowing. Without a selected type the result is 0.
int CFormedPart::TypeInt(const char* key) const {
    const std::int64_t v = m_type != 0 ? ZVDOM_GetInt(m_type, key) : 0;
    return static_cast<int>(std::clamp<std::int64_t>(v, -1000000, 1000000));
}

// Infinity and NaN become 0, so they cannot spread into later calculations.
double CFormedPart::TypeDouble(const char* key) const {
    const double v = m_type != 0 ? ZVDOM_GetDouble(m_type, key) : 0.0;
    return std::isfinite(v) ? v : 0.0;
}

int CFormedPart::RootInt(const char* key) const {
    const std::int64_t v = m_root != 0 ? ZVDOM_GetInt(m_root, key) : 0;
    return static_cast<int>(std::clamp<std::int64_t>(v, -1000000, 1000000));
}

// Combines two sources: producer and fastener names come from the decisive result, the counts from
// the current selection.
void CFormedPart::GetFastenerInfo(std::string& producer, std::string& vm1, std::string& vm2, int& nF1,
                                  int& nF2) const {
    producer = m_decisive.producer;
    vm1 = m_decisive.VMTyp1;
    vm2 = m_decisive.VMTyp2;
    nF1 = m_selection.nF1;
    nF2 = m_selection.nF2;
}

void CFormedPart::GetDesignResistances(std::array<double, kDirections>& rd,
                                       std::array<double, kDirections>& rel, double& relSup,
                                       std::array<std::string, kDirections>& names) const {
    rd = m_decisive.Rd;
    rel = m_decisive.rel;
    relSup = m_decisive.relSup;
    names = m_decisive.names;
}

void CFormedPart::GetCharacteristicResistances(std::array<double, kDirections>& rk,
                                               std::array<int, kDirections>& kled, int& kledSup) const {
    rk = m_decisive.Rk;
    kled = m_decisive.KLED;
    kledSup = m_decisive.KLEDsup;
}

// Appends to the list without clearing it, so entries the caller already has stay in front.
void CFormedPart::GetNotes(std::vector<std::string>& list) const {
    int walked = 0;
    for (ZVHANDLE n = ZVDOM_FindFirstChild(m_type, "note"); n != 0 && walked < kMaxElements;
         n = ZVDOM_FindNextChild(n, "note"), ++walked) {
        list.push_back(ZVDOM_GetString(n, "text"));
    }
}

int CFormedPart::GetForces() const {
    return RootInt("forces");
}

// Uses the same bit pairs as FillSeriesList, but flags what is offered and leaves out the nurH
// exception. A mask of 130 has bits 1 and 7, which both lead to flag 2 alone. A change to the
// mask's layout must be made in both places.
void CFormedPart::GetForceDirections(std::array<bool, 7>& flags) const {
    const int f = GetForces();
    auto has = [f](int bit) { return ((f >> bit) & 1) != 0; };
    flags = {has(0),           has(6),           has(1) || has(7),
             has(2) || has(8), has(3) || has(9), has(4) || has(10),
             has(5) || has(11)};
}

bool CFormedPart::IsPencil() const {
    return RootInt("pencil") == 1;
}

bool CFormedPart::IsPartial() const {
    return TypeInt("Teil") != 0;
}

bool CFormedPart::IsSinglePartial() const {
    return m_selection.nF1 == 1 && IsPartial();
}

bool CFormedPart::IsCTPos() const {
    return RootInt("CTPos") != 0;
}

// True when a force element covers the direction and has deponsign set to 1. Its directions value
// is a bit mask: 5 covers directions 0 and 2.
bool CFormedPart::IsSignDependent(int direction) const {
    if (direction < 0 || direction >= kDirections) return false;
    int walked = 0;
    for (ZVHANDLE f = ZVDOM_FindFirstChild(m_type, "force"); f != 0 && walked < kMaxElements;
         f = ZVDOM_FindNextChild(f, "force"), ++walked) {
        if (((ZVDOM_GetInt(f, "directions") >> direction) & 1) != 0 && ZVDOM_GetInt(f, "deponsign") == 1)
            return true;
    }
    return false;
}

void CFormedPart::GetThicknessAndLength(double& t, double& a) const {
    t = TypeDouble("t");
    a = TypeDouble("A");
}

// The effective lengths are the nail lengths less the plate thickness t: 40 with t = 2 gives 38.
void CFormedPart::GetNailGeometry(double& dn1, double& ln1, double& lef1, double& dn2, double& ln2,
                                  double& lef2) const {
    const double t = TypeDouble("t");
    dn1 = TypeDouble("dn1");
    ln1 = TypeDouble("ln1");
    lef1 = ln1 - t;
    dn2 = TypeDouble("dn2");
    ln2 = TypeDouble("ln2");
    // A length of -1 stands for a nail as long as the secondary member is wide, taken as ten times
    // b: b = 8 gives 80, and with t = 2 an effective 78. This must come before lef2 is formed.
    if (ln2 == -1) ln2 = 10 * m_secondary.b.GetValue();
    lef2 = ln2 - t;
}

// The root's height entry holds the name of a type value, not a number, so each series can say
// which dimension is its height. A missing name gives 0.
double CFormedPart::GetHeight() const {
    if (m_root == 0) return 0;
    const std::string name = ZVDOM_GetString(m_root, "height");
    return name.empty() ? 0.0 : TypeDouble(name.c_str());
}

double CFormedPart::GetLightD() const {
    return m_type != 0 ? std::max(0.0, TypeDouble("LightD")) : 0.0;
}

// Negative entries count as 0, as in GetLightD.
void CFormedPart::GetLoadHeights(double& h1, double& h2) const {
    h1 = m_type != 0 ? std::max(0.0, TypeDouble("H1Load")) : 0.0;
    h2 = m_type != 0 ? std::max(0.0, TypeDouble("H2Load")) : 0.0;
}

// The comparison is byte for byte. ReplaceReferences turns an encoded ä into UTF-8, so names from
// the head scan can match these literals.
bool CFormedPart::IsBeamHangerSort() const {
    return m_selection.sort == "Balkenträger" || m_selection.sort == "Balkenschuhe";
}
