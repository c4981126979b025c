// The dowel circle's settings page, with the design mode.
#pragma once

#include <string>

#include "modules/kesbran/grids/geom_basis_grid.h"
#include "modules/kesbran/grids/last_basis_grid.h"
#include "modules/kesbran/grids/verb_basis_grid.h"
#include "modules/kesbran/pages/code_settings_page.h"
#include "modules/kesbran/pages/type_page.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/resources.h"
#include "platform/ui/tree_ctrl.h"

class CDKreis;

class CDEinstg : public CCodeSettingsPage, public IPemoImportCode {
public:
    // The import code of a space-frame node taken over.
    int PemoImportCode() const override { return 3; }
    static constexpr int kTemplate = 3252;
    enum : int {
        kCode0 = 26121,
        kCode1 = 26122,
        kCode2 = 26123,
        kCode3 = 26124,
        kCodeNad = 26279,
        kAnnex = 26280,
        kNormSteu = 26125,
        kGeneral = 26126,
        kNumeric = 26127,
        kGraphic = 26128,
        kDesign = 26132,
        kVerification = 26133,
        kTargetLabel = 26341,
        kTarget = 26281,
        kImport = 26305,
    };

    CDEinstg();
    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;
    static DialogTemplate Template();
    BOOL OnInitDialog() override;
    // The code radios' reaction: code, fallbacks of the materials, the circle's lists.
    void ApplyCode(int norm, int nad) override;

    int m_nMode = -1;
    CComboBox m_target;

protected:
    BOOL ExchangePage(BOOL bSave) override;
    void OnPageShown() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnAnnexChanged(int nad) override;

private:
    CDKreis* Circle() const;
    void OnDesign() { ChooseMode(false); }
    void OnVerification() { ChooseMode(true); }
    void ChooseMode(bool verification);
};
