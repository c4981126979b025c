#include "framework/calcdoc/wevo/btn_insert_symbol.h"

#include <string>

void CBtnInsertSymbol::OnClicked() {
    if (!m_pEditor) return;
    DWORD mask = 0, effects = 0;
    COLORREF textColor = 0, backColor = 0;
    std::string face;
    LONG height = 0;
    m_pEditor->GetCharFormat(mask, effects, textColor, backColor, face, height, FALSE);
    // A size that does not read is named to the user, and nothing is inserted.
    if (m_pDialog && !m_pDialog->UpdateData(TRUE)) return;
    const int increase = m_pSizeIncrease ? *m_pSizeIncrease : 0;

    std::string caption;
    GetWindowText(caption);
    long start = 0, end = 0;
    m_pEditor->GetSelection(start, end);
    m_pEditor->InsertText(caption);

    m_pEditor->SetSelection(start, start + 1);
    m_pEditor->SetFaceName("Symbol", FALSE);
    m_pEditor->SetFontSize(height + 20 * increase, FALSE);
    m_pEditor->SetSelection(start + 1, start + 1);
    m_pEditor->SetFaceName("Arial", FALSE);
    m_pEditor->SetFontSize(height, FALSE);
}
