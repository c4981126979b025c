// The two small dialogs through which the calculation document's editor searches and
// replaces text. They only collect the settings; the editor stores them in the document
// data and hands them to its control.
#pragma once

#include <string>

#include "platform/ui/dialog.h"

class CWevoDlgSearch : public CDialog {
public:
    explicit CWevoDlgSearch(CWnd* parent = nullptr);

    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;
    const MessageMap* GetMessageMap() const override;

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnWholeText();

    int m_bCase = 0;
    int m_nDirection = 0;
    std::string m_strSearch;
    int m_bWord = 0;
    int m_bWholeText = 1;
};

class CWevoDlgReplace : public CDialog {
public:
    explicit CWevoDlgReplace(CWnd* parent = nullptr);

    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;
    const MessageMap* GetMessageMap() const override;

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnWholeText();

    int m_bAll = 0;
    int m_bWholeText = 1;
    int m_bCase = 0;
    int m_bAsk = 0;
    int m_nDirection = 1;
    std::string m_strSearch;
    std::string m_strReplace;
    int m_bWord = 0;
};

// Control ids shared by both dialogs.
inline constexpr int kSearchTextEdit = 11557;
inline constexpr int kSearchCaseCheck = 11558;
inline constexpr int kSearchWordCheck = 11559;
inline constexpr int kSearchUpRadio = 11560;
inline constexpr int kSearchDownRadio = 11561;
inline constexpr int kSearchWholeTextCheck = 11562;
inline constexpr int kReplaceTextEdit = 11563;
inline constexpr int kReplaceAskCheck = 11564;
inline constexpr int kReplaceAllCheck = 11565;
