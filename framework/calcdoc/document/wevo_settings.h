// The user's switches of the calculation document (section "Wevo" of the suite's
// settings), read afresh at every call.
#pragma once

#include <string>

int ReadWevoSetting(const std::string& valueName, int nDefault);
std::string ReadWevoString(const std::string& valueName, const std::string& szDefault);
