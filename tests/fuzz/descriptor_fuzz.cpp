// libFuzzer target: any bytes read as a plug-in descriptor give a module record or none,
// never a crash. A plug-in program's record written as a user descriptor and read again
// gives the same texts.
#include <cstdint>
#include <cstdio>
#include <string>

#include "framework/position/prog_db.h"
#include "platform/ui/message_box.h"
#include "tests/fuzz/fuzz_scratch.h"

namespace {

const std::string& Install() {
    static const std::string folder = FuzzInstallation("pifuzz");
    return folder;
}

// Globals of the libraries read settings when they are built: point them at the scratch.
__attribute__((constructor(101))) void PointFoldersAtScratch() {
    Install();
}

// The pattern a user descriptor is written from, as the installation ships it.
constexpr char kPattern[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<root shortProgName=\"\" progName=\"\" progType=\"6\" bModularisieren=\"1\" progVersion=\"1\">"
    "<interface DLLName=\"\" plugInExe=\"\" plugInExt=\"\" plugInTemplate=\"\"/><icon/>"
    "<additionalFiles num=\"1\" mask_0=\"%s.rtf\"/></root>\n";

// Reading expands one registry macro "[$key\value]" in these texts; a text that still holds
// one would change again on the next reading.
bool HoldsMacro(const std::string& text) {
    const auto start = text.find("[$");
    return start != std::string::npos && text.find(']', start + 2) != std::string::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = [] {
        SetMessageBoxHandler([](const MessageBoxRequest& r) { return DefaultMessageBoxAnswer(r.type); });
        const std::string pattern = Install() + "/pi/Plugin_pi.vor";
        return FuzzWriteFile(pattern, reinterpret_cast<const std::uint8_t*>(kPattern), sizeof kPattern - 1);
    }();
    if (!ready) __builtin_trap();
    const std::string in = Install() + "/in.pi";
    if (!FuzzWriteFile(in, data, size)) return 0;
    const auto record = ReadPlugInDescriptor(in);
    if (!record) return 0;
    record->GetDisplayName();
    if (record->progType != 6) return 0;

    const std::string out = Install() + "/pi/out.pi";
    std::remove(out.c_str());
    record->WriteUserPlugIn("out.pi");
    const auto again = ReadPlugInDescriptor(out);
    if (!again) __builtin_trap();
    const CProgDB::CProgInfo& a = *record;
    const CProgDB::CProgInfo& b = *again;
    if (a.shortProgName != b.shortProgName || a.progName != b.progName || a.progGroup != b.progGroup ||
        a.progGroupNew != b.progGroupNew || a.materialGroup != b.materialGroup ||
        a.plugInExt != b.plugInExt || b.bUserPlugIn != 1 || b.progType != 6)
        __builtin_trap();
    if ((!HoldsMacro(a.plugInExe) && a.plugInExe != b.plugInExe) ||
        (!HoldsMacro(a.plugInTemplate) && a.plugInTemplate != b.plugInTemplate))
        __builtin_trap();
    return 0;
}
