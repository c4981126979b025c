#include "framework/helpers/string_path_helpers.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdio>

#include "platform/ui/message_box.h"
#include "platform/win/files.h"
#include "platform/win/nocase.h"
#include "platform/win/text_helpers.h"

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The value of a run of digits as atoi reads it, held at INT_MAX instead of overflowing.
int DigitsValue(const std::string& digits) {
    long long value = 0;
    for (char c : digits) {
        value = value * 10 + (c - '0');
        if (value > INT_MAX) return INT_MAX;
    }
    return static_cast<int>(value);
}

size_t DriveLength(const std::string& path) {
    return path.size() >= 2 && path[1] == ':' ? 2 : 0;
}

// Where the file name begins: after the folder, else after a drive ("C:name").
size_t FileNameStart(const std::string& path) {
    const size_t folder = PathFolderPart(path).size();
    return folder > 0 ? folder : DriveLength(path);
}

}  // namespace

int FindStringNoCase(const std::vector<std::string>* list, const std::string* text) {
    if (!list || !text) return -1;
    for (size_t i = 0; i < list->size(); ++i) {
        if (EqualsNoCase((*list)[i], *text)) return static_cast<int>(i);
    }
    return -1;
}

int IndexOfString(const STRVector* list, const std::string& text, bool caseSensitive) {
    if (!list) return -1;
    for (size_t i = 0; i < list->size(); ++i) {
        const std::string& entry = (*list)[i];
        if (caseSensitive ? entry == text : EqualsNoCase(entry, text)) return static_cast<int>(i);
    }
    return -1;
}

std::string TrimLeadingBlanks(const std::string& text) {
    const size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first);
}

void SplitLettersDigits(const std::string& text, std::string* letters, int* number) {
    std::string digits, others;
    for (char c : text) (IsDigit(c) ? digits : others).push_back(c);
    if (letters) *letters = others;
    if (number) *number = DigitsValue(digits);
}

void DigitsToInt(const std::string& text, int* number) {
    std::string digits = "0";
    for (char c : text) {
        if (IsDigit(c)) digits.push_back(c);
    }
    if (number) *number = DigitsValue(digits);
}

void ParseNumbers(const std::string& text, DBLVector* out) {
    if (!out) return;
    out->clear();
    std::string token;
    auto flush = [&] {
        if (token.empty()) return;
        for (char& c : token) {
            if (c == ',') c = '.';
        }
        double value = 0.0;  // a token that does not start a number reads as 0, like atof
        std::from_chars(token.data(), token.data() + token.size(), value);
        out->push_back(value);
        token.clear();
    };
    for (char c : text) {
        if (IsDigit(c) || c == ',' || c == '.') {
            token.push_back(c);
        } else {
            flush();
        }
    }
    flush();
}

std::string FileNameOfPath(const std::string& path) {
    return path.substr(FileNameStart(path));
}

std::string DriveAndDirOfPath(const std::string& path) {
    return path.substr(0, FileNameStart(path));
}

BOOL FileExists(const std::string& path) {
    const std::string native = ResolveExistingPath(path);
    struct stat st;
    if (::stat(native.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return FALSE;
    // Only a regular file counts: a pipe under the name would block the open.
    const int fd = OpenRegularFile(native);
    if (fd < 0) return FALSE;
    ::close(fd);
    return TRUE;
}

BOOL CreateDirectoryPath(const std::string& path) {
    if (path.size() == 3 && path[1] == ':' && IsPathSeparator(path[2])) return TRUE;  // a drive root
    const std::string native = ResolvePathForCreate(path);
    if (native.empty()) return FALSE;
    if (::mkdir(native.c_str(), 0777) == 0) return TRUE;
    if (errno != ENOENT) return errno == EEXIST ? TRUE : FALSE;
    std::vector<std::string> parts;
    SplitText(native, '/', parts);
    std::string prefix;
    int lastError = 0;
    for (const std::string& part : parts) {
        prefix += part + "/";
        lastError = ::mkdir(prefix.c_str(), 0777) == 0 ? 0 : errno;
    }
    return lastError == 0 || lastError == EEXIST ? TRUE : FALSE;
}

void SplitText(const std::string& text, char separator, std::vector<std::string>& out) {
    out.clear();
    std::string rest = text;
    while (!rest.empty()) {
        const size_t pos = rest.find(separator);
        if (pos == std::string::npos) {
            out.push_back(rest);
            rest.clear();
        } else {
            out.push_back(rest.substr(0, pos));
            rest = rest.substr(pos + 1);
        }
        rest = Trim(rest, " \t\r\n\v\f");
    }
}

int ShowMessage(const std::string& caption, const std::string& text, int type) {
    return MessageBox(nullptr, text, caption, static_cast<UINT>(type));
}
