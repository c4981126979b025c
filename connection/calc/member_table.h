// The members of a connection type as its keys record names them, once: each member's element,
// title and indices, which the calculation, the check, the document, the drawing, the type class
// and the page rows all read, so that no aspect spells an element or an index order of its own.
#pragma once

#include <span>

// The keys by which a position of another program gives a member it stores no element for (the
// roof program's rafters and collar beams): the width, the material and the slope (degrees; none:
// 0) in its input, the depth in its loads element, `depthSecond` instead for a member of the
// upper collar beams (the loads' "Index" 4 or more), and `depthGiven` in its input where the
// loads are not read (none: the loads give the depth still).
struct SFlatMemberKeys {
    const char* width;
    const char* depth;
    const char* material;
    const char* slope = nullptr;
    const char* depthSecond = nullptr;
    const char* depthGiven = nullptr;
};

// One member of a connection type: the element that stores it ("balken_1"), its title on the
// pages and in the check's words ("Hängesäule": "Hängesäule, Breite"; "" where its page gives it
// no title of its own), its index in the calculation's members (`CAnschluss::Bauteile`) and in
// the type class's where the class keeps another order, the kind of the type it belongs to (-1
// every kind; the beam support's "Art", the roof's detail), whether a position of another
// program gives its section ("b", "h" of its loads element, or by the keys of `flat`), and
// whether it may be of steel (its categories are those of a purlin).
struct SMemberEntry {
    const char* element;
    const char* title;
    int calc;
    int type;
    int kind = -1;
    bool foreign = false;
    bool steel = false;
    const SFlatMemberKeys* flat = nullptr;

    // Whether the member is one of a position of `kind` (-1: a kind not known, every member).
    constexpr bool OfKind(int k) const { return kind == -1 || k == -1 || kind == k; }
};

// The calculation's index of the member a foreign position's size (its loads element's "b" and
// "h") belongs to, for the type's `kind`; -1 when the type takes no such size.
constexpr int ForeignMember(std::span<const SMemberEntry> members, int kind = -1) {
    for (const SMemberEntry& e : members)
        if (e.foreign && e.flat == nullptr && e.OfKind(kind)) return e.calc;
    return -1;
}

// The first member of `kind` stored in `element`; null when none is.
const SMemberEntry* MemberOfElement(std::span<const SMemberEntry> members, const char* element,
                                    int kind = -1);
// The member of `kind` at the calculation's index `calc`; null when the kind has none there.
const SMemberEntry* MemberOfIndex(std::span<const SMemberEntry> members, int kind, int calc);
