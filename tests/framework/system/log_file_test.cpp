#include "framework/system/log_file.h"

#include <cstdint>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/zev_folders.h"

namespace {

TEST(CLogFile, LineFormat) {
    SYSTEMTIME t;
    t.wYear = 2023;
    t.wMonth = 4;
    t.wDay = 3;
    t.wHour = 9;
    t.wMinute = 5;
    t.wSecond = 7;
    t.wMilliseconds = 42;
    EXPECT_EQ(CLogFile::FormatLine(t, "CRegSettings():29"),
              "[03.04.2023 / 09:05:07:0042] CRegSettings():29\n");
    EXPECT_EQ(CLogFile::FormatLine(t, ""), "[03.04.2023 / 09:05:07:0042] \n");
}

TEST(CLogFile, AppendsOneLinePerWrite) {
    ZevFolders folders;
    const CLogFile log = StartupLog();
    // the user's folder: the installation folder may not be writable
    EXPECT_EQ(log.GetPath(), folders.user() + "/startup.log");
    log.Write("A():1");
    log.Write("A():2 fertig");
    const std::string text = TempDir::Read(log.GetPath());
    ASSERT_EQ(text.size(), 2 * 30 + 5 + 12);
    EXPECT_EQ(text.substr(29, 6), "A():1\n");
    EXPECT_EQ(text.substr(35 + 29), "A():2 fertig\n");
    EXPECT_EQ(text[0], '[');
    EXPECT_EQ(text.substr(11, 3), " / ");
}

TEST(CLogFile, ALogThatCannotBeOpenedDropsTheLine) {
    TempDir dir;
    const CLogFile missing(dir / "missing/startup.log");
    missing.Write("lost");
    EXPECT_FALSE(std::filesystem::exists(dir / "missing"));
    std::filesystem::create_directory(dir / "startup.log");  // a folder at the log's name
    const CLogFile folder(dir / "startup.log");
    folder.Write("lost");
    EXPECT_TRUE(std::filesystem::is_empty(dir / "startup.log"));
}

// However many runs write to it, the log and its previous one hold at most twice the bound:
// a full log becomes the previous one and the line starts a new log.
TEST(CLogFile, AFullLogIsRotated) {
    struct Case {
        std::uintmax_t size;  // of the log before the line
        bool rotated;
    };
    const Case cases[] = {{0, false},
                          {CLogFile::kMaxLogSize - 1, false},
                          {CLogFile::kMaxLogSize, true},
                          {10 * CLogFile::kMaxLogSize, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        TempDir dir;
        const std::string path = dir / "startup.log";
        dir.Write("startup.log.1", "the one before");
        dir.Write("startup.log", std::string(c.size, 'x'));
        CLogFile(path).Write("B():1");
        if (c.rotated) {
            EXPECT_EQ(std::filesystem::file_size(path + ".1"), c.size);
            EXPECT_EQ(std::filesystem::file_size(path), 30u + 5u);
        } else {
            EXPECT_EQ(TempDir::Read(path + ".1"), "the one before");
            EXPECT_EQ(std::filesystem::file_size(path), c.size + 30u + 5u);
        }
    }
    // many runs
    TempDir dir;
    const CLogFile log(dir / "startup.log");
    const std::string line(1000, 'y');
    for (int run = 0; run < 3000; ++run) log.Write(line);
    EXPECT_LE(std::filesystem::file_size(dir / "startup.log"),
              static_cast<std::uintmax_t>(CLogFile::kMaxLogSize) + 1100);
    EXPECT_LE(std::filesystem::file_size(dir / "startup.log.1"),
              static_cast<std::uintmax_t>(CLogFile::kMaxLogSize) + 1100);
}

}  // namespace
