// The storey's settings page: the design code and its annex, the code control values, the
// document switches, and whether each wall is also written as a wall panel position.
#pragma once

#include "modules/tramvel/pages/member_page.h"
#include "platform/ui/combo_box.h"

class CT2Einst : public CMemberPage {
public:
    static constexpr int kRadioDin = 26036;
    static constexpr int kRadioEc = 26038;
    static constexpr int kRadioSia = 26037;
    static constexpr int kRadioEcNad = 26091;
    static constexpr int kAnnexCombo = 26092;
    static constexpr int kPictureDin = 26033;
    static constexpr int kPictureEc = 26034;
    static constexpr int kPictureSia = 26035;
    static constexpr int kCodeValuesButton = 26039;
    static constexpr int kGeneralButton = 26015;
    static constexpr int kNumericButton = 26012;
    static constexpr int kGraphicButton = 26014;
    static constexpr int kWallFilesCheck = 26081;

    CT2Einst();
    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;
    BOOL OnInitDialog() override;

    // 0 DIN 1052, 1 DIN EN 1995, 2 SIA 265, 3 DIN EN 1995 with the annex; -1 none.
    int m_nCode = -1;
    int m_nWallFiles = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL ExchangePage(BOOL bSave) override;
    void OnPageShown() override;
    const MessageMap* GetMessageMap() const override;

private:
    void OnCodeChosen(int radio);
    void OnAnnexChanged();
    void OnCodeValues();
    void OnGeneral();
    void OpenOutputControl(int mode);
    void OnWallFiles();
    void RefreshMaterialLists();

    CComboBox m_annex;
};
