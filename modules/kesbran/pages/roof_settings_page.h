// The roof's settings page: the design code with its national annex for the whole roof, the
// buttons to the code control values, the general settings, the output switches and the
// calculation mode (how many details of each kind, verification or design).
#pragma once

#include "modules/kesbran/pages/type_page.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/resources.h"

class CDach;

class CDaEinstg : public CTypePage {
public:
    static constexpr int kTemplate = 26023;
    enum : int {
        kCode1 = 26189,
        kCode2 = 26190,
        kCode3 = 26191,
        kCodeNad = 26291,
        kAnnex = 26292,
        kNormSteu = 26195,
        kGeneral = 26196,
        kNumeric = 26197,
        kGraphic = 26198,
        kMode = 26199,
        kImport = 26058,
    };

    CDaEinstg();

    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;
    static DialogTemplate Template();

    BOOL OnInitDialog() override;
    // The radio buttons' reaction: the whole roof switches to the code at once.
    void ApplyCode(int norm, int nad);

    int m_nCode = -1;
    CComboBox m_annex;

protected:
    BOOL ExchangePage(BOOL bSave) override;
    void OnPageShown() override;
    void DoDataExchange(CDataExchange* pDX) override;
    const MessageMap* GetMessageMap() const override;

private:
    CDach* Roof() const;
    void ShowCodePicture(int norm, int nad);
    void RefillMemberLists();
    void OnCode1() { ChooseCode(1); }
    void OnCode2() { ChooseCode(2); }
    void OnCode3() { ChooseCode(3); }
    void ChooseCode(int norm);
    void OnCodeNad();
    void OnAnnexChanged();
    void OnNormSteu();
    void OnGeneral();
    void OnNumeric() { OpenOutputSwitches(false); }
    void OnGraphic() { OpenOutputSwitches(true); }
    void OpenOutputSwitches(bool graphic);
    void OnMode();
};
