// Writes the paths of a tree's items to a time-stamped log: every item below the first
// top-level item, level by level. Kept beside the log writer it uses.
#pragma once

#include <string>

class CTreeCtrl;

void WriteTreePathsToLog(CTreeCtrl* tree, const std::string& logFile);
