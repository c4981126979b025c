// The base of the results pages that choose the load case from a drop-down list ("maßg."
// for the governing results, then "1", "2", …) and show notes in a read-only field, with the
// button that calculates and opens the calculation document. The list offers only the load
// cases whose results the type holds.
#pragma once

#include <string>

#include "modules/kesbran/pages/type_page.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/resources.h"

class CCaseListResultsPage : public CTypePage {
public:
    struct SControls {
        int list;
        int listLabel;  // -1: a label without id
        int notes;
        int document;
    };

    CCaseListResultsPage(UINT templateId, std::string type, std::string context, SControls controls);

    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;
    // The page's template: the list in "Ergebnisdarstellung für", the notes in "Hinweise".
    static DialogTemplate MakeTemplate(int templateId, const SControls& controls);

    BOOL OnInitDialog() override;
    int SelectedResultEntry() const override;

    CComboBox m_list;
    std::string m_strNotes;

protected:
    const MessageMap* GetMessageMap() const override { return &m_map; }
    void DoDataExchange(CDataExchange* pDX) override;
    // The list filled with "maßg." and the load cases 1 to `cases`, the governing entry chosen;
    // without results (`results` false) it stays empty and is disabled.
    void FillCaseList(bool results, int cases);
    // The preview shows the drawing of the chosen case; from the document view it returns to it.
    void ShowTwoDimensionalView();
    void LeaveDocumentView();
    // The user chose entry k of the list.
    virtual void OnCaseChosen(int k) = 0;

    SControls m_controls;

private:
    void OnListChanged();
    void OnDocument();

    MessageMap m_map;
};
