// What the library registers when it is loaded: the RichEdit window class and the Rich
// Textbox's document.
#include "platform/richedit/rich_edit_state.h"
#include "platform/ui/window.h"

namespace {

const bool kRichEditLibraryRegistered = [] {
    RegisterWindowClass("RICHEDIT50W", RichEditClassProc);
    SetRichTextboxDocumentFactory(MakeRichTextboxDocument);
    return true;
}();

}  // namespace
