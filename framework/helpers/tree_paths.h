// Tree items addressed by path: the item texts from the top level down, joined by single
// backslashes ("Ergebnisse\Kollektiv 2"). Free functions over a tree control; they keep no
// state. A search follows the first matching item of each level and never backtracks.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/tree_ctrl.h"

BOOL FindTreeItemByPath(HTREEITEM* out, HTREEITEM* start, const std::string& path, CTreeCtrl* tree,
                        BOOL bNoCase);
// As FindTreeItemByPath, but a first-level item also matches by its item data.
BOOL FindTreeItemByPathOrData(HTREEITEM* out, HTREEITEM* start, const std::string& path, LPARAM data,
                              CTreeCtrl* tree, BOOL bNoCase);
BOOL GetTreeItemPath(std::string* out, HTREEITEM* item, CTreeCtrl* tree);
// The existing item of the path, or a new one with its missing parents.
BOOL InsertTreeItemByPath(HTREEITEM* out, const std::string& path, CTreeCtrl* tree, HTREEITEM insertAfter,
                          BOOL bNoCase);
BOOL InsertTreeItemWithData(HTREEITEM* out, const std::string& path, LPARAM data, int image, CTreeCtrl* tree,
                            HTREEITEM insertAfter, BOOL bNoCase);
BOOL DeleteTreeItemByPath(const std::string& path, CTreeCtrl* tree, BOOL bNoCase);
// Selects and shows the item of the path; else selects the first visible item and gives FALSE.
BOOL SelectTreeItemByPath(HTREEITEM* out, const std::string& path, CTreeCtrl* tree, BOOL bNoCase);
void RedrawTree(CTreeCtrl* tree);
// The items below `item` (none: the top level): with bIncludeSelf a pre-order walk that
// starts with the item; without, each level's children before the deeper items.
void GetTreeDescendants(HTREEITEM item, CTreeCtrl* tree, std::vector<HTREEITEM>& out, BOOL bIncludeSelf);
// Writes the paths of a tree's items to a time-stamped log: every item below the first
// top-level item, level by level.
void WriteTreePathsToLog(CTreeCtrl* tree, const std::string& logFile);
