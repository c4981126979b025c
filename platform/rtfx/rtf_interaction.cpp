/*
 * Carries the writer's messages, progress reports and file dialogs to the user. Messages go
 * straight to a message box, while progress and file dialogs go through replaceable hooks held in
 * the shared writer state. With no hook set, a progress event is dropped and a file dialog answers
 * 0.
 */
#include <cstring>

#include "platform/rtfx/rtf_writer_state.h"
#include "platform/rtfx/rtfx.h"
#include "platform/ui/message_box.h"

void RtfNote(const std::string& text) {
    RtfMessage(text.c_str());
}

int RtfMessage(const char* text) {
    return Guarded([&](RtfWriterState&) {
        if (!text) return 0;
        std::string shown = text;
        // The kind is a letter standing alone at the start ("w …", "A …").
        const bool marked = shown.size() == 1 || (shown.size() > 1 && shown[1] == ' ');
        const char kind = marked ? shown[0] : '\0';
        // "w Disk full" is shown as "Disk full" with a warning icon. Another lone letter, as in "x
        // Disk full", stays in the text. A bare "w" leaves an empty message, since erase stops at
        // the end.
        if (kind == 'A' || kind == 'w' || kind == 'W') shown.erase(0, 2);
        if (kind == 'A') return AfxMessageBox(shown, MB_YESNO | MB_ICONQUESTION) == IDYES ? 1 : 0;
        AfxMessageBox(shown, MB_OK | (kind == 'w' || kind == 'W' ? MB_ICONWARNING : MB_ICONINFORMATION));
        return 1;
    });
}

int RtfProgressText(int position, int count, const char* text) {
    return Guarded([&](RtfWriterState& s) {
        if (!text) return 0;
        RtfProgressEvent event;
        const std::string_view command = text;
        // The whole text must equal the command letter; anything longer is a status text.
        event.kind = command == "a"   ? RtfProgressEvent::Kind::Open
                     : command == "e" ? RtfProgressEvent::Kind::Close
                     : command == "p" ? RtfProgressEvent::Kind::Position
                                      : RtfProgressEvent::Kind::Status;
        event.position = position;
        event.count = count;
        if (event.kind == RtfProgressEvent::Kind::Status) event.text = text;
        event.caption = s.announcedPath;
        if (s.progress) s.progress(event);  // no display by default
        return 1;
    });
}

RtfProgressHook SetRtfProgressHook(RtfProgressHook hook) {
    // The old hook is handed back so that the caller can restore it later.
    RtfProgressHook previous = std::move(TheRtfWriter().progress);
    TheRtfWriter().progress = std::move(hook);
    return previous;
}

int RtfFileDialog(HWND owner, const char* title, std::string_view filter, const char* defaultExtension,
                  char* buffer, int size) {
    return Guarded([&](RtfWriterState& s) {
        if (!buffer || size <= 0 || !s.fileDialog) return 0;  // by default the dialog is cancelled
        RtfFileDialogRequest request;
        request.owner = owner;
        request.title = title ? title : "";
        request.defaultExtension = defaultExtension ? defaultExtension : "";
        // The buffer's content is the initial path; strnlen keeps the read within size even when
        // no NUL is present.
        request.path.assign(buffer, strnlen(buffer, static_cast<size_t>(size)));
        // Pairs of NUL-ended fields, ended by an empty field.
        while (!filter.empty() && filter[0] != '\0') {
            // A missing NUL gives npos, which is cut to the remaining length. "RTF\0*.rtf\0\0"
            // yields the single pair "RTF" and "*.rtf", then the empty field stops the loop.
            const size_t textEnd = std::min(filter.find('\0'), filter.size());
            const std::string text(filter.substr(0, textEnd));
            filter.remove_prefix(std::min(textEnd + 1, filter.size()));
            const size_t patternEnd = std::min(filter.find('\0'), filter.size());
            request.filters.emplace_back(text, std::string(filter.substr(0, patternEnd)));
            filter.remove_prefix(std::min(patternEnd + 1, filter.size()));
        }
        const std::optional<std::string> chosen = s.fileDialog(request);
        // The path needs room for its NUL: a size of 260 takes at most 259 characters. A longer
        // one leaves the buffer unchanged.
        if (!chosen || chosen->size() >= static_cast<size_t>(size)) return 0;
        std::memcpy(buffer, chosen->c_str(), chosen->size() + 1);
        return 1;
    });
}

RtfFileDialogHook SetRtfFileDialogHook(RtfFileDialogHook hook) {
    RtfFileDialogHook previous = std::move(TheRtfWriter().fileDialog);
    TheRtfWriter().fileDialog = std::move(hook);
    return previous;
}
