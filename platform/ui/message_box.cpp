/*
 * Answers message boxes without showing a window: an installed handler decides, or else the text
 * goes to standard error and the default button is taken. The handler, application name and
 * remembered answers live in one shared state. While a CAskOnceScope is alive, MessageBox looks
 * through the remembered answers before it asks.
 */
#include "platform/ui/message_box.h"

#include <cstdio>
#include <vector>

#include "platform/ui/answer_service.h"

namespace {

struct SAnsweredBox {
    std::string text, caption;
    UINT type;
    int answer;
};

struct MessageBoxState {
    MessageBoxHandler handler;
    std::string appName = "zev";
    int askOnceDepth = 0;
    std::vector<SAnsweredBox> answered;  // while a CAskOnceScope lives
};

MessageBoxState& State() {
    static MessageBoxState state;
    return state;
}

}  // namespace

int DefaultMessageBoxAnswer(UINT type) {
    struct Buttons {
        int first, second, third;
    };
    static constexpr Buttons kSets[] = {
        {IDOK, IDOK, IDOK},             // MB_OK
        {IDOK, IDCANCEL, IDCANCEL},     // MB_OKCANCEL
        {IDABORT, IDRETRY, IDIGNORE},   // MB_ABORTRETRYIGNORE
        {IDYES, IDNO, IDCANCEL},        // MB_YESNOCANCEL
        {IDYES, IDNO, IDNO},            // MB_YESNO
        {IDRETRY, IDCANCEL, IDCANCEL},  // MB_RETRYCANCEL
    };
    // The low bits pick the row and the default-button bits the column: MB_YESNOCANCEL with
    // MB_DEFBUTTON2 is 0x103, row 3, second button, IDNO. Shorter sets repeat their last button,
    // so a third default on MB_YESNO is still IDNO.
    const UINT set = type & MB_TYPEMASK;
    // The mask lets through values up to 15 but the table has six rows; the rest answer IDOK.
    if (set >= std::size(kSets)) return IDOK;
    switch (type & MB_DEFMASK) {
        case MB_DEFBUTTON2:
            return kSets[set].second;
        case MB_DEFBUTTON3:
            return kSets[set].third;
        default:
            return kSets[set].first;
    }
}

MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler) {
    MessageBoxHandler previous = std::move(State().handler);
    State().handler = std::move(handler);
    return previous;
}

void AfxSetAppName(const std::string& name) {
    State().appName = name;
}

std::string AfxGetAppName() {
    return State().appName;
}

CAskOnceScope::CAskOnceScope() {
    ++State().askOnceDepth;
}

CAskOnceScope::~CAskOnceScope() {
    // An inner scope's answers stay until the outermost scope ends.
    if (--State().askOnceDepth == 0) State().answered.clear();
}

int MessageBox(HWND owner, const std::string& text, const std::string& caption, UINT type) {
    // The owner is not compared, and a repeated box returns here without reaching the handler or
    // the event log.
    if (State().askOnceDepth > 0)
        for (const SAnsweredBox& box : State().answered)
            if (box.text == text && box.caption == caption && box.type == type) return box.answer;
    const MessageBoxRequest request{owner, text, caption, type};
    const bool scripted = static_cast<bool>(State().handler);
    int answer;
    if (scripted) {
        answer = State().handler(request);
    } else {
        std::fprintf(stderr, "[message] %s: %s\n", caption.c_str(), text.c_str());
        answer = DefaultMessageBoxAnswer(type);
    }
    RecordUiEvent({UiEventKind::MessageBox, caption, text, answer, scripted});
    // Stored only inside a scope, as nothing would clear the list otherwise.
    if (State().askOnceDepth > 0) State().answered.push_back({text, caption, type, answer});
    return answer;
}

int AfxMessageBox(const std::string& text, UINT type) {
    return MessageBox(nullptr, text, AfxGetAppName(), type);
}
