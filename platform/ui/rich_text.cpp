/*
 * Carries CRichText's calls to the control and keeps what the control holds. InvokeHelper packs
 * id, flags and arguments into a DispatchCall on its own stack and sends it as ZUI_DISPATCH;
 * Invoke fills in result and handled before SendMessage returns. Each control makes its document
 * on first need through one shared factory. Loading a file and setting text each replace the
 * other's record in the view, and a flag remembers which of them a save has to write.
 */
#include "platform/ui/rich_text.h"

#include "platform/ui/window_internal.h"
#include "platform/win/files.h"

namespace {

constexpr DISPID kLoadFile = 37;
constexpr DISPID kSaveFile = 38;
constexpr DISPID kSelStart = 8;
constexpr DISPID kSelLength = 5;

// A function-local static behind a reference: it is ready on first use, and
// SetRichTextboxDocumentFactory assigns through the same reference.
RichTextboxDocumentFactory& DocumentFactory() {
    static RichTextboxDocumentFactory factory = nullptr;
    return factory;
}

struct RichTextboxState : ControlState {
    RichTextboxView view;
    std::unique_ptr<RichTextboxDocument> doc;
    // Set only by a successful read and cleared by a text put. It makes kSaveFile choose the bytes
    // read over the document's RTF.
    bool showsLoadedFile = false;  // the document is the loaded file, unchanged

    // Tries again on each call while there is no document, so a control created before the factory
    // was registered gets one at its next use. Once made, the document stays, even if the factory
    // changes.
    RichTextboxDocument* Document() {
        if (!doc && DocumentFactory()) doc = DocumentFactory()();
        return doc.get();
    }
};

// Null for a missing or non-text argument; the caller then does nothing. The pointer leads into
// call.args and lives no longer than the call.
const std::string* PathArg(const DispatchCall& call) {
    return !call.args.empty() && call.args[0].vt == VT_BSTR ? &call.args[0].strVal : nullptr;
}

long long IntArg(const DispatchCall& call) {
    return call.args.empty() ? 0 : call.args[0].intVal;
}

// Runs one dispatch call on the control's state.
void Invoke(HWND h, RichTextboxState& s, DispatchCall& call) {
    RichTextboxView& v = s.view;
    const bool put = (call.flags & DISPATCH_PROPERTYPUT) != 0;
    // Set up front and cleared only for an unknown id, so a known id counts as handled even when
    // its argument was unusable.
    call.handled = true;
    switch (call.id) {
        case kLoadFile:
            if (const std::string* path = PathArg(call)) {
                // A file that cannot be read leaves the view empty and raises nothing.
                v.loadedPath = *path;
                v.loadedContent.clear();
                const bool read = ReadWholeFile(*path, v.loadedContent);
                // Drops whatever a failed read left behind, so the document is loaded with nothing
                // rather than with part of a file.
                if (!read) v.loadedContent.clear();
                v.text.clear();
                if (RichTextboxDocument* doc = s.Document()) {
                    doc->Load(v.loadedContent);
                    v.shownText = doc->Text();
                } else {
                    // Without a document nothing turns the file's bytes into plain text, so none
                    // is shown.
                    v.shownText.clear();
                }
                s.showsLoadedFile = read;
                v.selStart = v.selLength = 0;
                // Counts unreadable files too, but not calls without a path.
                ++v.loads;
                InvalidateRect(h, nullptr, TRUE);
            }
            return;
        case kSaveFile:
            if (const std::string* path = PathArg(call)) {
                // A loaded file is saved as it was read: nothing the view does not keep is lost.
                RichTextboxDocument* doc = s.Document();
                const std::string content = doc && !s.showsLoadedFile ? doc->Rtf() : v.loadedContent;
                // Whether the write succeeded is told only by this result; InvokeHelper's TRUE
                // just means that the id is known.
                call.result = VARIANT::Int(VT_I4, WriteFileAtomic(*path, content) ? 1 : 0);
            }
            return;
        case DISPID_TEXT:
            if (put) {
                v.text = call.args.empty() ? std::string() : call.args[0].strVal;
                // The text replaces the file, so its path and bytes go too; otherwise a later save
                // could still write the old content.
                v.loadedPath.clear();
                v.loadedContent.clear();
                s.showsLoadedFile = false;
                if (RichTextboxDocument* doc = s.Document()) {
                    doc->SetText(v.text);
                    // Read back from the document, because its plain text can differ from the text
                    // put in, for example in paragraph separators.
                    v.shownText = doc->Text();
                } else {
                    v.shownText = v.text;
                }
                InvalidateRect(h, nullptr, TRUE);
            } else {
                call.result = VARIANT::Text(s.Document() ? v.shownText : v.text);
            }
            return;
        case kSelStart:
            if (put)
                v.selStart = static_cast<long>(IntArg(call));
            else
                call.result = VARIANT::Int(VT_I4, v.selStart);
            return;
        case kSelLength:
            if (put)
                v.selLength = static_cast<long>(IntArg(call));
            else
                call.result = VARIANT::Int(VT_I4, v.selLength);
            return;
        case DISPID_BACKCOLOR:
            if (put)
                v.backColor = static_cast<COLORREF>(IntArg(call));
            else
                call.result = VARIANT::Int(VT_I4, v.backColor);
            return;
        case DISPID_HWND:
            // VT_I4 is only a tag here: intVal is a long long, wide enough for a 64-bit handle,
            // and GetHWnd casts it back.
            call.result = VARIANT::Int(VT_I4, reinterpret_cast<std::intptr_t>(h));
            return;
        default:
            call.handled = false;
            return;
    }
}

}  // namespace

