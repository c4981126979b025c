// The macro file dialog of the calculation document (104, "Visual Basic Scripting"): shows
// the maker's and the user's macro files, lets the user choose another user file, and
// opens the macro editor on either file or on the document's own macro text.
#pragma once

#include <string>

#include "platform/ui/dialog.h"

class CWevoDlgVBS : public CDialog {
public:
    explicit CWevoDlgVBS(CWnd* pParent = nullptr);

    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;

    BOOL OnInitDialog() override;

    std::string zevFile;
    std::string userFile;
    std::string VBScript;
    int session = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    const MessageMap* GetMessageMap() const override;

private:
    void OnEditZevFile();
    void OnEditUserFile();
    void OnEditDocumentMacros();
    void OnChooseUserFile();
    void OnHelp();
    void OnScriptHelp();
};

// Edits a macro file in the macro engine's editor (an error text with line and column, or
// -1/-1 for none). A missing file is edited as an empty text. The file is written only when
// the text changed, through a temporary file renamed over it.
void EditMacroFile(int session, const char* path, const char* errorText, int line, int column);
