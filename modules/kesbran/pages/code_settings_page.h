// The base of the connection types' settings pages: the design code chosen by radio buttons
// with a national annex list beside them, the code's picture, and the buttons to the shared
// small dialogs (code control values, general settings, numeric and graphic output
// switches). A page gives the ids of its controls and what a code change does to its type;
// its own controls (a calculation mode, a kind of support) it adds beside them.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "connection/design/verbind.h"
#include "framework/ui/dialogs/dialog_rows.h"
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
    // The code pictures in the order the pages place them: the DIN 1052 codes, the Eurocode,
    // SIA 265, the Eurocode with annex 1 and with annex 3.
    static constexpr int kCodeImages[5] = {26058, 26061, 26062, 26059, 26060};
    // Controls of a page with a radio for each code 0 to 3 and one for the annex, in that
    // order, and its pictures in the order of kCodeImages.
    static SControls AllCodes(const std::array<int, 5>& radios, int annex, const std::array<int, 5>& pictures,
                              int normSteu, int general, int numeric, int graphic);

    // The left of a settings page's template: the code radios with the annex list, the code
    // pictures and the buttons to the code control values and the general settings; the page's
    // own groups follow in the next column.
    static CDialogRows CodeRows(const SControls& controls);

    CCodeSettingsPage(UINT templateId, std::string type, std::string context, SControls controls);

    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;

    BOOL OnInitDialog() override;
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
    // The exchange of the code group: the radio of the type's code before the controls are
    // loaded; the chosen code stored into the type after they are read.
    void LoadCodeChoice();
    void StoreCodeChoice();
    // The dialog's exchange with the code group's around it.
    void ExchangeCodeGroup(BOOL bSave);
    // The type's code is taken with an annex the list does not offer (one stored by another
    // program): kept as stored until one is chosen in the list.
    bool UnlistedAnnex() const;
    // The annex list's entry of the type's annex once the list holds entries.
    void SelectStoredAnnex();
    // The annex list with its one entry, nothing chosen yet.
    void ResetAnnexList();
    // The annex list's entry of the type's code chosen, enabled only under a code with an annex.
    void ShowAnnexChoice();
    // The annex list filled, its entry chosen, enabled only under a code with an annex.
    void FillAnnexList(int norm, int nad);
    // Shows the picture of the code and hides the others; none when the page has none.
    void ShowCodePicture(int norm, int nad);
    void HideCodePictures();
    // The annex list's choice changed: code 2 with that annex; the page's picture.
    virtual void OnAnnexChanged(int nad);
    // A member's timber that the code's list for the program does not hold becomes the
    // code's fallback ("NH S 10" under code 0, else "NH C 24").
    void ReplaceMissingTimber(CBauteil& member, const char* program, int norm);
    // A material name the list does not hold becomes `fallback`; the change of code names it.
    void ReplaceMissing(std::string& name, const std::vector<std::string>& list, const std::string& fallback);
    // The list holds the name, compared without case.
    static bool ListHolds(const std::vector<std::string>& list, const std::string& name);
    // After a change of code the group keeps its kind, type and size by name where the new
    // lists hold them (else the first entry, which the change of code names).
    void KeepFastenerChoice(CVerbind& group, int kindCode, bool boltChoice);
    // Moving to a code with another list of load durations (the old code's, SIA 265's, or
    // that of DIN 1052 and EN 1995): every case's class cleared; the reminder once when
    // `loaded` (some case carries a load).
    void ResetLoadDurations(int oldNorm, int newNorm, bool loaded, const std::function<void()>& clear);
    // The output switch dialog's sub-kind of the type (0: none).
    virtual int OutputSubKind() const { return 0; }

    SControls m_controls;

private:
    // What the change of code under way replaced, named in one message once it is done.
    std::vector<CVerbind::SReplaced> m_replaced;

    void OnRadio(std::size_t index);
    void OnAnnexSelection();
    void OnNormSteu();
    void OnGeneral();
    void OpenOutputSwitches(bool graphic);

    MessageMap m_map;
};
