/*
 * Carries the steps that connection types share around their own reading, writing and preview.
 * Reading starts with ReadCommonHead and writing with WriteCommonHead; both hand back the "input"
 * element or 0, and WriteCommonTail repeats the settings in the service-class form the head
 * remembered. UpdatePreview asks the page view what is shown, writes the object into the owner's
 * document and draws from there. Owner, page view and annotation list are plain pointers that are
 * not deleted here and may be null.
 */
#include "modules/kesbran/type_base/basis.h"

#include <algorithm>
#include <exception>

#include "connection/drawings/anschluss_draw.h"
#include "framework/materials/mate_handler.h"
#include "framework/position/reg_settings.h"
#include "framework/position_data/base_data.h"
#include "framework/position_data/document_helpers.h"
#include "modules/kesbran/type_base/type_page_view.h"
#include "platform/win/files.h"
#include "platform/win/format.h"
#include "platform/win/text_helpers.h"

namespace {

struct SDowelName {
    const char* stored;
    const char* current;
};

// Manufacturer names carry a trailing blank: the fastener catalogue names them so.
const SDowelName kDowelNames[] = {
    {"Dübel bes. Bauart Typ A", "Appel "},
    {"Dübel bes. Bauart Typ B", "Kübler "},
    {"Dübel bes. Bauart Typ C rund", "Bulldog "},
    {"Dübel bes. Bauart Typ D", "Geka "},
    {"Dübel bes. Bauart Typ E", "Siemens "},
    {"Dübel bes. Bauart Typ C quadr.", "Bulldog "},
    {"", "Passbolzen"},
    {"Paßbolzen", "Passbolzen"},
    {"Appel", "Appel "},
    {"Kübler", "Kübler "},
    {"Bulldog", "Bulldog "},
    {"Geka", "Geka "},
    {"Siemens", "Siemens "},
};

struct STemplateCode {
    const char* setting;
    int norm;
    int nad;
};

// "EC" and "ECNA" share norm 2, so nad alone tells them apart.
const STemplateCode kTemplateCodes[] = {{"DIN", 1, 0}, {"EC", 2, 0}, {"SIA", 3, 0}, {"ECNA", 2, 1}};

}  // namespace

// Matches whole strings exactly. A current name such as "Geka " with its blank is no stored name
// of the table, so a second run changes nothing.
void CBasis::NormalizeDowelType(std::string& type) {
    for (const SDowelName& n : kDowelNames) {
        if (type == n.stored) {
            type = n.current;
            return;
        }
    }
}

void CBasis::SetOwner(CBaseData* owner, std::vector<std::string>* annotations) {
    m_pOwner = owner;
    m_pAnnotations = annotations;
}

void CBasis::SetOutputFileName(const std::string& positionFile) {
    m_strOutputFile = positionFile.empty() ? positionFile : PositionFileStem(positionFile) + ".rtf";
}

ZVHANDLE CBasis::ReadCommonHead(ZVHANDLE document, double version, bool feuchteAsIndex) {
    // Sized before the first return, so the list has five entries even when nothing can be read.
    if (m_pAnnotations) m_pAnnotations->resize(5);
    const ZVHANDLE root = ZVDOM_GetRootElement(document);
    if (root == 0) return 0;
    SetOutputFileName(ZVDOM_GetCompleteFileName(document));
    const ZVHANDLE input = ZVDOM_FindFirstChild(root, "input");
    // A second "input" would leave open which one counts, so the document is refused.
    if (input == 0 || ZVDOM_FindNextChild(input, "input") != 0) return 0;
    if (m_pAnnotations) {
        for (std::size_t i = 0; i < m_pAnnotations->size(); ++i)
            (*m_pAnnotations)[i] = ZVDOM_GetString(input, Format("annotation_%zu", i));
    }
    if (ZVDOM_FindFirstChild(input, "anschluss") != 0) ReadSettings(input, version, feuchteAsIndex);
    // Has to follow ReadSettings: a template takes the user's default code over the stored one. A
    // setting the table lacks leaves the code as it is.
    if (ZVDOM_GetIntByPath(root, "info", "bIsTemplate", 0) != 0) {
        const std::string setting = GetRegSettings().GetDefaultNorm();
        for (const STemplateCode& c : kTemplateCodes) {
            if (setting == c.setting) {
                SetCode(c.norm, c.nad);
                break;
            }
        }
    }
    return input;
}

