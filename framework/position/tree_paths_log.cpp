#include "framework/position/tree_paths_log.h"

#include "framework/system/log_file.h"
#include "framework/values/tree_paths.h"

void WriteTreePathsToLog(CTreeCtrl* tree, const std::string& logFile) {
    if (!tree || !IsWindow(tree->m_hWnd)) return;
    std::vector<HTREEITEM> items;
    GetTreeDescendants(tree->GetRootItem(), tree, items, FALSE);
    const CLogFile log(logFile);
    for (HTREEITEM item : items) {
        std::string path;
        GetTreeItemPath(&path, &item, tree);
        log.Write(path);
    }
}
