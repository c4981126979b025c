// The plain list of a module's input-check messages, shown before a calculation: a tree
// of message texts (a text with backslashes nests below its leading parts), each with the
// error icon, and an OK button.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/dialog.h"
#include "platform/ui/image_list.h"
#include "platform/ui/tree_ctrl.h"

class CPlausibilitaetDlg : public CDialog {
public:
    struct SMessage {
        int level = 1;
        std::string text;
        int image = 0;
    };

    explicit CPlausibilitaetDlg(CWnd* parent = nullptr);
    ~CPlausibilitaetDlg() override;

    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;

    // One error message per text, in order.
    void SetMessages(const std::vector<std::string>& texts);
    BOOL OnInitDialog() override;

    CTreeCtrl m_Tree;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    std::vector<SMessage> m_Messages;
    std::unique_ptr<CImageList> m_pImageList;
};
