// The preview control on which dialogs show a calculation document: the Rich Textbox
// loads the RTF file with the caret at the start, saves it, or shows a plain text.
#pragma once

#include <string>

#include "platform/ui/rich_text.h"

class CRichTextCtrl : public CRichText {
public:
    ~CRichTextCtrl() override;

    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;

    void LoadRtfFile(const std::string& path);
    void SaveRtfFile(const std::string& path);
    void SetText(const std::string& text);
};