ZVHANDLE CBasis::WriteCommonHead(ZVHANDLE document, const std::string& typeCode, bool feuchteAsIndex) const {
    const ZVHANDLE root = ZVDOM_GetRootElement(document);
    if (root == 0) return 0;
    ZVHANDLE input = ZVDOM_FindFirstChild(root, "input");
    if (input == 0) input = ZVDOM_AddChildElement(root, "input");
    if (input == 0) return 0;
    if (m_pAnnotations) {
        for (std::size_t i = 0; i < m_pAnnotations->size(); ++i)
            ZVDOM_SetString(input, Format("annotation_%zu", i), (*m_pAnnotations)[i]);
    }
    ZVDOM_SetInt(input, "nSeite1", pageNr);
    ZVDOM_SetString(input, "progname", "ZARN");
    ZVDOM_SetString(input, "modulename", typeCode);
    ZVDOM_SetString(input, "type", typeCode);
    WriteSettings(input, feuchteAsIndex);
    // Kept for WriteCommonTail, which has no such parameter and must write the same form; the
    // member is mutable because writing is const.
    m_bFeuchteWrittenAsIndex = feuchteAsIndex;
    return input;
}

void CBasis::WriteCommonTail(ZVHANDLE document) const {
    const ZVHANDLE input = ZVDOM_FindFirstChild(ZVDOM_GetRootElement(document), "input");
    if (input != 0) WriteSettings(input, m_bFeuchteWrittenAsIndex);
}

int CBasis::ReadLoadCaseCount(ZVHANDLE input, double version) {
    // Below version 2.5 the count is not read but taken as 20; ReadLoadCases skips children that
    // do not exist.
    if (version < 2.5) return 20;
    // Clamped while still 64 bits wide, so a huge number cannot wrap in the cast: 5000 gives 1000,
    // -3 gives 0.
    return static_cast<int>(std::clamp<std::int64_t>(ZVDOM_GetInt(input, "Anzahl"), 0, kMaxLoadCases));
}

// Record 0 is no load case, so 4 records give 3 cases. If m_nNewLoadRecord is 3, the last one is
// the grid's empty row and the result is 2.
int CBasis::StoredLoadCaseCount(std::size_t records) const {
    const int count = records > 0 ? static_cast<int>(records) - 1 : 0;
    return count > 0 && m_nNewLoadRecord == count ? count - 1 : count;
}

void CBasis::RefreshOwnerVariables() {
    // The qualified call runs CBaseData's own version, whatever a derived owner defines.
    if (m_pOwner) m_pOwner->CBaseData::UpdateVariables();
}

void CBasis::ValidateMaterialQuietly(std::string& name, int kind, const char* typeCode) const {
    // the material lookups refuse with an exception when the database offers nothing
    try {
        ValidateMaterialName(name, kind, typeCode);
    } catch (const std::exception&) {
    }
}

namespace {

// Whether the material database holds the member's material under its category, subcategory and
// the code of its category (the category lists filled).
bool HasMaterialRecord(const CBauteil& member) {
    // Kat indexes Normen, so a category outside the list counts as no record instead of reading
    // past its end.
    if (member.Kat < 0 || member.Kat >= static_cast<int>(member.Normen.size())) return false;
    const std::string& code = member.Normen[static_cast<std::size_t>(member.Kat)];
    return theMateHandler.Material(member.Category(), member.Subcategory(), code, member.Mat).m_element != 0;
}

}  // namespace

