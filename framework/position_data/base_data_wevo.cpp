// The calculation document's part of the position: read, written and printed with the
// framework sections.

#include "framework/calcdoc/document/wevo_calculation.h"
#include "framework/position_data/base_data.h"
#include "framework/position_data/document_helpers.h"

namespace {

// The colour in which the calculation document writes its formulas.
constexpr COLORREF kWevoFormulaColor = RGB(7, 13, 255);

}  // namespace

void CBaseData::ReadWevoSections(ZVHANDLE input) {
    if (const ZVHANDLE wevo = ZVDOM_FindFirstChild(input, "Wevo")) m_wevoData.ReadData(wevo);
    if (m_strProgName != "Wevo" && m_strProgName != "VARI" && BaseSetting("bWevo", 0) != 0 &&
        m_varDef.GetEntryCount() != 0 && m_wevoData.isEmpty != 0 && m_wevoData.editor != nullptr)
        m_varDef.TransferToWevo(m_wevoData);
}

void CBaseData::WriteWevoSections(ZVHANDLE input, ZVHANDLE exports) {
    if (!m_wevoData.HasRtf()) return;
    m_wevoData.WriteData(FindOrAddChild(input, "Wevo"), exports);
}

BOOL CBaseData::PrintWevoDocument(const std::string& file) {
    if (m_wevoData.isEmpty != 0 || !m_wevoData.HasRtf()) return FALSE;
    CalculateWevoDocument(&m_wevoData.rtf, &kWevoFormulaColor, &m_wevoData);
    WriteWevoRtf(file.c_str(), m_wevoData.iPage, &m_wevoData.rtf);
    return TRUE;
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
