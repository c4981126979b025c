// The dialog that lists the imported values of a variable sheet whose source position or
// value can no longer be found, as a tree of position, folders and value. The user may
// drop single references (context menu) or all of them; the dialog only empties the
// lines of the dropped references, and its caller removes their sheet rows after OK.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/dialog.h"
#include "platform/ui/tree_ctrl.h"

class CDlgImpValWarning : public CDialog {
public:
    explicit CDlgImpValWarning(CWnd* parent = nullptr);
    ~CDlgImpValWarning() override;

    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;

    BOOL OnInitDialog() override;

    CTreeCtrl tree;
    // One line per stale value ("path [unit] = value"); an emptied line is a dropped one.
    std::vector<std::string> lines;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    const MessageMap* GetMessageMap() const override;
    void OnContextMenu(CWnd* window, POINT point) override;

private:
    void FillTree();
    void OnRemoveAll();
    void OnTreeRightClick(NMHDR* header, LRESULT* result);
};