LRESULT RichTextboxClassProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == ZUI_DISPATCH) {
        auto* call = reinterpret_cast<DispatchCall*>(lParam);
        if (!call) return FALSE;
        Invoke(h, *StateOf<RichTextboxState>(h), *call);
        return call->handled ? TRUE : FALSE;
    }
    // Makes the same choice as reading DISPID_TEXT, so the window text and the property agree.
    if (message == WM_GETTEXT) {
        RichTextboxState& s = *StateOf<RichTextboxState>(h);
        return CopyOut(s.Document() ? s.view.shownText : s.view.text, lParam);
    }
    return DefWindowProc(h, message, wParam, lParam);
}

void SetRichTextboxDocumentFactory(RichTextboxDocumentFactory factory) {
    DocumentFactory() = factory;
}

RichTextboxView GetRichTextboxView(HWND control) {
    // The state may be read as RichTextboxState only for this class; other windows get a default
    // view.
    if (GetClassName(control) != "RichTextbox") return {};
    return StateOf<RichTextboxState>(control)->view;
}

const CRuntimeClass* CRichText::GetThisClass() {
    static const CRuntimeClass c{"CRichText", CWnd::GetThisClass()};
    return &c;
}
const CRuntimeClass* CRichText::GetRuntimeClass() const {
    return GetThisClass();
}

BOOL CRichText::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create("RichTextbox", "", style, rect, parent, id);
}

BOOL CRichText::InvokeHelper(DISPID id, WORD flags, const std::vector<VARIANT>& args, VARIANT* result) {
    // The control gets the address of this local, so the call must be sent, not posted.
    DispatchCall call{id, flags, args, {}, false};
    const BOOL ok = static_cast<BOOL>(SendMessage(ZUI_DISPATCH, 0, reinterpret_cast<LPARAM>(&call)));
    // Copied even when the id is unknown; the result is then VT_EMPTY with intVal 0, which is also
    // what GetProperty returns.
    if (result) *result = call.result;
    return ok;
}

VARIANT CRichText::GetProperty(DISPID id) {
    VARIANT v;
    InvokeHelper(id, DISPATCH_PROPERTYGET, {}, &v);
    return v;
}

void CRichText::SetProperty(DISPID id, const VARIANT& value) {
    InvokeHelper(id, DISPATCH_PROPERTYPUT, {value});
}

void CRichText::SetBackColor(COLORREF color) {
    SetProperty(DISPID_BACKCOLOR, VARIANT::Int(VT_I4, color));
}
COLORREF CRichText::GetBackColor() {
    return static_cast<COLORREF>(GetProperty(DISPID_BACKCOLOR).intVal);
}
HWND CRichText::GetHWnd() {
    return reinterpret_cast<HWND>(static_cast<std::intptr_t>(GetProperty(DISPID_HWND).intVal));
}
