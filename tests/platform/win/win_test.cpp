#include <sys/stat.h>

#include <clocale>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "platform/win/files.h"
#include "platform/win/format.h"
#include "platform/win/nocase.h"
#include "platform/win/win_types.h"
#include "tests/support/temp_dir.h"

namespace {

TEST(Format, PrintfSemanticsUnderTheCLocale) {
    EXPECT_EQ(Format("%.*lf", 2, 3.14159), "3.14");
    EXPECT_EQ(Format("LF_%ld", 42L), "LF_42");
    EXPECT_EQ(Format("%s|%5d|%-3s|", "a", 7, "b"), "a|    7|b  |");
    const std::string longText(1000, 'z');
    EXPECT_EQ(Format("<%s>", longText.c_str()), "<" + longText + ">");
    // A decimal-comma locale of the process must not leak into documents.
    if (std::setlocale(LC_ALL, "de_DE.UTF-8")) {
        EXPECT_EQ(Format("%.1lf", 2.5), "2.5");
        std::setlocale(LC_ALL, "C");
    }
}

TEST(WinTypes, ColorsPackRedGreenBlue) {
    constexpr COLORREF c = RGB(0x12, 0x34, 0x56);
    static_assert(c == 0x563412);
    EXPECT_EQ(GetRValue(c), 0x12);
    EXPECT_EQ(GetGValue(c), 0x34);
    EXPECT_EQ(GetBValue(c), 0x56);
    EXPECT_EQ((RECT{1, 2, 11, 7}.Width()), 10);
}

TEST(NoCase, FoldsAsciiAndUmlauts) {
    EXPECT_TRUE(EqualsNoCase("Mirbel2005", "mirbel2005"));
    EXPECT_TRUE(EqualsNoCase("ÄÖÜ-Straße", "äöü-STRAßE"));
    EXPECT_FALSE(EqualsNoCase("Vorlage", "Vorlagen"));
    EXPECT_FALSE(EqualsNoCase("a", "b"));
}

TEST(Files, PathsTakeEitherSeparatorAndAnyCaseForSuiteFiles) {
    EXPECT_EQ(NativePath("C:\\\\zev\\Vorlagen\\x.zvx"), "C:/zev/Vorlagen/x.zvx");
    EXPECT_EQ(NativePath("a/b\\c"), "a/b/c");
    TempDir dir;
    std::filesystem::create_directories(dir / "ZEV/Vorlagen");
    dir.Write("ZEV/Vorlagen/ZV-ZIDO_T1.zvx", "x");
    EXPECT_EQ(ResolveExistingPath(dir.path() + "\\zev\\vorlagen\\zv-zido_t1.zvx"),
              dir / "ZEV/Vorlagen/ZV-ZIDO_T1.zvx");
    EXPECT_EQ(ResolvePathForCreate(dir / "zev/vorlagen/New.zvx"), dir / "ZEV/Vorlagen/New.zvx");
    EXPECT_EQ(ResolveExistingPath(dir / "zev/none/x"), dir / "zev/none/x");
}

struct PathPartsCase {
    const char* path;
    const char* folder;
    const char* name;
};

const PathPartsCase kPathParts[] = {
    {"C:\\zev\\Vorlagen\\x.zvx", "C:\\zev\\Vorlagen\\", "x.zvx"},
    {"/tmp/zev/a.txt", "/tmp/zev/", "a.txt"},
    {"a\\b/c", "a\\b/", "c"},
    {"folder/", "folder/", ""},
    {"name.txt", "", "name.txt"},
    {"C:name", "", "C:name"},  // a drive is not a folder here
    {"/", "/", ""},
    {"", "", ""},
};

TEST(Files, PathsSplitAtTheirLastSeparatorOfEitherKind) {
    for (const PathPartsCase& c : kPathParts) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(PathFolderPart(c.path), c.folder);
        EXPECT_EQ(PathNamePart(c.path), c.name);
        EXPECT_EQ(PathFolderPart(c.path) + PathNamePart(c.path), c.path);
    }
    EXPECT_TRUE(IsPathSeparator('\\'));
    EXPECT_TRUE(IsPathSeparator('/'));
    EXPECT_FALSE(IsPathSeparator(':'));
    EXPECT_FALSE(IsPathSeparator('.'));
}

TEST(Files, AtomicWriteReplacesAndReadsBack) {
    TempDir dir;
    std::string data;
    EXPECT_FALSE(ReadWholeFile(dir / "missing", data));
    EXPECT_TRUE(WriteFileAtomic(dir / "f.bin", std::string("a\0b", 3)));
    EXPECT_TRUE(WriteFileAtomic(dir / "f.bin", "second"));
    EXPECT_TRUE(ReadWholeFile(dir / "f.bin", data));
    EXPECT_EQ(data, "second");
    EXPECT_FALSE(WriteFileAtomic(dir / "no/such/folder.bin", "x"));
    // Only regular files are replaced: a pipe (or a device) at the target stays what it is.
    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0644), 0);
    EXPECT_FALSE(WriteFileAtomic(dir / "pipe", "x"));
    EXPECT_FALSE(CopyFileAtomic(dir / "f.bin", dir / "pipe"));
    EXPECT_TRUE(std::filesystem::is_fifo(dir / "pipe"));
    EXPECT_TRUE(CopyFileAtomic(dir / "f.bin", dir / "copy.bin"));
    EXPECT_TRUE(ReadWholeFile(dir / "copy.bin", data));
    EXPECT_EQ(data, "second");
}

}  // namespace