// The lists must be filled first, since HasMaterialRecord takes the category's code from them. A
// blank name skips that check and goes on to loading.
void LoadMemberValues(const CFamilyBase& code, CBauteil& member, int memberKind) {
    member.FillCategoryList(memberKind, code.Norm, code.NAD);
    member.FillSubcategoryList();
    // A stored name the database lacks (another database, another program) keeps the values
    // stored with it: showing and saving change nothing, and the input check refuses the name
    // by the member's.
    if (!Trim(member.Mat, " ").empty() && !HasMaterialRecord(member)) return;
    member.LoadMaterialValues(code.NormText);
}

void CBasis::LoadMemberMaterial(CBauteil& member) const {
    LoadMemberValues(*this, member, 0);
}

void CBasis::ImportMemberMaterial(CBauteil& member, const char* typeCode) const {
    // May replace the name, so it has to run before the values are loaded for it.
    ValidateMaterialQuietly(member.Mat, 0, typeCode);
    LoadMemberValues(*this, member, 0);
}

void CBasis::ReadFormula(ZVHANDLE element, const char* key, CDouble& value) {
    // The assignment replaces the whole value, parser included, so the parser is put by and set
    // again afterwards.
    CZEVParser* parser = value.m_pParser;
    value = ReadCDouble(element, key);
    value.SetParser(parser);
}

ZVHANDLE CBasis::ResultElement(ZVHANDLE document) const {
    return ZVDOM_FindFirstChild(ZVDOM_GetRootElement(document != 0 ? document : m_hDocument), "result");
}

ZVHANDLE CBasis::LoadCaseElement(ZVHANDLE input, int index) {
    return ZVDOM_FindFirstChild(input, Format("lasten_%d", index));
}

ZVHANDLE CBasis::AddLoadCaseElement(ZVHANDLE input, std::size_t index) {
    return FindOrAddChild(input, Format("lasten_%zu", index).c_str());
}

// Relies on the bits being listed in descending order. With 4, 2, 1 a value of 5 sets 4, leaves 1,
// clears 2 and sets 1.
void CBasis::DecodeOutputSwitches(std::int64_t value, std::span<const std::pair<int, int*>> switches) {
    for (const auto& [bit, flag] : switches) {
        if (flag) *flag = value >= bit ? 1 : 0;
        if (value >= bit) value -= bit;
    }
}

int CBasis::EncodeOutputSwitches(std::span<const std::pair<int, int*>> switches) {
    int value = 0;
    for (const auto& [bit, flag] : switches)
        if (flag && *flag) value += bit;
    return value;
}

void CBasis::WriteOutputSwitches(ZVHANDLE input, std::span<const std::pair<int, int*>> switches) {
    if (input == 0) return;
    // Repeats the decoding without touching the switches. With bits 4, 2, 1 all on, a stored 9
    // reads as all on too and stays 9 rather than becoming 7.
    if (ZVDOM_DoesAttributeExist(input, "Ausgabe")) {
        std::int64_t value = ZVDOM_GetInt(input, "Ausgabe");
        bool same = true;
        for (const auto& [bit, flag] : switches) {
            const bool on = value >= bit;
            if (on) value -= bit;
            if (flag && (*flag != 0) != on) same = false;
        }
        if (same) return;
    }
    ZVDOM_SetInt(input, "Ausgabe", EncodeOutputSwitches(switches));
}

std::string CBasis::DefaultSteel(int norm) {
    if (norm == 0) return "Stahl St37";
    // Any norm other than 0, 1 and 2 takes the SIA standard.
    const char* code = norm == 1 ? "DIN 18800" : norm == 2 ? "EC 3" : "SIA 263:2003";
    std::vector<std::string> list;
    theMateHandler.GetObjects("Stahl", "Baustahl", code, list);
    const auto first =
        std::find_if(list.begin(), list.end(), [](const std::string& s) { return !s.empty(); });
    return first != list.end() ? *first : std::string();
}

