// libFuzzer target: any sequence of attribute writes, overwrites, kind changes and deletions
// on one element leaves the names in the order of their first setting, each reading the
// value last set, and the same after a copy and after saving and opening again.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/zvdom/zvdom.h"
#include "tests/fuzz/fuzz_reader.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

struct Value {
    std::string name;
    std::string content;
    bool bytes = false;
};

// Names that escape, look like kind prefixes, differ only in case or contain an escape.
std::string NameOf(std::uint8_t pick) {
    static const char* const kSpecial[] = {"b", "s", "B", "a b", "x:y", "_x0041_", "A", "Ä", "1st", "v01"};
    constexpr std::size_t kSpecialCount = sizeof kSpecial / sizeof kSpecial[0];
    const std::size_t i = pick % 64;
    return i < kSpecialCount ? kSpecial[i] : "n" + std::to_string(i);
}

void CheckHolds(ZVHANDLE e, const std::vector<Value>& model) {
    ZVHANDLE a = ZVDOM_GetFirstAttrHandle(e);
    for (const Value& v : model) {
        FuzzCheck(a != 0 && ZVDOM_GetAttrNameByHandle(a) == v.name);
        if (v.bytes) {
            const std::vector<unsigned char> data = ZVDOM_GetBinData(e, v.name);
            FuzzCheck(std::string(data.begin(), data.end()) == v.content);
        } else {
            FuzzCheck(ZVDOM_GetString(e, v.name) == v.content);
        }
        a = ZVDOM_GetNextAttrHandle(a);
    }
    FuzzCheck(a == 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzReader in{data, size};
    const ZVHANDLE doc = ZVDOM_CreateDoc("");
    const ZVHANDLE root = ZVDOM_GetRootElement(doc);
    const ZVHANDLE e = ZVDOM_AddChildElement(root, "e");
    std::vector<Value> model;
    for (int step = 0; step < 4096 && in.n > 0; ++step) {
        const auto op = in.Raw<std::uint8_t>();
        const std::string name = NameOf(in.Raw<std::uint8_t>());
        Value value{name, {}, false};
        switch (op % 4) {
            case 0: {
                const auto number = in.Raw<std::int64_t>();
                ZVDOM_SetInt(e, name, number);
                value.content = std::to_string(number);
                break;
            }
            case 1:
                value.content = in.Text(40);
                ZVDOM_SetString(e, name, value.content);
                break;
            case 2:
                value.content = in.Text(40);
                value.bytes = true;
                ZVDOM_SetBinData(e, name, value.content.size(), value.content.data());
                break;
            default:
                ZVDOM_DeleteAttr(e, name);
                std::erase_if(model, [&](const Value& v) { return v.name == name; });
                FuzzCheck(!ZVDOM_DoesAttributeExist(e, name));
                continue;
        }
        bool placed = false;
        for (Value& v : model) {
            if (v.name == name) {
                v = value;
                placed = true;
            }
        }
        if (!placed) model.push_back(value);
        FuzzCheck(ZVDOM_DoesAttributeExist(e, name));
    }
    CheckHolds(e, model);

    const ZVHANDLE copy = ZVDOM_AddChildElement(root, "copy");
    ZVDOM_CloneElementTree(e, copy);
    CheckHolds(copy, model);

    const std::string file = FuzzScratch() + "/edited.zvx";
    FuzzCheck(ZVDOM_SaveDocAs(doc, file));
    ZVDOM_CloseDoc(doc);
    const ZVHANDLE again = ZVDOM_OpenDoc(file);
    FuzzCheck(again != 0);
    CheckHolds(ZVDOM_FindFirstChild(ZVDOM_GetRootElement(again), "e"), model);
    ZVDOM_CloseDoc(again);
    return 0;
}
