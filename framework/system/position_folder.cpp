#include "framework/system/position_folder.h"

#include <filesystem>
#include <system_error>

#include "platform/win/files.h"

namespace fs = std::filesystem;

namespace {

// Whether `path` is `folder` or lies below it; both canonical.
bool IsWithin(const fs::path& path, const fs::path& folder) {
    auto p = path.begin();
    for (auto f = folder.begin(); f != folder.end(); ++f, ++p)
        if (p == path.end() || *p != *f) return false;
    return true;
}

}  // namespace

std::string FileInPositionFolder(const std::string& positionFile, const std::string& target,
                                 std::string* problem, SNameLook* look) {
    const auto refuse = [&](const std::string& why) {
        if (problem) *problem = why;
        return std::string();
    };
    if (positionFile.empty()) return refuse("die Position ist noch nicht gespeichert.");
    std::error_code ec;
    const fs::path folder = fs::canonical(fs::path(ResolveExistingPath(positionFile)).parent_path(), ec);
    if (ec || !fs::is_directory(folder)) return refuse("der Ordner der Position fehlt.");
    fs::path wanted = NativePath(target);
    if (wanted.is_relative()) wanted = folder / wanted;
    // the name the store writes: an existing one in any letter case
    const fs::path path = ResolvePathForCreate(wanted.string());
    const fs::path name = path.filename();
    if (name.empty() || name == "." || name == "..") return refuse("der Name der Position ist ungültig.");
    const fs::path parent = fs::canonical(path.parent_path(), ec);
    if (ec) return refuse("der Ordner \"" + path.parent_path().string() + "\" fehlt.");
    const fs::path resolved = parent / name;
    // what the checks below judge: a name that changes while they run is refused
    const SNameLook checked = LookAtName(resolved.string(), true);
    if (!IsWithin(parent, folder))
        return refuse("\"" + resolved.string() + "\" liegt außerhalb des Ordners der Position.");
    // a file or link already at the name: whatever it leads to must lie in the folder too
    const fs::file_status status = fs::symlink_status(resolved, ec);
    if (!ec && fs::exists(status)) {
        const fs::path end = fs::canonical(resolved, ec);
        if (ec) return refuse("\"" + resolved.string() + "\" verweist auf eine Datei, die fehlt.");
        if (!IsWithin(end, folder))
            return refuse("\"" + resolved.string() +
                          "\" verweist auf eine Datei außerhalb des Ordners der Position.");
        if (!fs::is_regular_file(end)) return refuse("\"" + resolved.string() + "\" ist keine Datei.");
    }
    const SNameLook after = LookAtName(resolved.string(), true);
    if (!after.Same(checked))
        return refuse("\"" + resolved.string() + "\" wurde während der Prüfung geändert.");
    if (look) *look = checked;
    return resolved.string();
}
