// Opens a document (a help file, a PDF) from the program or installation folder with the
// shell. Whether the file exists is the shell's business.
#pragma once

#include <string>

void OpenFileInExeDir(const std::string& fileName);
void OpenFileInInstallDir(const std::string& fileName);
