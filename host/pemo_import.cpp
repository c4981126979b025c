#include "host/pemo_import.h"

#include <filesystem>
#include <system_error>

#include "platform/win/loader.h"

namespace {

using ImportEntry = int (*)(const char*, int, int, int, const char*, void (*)(const char*, void*), void*);

void PrintLine(const char* text, void* context) {
    *static_cast<std::ostream*>(context) << text << '\n';
}

}  // namespace

int ImportPemoAll(const std::string& path, const SImportAllOptions& options, std::ostream& out,
                  std::ostream& err) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        err << "zevhost: " << path << " is not a file\n";
        return 2;
    }
    HMODULE library = LoadLibraryA("Kesbran.dll");
    const auto entry =
        library ? reinterpret_cast<ImportEntry>(GetProcAddress(library, "PemoToZarnAll")) : nullptr;
    if (!entry) {
        err << "zevhost: the connection library Kesbran.dll is not built\n";
        return 2;
    }
    return entry(path.c_str(), options.resultIndex, options.loadIndex, options.axisZ ? 1 : 0,
                 options.types.c_str(), PrintLine, &out);
}
