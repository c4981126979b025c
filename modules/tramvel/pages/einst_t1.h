// The wall panel's settings page: the design code and its annex, planking on one or both sides,
// and the buttons to the general settings, the code control values and the output control.
#pragma once

#include <vector>

#include "connection/design/verbind.h"
#include "modules/tramvel/pages/member_page.h"
#include "platform/ui/combo_box.h"

class CT1Einst : public CMemberPage {
public:
    static constexpr int kRadioDin = 26041;
    static constexpr int kRadioEc = 26043;
    static constexpr int kRadioSia = 26042;
    static constexpr int kRadioEcNad = 26089;
    static constexpr int kAnnexCombo = 26090;
    static constexpr int kPictureDin = 26045;
    static constexpr int kPictureEc = 26046;
    static constexpr int kPictureSia = 26044;
    static constexpr int kCodeValuesButton = 26048;
    static constexpr int kGeneralButton = 26047;
    static constexpr int kNumericButton = 26008;
    static constexpr int kGraphicButton = 26009;
    static constexpr int kRadioOneSide = 26049;
    static constexpr int kRadioBothSides = 26050;

    CT1Einst();
    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;
    BOOL OnInitDialog() override;

    // 0 DIN 1052, 1 DIN EN 1995, 2 SIA 265, 3 DIN EN 1995 with the annex.
    int m_nCode = -1;
    int m_nSides = -1;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL ExchangePage(BOOL bSave) override;
    void OnPageShown() override;
    const MessageMap* GetMessageMap() const override;

private:
    void OnCodeChosen(int radio);
    void OnAnnexChanged();
    void OnSides(int sides);
    void OnCodeValues();
    void OnGeneral();
    void OpenOutputControl(int mode);
    // The material lists anew under the code now set: each material chosen stays where the
    // new list holds it by name; each one that gives way is appended to `replaced`.
    void RefreshMaterialLists(std::vector<CVerbind::SReplaced>& replaced);
    // The message that names what a change of code replaced; none when nothing was.
    void SayReplaced(const std::vector<CVerbind::SReplaced>& replaced);
    void Redraw();

    CComboBox m_annex;
};
