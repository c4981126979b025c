// A stored value of a position file, as the tests of the edit scripts read it after a save.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/zvdom/zvdom.h"

// An attribute of the saved position: of `section` itself (element "") or of one of its
// descendants named by a path ("First_0/GruppeFi"); "(none)" where there is no such value.
inline std::string Saved(const std::string& position, const std::string& element, const char* key,
                         const char* section = "input") {
    const ZVHANDLE doc = ZVDOM_OpenDoc(position);
    ZVHANDLE e = ZVDOM_FindFirstChild(ZVDOM_GetRootElement(doc), section);
    if (!element.empty()) {
        std::size_t from = 0;
        while (e != 0 && from <= element.size()) {
            const std::size_t slash = element.find('/', from);
            e = ZVDOM_FindFirstChild(e, element.substr(from, slash - from));
            if (slash == std::string::npos) break;
            from = slash + 1;
        }
    }
    const std::string value = e != 0 && ZVDOM_DoesAttributeExist(e, key) ? ZVDOM_GetString(e, key) : "(none)";
    ZVDOM_CloseDoc(doc);
    return value;
}

// A value a save is expected to have stored.
struct SStoredInput {
    const char* path;
    const char* key;
    const char* value;
};

// After an edit whose transcript ends with "dump" and "save": the last dump shows each of the
// lines and the saved position holds each of the values.
inline void ExpectShownAndStored(const std::string& output, const std::vector<const char*>& shown,
                                 const std::string& position, const std::vector<SStoredInput>& stored) {
    const std::size_t dump = output.rfind("> dump");
    ASSERT_NE(dump, std::string::npos) << output;
    const std::string page = output.substr(dump);
    for (const char* line : shown) EXPECT_NE(page.find(line), std::string::npos) << line << "\n" << page;
    for (const SStoredInput& s : stored)
        EXPECT_EQ(Saved(position, s.path, s.key), s.value) << s.path << "/@" << s.key << "\n" << output;
}
