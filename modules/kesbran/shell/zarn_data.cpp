#include "modules/kesbran/shell/zarn_data.h"

#include "modules/kesbran/shell/position_check.h"

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <memory>
#include <span>
#include <utility>

#include "connection/documents/anschluss_output.h"
#include "connection/pemo/connection_types.h"
#include "framework/ui/plau_ctrl_v2.h"
#include "modules/kesbran/pages/type_page.h"
#include "modules/kesbran/shell/kesbran_preview.h"
#include "modules/kesbran/shell/zarn_dlg.h"
#include "modules/kesbran/types/klebung_combinations.h"
#include "modules/kesbran/types/linked_positions.h"
#include "platform/lingvar/lingvar.h"
#include "platform/ui/message_box.h"
#include "platform/win/files.h"
#include "platform/win/position_lock.h"

CZarnData::CZarnData() = default;

CZarnData::~CZarnData() = default;

namespace {

// The connection types this version calculates, with the template elements each reads.
struct SBuiltType {
    const char* code;
    std::span<const char* const> (*elements)();
};
const SBuiltType kBuiltTypes[] = {
// per type: CConnectionH1, CConnectionH2, CConnectionH3, CConnectionH4, CConnectionH5, CConnectionH6,
// CConnectionH7, CConnectionH8, CConnectionH9, CConnectionH10
#define ZEV_BUILT_TYPE(token, number, name, loads, verdict) {#token, &CConnection##token::TemplateElements},
    ZEV_CONNECTION_TYPES(ZEV_BUILT_TYPE)
#undef ZEV_BUILT_TYPE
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

const CBasis* CZarnData::GetTypeObject(const std::string& type) const {
// per type: m_Hanger, m_LapJoint, m_DowelCircle, m_SplicePlate, m_SlottedPlate, m_StepJoint, m_BeamSupport,
// m_Roof, m_Compression, m_GluedInRods
#define ZEV_TYPE_OBJECT_OF(token, number, name, loads, verdict) \
    if (type == #token) return &m_##name;
    ZEV_CONNECTION_TYPES(ZEV_TYPE_OBJECT_OF)
#undef ZEV_TYPE_OBJECT_OF
    return nullptr;
}

CBasis* CZarnData::GetTypeObject(const std::string& type) {
    return const_cast<CBasis*>(std::as_const(*this).GetTypeObject(type));
}

CBasis* CZarnData::CurrentType() {
    return m_strProgName == "ZARN" ? GetTypeObject(m_strModuleName) : nullptr;
}

// A position that names no type gets the hanger's defaults, as the template does.
CBasis* CZarnData::TypeOrDefault() {
    return ConnectionTypeOf(m_strModuleName) != nullptr ? GetTypeObject(m_strModuleName) : &m_Hanger;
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
    // a position that names no type keeps room for the largest tab row
    const bool unnamed = ConnectionTypeOf(m_strModuleName) == nullptr;
    m_annotations.resize(unnamed ? 8 : type->TabAnnotationCount());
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
    if (m_strModuleName == "H9" && m_Compression.m_oldBeamSupport) ConvertOldBeamSupport();
}

namespace {

// The old column-foot variants that were beam supports, and the beam support's variant each is.
constexpr std::pair<int, int> kOldBeamSupportVariants[] = {{1, 0}, {2, 1}, {4, 2}, {5, 3}, {6, 4}};

}  // namespace

void CZarnData::ConvertOldBeamSupport() {
    const CPressung::SOldBeamSupport old = *m_Compression.m_oldBeamSupport;
    m_Compression.m_oldBeamSupport.reset();
    // the column foot keeps its members and goes on as a plain sill
    m_Compression.Typ = 0;
    const std::string output = m_Compression.GetOutputFileName();
    if (output.size() <= 4) return;
    // beside the position, checked and written under its own lock as a linked position is
    std::string problem;
    SNameLook checked;
    const std::string path = LinkedPositionPath(output, m_fileName, "_H7.zvx", &problem, &checked);
    const std::unique_ptr<CPositionLock> lock = path.empty() ? nullptr : CPositionLock::Take(path, problem);
    if (!lock) {
        if (m_pDlg)
            AfxMessageBox(
                "Die Position \"" + (path.empty() ? output : path) + "\" wird nicht geschrieben: " + problem,
                MB_OK | MB_ICONWARNING);
        return;
    }
    // written once: a beam support beside the position is the user's from then on
    if (std::filesystem::exists(path)) {
        if (!m_pDlg) return;
        const std::string ask =
            "Die Position \"" + path +
            "\" gibt es bereits.\nSoll sie durch die aus dieser Position umgesetzte ersetzt werden?";
        if (AfxMessageBox(ask, MB_YESNO | MB_ICONQUESTION) != IDYES) return;
    }
    // 3.
    CZapfen& z = m_BeamSupport;
    z.SetDefaults();
    z.SetCode(m_Compression.Norm, m_Compression.NAD);
    z.pageNr = m_Compression.pageNr;
    z.m_main = m_Compression.m_sill;
    z.m_secondary = m_Compression.m_column;
    for (CBauteil* member : {&z.m_main, &z.m_secondary}) member->FillCategoryList(0, z.Norm, z.NAD);
    for (CBauteil* member : {&z.m_main, &z.m_secondary}) member->FillSubcategoryList();
    z.Abst = m_Compression.Abstand;
    z.Art = 1;
    z.AufT = old.columnHeight;
    z.Eine = m_Compression.Eine;
    z.SAbst = old.sillDistance;
    z.Feuchte = m_Compression.Feuchte;
    for (const auto& [typ, typC] : kOldBeamSupportVariants)
        if (typ == old.typ) z.TypC = typC;
    z.ZaB = m_Compression.Zapfen;
    z.m_bMaterialValues = m_Compression.m_bMaterialValues;
    z.m_bDrawLoads = m_Compression.m_bDrawLoads;
    z.m_bDrawGeometry = m_Compression.m_bDrawGeometry;
    z.m_bOnlyGoverning = m_Compression.m_bOnlyGoverning;
    // 5.
    z.m_loads.assign(m_Compression.m_loads.size(), CH245Load{});
    for (std::size_t i = 1; i < m_Compression.m_loads.size(); ++i) {
        const CH9Load& from = m_Compression.m_loads[i];
        CH245Load& to = z.m_loads[i];
        to.Nb = from.Ax;
        to.Qz = from.Ay;
        to.My = from.My;
        to.Az = from.Mx;
        to.HZ = from.kled;
    }
    z.SetParser();
    // 6.
    z.FillMoistureList();
    const std::string failed = SaveLinkedPosition(
        path, checked, [this](ZVHANDLE document) { return WritePositionAs(document, "H7") != FALSE; });
    // 7. told only to a user: a calculation without a dialog goes on with the column foot
    if (!m_pDlg) return;
    if (old.note2011) AfxMessageBox(m_Compression.GetMessage(194), MB_OK);
    if (!failed.empty()) {
        AfxMessageBox("Die Position \"" + path + "\"" + failed, MB_OK | MB_ICONWARNING);
        return;
    }
    AfxMessageBox(
        LGV_Translate(
            "ZEV Eingabe", "mirbel_i_zarn", "Schwelle",
            "Mit der Version 2013 SP2 wurden die ZV-ZARN-Module H7 und H9 erweitert und neu "
            "strukturiert.\nDiese Position muss deshalb jetzt mit ZV-ZARN/H7 gerechnet werden, für "
            "das eine entsprechende Position erstellt wurde.\n Bitte wechseln Sie zu dieser Position."),
        MB_OK);
}

BOOL CZarnData::WriteData(ZVHANDLE document) {
    // the glued-in rods' combinations follow every edit of their actions and loads
    if (CurrentType() == &m_GluedInRods) m_GluedInRods.SetUpLoadCombinations();
    // what the next read derives from the input is what is written, whichever edit came last
    if (CBasis* type = CurrentType()) type->DeriveFromInput();
    const BOOL ok = CBaseData::WriteData(document);
    if (CBasis* type = CurrentType()) {
        type->WriteData(document);
        // a position written once (linked, converted) keeps its service class too
        type->WriteCommonTail(document);
    }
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
    // what keeps the calculation from the position as a whole (a newer version, a missing
    // element, no load case) is its one message: the type's check would name its symptoms
    if (const std::optional<std::string> obstacle = m_hDoc ? FindCalculationObstacle(m_hDoc) : std::nullopt) {
        if (list) {
            list->RemoveAllMessages();
            list->AddMessage(CPlauCtrlV2::kError, "Fehler: " + *obstacle, -1,
                             static_cast<CZEVGridCtrl*>(nullptr), -1, -1);
        }
        return FALSE;
    }
    if (CBasis* type = GetTypeObject(m_strModuleName)) {
        // checked under the code the reading took, as the calculation routine checks it
        const ZVHANDLE input = m_hDoc ? ZVDOM_FindFirstChild(ZVDOM_GetRootElement(m_hDoc), "input") : 0;
        const std::optional<CReadCodeScope> readCode =
            input ? std::optional<CReadCodeScope>(std::in_place, input) : std::nullopt;
        type->CheckPlausibility(list, nMode);
    }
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

std::string CZarnData::RefusalOfInput() {
    const CBasis* type = CurrentType();
    return type ? type->RefusalOfInput() : std::string();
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
