#include "platform/ui/folder_picker.h"

#include <cstdio>

#include "platform/ui/answer_service.h"

namespace {

FolderPickerHandler& Handler() {
    static FolderPickerHandler handler;
    return handler;
}

}  // namespace

FolderPickerHandler SetFolderPickerHandler(FolderPickerHandler handler) {
    FolderPickerHandler previous = std::move(Handler());
    Handler() = std::move(handler);
    return previous;
}

std::optional<std::string> PickFolder(const FolderPickerRequest& request) {
    const bool scripted = static_cast<bool>(Handler());
    std::optional<std::string> chosen;
    if (scripted)
        chosen = Handler()(request);
    else
        std::fprintf(stderr, "[folder] %s (%s): cancelled\n", request.title.c_str(),
                     request.root.empty() ? "desktop" : request.root.c_str());
    RecordUiEvent({UiEventKind::FolderPicker, request.title, chosen.value_or(""), chosen ? 1 : 0, scripted});
    return chosen;
}
