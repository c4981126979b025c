#include "platform/win/loader.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "tests/support/zev_folders.h"

namespace {

int Calc(std::int64_t, int flag) {
    return flag;
}
std::int64_t Entry(std::int64_t doc) {
    return doc;
}

TEST(Loader, FindsLibrariesOnlyInTheProgramFolder) {
    ZevFolders folders;
    const std::string prog = folders.install() + "/prog";
    std::filesystem::create_directories(prog + "/sub");
    TempDir::WriteAt(prog + "/Exact.dll", "");
    TempDir::WriteAt(prog + "/libMapped.so", "");
    TempDir::WriteAt(prog + "/sub/Inner.dll", "");
    TempDir::WriteAt(folders.install() + "/Outside.dll", "");
    folders.Set("ZEV_EXE_DIR", prog);
    struct Case {
        const char* name;
        std::string path;
    };
    const Case cases[] = {
        {"Exact.dll", prog + "/Exact.dll"},
        {"EXACT.DLL", prog + "/Exact.dll"},
        {"Mapped.dll", prog + "/libMapped.so"},
        {"mapped.DLL", prog + "/libMapped.so"},
        {"Mapped", ""},
        {"sub/Inner.dll", ""},
        {"../Outside.dll", ""},
        {"..", ""},
        {"sub", ""},  // a folder is no library
        {"", ""},
        {"libc.so.6", ""},  // never through the system's search path
    };
    for (const Case& c : cases) EXPECT_EQ(FindModuleLibrary(c.name), c.path) << c.name;
    EXPECT_EQ(LoadLibraryA("Exact.dll"), nullptr);  // an empty file does not load
    EXPECT_EQ(LoadLibraryA("libc.so.6"), nullptr);
    EXPECT_EQ(GetProcAddress(nullptr, "x"), nullptr);
    EXPECT_FALSE(FreeLibrary(nullptr));
}

TEST(Loader, HostRoutinesByIdAndShape) {
    RegisterHostRoutine(0x10, &Calc);
    RegisterHostRoutine(0x20, &Entry);
    EXPECT_EQ(FindHostCalcRoutine(0x10), &Calc);
    EXPECT_EQ(FindHostInterfaceRoutine(0x10), nullptr);  // registered with the other shape
    EXPECT_EQ(FindHostInterfaceRoutine(0x20), &Entry);
    EXPECT_EQ(FindHostCalcRoutine(0x30), nullptr);
    RegisterHostRoutine(0x10, static_cast<HostCalcRoutine>(nullptr));
    EXPECT_EQ(FindHostCalcRoutine(0x10), nullptr);
    UnregisterHostRoutine(0x20);
    EXPECT_EQ(FindHostInterfaceRoutine(0x20), nullptr);
}

TEST(Loader, RoutineIdsReadAsHexadecimal) {
    struct Case {
        const char* text;
        std::optional<std::uint64_t> id;
    };
    const Case cases[] = {
        {"1a2b3c", 0x1a2b3c}, {"0x1A2B3C", 0x1a2b3c}, {" ff", 0xff},
        {"10zz", 0x10},       {"zz", std::nullopt},   {"", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseHostRoutineId(c.text), c.id) << c.text;
}

}  // namespace
