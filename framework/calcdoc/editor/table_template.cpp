#include "framework/calcdoc/editor/table_template.h"

#include <algorithm>

#include "framework/calcdoc/document/wevo_sub_data.h"
#include "platform/zvdom/zvdom.h"

namespace {

constexpr int kMaxTemplateColumns = 63;
constexpr int kMaxColumnWidth = 22 * 1440;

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
    // A count the table dialog cannot show is refused before the layout reader sees it.
    const std::int64_t count = ZVDOM_GetInt(table, "nCol");
    if (count < 1 || count > kMaxTemplateColumns) return false;
    CWevoSubData::CTableProp layout;
    layout.ReadData(table);
    if (layout.nCol != count || static_cast<int>(layout.colWidths.size()) < layout.nCol) return false;
    columns = layout.nCol;
    widths.clear();
    for (int i = 0; i < columns; ++i)
        widths.push_back(std::clamp(layout.colWidths[static_cast<std::size_t>(i)], 0, kMaxColumnWidth));
    return true;
}

bool WriteTableTemplate(const std::string& path, int columns, int rows, int totalWidth,
                        const std::vector<int>& widths) {
    const ZVHANDLE doc = ZVDOM_CreateDoc(path);
    DocCloser closer{doc};
    if (!doc) return false;
    CWevoSubData::CTableProp layout;
    layout.nCol = columns;
    layout.nRow = rows;
    layout.nWidth = totalWidth;
    layout.colWidths = widths;
    layout.defaultTexts.clear();
    layout.WriteData(ZVDOM_AddChildElement(ZVDOM_GetRootElement(doc), "table"));
    return ZVDOM_SaveDoc(doc) != FALSE;
}
