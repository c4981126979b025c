// The roof's settings page: the design code with its national annex for the whole roof, the
// buttons to the code control values, the general settings, the output switches and the
// calculation mode (how many details of each kind, verification or design).
#pragma once

#include "modules/kesbran/pages/code_settings_page.h"
#include "platform/ui/resources.h"

class CDach;

class CDaEinstg : public CCodeSettingsPage, public IPemoImportCode {
public:
    // The import code of a space-frame node taken over.
    int PemoImportCode() const override { return 8; }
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

    // The radio buttons' reaction: the whole roof switches to the code at once.
    void ApplyCode(int norm, int nad) override;

protected:
    BOOL ExchangePage(BOOL bSave) override;
    void OnPageShown() override;
    void OnAnnexChanged(int nad) override;

private:
    CDach* Roof() const;
    void RefillMemberLists();
    void OnMode();
};
