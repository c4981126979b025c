// The base of the settings pages that choose a design code by radio buttons with a national
// annex list beside them, show the code's picture and open the shared small dialogs (code
// control values, general settings, numeric and graphic output switches). A page gives the
// ids of its controls and what a code change does to its type.
#pragma once

#include <string>
#include <vector>

#include "modules/kesbran/pages/type_page.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/resources.h"

class CBauteil;

class CCodeSettingsPage : public CTypePage {
public:
    // One radio of the code group, in the group's order: the code it chooses, or (annex)
    // code 2 with the annex chosen in the list.
    struct SCodeRadio {
        int id;
        int norm;
        bool annex;
    };
    // A picture control and the code picture it shows.
    struct SCodePicture {
        int control;
        int image;
    };
    struct SControls {
        std::vector<SCodeRadio> radios;
        int annex;
        std::vector<SCodePicture> pictures;
        int normSteu, general, numeric, graphic;
    };

    CCodeSettingsPage(UINT templateId, std::string type, std::string context, SControls controls);

    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;

    BOOL OnInitDialog() override;
    // The template with every code picture at the place of the first.
    static DialogTemplate StackPictures(DialogTemplate t);
    // The code change of the page's type: code, fallbacks, picture.
    virtual void ApplyCode(int norm, int nad) = 0;

    // The radio index of the code group.
    int m_nCode = -1;
    CComboBox m_annex;

protected:
    const MessageMap* GetMessageMap() const override { return &m_map; }
    // More rows of the page's own controls in its message map.
    void AddEntries(std::vector<MessageMapEntry> entries);
    void DoDataExchange(CDataExchange* pDX) override;

    // The radio of the code and annex; -1 when the page offers none.
    int RadioOf(int norm, int nad) const;
    // The code and annex of the chosen radio and annex list; false when no radio is chosen.
    bool ChosenCode(int& norm, int& nad) const;
    // The annex list filled, its entry chosen, enabled only under a code with an annex.
    void FillAnnexList(int norm, int nad);
    // Shows the picture of the code and hides the others; none when the page has none.
    void ShowCodePicture(int norm, int nad);
    // The annex list's choice changed: code 2 with that annex; the page's picture.
    virtual void OnAnnexChanged(int nad);
    // A member's timber that the code's list for the program does not hold becomes the
    // code's fallback ("NH S 10" under code 0, else "NH C 24").
    void ReplaceMissingTimber(CBauteil& member, const char* program, int norm) const;
    // The output switch dialog's sub-kind of the type (0: none).
    virtual int OutputSubKind() const { return 0; }

    SControls m_controls;

private:
    void OnRadio(std::size_t index);
    void OnAnnexSelection();
    void OnNormSteu();
    void OnGeneral();
    void OpenOutputSwitches(bool graphic);

    MessageMap m_map;
};
