// The calculation document's part of the position: read, written and printed with the
// framework sections.
#include <cstdio>

#include "framework/calcdoc/document/wevo_calculation.h"
#include "framework/position/reg_settings.h"
#include "framework/position_data/base_data.h"

namespace {

// The colour in which the calculation document writes its formulas.
constexpr COLORREF kWevoFormulaColor = RGB(7, 13, 255);

int WevoDocumentSetting() {
    int value = 0;
    GetRegSettings().GetInt("", "bWevo", &value, 0);
    return value;
}

ZVHANDLE FindOrAddChild(ZVHANDLE parent, const char* name) {
    const ZVHANDLE child = ZVDOM_FindFirstChild(parent, name);
    return child ? child : ZVDOM_AddChildElement(parent, name);
}

}  // namespace

void CBaseData::ReadWevoSections(ZVHANDLE input) {
    if (const ZVHANDLE wevo = ZVDOM_FindFirstChild(input, "Wevo")) m_wevoData.ReadData(wevo);
    if (m_strProgName != "Wevo" && m_strProgName != "VARI" && WevoDocumentSetting() != 0 &&
        m_varDef.GetEntryCount() != 0 && m_wevoData.isEmpty != 0 && m_wevoData.editor != nullptr)
        m_varDef.TransferToWevo(m_wevoData);
}

void CBaseData::WriteWevoSections(ZVHANDLE input, ZVHANDLE exports) {
    if (!m_wevoData.HasRtf()) return;
    m_wevoData.WriteData(FindOrAddChild(input, "Wevo"), exports);
}

void CBaseData::StoreWevoRtf(ZVHANDLE root, const std::string& file) {
    if (m_wevoData.isEmpty != 0 || !m_wevoData.HasRtf()) return;
    CalculateWevoDocument(&m_wevoData.rtf, &kWevoFormulaColor, &m_wevoData);
    WriteWevoRtf(file.c_str(), m_wevoData.iPage, &m_wevoData.rtf);
    ZVDOM_StoreFileInAttr(FindOrAddChild(root, "rtfFiles"), "vardef", file, 1);
    std::remove(file.c_str());
}

BOOL CBaseData::HasWevoDocument() const {
    return m_wevoData.isEmpty == 0 ? TRUE : FALSE;
}

void CBaseData::UpdateWevoImports() {
    m_wevoData.UpdateImportValues(FALSE);
}

void CBaseData::ClearWevoDocument() {
    m_wevoData.Clear();
}
