// The member ends the frame program hands over to the connection types: each type says in its
// calculation file (`FrameHandOverH1()`) which of the frame's calculation codes ("calc") it
// takes, and the calculation, the check, the converter and the document find the type by the
// code through these.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string_view>

#include "connection/pemo/connection_types.h"
#include "platform/win/win_types.h"

class CAnschlussConverter;

struct SFrameHandOver {
    // the codes from `first` to `last`; none where `first` > `last`
    std::int64_t first = 0, last = -1;
    // the builder of the type's own position beside the frame's
    BOOL (CAnschlussConverter::*convert)() = nullptr;
    // whether the frame position gets a document of its own
    bool document = false;
    // a frame position named by the type is the frame program's own: none of its codes is
    // taken over, and it counts as calculated
    bool framesOwn = false;

    bool Takes(std::int64_t code) const { return first <= code && code <= last; }
};

// per type: FrameHandOverH1, FrameHandOverH2, FrameHandOverH3, FrameHandOverH4, FrameHandOverH5,
// FrameHandOverH6, FrameHandOverH7, FrameHandOverH8, FrameHandOverH9, FrameHandOverH10
#define ZEV_FRAME_HAND_OVER(token, number, name, loads, verdict) SFrameHandOver FrameHandOver##token();
ZEV_CONNECTION_TYPES(ZEV_FRAME_HAND_OVER)
#undef ZEV_FRAME_HAND_OVER

// The hand-over of a type by its module name ("H1"); none for any other.
SFrameHandOver FrameHandOverOf(std::string_view module);
// The type that takes the frame's code; null for a code no type takes.
const SConnectionType* ConnectionTypeOfFrameCode(std::int64_t code);

// The row of a table in the order of the type list for the type that takes the frame's code;
// none for a code no type takes.
template <class T, std::size_t N>
T ByFrameCode(const T (&table)[N], std::int64_t code) {
    static_assert(N == std::size(kConnectionTypes), "one row per connection type");
    const SConnectionType* type = ConnectionTypeOfFrameCode(code);
    return type == nullptr ? T{} : table[type - std::begin(kConnectionTypes)];
}
