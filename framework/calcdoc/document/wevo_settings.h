// The user's switches of the calculation document (section "Wevo" of the suite's
// settings), read afresh at every call.
#pragma once

#include <string>

int ReadWevoSetting(const std::string& valueName, int nDefault);
std::string ReadWevoString(const std::string& valueName, const std::string& szDefault);

// The RTF template of the output, as the suite's settings hold it (the RTF library's
// "gets/Vorlage", else "Standard Vorlage.rtf" in the shared data folder): the template the
// output document is opened on. Read afresh, without the start-up work of a settings object.
std::string ReadOutputTemplatePath();
