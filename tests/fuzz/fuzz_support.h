// What the fuzz targets share: a scratch folder per run with an installation inside it, the
// repository's data files, the input as a file and as an open position document, answers
// to the suite's questions, and the check that stops the fuzzer.
//
// Set-up that does not depend on the input is done once per process (a function-local
// static, or FUZZ_BEFORE_LIBRARY_GLOBALS where a library's global reads its folders when it
// is built). Every input leaves the process as it found it: the fuzzer runs an input again
// and searches the heap for leaks whenever more was allocated than freed.
#pragma once

#include <errno.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/ui/answer_service.h"
#include "platform/ui/message_box.h"
#include "platform/zvdom/zvdom.h"

#ifndef ZEV_SOURCE_DIR
#error "fuzz targets are compiled with ZEV_SOURCE_DIR (tests/fuzz/CMakeLists.txt)"
#endif

// Stops the fuzzer with the input as a finding.
inline void FuzzCheck(bool condition) {
    if (!condition) __builtin_trap();
}

// Stops the fuzzer with the input as a finding and says why.
[[noreturn]] inline void FuzzFail(const std::string& why) {
    std::fprintf(stderr, "fuzz finding: %s\n", why.c_str());
    __builtin_trap();
}

// The scratch folder of this run, named after the program: made by the first call, removed
// with everything in it when the fuzzer exits.
inline const std::string& FuzzScratch() {
    static const std::string folder = [] {
        std::string pattern = std::string("/dev/shm/") + program_invocation_short_name + ".XXXXXX";
        if (!::mkdtemp(pattern.data())) {
            pattern = std::string("/tmp/") + program_invocation_short_name + ".XXXXXX";
            if (!::mkdtemp(pattern.data())) std::abort();
        }
        return pattern;
    }();
    // Registered after the folder's name is built, so that it runs before the name is gone.
    static const bool removedAtExit = [] {
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(folder, ec);
        });
        return true;
    }();
    (void)removedAtExit;
    return folder;
}

// The installation folder inside the scratch folder, made by the first call, which points the
// suite's folders (installation, program, user, common data, temporary files) there: a target
// reads and writes no real installation, settings or shared temporary names.
inline const std::string& FuzzInstallation() {
    static const std::string install = [] {
        const std::string& root = FuzzScratch();
        const std::string folder = root + "/zev";
        std::filesystem::create_directories(folder + "/prog");
        std::filesystem::create_directories(folder + "/pi");
        std::filesystem::create_directories(root + "/user");
        std::filesystem::create_directories(root + "/tmp");
        ::setenv("ZEV_INSTALL_DIR", folder.c_str(), 1);
        ::setenv("ZEV_EXE_DIR", (folder + "/prog").c_str(), 1);
        ::setenv("ZEV_USER_DIR", (root + "/user").c_str(), 1);
        ::setenv("ZEV_COMMONAPPDATA", root.c_str(), 1);
        ::setenv("TMPDIR", (root + "/tmp").c_str(), 1);
        return folder;
    }();
    return install;
}

// Runs the statement once, before the global objects of the libraries linked into the target
// are built (the material handler, for one, reads its folders then).
#define FUZZ_BEFORE_LIBRARY_GLOBALS(statement)                          \
    namespace {                                                         \
    __attribute__((constructor(101))) void FuzzBeforeLibraryGlobals() { \
        statement;                                                      \
    }                                                                   \
    }

// A file of the repository (the shipped data, the fixtures).
inline std::string FuzzSourceFile(std::string_view relative) {
    return std::string(ZEV_SOURCE_DIR) + "/" + std::string(relative);
}

// Copies a file of the repository into the folder; false when it cannot.
inline bool FuzzCopyFromSource(std::string_view relative, const std::string& folder) {
    std::error_code ec;
    const std::filesystem::path from = FuzzSourceFile(relative);
    return std::filesystem::copy_file(from, folder + "/" + from.filename().string(),
                                      std::filesystem::copy_options::overwrite_existing, ec);
}

