#include "framework/ui/dialogs/dialog_actions.h"

#include <string>

#include "platform/ui/app.h"
#include "platform/ui/messages.h"

namespace {

CWnd* AsWindow(std::int64_t pointer) {
    return reinterpret_cast<CWnd*>(static_cast<std::intptr_t>(pointer));
}

std::int64_t AsValue(const CWnd* window) {
    return static_cast<std::int64_t>(reinterpret_cast<std::intptr_t>(window));
}

std::string* AsText(std::int64_t pointer) {
    return reinterpret_cast<std::string*>(static_cast<std::intptr_t>(pointer));
}

// The host owns the window it is given and destroys it, object included. A child window
// needs its parent from the start here: the dialog is made inside the host's window.
std::int64_t CreateInputDlg(const SModuleDialogs& dialogs, CWnd* parent) {
    if (!parent || !dialogs.makeDialog) return 0;
    std::unique_ptr<CModuleMainDlg> dialog = dialogs.makeDialog();
    if (!dialog || !dialog->Create(CModuleMainDlg::kTemplate, parent)) return 0;
    return AsValue(dialog.release());
}

std::int64_t CreatePreviewDlg(const SModuleDialogs& dialogs, CWnd* parent, CModuleMainDlg* dialog) {
    // a preview without the library's input dialog would have no position to show
    if (!dialog || !parent || !dialogs.makePreview) return 0;
    std::unique_ptr<CModulePreview> preview = dialogs.makePreview(*dialog);
    if (!preview) return 0;
    dialog->SetPreview(preview.get());
    if (!preview->Create(CModulePreview::kTemplate, parent)) {
        dialog->SetPreview(nullptr);
        return 0;
    }
    preview->ShowWindow(SW_SHOWNORMAL);
    return AsValue(preview.release());
}

}  // namespace

CModuleMainDlg* AsMainDialog(std::int64_t pointer, const char* dialogClass) {
    CWnd* window = AsWindow(pointer);
    if (!window || !IsClassName(window, dialogClass)) return nullptr;
    return static_cast<CModuleMainDlg*>(window);
}

std::optional<std::int64_t> ServeDialogAction(const SInterfaceCall& call, const SModuleDialogs& dialogs) {
    const auto& v = call.values;
    switch (call.action) {
        case EInterfaceAction::CreateInputDlg:
            return CreateInputDlg(dialogs, AsWindow(v[0]));
        case EInterfaceAction::CreatePreviewDlg:
            return CreatePreviewDlg(dialogs, AsWindow(v[0]), AsMainDialog(v[1], dialogs.dialogClass));
        case EInterfaceAction::SetData:
            if (CModuleMainDlg* dialog = AsMainDialog(v[0], dialogs.dialogClass)) dialog->SetDialogData(v[1]);
            return 1;
        case EInterfaceAction::GetData:
            if (CModuleMainDlg* dialog = AsMainDialog(v[0], dialogs.dialogClass))
                return dialog->GetDialogData(v[1]) ? 1 : 0;
            return 1;
        case EInterfaceAction::CreateEmptyDoc:
            if (CModuleMainDlg* dialog = AsMainDialog(v[0], dialogs.dialogClass))
                return dialog->CreateEmptyDocument();
            return 0;
        case EInterfaceAction::Annotation:
            if (CModuleMainDlg* dialog = AsMainDialog(v[0], dialogs.dialogClass); dialog && AsText(v[1]))
                dialog->ExchangeAnnotation(*AsText(v[1]), static_cast<BOOL>(v[2]));
            return 1;
        case EInterfaceAction::PosAnnotation:
            if (CModuleMainDlg* dialog = AsMainDialog(v[0], dialogs.dialogClass); dialog && AsText(v[1]))
                dialog->ExchangePositionDescription(*AsText(v[1]), static_cast<BOOL>(v[2]));
            return 1;
        default:
            return std::nullopt;
    }
}

BOOL PreTranslateModuleMessage(std::int64_t message) {
    MSG* msg = reinterpret_cast<MSG*>(static_cast<std::intptr_t>(message));
    return msg ? AfxWalkPreTranslateTree(msg) : FALSE;
}
