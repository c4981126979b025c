// libFuzzer target: any file opened as a connection position gives the design settings,
// members, fastener groups (current and older layouts) and the tension-perpendicular
// record that can be read and written again, never a crash, a hang or an overflow. A
// group never holds more coordinates than its count, nor more fasteners than the bound.
#include <cstdint>
#include <string>

#include "connection/design/bauteil.h"
#include "connection/design/family_base.h"
#include "connection/design/querzug.h"
#include "connection/design/verbind.h"
#include "platform/ui/message_box.h"
#include "platform/zvdom/zvdom.h"
#include "tests/fuzz/fuzz_scratch.h"

namespace {

void Check(bool condition) {
    if (!condition) __builtin_trap();
}

const std::string& Install() {
    static const std::string folder = FuzzInstallation("conndesign_fuzz");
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
        return FuzzScratch("conndesign_fuzz") + "/pos.zvx";
    }();
    if (!FuzzWriteFile(file, data, size)) return 0;
    const ZVHANDLE doc = ZVDOM_OpenDoc(file);
    if (!doc) return 0;
    const ZVHANDLE root = ZVDOM_GetRootElement(doc);
    ZVHANDLE input = ZVDOM_FindFirstChild(root, "input");
    if (!input) input = root;

    CFamilyBase base;
    base.ReadSettings(input, ZVDOM_GetDouble(root, "version"), ZVDOM_GetInt(input, "asIndex") != 0);
    base.WriteSettings(input, true);

    for (const char* name : {"balken_0", "balken_1", "pfette"}) {
        CBauteil member;
        base.ReadMember(input, member, name, "H1", 5);
        member.ReadData(input, name, true);
        member.WriteData(input, name);
    }
    bool written = false;
    for (const int code : {10, 41, 70, 85, 87, 121}) {
        for (const bool formulas : {false, true}) {
            CVerbind group;
            group.SetCode(base.Norm, base.NAD);
            group.ReadData(input, code, formulas, formulas);
            Check(group.Anz <= CVerbind::kMaxFasteners);
            Check(group.KXG.size() <= static_cast<std::size_t>(group.Anz));
            group.CalcLocalCoordinates();
            group.CalcGlobalCoordinates();
            Check(group.KXG.size() == static_cast<std::size_t>(group.Anz));
            group.CalcCentroid();
            group.LimitRowCount(true, true);
            // The store finds attributes one by one: one group written keeps an input fast.
            if (formulas && !written && group.Anz > 0) {
                group.WriteData(input, code);
                written = true;
            }
        }
    }
    CQuerzug tension;
    tension.ReadData(root, "Querzug");
    tension.WriteData(root, "Querzug");
    ZVDOM_CloseDoc(doc);
    return 0;
}
