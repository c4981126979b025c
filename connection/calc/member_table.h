// The members of a connection type as its keys record names them, once: each member's element,
// title and indices, which the calculation, the check, the document, the drawing, the type class
// and the page rows all read, so that no aspect spells an element or an index order of its own.
#pragma once

#include <span>

// One member of a connection type: the element that stores it ("balken_1"), its title on the
// pages and in the check's words ("Hängesäule": "Hängesäule, Breite"; "" where its page gives it
// no title of its own), its index in the calculation's members (`CAnschluss::Bauteile`) and in
// the type class's where the class keeps another order, the kind of the type it belongs to (-1
// every kind; the beam support's "Art"), and whether a position of another program gives its
// section ("b", "h" of its loads element).
struct SMemberEntry {
    const char* element;
    const char* title;
    int calc;
    int type;
    int kind = -1;
    bool foreign = false;

    // Whether the member is one of a position of `kind` (-1: a kind not known, every member).
    constexpr bool OfKind(int k) const { return kind == -1 || k == -1 || kind == k; }
};

// The calculation's index of the member a foreign position's size belongs to, for the type's
// `kind`; -1 when the type takes no foreign size.
constexpr int ForeignMember(std::span<const SMemberEntry> members, int kind = -1) {
    for (const SMemberEntry& e : members)
        if (e.foreign && e.OfKind(kind)) return e.calc;
    return -1;
}

// The first member of `kind` stored in `element`; null when none is.
const SMemberEntry* MemberOfElement(std::span<const SMemberEntry> members, const char* element,
                                    int kind = -1);
