#include "framework/calcdoc/editor/editor_paths.h"

#include "framework/system/file_system.h"

std::string SharedTemplatePath(const std::string& sub) {
    const std::string shared = GetSharedDataDir();
    std::string folder = AppendToPath(shared, "Vorlagen");
    if (!CFileSystem().FolderExists(folder) && CFileSystem().FolderExists(AppendToPath(shared, "vorlagen")))
        folder = AppendToPath(shared, "vorlagen");
    return sub.empty() ? folder : AppendToPath(folder, sub);
}
