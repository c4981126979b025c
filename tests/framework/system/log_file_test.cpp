#include "framework/system/log_file.h"

#include <chrono>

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
    EXPECT_EQ(log.GetPath(), folders.install() + "/startup.log");
    log.Write("A():1");
    log.Write("A():2 fertig");
    const std::string text = TempDir::Read(log.GetPath());
    ASSERT_EQ(text.size(), 2 * 30 + 5 + 12);
    EXPECT_EQ(text.substr(29, 6), "A():1\n");
    EXPECT_EQ(text.substr(35 + 29), "A():2 fertig\n");
    EXPECT_EQ(text[0], '[');
    EXPECT_EQ(text.substr(11, 3), " / ");
}

TEST(CLogFile, MissingFolderDropsTheLineAfterTenTries) {
    TempDir dir;
    const CLogFile log(dir / "missing/startup.log");
    const auto start = std::chrono::steady_clock::now();
    log.Write("lost");
    const auto elapsed = std::chrono::steady_clock::now() - start;
    EXPECT_GE(elapsed, std::chrono::milliseconds(190));  // ten waits of 20 ms
    EXPECT_FALSE(std::filesystem::exists(dir / "missing"));
}

}  // namespace
