// A calculated position's output document (an RTF file beside the position file) is
// opened as the user chose in the settings: in the suite's document viewer, converted to
// PDF by the tool program velpin, or converted to DOCX by velmar; it can also be printed
// through the shell. A whole document ("gesamtdokument" in its name) always opens in
// the viewer.
#pragma once

#include <string>

#include "platform/win/win_types.h"

class CRegSettings;

void OpenOutputFile(const std::string& path, const CRegSettings& settings);
// With the library's settings.
void OpenOutputFile(const std::string& path);
// Runs velpin and waits; TRUE when a PDF newer than the document stands beside it
// afterwards, which is then opened when asked. A failed conversion is reported.
BOOL ConvertToPdf(const std::string& path, BOOL bOpen);
void ConvertToDocx(const std::string& path);
void PrintFile(const std::string& path);
