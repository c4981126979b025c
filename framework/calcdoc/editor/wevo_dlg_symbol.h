// The modeless window "Sonderzeichen einfügen" of the calculation document's editor:
// 145 buttons, each a character of the Symbol font, that insert their character at the
// editor's caret, larger than the text around it by the window's size increase. It comes
// and goes with the editor until the user closes it.
#pragma once

#include <array>

#include "framework/calcdoc/wevo/btn_insert_symbol.h"
#include "platform/ui/dialog.h"
#include "platform/ui/spin_ctrl.h"

class CWevoSubDlg;

inline constexpr int kSymbolFirstButton = 11570;
inline constexpr int kSymbolButtonCount = 145;

class CWevoDlgSymbol : public CDialog {
public:
    explicit CWevoDlgSymbol(CWnd* parent = nullptr);
    ~CWevoDlgSymbol() override;

    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;
    BOOL OnCmdMsg(UINT id, UINT code) override;

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void OnDestroy() override;

    // The character a button shows, as UTF-8 (Symbol-font codes keep their byte values).
    static std::string CaptionOf(int id);

    CSpinButtonCtrl m_spin;
    int m_nSizeIncrease = 2;
    std::array<CBtnInsertSymbol, kSymbolButtonCount> m_buttons;
    CWevoSubDlg* m_pOwner = nullptr;
};
