// libFuzzer target: any file opened as a position of the roof, column or frame program that asks
// for its connection document goes through the converter in a folder of its own: never a crash,
// a hang or an overflow; the source file stays as it was; a document is written only beside
// it, only under the converter's names, only when the converter says so, and then it is a
// connection position that opens.
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

#include "connection/calc/anschluss_converter.h"
#include "tests/fuzz/fuzz_support.h"

// The material handler's global reads the database when it is built; the registry offers the
// connection types whose descriptors and library are installed; the templates and the roof
// anchors' formed parts are the shipped ones.
FUZZ_BEFORE_LIBRARY_GLOBALS(FuzzInstallMaterials(FuzzInstallation()) && [] {
    namespace fs = std::filesystem;
    const std::string install = FuzzInstallation();
    std::error_code ec;
    for (const char* folder : {"pi", "Vorlagen", "cf/sfp"}) {
        fs::create_directories(install + "/" + folder, ec);
        for (const auto& entry : fs::directory_iterator(FuzzSourceFile(std::string("data/") + folder), ec))
            fs::copy_file(entry.path(), install + "/" + folder + "/" + entry.path().filename().string(),
                          fs::copy_options::overwrite_existing, ec);
    }
    FuzzWriteFile(install + "/prog/libKesbran.so", nullptr, 0);
    fs::create_directories(FuzzScratch() + "/positions", ec);
    return true;
}())

namespace {

// The files of the positions folder with their contents.
std::map<std::string, std::string> Folder(const std::string& folder) {
    std::map<std::string, std::string> files;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        std::string text;
        FILE* f = std::fopen(entry.path().c_str(), "rb");
        if (f == nullptr) continue;
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;) text.append(buffer, n);
        std::fclose(f);
        files[entry.path().filename().string()] = std::move(text);
    }
    return files;
}

bool IsConverterName(const std::string& name) {
    if (name == "pos_ZARN_H8.zvx" || name == "pos_ZARN_H9.zvx") return true;
    const std::string prefix = "pos_Detail_";
    if (name.compare(0, prefix.size(), prefix) != 0 || name.size() <= prefix.size() + 4) return false;
    const std::string number = name.substr(prefix.size(), name.size() - prefix.size() - 4);
    return name.compare(name.size() - 4, 4, ".zvx") == 0 &&
           number.find_first_not_of("-0123456789") == std::string::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const FuzzInputScope scope;
    const std::string folder = FuzzScratch() + "/positions";
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        std::filesystem::remove(entry, ec);
    const FuzzDocument source(folder + "/pos.zvx", data, size);
    if (!source) return 0;
    const ZVHANDLE input = source.input();
    ZVDOM_SetInt(input, "Pos", 1);
    const std::map<std::string, std::string> before = Folder(folder);
    BYTE converted = FALSE;
    {
        CAnschlussConverter converter;
        converted = converter.Convert(input, source.child("loads"), source.result());
    }
    const std::map<std::string, std::string> after = Folder(folder);
    // the source file is never written
    FuzzCheck(after.count("pos.zvx") == 1 && after.at("pos.zvx") == before.at("pos.zvx"));
    int written = 0;
    for (const auto& [name, text] : after) {
        if (name == "pos.zvx") continue;
        FuzzCheck(IsConverterName(name));
        ++written;
        const ZVHANDLE doc = ZVDOM_OpenDoc(folder + "/" + name);
        FuzzCheck(doc != 0);
        FuzzCheck(ZVDOM_GetString(ZVDOM_FindFirstChild(ZVDOM_GetRootElement(doc), "input"), "progname") ==
                  "ZARN");
        ZVDOM_CloseDoc(doc);
    }
    // a refused conversion leaves nothing; a done one one document
    FuzzCheck(written == (converted ? 1 : 0));
    return 0;
}
