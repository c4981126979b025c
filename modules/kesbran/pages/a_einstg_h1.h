// The hanger's settings page: the design code with its national annex, the cross timber
// and the bore switches, and the buttons to the code control values, the general settings
// and the output switches. It edits the hanger data object of the position.
#pragma once

#include "modules/kesbran/pages/code_settings_page.h"
#include "platform/ui/resources.h"

class CAufh;

class CAEinstg : public CCodeSettingsPage, public IPemoImportCode {
public:
    // The import code of a space-frame node taken over.
    int PemoImportCode() const override { return 1; }
    static constexpr int kTemplate = 3242;
    enum : int {
        kCode0 = 26063,
        kCode1 = 26051,
        kCode2 = 26053,
        kCode3 = 26052,
        kCodeNad = 26057,
        kAnnex = 26276,
        kCrossTimber = 26108,
        kBore = 26109,
        kNormSteu = 26048,
        kGeneral = 26047,
        kNumeric = 26008,
        kGraphic = 26009,
        kImport = 26091,
    };

    CAEinstg();

    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;
    static DialogTemplate Template();

    // The code radios' reaction: the code, the hanger's fallbacks and the code picture.
    void ApplyCode(int norm, int nad) override;

    int m_bCrossTimber = 0;
    int m_bBore = 0;

protected:
    BOOL ExchangePage(BOOL bSave) override;
    void OnPageShown() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnAnnexChanged(int nad) override;
    int OutputSubKind() const override;

private:
    CAufh* Hanger() const;
    void OnCrossTimber();
    void OnBore();
};
