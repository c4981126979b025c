// The user's switches the variable sheet reads ("bLTWarning", "bWevo"), read afresh at
// every call through the suite's settings object.
#pragma once

#include <string>

int ReadSheetSetting(const std::string& valueName, int nDefault);
