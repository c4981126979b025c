// File paths and whole-file I/O for the platform stand-ins.
//
// Paths may use "\" or "/" as separators (a doubled "\" counts as one). Suite files are
// spelled in varying letter case across the documents ("Vorlagen"/"vorlagen"): a path
// opened for reading that does not exist literally is matched component by component,
// case-insensitively (first match in sorted order). Writes are atomic: a temporary file
// beside the target is renamed over it, so a failed write never leaves a half file.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/win/export.h"

// True for "\" and "/", the two separators a path may use.
ZEV_API bool IsPathSeparator(char c);
// The path up to and with its last separator ("" when it has none), and the part after it.
ZEV_API std::string PathFolderPart(std::string_view path);
ZEV_API std::string PathNamePart(std::string_view path);

// The path with every separator turned into "/" and runs of "\" collapsed.
ZEV_API std::string NativePath(std::string_view path);
// The existing file or folder the path names, found case-insensitively when needed;
// the native path unchanged when nothing matches.
ZEV_API std::string ResolveExistingPath(std::string_view path);
// The path to create: existing folder components resolved case-insensitively, the last
// component kept as given.
ZEV_API std::string ResolvePathForCreate(std::string_view path);

ZEV_API bool ReadWholeFile(std::string_view path, std::string& out);
ZEV_API bool WriteFileAtomic(std::string_view path, std::string_view data);
// The same for a file written from several pieces, one after the other.
ZEV_API bool WriteFileAtomic(std::string_view path, std::initializer_list<std::string_view> parts);

// Copies a file over the target (created or replaced through a temporary file and a
// rename), in blocks, keeping the source's permissions and, with keepTimes, its times.
ZEV_API bool CopyFileAtomic(std::string_view source, std::string_view target, bool keepTimes = false);