// The shipped material database with the first few objects of each code (and each code's
// default), as the installation's "material.dat". Members, plates and fasteners find their
// materials; a name the database lacks costs a look at a handful of objects instead of
// every timber grade, each built with its formulas.
inline bool FuzzInstallMaterials(const std::string& install, int objectsPerCode = 3) {
    const ZVHANDLE doc = ZVDOM_OpenDoc(FuzzSourceFile("data/material.dat"));
    if (!doc) return false;
    const auto children = [](ZVHANDLE parent, const char* name, auto&& each) {
        for (ZVHANDLE e = ZVDOM_FindFirstChild(parent, name); e;) {
            const ZVHANDLE next = ZVDOM_FindNextChild(e, name);
            each(e);
            e = next;
        }
    };
    children(ZVDOM_GetRootElement(doc), "Kategorie", [&](ZVHANDLE category) {
        children(category, "Unterkategorie", [&](ZVHANDLE sub) {
            children(sub, "Norm", [&](ZVHANDLE code) {
                int kept = 0;
                children(code, "Objekt", [&](ZVHANDLE object) {
                    const bool keep = kept < objectsPerCode || ZVDOM_GetInt(object, "default") == 1 ||
                                      ZVDOM_GetString(object, "Name").rfind("GL 24", 0) == 0;
                    if (keep) {
                        ++kept;
                    } else {
                        ZVDOM_DeleteElement(object);
                    }
                });
            });
        });
    });
    const bool saved = ZVDOM_SaveDocAs(doc, install + "/material.dat") != 0;
    ZVDOM_CloseDoc(doc);
    return saved;
}

// The store finds an attribute by looking at each one in turn: writing a fastener group back
// costs the square of its coordinates (a group of 1,000 fasteners takes seconds under the
// sanitizers), so the targets write groups back only up to this count and read any count.
constexpr int kFuzzMaxGroupWritten = 64;

// Runs a module's calculation on the position; when it refuses (0), the position must be left
// as it was.
template <class Calculate>
inline void FuzzCheckRefusalKeepsPosition(ZVHANDLE root, Calculate&& calculate) {
    unsigned char before[16] = {}, after[16] = {};
    ZVDOM_GetFingerPrint(root, before);
    if (calculate() == 0) {
        ZVDOM_GetFingerPrint(root, after);
        FuzzCheck(std::memcmp(before, after, sizeof before) == 0);
    }
}

// Which of a target's `count` kinds of work an input gets, chosen by its length: where each
// kind reads the whole position again, an input runs one and the corpus all of them, and a
// mutation that keeps the length keeps the kind.
inline std::size_t FuzzVariant(std::size_t size, std::size_t count) {
    return size % count;
}

// Replaces the value of one attribute (name="value") of a text document by a number that
// input checks and calculations must survive: zero, negative, tiny, huge, not finite, at the
// limits of the integer types, or the value it replaces scaled, negated or moved by one. The
// new size, or 0 when the document holds no attribute or the result would not fit.
inline std::size_t FuzzMutateNumber(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                    unsigned int seed) {
    static constexpr const char* kValues[] = {
        "0",          "-0",         "-1",          "1",          "2",
        "16",         "1000",       "1000000000",  "nan",        "inf",
        "-inf",       "1e-320",     "4.9e-324",    "1e308",      "-1e308",
        "2147483647", "2147483648", "-2147483648", "1073741824", "9223372036854775807",
        "0.001",      "1e9"};
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<std::pair<std::size_t, std::size_t>> values;  // first character, length
    for (std::size_t at = text.find("=\""); at != std::string_view::npos; at = text.find("=\"", at + 2)) {
        const std::size_t end = text.find('"', at + 2);
        if (end == std::string_view::npos) break;
        values.emplace_back(at + 2, end - at - 2);
    }
    if (values.empty()) return 0;
    std::minstd_rand random(seed);
    const auto [first, length] = values[random() % values.size()];
    std::string replacement;
    const std::string old(text.substr(first, length));
    char* end = nullptr;
    const double x = std::strtod(old.c_str(), &end);
    if (!old.empty() && end == old.c_str() + old.size() && random() % 2 == 0) {
        const double scaled[] = {x * 10, x / 10, -x, x + 1, x - 1, x * 1e6, x / 1e6};
        char number[32];
        std::snprintf(number, sizeof number, "%.17g", scaled[random() % std::size(scaled)]);
        replacement = number;
    } else {
        replacement = kValues[random() % std::size(kValues)];
    }
    if (size - length + replacement.size() > maxSize) return 0;
    std::string out(text.substr(0, first));
    out += replacement;
    out += text.substr(first + length);
    std::memcpy(data, out.data(), out.size());
    return out.size();
}

