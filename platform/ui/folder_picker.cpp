#include "platform/ui/folder_picker.h"

#include <cstdio>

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
    if (Handler()) return Handler()(request);
    std::fprintf(stderr, "[folder] %s (%s): cancelled\n", request.title.c_str(),
                 request.root.empty() ? "desktop" : request.root.c_str());
    return std::nullopt;
}
