#include "framework/position/help_opener.h"

#include "framework/system/file_system.h"
#include "platform/ui/messages.h"
#include "platform/win/format.h"
#include "platform/win/shell.h"

namespace {

void OpenIn(const std::string& folder, const std::string& fileName) {
    const std::string path = Format("%s\\%s", folder.c_str(), fileName.c_str());
    ShellExecuteA(nullptr, "open", path.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

}  // namespace

void OpenFileInExeDir(const std::string& fileName) {
    OpenIn(GetExeDir(), fileName);
}
void OpenFileInInstallDir(const std::string& fileName) {
    OpenIn(GetInstallDir(), fileName);
}
