#include "modules/tramvel/shell/holz_data.h"

#include <stdexcept>

#include "framework/position/reg_settings.h"
#include "framework/ui/plau_ctrl_v2.h"
#include "platform/lingvar/lingvar.h"
#include "platform/win/format.h"

CHolzData::CHolzData() = default;

CHolzData::~CHolzData() = default;

bool CHolzData::IsComposite() const {
    return m_strProgName == "ZIDO" && (m_strModuleName == "Q1" || m_strModuleName == "Q2");
}

void CHolzData::LinkModule() {
    SH1Owner owner;
    owner.annotations = &m_annotations;
    owner.progName = m_strProgName;
    owner.moduleName = m_strModuleName;
    owner.document = m_hDoc;
    owner.isTemplate = m_bIsTemplate != 0;
    GetRegSettings().GetString("", "defaultNorm", &owner.defaultNorm, "DIN");
    m_H1.SetOwner(owner);
    m_T1.SetOwner({&m_annotations, &m_lkData, &m_parser, m_strProgName, m_strModuleName, m_hDoc,
                   owner.isTemplate, owner.defaultNorm});
    ST2Owner storey;
    storey.annotations = &m_annotations;
    storey.lkData = &m_lkData;
    storey.parser = &m_parser;
    storey.name = &m_strFreeText;
    storey.document = m_hDoc;
    storey.isTemplate = owner.isTemplate;
    storey.defaultNorm = owner.defaultNorm;
    storey.panel = &m_T1;
    storey.position = this;
    m_T2.SetOwner(storey);
}

void CHolzData::ResetToDefaults() {
    const std::string module = m_strModuleName;
    CBaseData::ResetToDefaults();
    // the module name of the previous reading decides (a new object has none)
    const bool composite = module == "Q1" || module == "Q2";
    if (composite || (module != "T1" && module != "T2" && module != "T3")) m_H1.SetDefaults();
    if (module == "T1") m_T1.SetDefaults();
    if (module == "T2") m_T2.SetDefaults();
    m_annotations.assign(module == "T2" || !(composite || module == "T1" || module == "T3") ? 9 : 5,
                         std::string());
}

void CHolzData::ReadData(ZVHANDLE document) {
    m_hDoc = document;
    LinkModule();
    ResetToDefaults();
    CBaseData::ReadData(document);
    m_strFileName = ZVDOM_GetCompleteFileName(document);
    LinkModule();
    if (m_strModuleName == "Q1" || m_strModuleName == "Q2") m_H1.ReadData(document, m_dVersion);
    if (m_strModuleName == "T1") m_T1.ReadData(document, m_dVersion);
    if (m_strModuleName == "T2") m_T2.ReadData(document, m_dVersion);
    UpdateVariables();
}

BOOL CHolzData::WriteData(ZVHANDLE document) {
    const BOOL written = CBaseData::WriteData(document);
    if (m_strModuleName == "Q1" || m_strModuleName == "Q2") m_H1.WriteData(document);
    if (m_strModuleName == "T1") m_T1.WriteData(document);
    if (m_strModuleName == "T2") m_T2.WriteData(document);
    return written;
}

BOOL CHolzData::UpdateVariables() {
    const BOOL updated = CBaseData::UpdateVariables();
    m_H1.SetParser(&m_parser);
    m_T1.SetParser();
    m_T2.SetParser();
    return updated;
}

BOOL CHolzData::CheckInput(std::vector<std::string>*, int) {
    return TRUE;
}

BOOL CHolzData::CheckPlausibility(CPlauCtrlV2* list, int nMode) {
    if (list == nullptr) return FALSE;
    try {
        if (m_strModuleName == "Q1" || m_strModuleName == "Q2") m_H1.CheckPlausibility(list, nMode);
        if (m_strModuleName == "T1") m_T1.CheckPlausibility(*list);
        if (m_strModuleName == "T2") m_T2.CheckPlausibility(*list);
    } catch (const std::invalid_argument&) {
        // a stored list index outside its list (a damaged position, or a material database that
        // lost entries): nothing can be checked against it, so the position is not calculated
        list->AddMessage(CPlauCtrlV2::kError,
                         LGV_Translate("ZEV Eingabe", "mirbel_i_holz", "HolzData",
                                       "Ein Listeneintrag der Position (Material, Feuchte, "
                                       "Verbindungsmittel) liegt außerhalb seiner Liste."),
                         0, static_cast<CZEVGridCtrl*>(nullptr), -1, -1);
    }
    return list->GetErrorCount() == 0;
}

void CHolzData::ReadResults(ZVHANDLE document) {
    if (IsComposite()) m_H1.ReadResults(document);
    if (m_strModuleName == "T1") m_T1.ReadResults();
    if (m_strModuleName == "T2") m_T2.ReadResults();
}

void CHolzData::WriteOutputDocument(BOOL bDocOpen, BOOL bFullOutput) {
    if (IsComposite()) m_H1.WriteOutputDocument(bDocOpen, bFullOutput);
}
