// libFuzzer target: any file opened as a connection position goes through the input check
// and the calculation entry, never a crash, a hang or an overflow; a calculation that
// refuses its input leaves the fresh result element empty, and one that ran writes no more
// result sets than its load count allows.
#include <algorithm>
#include <cstdint>
#include <string>

#include "connection/checks/anschluss_plausi.h"
#include "connection/entries/calculate_position.h"
#include "platform/ui/message_box.h"
#include "platform/zvdom/zvdom.h"
#include "tests/fuzz/fuzz_scratch.h"

namespace {

void Check(bool condition) {
    if (!condition) __builtin_trap();
}

const std::string& Install() {
    static const std::string folder = FuzzInstallation("conncalc_fuzz");
    return folder;
}

// The material handler's global is built with the library: point it at the scratch first.
__attribute__((constructor(101))) void PointFoldersAtScratch() {
    Install();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string file = [] {
        SetMessageBoxHandler([](const MessageBoxRequest&) { return IDOK; });  // messages are expected
        return FuzzScratch("conncalc_fuzz") + "/pos.zvx";
    }();
    if (!FuzzWriteFile(file, data, size)) return 0;
    const ZVHANDLE doc = ZVDOM_OpenDoc(file);
    if (!doc) return 0;
    const ZVHANDLE root = ZVDOM_GetRootElement(doc);
    ZVHANDLE input = ZVDOM_FindFirstChild(root, "input");
    if (!input) input = root;

    CPlausiMessageList messages;
    {
        CAnschlussPlausi check;
        check.Check(input, input, &messages, TRUE);
    }
    ZVDOM_DeleteAllElements(root, "zzresult");
    const ZVHANDLE result = ZVDOM_AddChildElement(root, "zzresult");
    std::string failure;
    const BYTE calculated = connentries::CalculatePosition1(input, input, result, &failure);
    if (!failure.empty()) {
        // refused before the check: nothing written; refused by the check: only its messages
        for (ZVHANDLE c = ZVDOM_GetFirstChild(result); c != 0; c = ZVDOM_GetNextChild(c))
            Check(ZVDOM_GetElementName(c) == "error");
    }
    if (calculated == 1 && ZVDOM_GetString(input, "progname") == "ZARN") {
        const std::int64_t maxLF = ZVDOM_GetInt(result, "maxLF");
        Check(maxLF >= 0 && maxLF <= std::max<std::int64_t>(ZVDOM_GetInt(input, "Anzahl"), 0));
    }
    ZVDOM_CloseDoc(doc);
    return 0;
}
