// The position keys of a roof H8, read in one place for the calculation, the check, the picture
// and the document: of a native position its "anschluss" and the counts of its details, of a
// roof-module position ("VOZU") its flat input, which asks for one detail.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/zvdom/zvdom.h"

// The detail kinds in the order the roof lists and calculates them: the detail elements
// "<list>_%ld" of input and result, the count and current-detail keys of a native position, the
// engine session type, and "calc" of a roof-module position that asks for the kind.
struct SRoofKindKeys {
    const char* list;
    const char* count;
    const char* current;
    int session;
    int calc;
};
inline constexpr std::array<SRoofKindKeys, 4> kRoofKindKeys = {{
    {"First", "AnzFirst", "IFi", 81, 1},
    {"Kehlb", "AnzKehlb", "IKb", 82, 2},
    {"Auskl", "AnzAuskl", "IAk", 83, 3},
    {"Fuss", "AnzFuss", "IFu", 84, 4},
}};

// The most details of one kind a roof holds.
inline constexpr std::int64_t kRoofMostDetails = 500;

struct SRoofKeys {
    bool native = true;
    bool verify = false;                   // "Nachweis": the given details are verified, else designed
    std::int64_t method = 0;               // "Verfahren" of a native position
    std::int64_t output = 0;               // "Ausgabe" of a native position: the output switches
    std::array<std::int64_t, 4> counts{};  // the details of each kind as stored
    std::int64_t calc = 0;                 // the kind a roof-module position asks for, 1-4
    std::string moisture;                  // "Feuchte" of a native position: the service class's text
    std::int64_t serviceClass = 0;         // "nutzklasse" of a roof-module position
    bool noCrackFactor = false;            // "keinKCR" 1: k_cr is left out of the shear checks
    bool oneCollarGroup = false;           // "Teile1" not 0: the collar beams' joints have one group
    std::int64_t lists = 0;                // "eipu": 1 the fasteners are chosen from the catalogue's lists

    bool FromLists() const { return lists == 1; }
    // The details of a kind the document and the overview take: a native position's count kept
    // to what a roof holds, else 1 for the kind asked for.
    std::int64_t Details(int kind) const;
};

// The keys of a roof's input element: a native position's with its child "anschluss", another
// program's flat. A missing element reads as 0.
SRoofKeys ReadRoofKeys(ZVHANDLE input, bool native);

// What a rafter foot's cut depth "v52" (the depth the thrust needs) is measured against: a
// verified cut against the depth it has, a designed one against the deepest cut the input check
// allows (a quarter of the rafter's depth, the document's "zul. tv"), since the depth it has is
// then the depth found.
inline double RoofCutLimit(bool verify, double tv, double rafterDepth) {
    return verify ? tv : rafterDepth / 4;
}