int CBasis::PreviewLoadCase(const std::string& type) const {
    if (!m_pPageView || !m_pPageView->IsTypePageShown(type, ETypePageRole::Loads)) return 0;
    if (LoadCaseCount() == 0) return 0;
    const int row = m_pPageView->FocusedLoadRow(type);
    return row >= 0 ? row : 1;
}

int CBasis::ListedPreviewLoadCase(const std::string& type) const {
    if (m_pPageView && m_pPageView->IsTypePageShown(type, ETypePageRole::Results)) {
        const int entry = m_pPageView->SelectedResultEntry(type);
        return entry >= 0 ? entry : 1;
    }
    if (!m_pPageView || !m_pPageView->IsTypePageShown(type, ETypePageRole::Loads)) return 0;
    const int count = LoadCaseCount();
    // With one case or none the grid's focus is not asked: the count itself is the answer.
    if (count <= 1) return std::max(count, 0);
    const int row = m_pPageView->FocusedLoadRow(type);
    return row >= 0 ? row : 1;
}

// The first row with the code wins. True means the code is known, even when no view is there to
// take the focus.
bool CBasis::GoToPickTarget(std::span<const SPickEntry> table, const char* type, int code) const {
    for (const SPickEntry& t : table) {
        if (t.code != code) continue;
        SPickFocus target;
        target.grid = t.grid;
        target.entry = t.entry < 0 ? SPickFocus::kFocusedRow : t.entry;
        target.column = t.column;
        if (m_pPageView) m_pPageView->GotoPickTarget(type, target);
        return true;
    }
    return false;
}

void CBasis::UpdatePreview(int loadCase) {
    const std::optional<SPreviewDrawing> drawing = PreviewDrawing();
    if (!drawing) return;
    const std::string type = drawing->type;
    // 1.
    if (loadCase == -1) loadCase = PreviewLoadCase(type);
    // Bounded after the page's choice, so a case passed in and a case looked up meet the same
    // limits.
    loadCase = BoundedPreviewLoadCase(loadCase);
    // the kind sketch while the settings page is shown
    if (HasKindSketch() && m_pOwner && m_pPageView &&
        m_pPageView->IsTypePageShown(type, ETypePageRole::Settings)) {
        // The sketch replaces the drawing, so this branch returns either way and the document is
        // not written.
        if (m_pOwner->m_strModuleName == type) DrawKindSketch();
        return;
    }
    // Runs ahead of the checks below, so a type's update happens even if the preview is hidden or
    // the position is of another type.
    BeforePreview(loadCase);
    // 2.
    bool shapes = false;
    bool loads = false;
    if (m_pPageView) {
        shapes = m_pPageView->IsTypePageShown(type, ETypePageRole::Geometry) ||
                 m_pPageView->IsTypePageShown(type, ETypePageRole::Results);
        loads = m_pPageView->IsTypePageShown(type, ETypePageRole::Loads);
        if (m_pPageView->HasPreview() && !m_pPageView->IsPreviewShown()) return;
    }
    // 3.
    if (!m_pOwner || m_pOwner->m_strModuleName != type) return;
    // 4. the drawing reads the document, not this object
    const ZVHANDLE document = m_pOwner->m_hDoc;
    if (document == 0) return;
    WriteData(document);
    // 5.
    const ZVHANDLE root = ZVDOM_GetRootElement(document);
    // Looked up only after WriteData, which may have just added "input" to a new document.
    const ZVHANDLE input = ZVDOM_FindFirstChild(root, "input");
    CAnschlussDraw draw;
    draw.SetViews(Graph2D, Graph3D);
    draw.Draw(input, input, ZVDOM_FindFirstChild(root, "result"), loadCase, shapes, loads, drawing->bTypeFlag,
              drawing->nItem, drawing->nOption);
}
