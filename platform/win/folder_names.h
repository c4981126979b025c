// The names in a folder, for the lookups that a path resolution and an atomic save make in
// it: the case-insensitive match of a name, and the names that begin with a prefix.
//
// Writing many files into one folder would otherwise list the whole folder for each file
// (the lookup of a new name finds nothing, so every entry is compared): a cost per file that
// grows with the folder. A folder on a local file system is therefore listed once and then
// kept up to date by the kernel's change notification (inotify), so that every lookup sees
// the folder as a fresh listing would, changes by other processes included. Folders on
// network file systems (whose changes elsewhere are not notified), and any folder when
// notification is not available, are listed for each lookup as before.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/win/export.h"

// The entry of `folder` ("" for the current one) whose name equals `name` case-insensitively,
// the first in byte order when several do; "" when none does or the folder cannot be read.
ZEV_API std::string FindFolderNameNoCase(const std::string& folder, const std::string& name);

// The entries of the open folder whose names begin with one of the prefixes, in byte order
// (a name that fits two prefixes once).
ZEV_API std::vector<std::string> FolderNamesWithPrefix(int folder,
                                                       std::initializer_list<std::string_view> prefixes);

// How often a folder was listed in full in this process; for tests of the above.
ZEV_API std::uint64_t FolderListingCount();
