// The file-open dialog through which another position's calculation document (of the
// project, a user template or a library document) is taken over: below the file list it
// previews the selected position's document read-only; confirming puts the document, or
// the part selected in the preview, on the clipboard for the editor to paste. Only the
// rich text is taken over: macros, value lists and settings stay behind.
#pragma once

#include <string>

#include "framework/calcdoc/wevo/ole_rich_edit_ctrl.h"
#include "platform/ui/file_dialog.h"
#include "platform/zvdom/zvdom.h"

class CWevoSubDlg;

class CWevoDlgImportDoc : public CFileDialog {
public:
    explicit CWevoDlgImportDoc(const char* filter, CWnd* parent = nullptr);
    ~CWevoDlgImportDoc() override;

    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;

    BOOL OnInitDialog() override;
    void OnFileNameChange() override;
    BOOL OnFileNameOK() override;

    // The element that holds a position's calculation document: "Wevo" below "input", or
    // "input" itself for a position of the program "Wevo" older than 2.099; 0 for none.
    static ZVHANDLE FindDocumentElement(ZVHANDLE doc);

    std::string m_strChosenPath;
    COleRichEditCtrl preview;
    CWevoSubDlg* editor = nullptr;

private:
    void ResetPreview();
};
