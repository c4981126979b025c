// The two views the value-taking dialogs share: the list of the project's positions (the
// position files of the current folder that a known module owns) and the tree of the
// values one position exports. Also the variable name a taken-over value is known by.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "framework/loads/import/import_data.h"
#include "platform/ui/list_ctrl.h"
#include "platform/ui/tree_ctrl.h"

// Deeper "exports" folders than this are not shown.
inline constexpr int kMaxExportFolderDepth = 32;

// A plain "<name>.zvx" of the current folder: no folder part, no climbing out.
bool IsBarePositionFile(const std::string& file);

// "<file name without .zvx>_<varName>", "P_" in front of a leading digit, every character
// other than a digit, an ASCII letter or '_' turned into '_'.
std::string BuildImportVarName(const std::string& file, const std::string& varName);

// Columns "Position" and "Programm", the program icons and full-row selection.
void SetupPositionList(CListCtrl& list, const char* context);

// Lists the positions, sorted by name ignoring case; the one named `selected` (ignoring
// case) is inserted selected. Gives the index of every name.
void FillPositionList(CListCtrl& list, std::map<std::string, int>& index, const std::string& selected);

// Shows the exports of `file` in the tree; a leaf's data is its candidate's index + 1.
void ShowPositionExports(const std::string& file, const char* context, CTreeCtrl& tree,
                         std::vector<CImportData::ImpVal>& candidates,
                         std::map<std::string, HTREEITEM>& treeItems);
