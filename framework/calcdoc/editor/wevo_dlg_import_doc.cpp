#include "framework/calcdoc/editor/wevo_dlg_import_doc.h"

#include <algorithm>
#include <climits>

#include "framework/calcdoc/document/wevo_sub_data.h"
#include "framework/calcdoc/editor/editor_resources.h"
#include "framework/calcdoc/editor/wevo_sub_dlg.h"
#include "platform/lingvar/lingvar.h"
#include "platform/ui/exceptions.h"
#include "platform/ui/message_box.h"
#include "platform/win/nocase.h"

namespace {

// Closes the document however the step ends.
struct OpenDoc {
    explicit OpenDoc(const std::string& path) : doc(ZVDOM_OpenDoc(path)) {}
    ~OpenDoc() {
        if (doc) ZVDOM_CloseDoc(doc);
    }
    OpenDoc(const OpenDoc&) = delete;
    OpenDoc& operator=(const OpenDoc&) = delete;
    ZVHANDLE doc;
};

}  // namespace

CWevoDlgImportDoc::CWevoDlgImportDoc(const char* filter, CWnd* parent)
    : CFileDialog(TRUE, nullptr, nullptr,
                  OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_ENABLEHOOK | OFN_EXPLORER, filter, parent) {}

CWevoDlgImportDoc::~CWevoDlgImportDoc() = default;

const CRuntimeClass* CWevoDlgImportDoc::GetThisClass() {
    static const CRuntimeClass c{"CWevoDlgImportDoc", CFileDialog::GetThisClass()};
    return &c;
}
const CRuntimeClass* CWevoDlgImportDoc::GetRuntimeClass() const {
    return GetThisClass();
}

ZVHANDLE CWevoDlgImportDoc::FindDocumentElement(ZVHANDLE doc) {
    const ZVHANDLE root = doc ? ZVDOM_GetRootElement(doc) : 0;
    const ZVHANDLE input = root ? ZVDOM_FindFirstChild(root, "input") : 0;
    if (!input) return 0;
    if (ZVDOM_GetString(root, "progname") == "Wevo" && ZVDOM_GetDouble(root, "version") < 2.099) return input;
    return ZVDOM_FindFirstChild(input, "Wevo");
}

void CWevoDlgImportDoc::ResetPreview() {
    if (!preview.m_hWnd) return;
    try {
        preview.LoadFreeTextTemplate();
    } catch (const CFileException& e) {
        AfxMessageBox(e.what());
    }
}

BOOL CWevoDlgImportDoc::OnInitDialog() {
    CFileDialog::OnInitDialog();
    CWnd* frame = GetParent();
    if (!frame) return TRUE;
    RECT rect;
    frame->GetWindowRect(&rect);
    const int width = rect.right - rect.left, height = rect.bottom - rect.top;
    frame->MoveWindow(rect.left, rect.top, width + 100, height + 500);
    preview.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_HSCROLL | ES_MULTILINE | ES_AUTOVSCROLL |
                       ES_AUTOHSCROLL | ES_NOHIDESEL | ES_WANTRETURN,
                   RECT{8, height - 50, 8 + width + 77, height - 50 + 510}, frame, kWevoEditorId);
    ResetPreview();
    preview.SetReadOnly(TRUE);
    SetControlText(IDOK, LGV_Translate("ZEV Eingabe", "mirbel_i_Wevo", "DlgImportDoc", "Importieren"));
    return TRUE;
}

void CWevoDlgImportDoc::OnFileNameChange() {
    ResetPreview();
    if (!preview.m_hWnd || !EqualsNoCase(GetFileExt(), "zvx")) return;
    OpenDoc file(GetPathName());
    const ZVHANDLE element = FindDocumentElement(file.doc);
    if (!element) return;
    CRtfChunkBuffer buffer;
    const std::size_t length = std::min<std::size_t>(ZVDOM_GetBinDataLength(element, "rtfData"), INT_MAX - 1);
    char* chunk = buffer.AppendNew(static_cast<int>(length));
    if (length > 0) ZVDOM_GetBinData(element, "rtfData", chunk, length);
    preview.StreamInRtf(buffer, FALSE);
    RECT rect{};
    preview.SendMessage(EM_GETRECT, 0, reinterpret_cast<LPARAM>(&rect));
    const int percent = static_cast<int>((rect.right - rect.left) / 650.0 * 100.0);
    if (percent > 0) preview.SetZoomPercent(percent);
    preview.EnableWindow(TRUE);
}

BOOL CWevoDlgImportDoc::OnFileNameOK() {
    {
        // Without an owner the data reads text and value lists only: no imported values
        // reach a sheet and no macros a session.
        CWevoSubData data;
        OpenDoc file(GetPathName());
        const ZVHANDLE element = FindDocumentElement(file.doc);
        if (element && preview.m_hWnd) {
            long start = 0, end = 0;
            preview.GetSelection(start, end);
            if (start == end) {
                data.ReadData(element);
                if (editor) editor->AskInputValues(&data);
                if (data.HasRtf()) preview.StreamInRtf(data.rtf, FALSE);
                preview.GetSelection(start, end);
                if (start == end) preview.SetSelection(0, -1);
            }
            preview.SendMessage(WM_COPY);
        }
    }
    m_strChosenPath = GetPathName();
    return CFileDialog::OnFileNameOK();
}
