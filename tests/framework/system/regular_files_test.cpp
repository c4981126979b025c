// The system services open files by path only when they are regular files: a pipe under
// the name of the start-up log, a compared file or the write probe never makes them wait,
// and is left as it is.
#include <filesystem>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "framework/system/file_system.h"
#include "framework/system/log_file.h"
#include "tests/support/named_pipe.h"
#include "tests/support/zev_folders.h"

namespace {

namespace fs = std::filesystem;

TEST(RegularFiles, SystemServicesNeitherWaitOnNorTouchAPipe) {
    struct Case {
        const char* service;
        const char* pipeName;  // in the installation folder
        std::function<bool(const ZevFolders&, const std::string& pipe)> answersRight;
    };
    const Case cases[] = {
        {"start-up log", "startup.log",
         [](const ZevFolders& f, const std::string&) {
             StartupLog().Write("CMateHandler():110");
             return std::distance(fs::directory_iterator(f.install()), fs::directory_iterator()) == 1;
         }},
        {"file comparison", "a.zvx",
         [](const ZevFolders& f, const std::string& pipe) {
             const std::string regular = TempDir::WriteAt(f.install() + "/b.zvx", "");
             const CFileSystem files;
             return !files.CompareFiles(pipe, regular, 512) && !files.CompareFiles(regular, pipe, 512) &&
                    !files.CompareFiles(pipe, pipe, 512);
         }},
        {"write probe", "xxxxtest.999",
         [](const ZevFolders& f, const std::string&) {
             return !CFileSystem().IsReadOnlyFolder(f.install()) &&
                    fs::is_fifo(f.install() + "/xxxxtest.999") &&
                    std::distance(fs::directory_iterator(f.install()), fs::directory_iterator()) == 1;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.service);
        ZevFolders folders;
        const std::string pipe = MakeNamedPipe(folders.install() + "/" + c.pipeName);
        bool right = false;
        ExpectReturnsWithoutWaitingOn(pipe, [&] { right = c.answersRight(folders, pipe); });
        EXPECT_TRUE(right);
        EXPECT_TRUE(fs::is_fifo(pipe));
    }
}

}  // namespace
