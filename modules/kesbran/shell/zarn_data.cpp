#include "modules/kesbran/shell/zarn_data.h"

#include <algorithm>
#include <iterator>
#include <span>

#include "connection/documents/anschluss_output.h"
#include "framework/ui/plau_ctrl_v2.h"
#include "modules/kesbran/pages/type_page.h"
#include "modules/kesbran/shell/kesbran_preview.h"
#include "modules/kesbran/shell/zarn_dlg.h"
#include "modules/kesbran/types/klebung_combinations.h"
#include "platform/ui/message_box.h"

CZarnData::CZarnData() = default;

CZarnData::~CZarnData() = default;

namespace {

// The connection types this version calculates, with the template elements each reads.
struct SBuiltType {
    const char* code;
    std::span<const char* const> (*elements)();
};
const SBuiltType kBuiltTypes[] = {
    {"H1", &CAufh::TemplateElements},     {"H2", &CBlatt::TemplateElements},
    {"H3", &CDKreis::TemplateElements},   {"H4", &CLasche::TemplateElements},
    {"H5", &CSchlitz::TemplateElements},  {"H6", &CVersatz::TemplateElements},
    {"H7", &CZapfen::TemplateElements},   {"H8", &CDach::TemplateElements},
    {"H10", &CKlebung::TemplateElements}, {"H9", &CPressung::TemplateElements},
};

const SBuiltType* FindBuiltType(const std::string& type) {
    for (const SBuiltType& t : kBuiltTypes)
        if (type == t.code) return &t;
    return nullptr;
}

}  // namespace

bool CZarnData::IsTypeBuilt(const std::string& type) {
    return FindBuiltType(type) != nullptr;
}

std::span<const char* const> CZarnData::TemplateElementsOf(const std::string& type) {
    const SBuiltType* t = FindBuiltType(type);
    return t ? t->elements() : std::span<const char* const>();
}

CBasis* CZarnData::GetTypeObject(const std::string& type) {
    if (type == "H1") return &m_aufh;
    if (type == "H2") return &m_blatt;
    if (type == "H3") return &m_dkreis;
    if (type == "H4") return &m_lasche;
    if (type == "H5") return &m_schlitz;
    if (type == "H6") return &m_versatz;
    if (type == "H7") return &m_zapfen;
    if (type == "H8") return &m_dach;
    if (type == "H10") return &m_klebung;
    if (type == "H9") return &m_pressung;
    return nullptr;
}

CBasis* CZarnData::CurrentType() {
    return m_strProgName == "ZARN" ? GetTypeObject(m_strModuleName) : nullptr;
}

// A position that names no type gets the hanger's defaults, as the template does.
CBasis* CZarnData::TypeOrDefault() {
    static const char* const kTypes[] = {"H1", "H2", "H3", "H4", "H5", "H6", "H7", "H8", "H9", "H10"};
    const bool named = std::find(std::begin(kTypes), std::end(kTypes), m_strModuleName) != std::end(kTypes);
    return named ? GetTypeObject(m_strModuleName) : &m_aufh;
}

BOOL CZarnData::UpdateVariables() {
    const BOOL ok = CBaseData::UpdateVariables();
    if (CBasis* type = TypeOrDefault()) type->SetParser();
    return ok;
}

void CZarnData::ResetToDefaults() {
    CBaseData::ResetToDefaults();
    CBasis* type = TypeOrDefault();
    if (type) type->SetDefaults();
    const bool unnamed = type == &m_aufh && m_strModuleName != "H1";
    m_annotations.resize(unnamed || m_strModuleName == "H8" ? 8 : 5);
    for (std::string& text : m_annotations) text.clear();
}

void CZarnData::ReadData(ZVHANDLE document) {
    // The type is known only once the common head is read: every type object gets the owner.
    for (const SBuiltType& built : kBuiltTypes) {
        CBasis* type = GetTypeObject(built.code);
        type->SetOwner(this, &m_annotations);
        type->SetDocument(document);
    }
    ResetToDefaults();
    CBaseData::ReadData(document);
    m_fileName = ZVDOM_GetCompleteFileName(document);
    if (CBasis* type = CurrentType()) type->ReadData(document, m_dVersion);
    UpdateVariables();
}