// Writes the bytes to a file; false when it cannot be written.
inline bool FuzzWriteFile(const std::string& path, const std::uint8_t* data, std::size_t size) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const bool written = std::fwrite(data, 1, size, f) == size;
    return std::fclose(f) == 0 && written;
}

// The input opened as a position document (written to a file first: the store opens files
// only), closed at the end of the scope. `input` and `result` fall back to the
// root where the document has none, so that every reader gets something to read.
class FuzzDocument {
public:
    FuzzDocument(const std::string& path, const std::uint8_t* data, std::size_t size)
        : m_path(path), m_doc(FuzzWriteFile(path, data, size) ? ZVDOM_OpenDoc(path) : 0) {}
    // As "pos.zvx" in the scratch folder.
    FuzzDocument(const std::uint8_t* data, std::size_t size)
        : FuzzDocument(FuzzScratch() + "/pos.zvx", data, size) {}
    ~FuzzDocument() { ZVDOM_CloseDoc(m_doc); }
    FuzzDocument(const FuzzDocument&) = delete;
    FuzzDocument& operator=(const FuzzDocument&) = delete;

    explicit operator bool() const { return m_doc != 0; }
    ZVHANDLE doc() const { return m_doc; }
    const std::string& path() const { return m_path; }
    ZVHANDLE root() const { return ZVDOM_GetRootElement(m_doc); }
    ZVHANDLE child(std::string_view name) const {
        const ZVHANDLE e = ZVDOM_FindFirstChild(root(), name);
        return e != 0 ? e : root();
    }
    ZVHANDLE input() const { return child("input"); }
    ZVHANDLE result() const { return child("result"); }

private:
    std::string m_path;
    ZVHANDLE m_doc;
};

// Declared first in the run of an input. Every message box is answered with its default
// button, as a user pressing Enter would; when the run ends, the log of what a user was asked
// is dropped, so that it neither grows for the whole session nor counts as memory the input
// kept.
class FuzzInputScope {
public:
    FuzzInputScope() {
        static const bool answering = [] {
            SetMessageBoxHandler([](const MessageBoxRequest& r) { return DefaultMessageBoxAnswer(r.type); });
            return true;
        }();
        (void)answering;
    }
    ~FuzzInputScope() { ClearUiEventLog(); }
    FuzzInputScope(const FuzzInputScope&) = delete;
    FuzzInputScope& operator=(const FuzzInputScope&) = delete;
};

// The current folder for the scope of an input: readers that open bare names find them in
// the scratch folder, and the fuzzer's own relative paths work again afterwards.
class FuzzWorkingFolder {
public:
    explicit FuzzWorkingFolder(const std::string& folder) {
        if (!::getcwd(m_start, sizeof m_start) || ::chdir(folder.c_str()) != 0) std::abort();
    }
    ~FuzzWorkingFolder() {
        if (::chdir(m_start) != 0) std::abort();
    }
    FuzzWorkingFolder(const FuzzWorkingFolder&) = delete;
    FuzzWorkingFolder& operator=(const FuzzWorkingFolder&) = delete;

private:
    char m_start[4096];
};
