// Copies of the samples with values written straight into them, as an older file or another
// program may hold them, for the tests of the edit scripts.
#pragma once

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/zvdom/zvdom.h"
#include "tests/support/build_paths.h"
#include "tests/support/temp_dir.h"

// The element of "input" at `path` ("anschluss", "Ausklinkung/Gruppe"; "" the input itself).
inline ZVHANDLE InputChild(ZVHANDLE doc, const std::string& path) {
    ZVHANDLE e = ZVDOM_FindFirstChild(ZVDOM_GetRootElement(doc), "input");
    for (std::size_t from = 0; e != 0 && from < path.size();) {
        const std::size_t slash = std::min(path.find('/', from), path.size());
        e = ZVDOM_FindFirstChild(e, path.substr(from, slash - from));
        from = slash + 1;
    }
    return e;
}

struct SAttribute {
    const char* path;  // "element/name" under "input"
    const char* value;
};

// A copy of the sample with the attributes written straight into the file, as the pages
// should have stored them.
inline std::string WrittenCopy(const TempDir& dir, const char* sample, const std::string& name,
                               const std::vector<SAttribute>& attributes) {
    const std::string position = dir / name;
    std::filesystem::copy_file(SourcePath(std::string("examples/") + sample), position,
                               std::filesystem::copy_options::overwrite_existing);
    const ZVHANDLE doc = ZVDOM_OpenDoc(position);
    for (const SAttribute& a : attributes) {
        const std::string path = a.path;
        const std::size_t slash = path.rfind('/');
        const ZVHANDLE e =
            InputChild(doc, slash == std::string::npos ? std::string() : path.substr(0, slash));
        EXPECT_NE(e, 0) << a.path;
        if (e != 0) ZVDOM_SetString(e, slash == std::string::npos ? path : path.substr(slash + 1), a.value);
    }
    EXPECT_TRUE(ZVDOM_SaveDoc(doc));
    ZVDOM_CloseDoc(doc);
    return position;
}
