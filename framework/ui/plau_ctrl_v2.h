// The messages of a module's input check before a calculation, and the dialog that lists
// them: errors and warnings, each able to name the input it refers to (a tab page of the
// main dialog, a cell of an input grid, a dialog control), so that the user can jump
// there. The dialog offers "Berechnung starten" only when there is no error.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/dialog.h"
#include "platform/ui/image_list.h"
#include "platform/ui/tab_ctrl.h"
#include "platform/ui/tree_ctrl.h"

class CMainDlgBase;
class CZEVGridCtrl;

// The holder of the grids a module numbers: the grid window of a number, found when a jump
// needs it (its page may not exist before).
class CPlauGridOwner {
public:
    // Null when no page holds the grid of that number.
    virtual CZEVGridCtrl* GridOfNumber(int number) = 0;

protected:
    ~CPlauGridOwner() = default;
};

class CPlauCtrlV2 {
public:
    static constexpr int kError = 0x2000;
    static constexpr int kWarning = 0x3000;

    struct CMessage {
        BOOL bNoError = FALSE;
        int nType = kError;
        std::string strText;  // a backslash makes the text a path of tree levels
        int nTab = -1;
        CZEVGridCtrl* pGrid = nullptr;
        int nGridNumber = -1;  // a grid the module numbers, found at the jump when pGrid is none
        int nRow = -1;
        int nCol = -1;
        CWnd* pControl = nullptr;
        bool bSendCommand = false;  // after focusing the control, its command goes to its parent
    };

    class CPlauTreeCtrl : public CTreeCtrl {};

    // Dialog 518. DoModal gives 1 to jump to the selected message's input, 3 for
    // "Berechnung starten" and 2 (IDCANCEL) for "Abbrechen", Escape or the close box.
    class CPlauDlg : public CDialog {
    public:
        explicit CPlauDlg(CWnd* pParent = nullptr);
        ~CPlauDlg() override;

        static const CRuntimeClass* GetThisClass();
        const CRuntimeClass* GetRuntimeClass() const override;

        void SetPlauCtrl(CPlauCtrlV2* pPlauCtrl) { m_pPlauCtrl = pPlauCtrl; }
        BOOL OnInitDialog() override;
        CMessage GetSelectedMessage() const { return m_selected; }

        CPlauTreeCtrl m_tree;

    protected:
        void DoDataExchange(CDataExchange* pDX) override;
        const MessageMap* GetMessageMap() const override;

    private:
        void FillTree();
        // The message index an item carries; -1 for a level item, which carries none.
        int MessageIndexOf(HTREEITEM item) const;
        bool ItemHasTarget(HTREEITEM item) const;
        void OnStart();
        void OnJump();
        void OnTreeDblClk(NMHDR* header, LRESULT* result);
        void OnTreeSelChanged(NMHDR* header, LRESULT* result);

        CPlauCtrlV2* m_pPlauCtrl = nullptr;
        CMessage m_selected;
        std::unique_ptr<CImageList> m_pImageList;
    };

    CPlauCtrlV2() = default;
    virtual ~CPlauCtrlV2() = default;

    void AddMessage(int nType, const std::string& strText, int nTab, CZEVGridCtrl* pGrid, int nRow, int nCol);
    void AddMessage(int nType, const std::string& strText, int nTab, CWnd* pControl, BOOL bSendCommand);
    // A cell of a grid the module numbers; the grid owner finds its window at the jump, when
    // the page that holds it exists.
    void AddGridMessage(int nType, const std::string& strText, int nTab, int nGridNumber, int nRow, int nCol);
    void RemoveAllMessages() { m_messages.clear(); }
    int GetMessageCount() const { return static_cast<int>(m_messages.size()); }
    // A copy; an index outside the list throws std::out_of_range.
    CMessage GetMessage(int i) const;
    int GetTypeCount(int nType) const;
    int GetErrorCount() const { return GetTypeCount(kError); }
    int GetWarningCount() const { return GetTypeCount(kWarning); }
    // A tab page, a grid, a row or a column; a control alone is no target.
    static BOOL HasTarget(const CMessage& msg);
    // Selects the message's tab page, grid cell or control in the main dialog. A cell in the
    // header rows or columns (a whole grid's target) becomes the grid's first data cell.
    void JumpToInput(CMessage msg);

    CMainDlgBase* m_pMainDlg = nullptr;
    CTabCtrl* m_pTabCtrl = nullptr;
    // The module's numbered grids on the main dialog's pages (not owned).
    void SetGridOwner(CPlauGridOwner& owner) { m_pGridOwner = &owner; }

private:
    // Null for a module that numbers no grids: its grid messages jump to their tab alone.
    CPlauGridOwner* m_pGridOwner = nullptr;
    std::vector<CMessage> m_messages;
};
