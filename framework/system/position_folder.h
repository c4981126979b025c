// Files a position writes beside itself (linked positions, converted positions, the walls of
// a storey) stay in the position's folder: a name that leads out of it, also through a
// symbolic link at the name or in its folders, is refused, so that a planted link never makes
// a calculation write over a file elsewhere.
#pragma once

#include <string>

struct SNameLook;

// The file `target` (relative: to the position's folder) as the document store writes it:
// existing names are found in any letter case, and a link at the name is written through.
// Empty, with the reason in `problem`, when the position has no file or folder, when the
// name is none, or when the file, or the file a link at its name leads to, lies outside the
// position's folder once every link and ".." is resolved, or is no file. With `look`, what
// stood at the name as checked, for the save that replaces only that (ZVDOM_SaveDocAsReplacing):
// whatever appears there after the check is kept.
std::string FileInPositionFolder(const std::string& positionFile, const std::string& target,
                                 std::string* problem, SNameLook* look = nullptr);

// Why a file beside a position was not written: what its check found at the name was replaced
// meanwhile (by a link, another program's file), and that is kept.
inline constexpr const char* kChangedSinceChecked =
    "seit der Prüfung steht an ihrem Namen eine andere Datei oder ein Verweis; sie wird nicht ersetzt.";
