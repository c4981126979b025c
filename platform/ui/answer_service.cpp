/*
 * Holds, in one shared state object, the answers that stand in for a user together with a log of
 * what was asked. Menus are answered on the spot by the installed handler, while modal dialogs
 * take a script from a list searched in order of registration. Menu answers and wait cursor
 * changes are logged here, and other code adds its own events through RecordUiEvent. The state
 * lives until ResetAnswerServices, so whatever one run installs is still there for the next.
 */
#include "platform/ui/answer_service.h"

#include <cstdio>
#include <utility>

#include "platform/ui/file_dialog.h"
#include "platform/ui/folder_picker.h"
#include "platform/ui/message_box.h"

namespace {

struct Script {
    int id;
    ModalMatch match;
    ModalScript script;
    bool repeat;
};

struct Services {
    std::vector<UiEvent> log;
    std::vector<Script> scripts;
    int nextScript = 1;
    std::function<void(const std::string&)> unscripted;
    MenuHandler menu;
    POINT cursor;
    int waitCursor = 0;
    std::string clipText, clipRtf;
};

Services& S() {
    static Services services;
    return services;
}

}  // namespace

void RecordUiEvent(UiEvent event) {
    S().log.push_back(std::move(event));
}
const std::vector<UiEvent>& GetUiEventLog() {
    return S().log;
}
void ClearUiEventLog() {
    S().log.clear();
}

int AddModalScript(ModalMatch match, ModalScript script, bool repeat) {
    const int id = S().nextScript++;
    S().scripts.push_back(Script{id, std::move(match), std::move(script), repeat});
    return id;
}

void RemoveModalScript(int id) {
    std::erase_if(S().scripts, [id](const Script& s) { return s.id == id; });
}

// Zero or an empty name in a script matches any dialog, but a script that names a class never
// matches a null className. With a one-shot for template 5 registered before a repeating
// catch-all, dialog 5 gets the one-shot first and the catch-all from then on.
std::optional<ModalScript> TakeModalScript(int templateId, const char* className) {
    auto& scripts = S().scripts;
    for (auto it = scripts.begin(); it != scripts.end(); ++it) {
        const ModalMatch& m = it->match;
        if (m.templateId && m.templateId != templateId) continue;
        if (!m.className.empty() && (!className || m.className != className)) continue;
        // Copied before the erase, which destroys the entry that it and m refer to.
        ModalScript script = it->script;
        if (!it->repeat) scripts.erase(it);
        return script;
    }
    return std::nullopt;
}

void SetUnscriptedModalHandler(std::function<void(const std::string&)> handler) {
    S().unscripted = std::move(handler);
}

void ReportUnscriptedModal(const std::string& what) {
    if (S().unscripted) S().unscripted(what);
}

MenuHandler SetMenuHandler(MenuHandler handler) {
    return std::exchange(S().menu, std::move(handler));
}

UINT_PTR AnswerMenu(const MenuRequest& request) {
    // An id of 0 means dismissed or no handler; the event's scripted flag tells the two apart.
    const UINT_PTR id = S().menu ? S().menu(request) : 0;
    std::string path;
    for (const MenuItemView& item : request.items)
        if (id && item.id == id) path = item.path;
    RecordUiEvent({UiEventKind::Menu, {}, path, static_cast<long long>(id), static_cast<bool>(S().menu)});
    return id;
}

BOOL GetCursorPos(POINT* point) {
    if (!point) return FALSE;
    *point = S().cursor;
    return TRUE;
}

BOOL SetCursorPos(int x, int y) {
    S().cursor = POINT{x, y};
    return TRUE;
}

void AfxBeginWaitCursor() {
    // The event carries the depth after the change: two nested pairs log 1, 2, 1, 0.
    RecordUiEvent({UiEventKind::WaitCursor, {}, "begin", ++S().waitCursor});
}

void AfxEndWaitCursor() {
    if (S().waitCursor == 0) return;
    RecordUiEvent({UiEventKind::WaitCursor, {}, "end", --S().waitCursor});
}

int AfxGetWaitCursorCount() {
    return S().waitCursor;
}

void SetClipboardContents(const std::string& text, const std::string& rtf) {
    S().clipText = text;
    S().clipRtf = rtf;
}
std::string GetClipboardText() {
    return S().clipText;
}
std::string GetClipboardRtf() {
    return S().clipRtf;
}

// nextScript keeps counting, so an id held from before the reset cannot remove a later script.
void ResetAnswerServices() {
    Services& s = S();
    s.log.clear();
    s.scripts.clear();
    s.unscripted = nullptr;
    s.menu = nullptr;
    s.cursor = POINT{};
    s.waitCursor = 0;
    s.clipText.clear();
    s.clipRtf.clear();
    SetMessageBoxHandler(nullptr);
    SetFolderPickerHandler(nullptr);
    SetFileDialogHandler(nullptr);
    SetFileDialogActHandler(nullptr);
}
