// The storey's small control dialogs, each one grid of titled values bound to the storey:
// which walls take part in the calculation, which parts the calculation document writes,
// and one rib width or fastener spacing for every wall. The first two store whenever they
// are hidden, so Escape keeps their changes as OK does; the third keeps its value to itself
// and its caller copies it into the walls on OK only.
//
// Use: CT2AktivSteu dlg(parent); dlg.m_pT2 = &storey; dlg.DoModal();
//      CT2BreitenDlg dlg(parent); dlg.SetMode(CT2BreitenDlg::kRibWidth);
//      if (dlg.DoModal() == IDOK) ... dlg.m_dBreite ...
#pragma once

#include "framework/values/cdouble.h"
#include "modules/tramvel/dialogs/output_control_dlg.h"

class CT2;

class CT2AktivSteu : public CGridValuesDlg {
public:
    explicit CT2AktivSteu(CWnd* parent = nullptr);

    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;

    CT2* m_pT2 = nullptr;

protected:
    void BuildRows() override;
    void OnGridShown() override;
};

class CT2AusSteu : public COutputControlDlg {
public:
    explicit CT2AusSteu(CWnd* parent = nullptr);

    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;

    CT2* m_pT2 = nullptr;

protected:
    std::vector<SSwitchRow> SwitchRows() override;
};

class CT2BreitenDlg : public CGridValuesDlg {
public:
    static constexpr int kSpacing = 0;
    static constexpr int kRibWidth = 1;

    explicit CT2BreitenDlg(CWnd* parent = nullptr);

    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;

    void SetMode(int mode) { m_nMode = mode == kRibWidth ? kRibWidth : kSpacing; }
    int Mode() const { return m_nMode; }
    // The value of the mode's row (a formula stays one).
    const CDouble& Value() const { return m_nMode == kRibWidth ? m_dBreite : m_dAbstand; }

    CDouble m_dBreite;
    CDouble m_dAbstand;

protected:
    void BuildRows() override;

private:
    int m_nMode = kSpacing;
};
