#include "framework/ui/plau_ctrl_v2.h"

#include <algorithm>
#include <stdexcept>

#include "framework/ui/main_dlg_base.h"
#include "framework/ui/zev_grid_ctrl.h"

void CPlauCtrlV2::AddMessage(int nType, const std::string& strText, int nTab, CZEVGridCtrl* pGrid, int nRow,
                             int nCol) {
    CMessage msg;
    msg.bNoError = nType != kError ? TRUE : FALSE;
    msg.nType = nType;
    msg.strText = strText;
    msg.nTab = nTab;
    msg.pGrid = pGrid;
    msg.nRow = nRow;
    msg.nCol = nCol;
    m_messages.push_back(std::move(msg));
}

void CPlauCtrlV2::AddGridMessage(int nType, const std::string& strText, int nTab, int nGridNumber, int nRow,
                                 int nCol) {
    AddMessage(nType, strText, nTab, static_cast<CZEVGridCtrl*>(nullptr), nRow, nCol);
    m_messages.back().nGridNumber = nGridNumber;
}

void CPlauCtrlV2::AddMessage(int nType, const std::string& strText, int nTab, CWnd* pControl,
                             BOOL bSendCommand) {
    CMessage msg;
    msg.bNoError = nType != kError ? TRUE : FALSE;
    msg.nType = nType;
    msg.strText = strText;
    msg.nTab = nTab;
    msg.pControl = pControl;
    msg.bSendCommand = bSendCommand != FALSE;
    m_messages.push_back(std::move(msg));
}

CPlauCtrlV2::CMessage CPlauCtrlV2::GetMessage(int i) const {
    if (i < 0) throw std::out_of_range("CPlauCtrlV2::GetMessage");
    return m_messages.at(static_cast<std::size_t>(i));
}

int CPlauCtrlV2::GetTypeCount(int nType) const {
    return static_cast<int>(std::count_if(m_messages.begin(), m_messages.end(),
                                          [nType](const CMessage& m) { return m.nType == nType; }));
}

BOOL CPlauCtrlV2::HasTarget(const CMessage& msg) {
    return msg.nTab >= 0 || msg.pGrid || msg.nGridNumber >= 0 || msg.nRow >= 0 || msg.nCol >= 0 ? TRUE
                                                                                                : FALSE;
}

void CPlauCtrlV2::JumpToInput(CMessage msg) {
    if (!HasTarget(msg) || !m_pMainDlg || !m_pTabCtrl) return;
    m_pMainDlg->SelectTab(msg.nTab, m_pTabCtrl);
    // the tab's pages exist now
    if (!msg.pGrid && msg.nGridNumber >= 0 && m_pGridOwner)
        msg.pGrid = m_pGridOwner->GridOfNumber(msg.nGridNumber);
    if (msg.pGrid && msg.pGrid->GetSafeHwnd()) {
        m_pMainDlg->RevealControl(msg.pGrid);
        CZEVGridCtrl& grid = *msg.pGrid;
        int row = msg.nRow, col = msg.nCol;
        // a header cell takes no focus: a message about the whole grid goes to its first data cell
        if (row >= 0 && col >= 0 && grid.GetRowCount() > grid.GetFixedRowCount() &&
            grid.GetColumnCount() > grid.GetFixedColumnCount()) {
            row = std::max(row, grid.GetFixedRowCount());
            col = std::max(col, grid.GetFixedColumnCount());
        }
        grid.GotoCell(row, col);
    }
    if (msg.pControl && msg.pControl->GetSafeHwnd()) {
        m_pMainDlg->RevealControl(msg.pControl);
        msg.pControl->SetFocus();
        if (msg.bSendCommand)
            if (CWnd* parent = msg.pControl->GetParent())
                parent->SendMessage(WM_COMMAND,
                                    MAKEWPARAM(static_cast<WORD>(msg.pControl->GetDlgCtrlID()), 0), 0);
    }
    m_pMainDlg->Invalidate(TRUE);
}
