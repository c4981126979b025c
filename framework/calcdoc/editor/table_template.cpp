#include "framework/calcdoc/editor/table_template.h"

#include <algorithm>
#include <cstdio>

#include "platform/zvdom/zvdom.h"

namespace {

constexpr int kMaxTemplateColumns = 63;
constexpr int kMaxColumnWidth = 22 * 1440;

std::string WidthKey(long i) {
    char key[32];
    std::snprintf(key, sizeof(key), "colWidth_%ld", i);
    return key;
}

// Closes the document however the reader leaves.
struct DocCloser {
    ZVHANDLE doc;
    ~DocCloser() {
        if (doc) ZVDOM_CloseDoc(doc);
    }
};

}  // namespace

bool ReadTableTemplate(const std::string& path, int& columns, std::vector<int>& widths) {
    const ZVHANDLE doc = ZVDOM_OpenDoc(path);
    DocCloser closer{doc};
    if (!doc) return false;
    const ZVHANDLE table = ZVDOM_FindFirstChild(ZVDOM_GetRootElement(doc), "table");
    if (!table) return false;
    const std::int64_t count = ZVDOM_GetInt(table, "nCol");
    if (count < 1 || count > kMaxTemplateColumns) return false;
    columns = static_cast<int>(count);
    widths.clear();
    for (long i = 0; i < columns; ++i)
        widths.push_back(
            static_cast<int>(std::clamp<std::int64_t>(ZVDOM_GetInt(table, WidthKey(i)), 0, kMaxColumnWidth)));
    return true;
}

bool WriteTableTemplate(const std::string& path, int columns, int rows, int totalWidth,
                        const std::vector<int>& widths) {
    const ZVHANDLE doc = ZVDOM_CreateDoc(path);
    DocCloser closer{doc};
    if (!doc) return false;
    const ZVHANDLE table = ZVDOM_AddChildElement(ZVDOM_GetRootElement(doc), "table");
    ZVDOM_SetInt(table, "nCol", columns);
    ZVDOM_SetInt(table, "nRow", rows);
    ZVDOM_SetInt(table, "nWidth", totalWidth);
    for (std::size_t i = 0; i < widths.size(); ++i)
        ZVDOM_SetInt(table, WidthKey(static_cast<long>(i)), widths[i]);
    ZVDOM_SetInt(table, "numOfDefaultText", 0);
    return ZVDOM_SaveDoc(doc) != FALSE;
}
