#include <cstdio>

#include "platform/ui/answer_service.h"
#include "platform/zvscript/zvscript.h"

namespace {

MacroEditorHandler& EditorHandler() {
    static MacroEditorHandler handler;
    return handler;
}

}  // namespace

MacroEditorHandler SetMacroEditorHandler(MacroEditorHandler handler) {
    MacroEditorHandler previous = std::move(EditorHandler());
    EditorHandler() = std::move(handler);
    return previous;
}

std::string ZVSCRIPT_EditMacro(int session, std::string_view text, std::string_view errorText, int line,
                               int column) {
    try {
        const MacroEditRequest request{session, std::string(text), std::string(errorText), line, column};
        // A copy, so that a handler may replace itself.
        const MacroEditorHandler handler = EditorHandler();
        std::string edited;
        if (handler) {
            edited = handler(request);
        } else {
            std::fprintf(stderr, "[macro editor] %s (line %d, column %d): left unchanged\n",
                         request.errorText.empty() ? "no error" : request.errorText.c_str(), line, column);
            edited = request.text;
        }
        RecordUiEvent({UiEventKind::Modal, "ZVScript-Editor", request.errorText,
                       edited != request.text ? 1 : 0, static_cast<bool>(handler)});
        return edited;
    } catch (...) {
        return std::string(text);
    }
}
