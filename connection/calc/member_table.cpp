#include "connection/calc/member_table.h"

#include <cstring>

const SMemberEntry* MemberOfElement(std::span<const SMemberEntry> members, const char* element, int kind) {
    for (const SMemberEntry& e : members)
        if (e.OfKind(kind) && std::strcmp(e.element, element) == 0) return &e;
    return nullptr;
}

const SMemberEntry* MemberOfIndex(std::span<const SMemberEntry> members, int kind, int calc) {
    for (const SMemberEntry& e : members)
        if (e.OfKind(kind) && e.calc == calc) return &e;
    return nullptr;
}
