// libFuzzer target: any bytes given to the document store as a file must open as a
// document or as nothing, and whatever opens must walk, digest and save without harm.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/zvdom/zvdom.h"
#include "tests/fuzz/fuzz_scratch.h"

namespace {

const std::string& Scratch() {
    return FuzzScratch("zvdomfuzz");
}

void Walk(ZVHANDLE root) {
    std::vector<ZVHANDLE> pending{root};
    while (!pending.empty()) {
        const ZVHANDLE e = pending.back();
        pending.pop_back();
        ZVDOM_GetElementName(e);
        for (ZVHANDLE a = ZVDOM_GetFirstAttrHandle(e); a; a = ZVDOM_GetNextAttrHandle(a)) {
            const std::string name = ZVDOM_GetAttrNameByHandle(a);
            ZVDOM_GetStringByHandle(a);
            ZVDOM_GetIntByHandle(a);
            ZVDOM_GetBinDataByHandle(a);
            ZVDOM_GetDouble(e, name);
        }
        for (ZVHANDLE c = ZVDOM_GetFirstChild(e); c; c = ZVDOM_GetNextChild(c)) pending.push_back(c);
    }
}

std::string ChildDigests(ZVHANDLE root) {
    std::string all;
    for (ZVHANDLE c = ZVDOM_GetFirstChild(root); c; c = ZVDOM_GetNextChild(c)) {
        unsigned char digest[16];
        ZVDOM_GetFingerPrint(c, digest);
        all.append(reinterpret_cast<char*>(digest), 16);
    }
    return all;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string in = Scratch() + "/in.zvx";
    FILE* f = std::fopen(in.c_str(), "wb");
    if (!f) return 0;
    std::fwrite(data, 1, size, f);
    std::fclose(f);
    const ZVHANDLE doc = ZVDOM_OpenDoc(in);
    if (!doc) return 0;
    const ZVHANDLE root = ZVDOM_GetRootElement(doc);
    Walk(root);
    // Digests of the root's children: the root's own attributes may be reordered on save
    // (the head comes first), its children's content never changes.
    const std::string before = ChildDigests(root);
    if (ZVDOM_SaveDocAs(doc, Scratch() + "/out.zvx")) {
        // What was saved must open again with the same content.
        const ZVHANDLE again = ZVDOM_OpenDoc(Scratch() + "/out.zvx");
        if (!again || ChildDigests(ZVDOM_GetRootElement(again)) != before) __builtin_trap();
        ZVDOM_CloseDoc(again);
    }
    ZVDOM_CloseDoc(doc);
    return 0;
}
