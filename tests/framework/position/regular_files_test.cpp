// The readers of the position services take regular files only: a pipe under the name of
// a position, a descriptor or a document is refused at once instead of making the reader
// wait for a writer that never comes.
#include <functional>
#include <string>

#include "framework/position/output_file.h"
#include "framework/position/pos_converter.h"
#include "framework/position/prog_db.h"
#include "framework/position/reg_settings.h"
#include "tests/framework/position/registry_fixture.h"
#include "tests/support/named_pipe.h"

namespace {

using RegularFiles = RegistryTest;

TEST_F(RegularFiles, ReadersRefuseAPipeWithoutWaiting) {
    struct Case {
        const char* reader;
        const char* name;  // of the pipe, below the installation folder
        // The reader's answer on the pipe; true when it is the answer for "no such file".
        std::function<bool(const std::string& path)> refuses;
    };
    const Case cases[] = {
        {"position head", "p.zvx",
         [](const std::string& path) {
             std::string prog = "kept", module = "kept", version = "kept";
             ReadPositionFileHead(path, &prog, &module, &version);
             return prog == "kept" && module == "kept" && version == "kept";
         }},
        {"classic head", "p.zv1", [](const std::string& path) { return ReadClassicFileHead(path).empty(); }},
        {"model exchange archive", "m.vstx",
         [](const std::string& path) { return ReadModelExchangeType(path) == 0; }},
        {"module of a file", "p.zvx",
         [](const std::string& path) { return !CProgDB().FindProgOfFile(path); }},
        {"position converter", "p.zvx",
         [](const std::string& path) {
             GetPosConverter().Convert(path, "ZARN", "AH", "1.0");
             return std::filesystem::is_fifo(path);  // neither read nor replaced
         }},
        {"plug-in descriptor", "pi/MYPL.pi",
         [](const std::string&) { return CProgDB().FindProg("MYPL", "") == nullptr; }},
        {"output document", "p.rtf",
         [this](const std::string& path) {
             messages.clear();
             static const CRegSettings settings;
             OpenOutputFile(path, settings);
             return messages == std::vector<std::string>{"Fehler beim Öffnen der Datei " + path};
         }},
        {"document to convert", "p.rtf",
         [this](const std::string& path) {
             messages.clear();
             return !ConvertToPdf(path, FALSE) &&
                    messages == std::vector<std::string>{"Fehler beim Öffnen der Datei " + path};
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reader);
        const std::string path = folders.install() + "/" + c.name;
        MakeNamedPipe(path);
        bool refused = false;
        ExpectReturnsWithoutWaitingOn(path, [&] { refused = c.refuses(path); });
        EXPECT_TRUE(refused);
        std::filesystem::remove(path);
    }
}

}  // namespace
