// The settings page of a composite cross-section (Q1, Q2): the design code and national
// annex, the section type, and the buttons to the general settings, the code control values
// and the output control. Another code chosen sets the section's code and moisture list at
// once and keeps the parts' materials and the fastener where the new code still offers them,
// naming each one it replaces; the radio already chosen changes nothing.
#pragma once

#include <string>
#include <vector>

#include "connection/design/verbind.h"
#include "modules/tramvel/pages/member_page.h"
#include "platform/ui/combo_box.h"

class CH1Einst : public CMemberPage {
public:
    static constexpr int kRadioDin1988 = 26063;
    static constexpr int kRadioDin = 26051;
    static constexpr int kRadioEc = 26053;
    static constexpr int kRadioSia = 26052;
    static constexpr int kRadioEcNad = 26059;
    static constexpr int kAnnexCombo = 26276;
    static constexpr int kGeneralButton = 26057;
    static constexpr int kCodeValuesButton = 26061;
    static constexpr int kNumericButton = 26058;
    static constexpr int kGraphicButton = 26060;
    static constexpr int kSectionCombo = 26062;
    static constexpr int kPictureDin = 26054;
    static constexpr int kPictureEc = 26055;
    static constexpr int kPictureSia = 26056;

    CH1Einst();

    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;

    BOOL OnInitDialog() override;
    // The section type a picture of the types stands for, as if chosen in the combo; a type
    // the module does not offer is ignored.
    void TakeSectionType(int type);

    // The radio index: 0 the old code (hidden), 1 DIN 1052, 2 DIN EN 1995, 3 SIA 265,
    // 4 DIN EN 1995 with a national annex.
    int m_nCode = 1;
    int m_nAnnex = 0;
    int m_nSectionIndex = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL ExchangePage(BOOL bSave) override;
    void OnPageShown() override;
    const MessageMap* GetMessageMap() const override;

private:
    void OnCodeChosen(int radio);
    // Each part keeps its material where the new code's list holds it, else takes `fallback`.
    void KeepPartMaterials(const std::string& fallback, std::vector<CVerbind::SReplaced>& replaced);
    void OnAnnexChanged();
    void OnSectionChanged();
    void OnGeneral();
    void OnCodeValues();
    void OnNumericOutput();
    void OnGraphicOutput();
    void OpenOutputControl(int mode);
    void ShowCodePicture(int norm);
    void FillSectionCombo();
    void FillAnnexCombo();
    void Redraw();

    CComboBox m_annex;
    CComboBox m_section;
};
