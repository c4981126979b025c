// Text, path and file helpers of the helper library: finding a stored text in a list,
// pulling digits and numbers out of a text, cutting a path into parts, testing for a file,
// creating a folder with all missing parents and splitting a text at a separator.
#pragma once

#include <string>
#include <vector>

#include "framework/helpers/helper_types.h"
#include "platform/win/win_types.h"

// First index whose entry equals the text ignoring case; -1 when none (or no list).
int FindStringNoCase(const std::vector<std::string>* list, const std::string* text);
// First index whose entry equals the text (exactly, or ignoring case); -1 when none.
int IndexOfString(const STRVector* list, const std::string& text, bool caseSensitive);
// The text without its leading blanks (only ' ' counts).
std::string TrimLeadingBlanks(const std::string& text);
// Every non-digit into `letters`, the value of all digits joined into `number` (0: none).
void SplitLettersDigits(const std::string& text, std::string* letters, int* number);
// The value of all digits of the text joined in order (0 when there are none).
void DigitsToInt(const std::string& text, int* number);
// The numbers in the text: runs of digits, ',' and '.', a comma read as decimal point.
void ParseNumbers(const std::string& text, DBLVector* out);
// File name and extension of the path.
std::string FileNameOfPath(const std::string& path);
// Drive and folder of the path, the folder with its trailing separator.
std::string DriveAndDirOfPath(const std::string& path);
// TRUE when the file can be opened for reading (folders do not count).
BOOL FileExists(const std::string& path);
// TRUE when the folder exists afterwards; missing parents are created.
BOOL CreateDirectoryPath(const std::string& path);
// The parts of the text between separators; see the source for the blank rules.
void SplitText(const std::string& text, char separator, std::vector<std::string>& out);
// A modal message box without owner; the button pressed.
int ShowMessage(const std::string& caption, const std::string& text, int type);
