// The module of a file: position heads, classic position files, RTF documents,
// model-exchange archives and plug-in files.
#include "framework/position/prog_db.h"

#include <unistd.h>
#include <unzip.h>

#include <cerrno>
#include <cstdio>

#include "framework/position/pos_converter.h"
#include "framework/position/prog_db_tables.h"
#include "framework/system/file_system.h"
#include "platform/win/files.h"
#include "platform/win/nocase.h"

namespace {

// Up to `limit` bytes from the start of the file, cut at the first zero byte; none when
// the file does not open.
std::optional<std::string> ReadFileStart(const std::string& path, std::size_t limit) {
    // Stops at the first zero byte, so a binary file yields only its leading text. A file that
    // opens but is empty gives an empty string, which callers can tell from the missing value of a
    // file that does not open.
    const int fd = OpenRegularFile(path);
    if (fd < 0) return std::nullopt;
    std::string text(limit, '\0');
    std::size_t done = 0;
    // One read may deliver fewer bytes than asked for, so the loop goes on until the limit or the
    // end of the file. An interrupted read is repeated; any other error ends the loop and keeps
    // what has arrived so far.
    while (done < limit) {
        const ssize_t n = ::read(fd, text.data() + done, limit - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    ::close(fd);
    text.resize(done);
    const std::size_t zero = text.find('\0');
    if (zero != std::string::npos) text.resize(zero);
    return text;
}

// The text between `name="` and the next double quote, searched from `from` on; empty when
// the head ends before the closing quote.
std::string HeadValue(const std::string& text, const std::string& name, std::size_t from = 0) {
    const std::size_t at = text.find(name, from);
    if (at == std::string::npos) return {};
    // The 2 skips the equals sign and the opening quote, which are not checked. For
    // progname="DACH" at position 0, start is 8 + 2 = 10, the closing quote is at 14, and the four
    // characters between are the value.
    const std::size_t start = at + name.size() + 2;
    if (start > text.size()) return {};
    const std::size_t end = text.find('"', start);
    return end == std::string::npos ? std::string() : text.substr(start, end - start);
}

// The type behind "ModuleType" and two more characters, at most three digits.
int ModuleTypeOf(const std::string& text) {
    const std::size_t at = text.find("ModuleType");
    if (at == std::string::npos) return 0;
    // 10 is the length of "ModuleType", 2 the characters that separate it from the number.
    // ModuleType="101" thus reads from position 12 and gives 101; a shorter number such as 65 ends
    // at the first character that is no digit.
    const std::size_t start = at + 10 + 2;
    if (start >= text.size()) return 0;
    int type = 0;
    return std::sscanf(text.substr(start, 3).c_str(), "%3d", &type) == 1 ? type : 0;
}

// The archive reader opens regular files only, like every other reader.
voidpf OpenRegularArchive(voidpf, const void* path, int) {
    const int fd = path ? OpenRegularFile(static_cast<const char*>(path)) : -1;
    if (fd < 0) return nullptr;
    FILE* file = ::fdopen(fd, "rb");
    // fdopen takes over the descriptor only when it succeeds; on failure it must be closed here or
    // it would leak.
    if (!file) ::close(fd);
    return file;
}

// The first entry that names the archive's description, read up to 8 KiB; none at the
// end of the directory or on any read error.
std::optional<std::string> ReadDescriptionEntry(unzFile zip) {
    if (unzGoToFirstFile(zip) != UNZ_OK) return std::nullopt;
    for (;;) {
        char name[512] = {};
        unz_file_info64 info;
        if (unzGetCurrentFileInfo64(zip, &info, name, sizeof name, nullptr, 0, nullptr, 0) != UNZ_OK) {
            return std::nullopt;
        }
        const std::string entry(name);
        // The name must begin with "Tessbim", in this spelling, and have at least three more
        // characters. The directory position stays on this entry, and unzOpenCurrentFile below
        // opens just that one.
        if (entry.size() >= 10 && entry.starts_with("Tessbim")) break;
        if (unzGoToNextFile(zip) != UNZ_OK) return std::nullopt;
    }
    if (unzOpenCurrentFile(zip) != UNZ_OK) return std::nullopt;
    std::string text(8192, '\0');
    const int read = unzReadCurrentFile(zip, text.data(), static_cast<unsigned>(text.size()));
    unzCloseCurrentFile(zip);
    if (read < 0) return std::nullopt;
    // The buffer is cut to the bytes really delivered, so the search for the module type sees no
    // padding.
    text.resize(static_cast<std::size_t>(read));
    return text;
}

}  // namespace

// Each output may be null when the caller does not need it. The result is 1 in every case; a file
// that does not open shows only in outputs left as they were, while a value missing from the head
// becomes empty.
int ReadPositionFileHead(const std::string& path, std::string* progCode, std::string* moduleCode,
                         std::string* version) {
    const std::optional<std::string> head = ReadFileStart(path, 127);
    if (!head) return 1;
    if (progCode) *progCode = HeadValue(*head, "progname");
    if (moduleCode) *moduleCode = HeadValue(*head, "modulename");
    if (version) {
        // The search starts at "root" so that the version of an XML declaration is not taken: in
        // <?xml version="1.0"?><root version="2.1"> the result is 2.1.
        const std::size_t root = head->find("root");
        *version = root == std::string::npos ? std::string() : HeadValue(*head, "version", root);
    }
    return 1;
}

// Looks for the program code in the first line, in three ways of falling rank: after an
// apostrophe, around a dash, or by the bare word PEMO. The result is empty when none of them fits.
std::string ReadClassicFileHead(const std::string& path) {
    std::optional<std::string> line = ReadFileStart(path, 88);
    if (!line || line->empty()) return {};
    // Without a line break find returns npos, the largest value, and min keeps the whole text.
    line->resize(std::min(line->size(), line->find('\n')));
    std::string code;
    if (const std::size_t quote = line->find('\''); quote != std::string::npos) {
        code = line->substr(quote + 1, 7);
    } else if (const std::size_t dash = line->find('-'); dash != std::string::npos) {
        // Steps back two characters to take in the prefix before the dash, so "ZV-STAB" comes out
        // whole; a dash nearer to the start begins at 0 instead.
        code = line->substr(dash >= 2 ? dash - 2 : 0, 7);
    } else if (line->find("PEMO") != std::string::npos) {
        code = "ZV-PEMO";
    }
    // File codes have four letters, and a shorter code would make size() - 4 wrap around.
    // "ZV-STBR" has the tail "STBR" and becomes "ZV-STAB/BR".
    if (code.size() >= 4) {
        const std::string tail = code.substr(code.size() - 4);
        for (const SSuffixedCode& row : kSuffixedCodes) {
            if (EqualsNoCase(tail, row.fileCode)) return std::string("ZV-") + row.progCode;
        }
    }
    return code;
}

// Gives 0 when the archive does not open, has no description entry or names no type.
// ModelExchangeProgCode has no row for 0, so all these cases end in an empty program code.
int ReadModelExchangeType(const std::string& path) {
    zlib_filefunc64_def access;
    fill_fopen64_filefunc(&access);
    // Only the open callback is replaced, after the defaults are filled in. The other callbacks
    // work on a FILE*, which is what OpenRegularArchive returns.
    access.zopen64_file = OpenRegularArchive;
    const unzFile zip = unzOpen2_64(ResolveExistingPath(path).c_str(), &access);
    if (!zip) return 0;
    const std::optional<std::string> text = ReadDescriptionEntry(zip);
    unzClose(zip);
    return text ? ModuleTypeOf(*text) : 0;
}

CProgDB::CProgInfo* CProgDB::FindProgOfFile(const std::string& path) const {
    const std::string extension = "." + CFileSystem().GetExtension(path);
    std::string progCode;
    std::string moduleCode;
    if (extension == ".zvx") {
        std::string version;
        ReadPositionFileHead(path, &progCode, &moduleCode, &version);
        // The head is read again after a successful conversion, so that the lookup uses the codes
        // the file holds now.
        if (GetPosConverter().Convert(path, progCode, moduleCode, version)) {
            ReadPositionFileHead(path, &progCode, &moduleCode);
        }
    } else if (extension == ".zv1") {
        progCode = ReadClassicFileHead(path);
        // The classic table keeps its codes without the prefix: "ZV-STAB/BR" must become
        // "STAB/BR".
        if (progCode.starts_with("ZV-")) progCode.erase(0, 3);
        moduleCode = "classic";
    } else if (extension == ".rtf") {
        progCode = "RTFPOS";
    } else if (extension == ".vstx") {
        progCode = ModelExchangeProgCode(ReadModelExchangeType(path));
    }
    // A plug-in that registers this extension, stored with its leading dot, overrides the code
    // found so far, even for the built-in extensions except .vstx. With several matches the last
    // record in m_progs wins. The module code is left alone, so a .zv1 file keeps "classic".
    if (extension != ".vstx") {
        for (const auto& [key, record] : m_progs) {
            if (record->progType == 6 && EqualsNoCase(record->plugInExt, extension))
                progCode = record->shortProgName;
        }
    }
    return FindProg(progCode, moduleCode);
}