BOOL CZarnData::WriteData(ZVHANDLE document) {
    const BOOL ok = CBaseData::WriteData(document);
    if (CBasis* type = CurrentType()) type->WriteData(document);
    return ok;
}

BOOL CZarnData::WritePositionAs(ZVHANDLE document, const std::string& code) {
    const std::string own = m_strModuleName;
    m_strModuleName = code;
    const BOOL ok = WriteData(document);
    m_strModuleName = own;
    return ok;
}

void CZarnData::ReadResults(ZVHANDLE document) {
    if (m_strProgName == "ZARN") {
        if (CBasis* type = CurrentType()) type->ReadResults(document);
    } else if (m_strProgName == "KOLB" || m_strProgName == "VOZU") {
        // the column-base and roof results come with their types
    } else {
        AfxMessageBox("ReadResults ergänzen");
    }
}

void CZarnData::WriteOutputDocument(BOOL bAppend, BOOL bFull) {
    if (m_strProgName != "ZARN") return;
    const ZVHANDLE root = ZVDOM_GetRootElement(m_hDoc);
    const ZVHANDLE input = ZVDOM_FindFirstChild(root, "input");
    const ZVHANDLE result = ZVDOM_FindFirstChild(root, "result");
    CAnschlussOutput writer;
    writer.m_combinations = ReadStoredCombinations(input);
    writer.WriteDocument(input, input, result, bAppend, bFull);
}

void CZarnData::RedrawCurrent(int) {
    if (!m_pDlg || !m_pPreview) return;
    m_pDlg->UpdateAllPages(TRUE);
    if (CBasis* type = CurrentType()) type->UpdatePreview(-1);
}

void CZarnData::Redraw2D(int) {
    if (!m_pDlg || !m_pPreview) return;
    RefreshColors();
    // each type object draws only while it is the position's type
    for (const SBuiltType& built : kBuiltTypes) GetTypeObject(built.code)->UpdatePreview(-1);
}

void CZarnData::Redraw3D(int) {
    Redraw2D(0);
}

BOOL CZarnData::CheckInput(std::vector<std::string>*, int) {
    return FALSE;
}

BOOL CZarnData::CheckPlausibility(CPlauCtrlV2* list, int nMode) {
    if (CBasis* type = GetTypeObject(m_strModuleName)) type->CheckPlausibility(list, nMode);
    return list && list->GetErrorCount() == 0;
}

void CZarnData::SetDialog(CZarnDlg* dialog) {
    if (!dialog) return;
    m_pDlg = dialog;
    for (const SBuiltType& built : kBuiltTypes) GetTypeObject(built.code)->SetPageView(dialog);
    for (int slot = 0; slot < dialog->PageCount(); ++slot)
        if (auto* page = dynamic_cast<CTypePage*>(dialog->Page(slot)))
            for (const SBuiltType& built : kBuiltTypes) page->BindType(built.code, GetTypeObject(built.code));
}

void CZarnData::SetPreview(CKesbranPreview* preview) {
    m_pPreview = preview;
    for (const SBuiltType& built : kBuiltTypes) {
        CBasis* type = GetTypeObject(built.code);
        if (preview) {
            type->SetGraphs(&preview->m_graph3D, &preview->m_graph2D, &preview->m_document);
        } else {
            type->SetGraphs(nullptr, nullptr, nullptr);
        }
    }
}

void CZarnData::ReadViewResults() {
    if (CBasis* type = CurrentType()) type->ReadResults(0);
}

std::string CZarnData::ViewOutputFile() const {
    // the type object keeps the name beside the position file as it was read
    if (const CBasis* type = const_cast<CZarnData*>(this)->CurrentType();
        type && !type->GetOutputFileName().empty())
        return type->GetOutputFileName();
    return GetOutputFileName();
}

void CZarnData::OnViewPick(int code) {
    if (CBasis* type = GetTypeObject(m_strModuleName)) type->OnGraphicPick(code);
}
