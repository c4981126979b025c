// The rows a connection type's range table is made of, and the tables each type keeps in its
// check file: its ranges, the elements that hold its material names, its pages' words for its
// values and the details a position of it is made of.
#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <span>
#include <vector>

#include "connection/checks/input_range_tables.h"
#include "connection/pemo/connection_types.h"
#include "framework/position/input_ranges.h"

namespace rangerows {

using Table = std::vector<SInputRange>;

inline constexpr EInputKind kReal = EInputKind::Real;
inline constexpr EInputKind kInteger = EInputKind::Integer;
// A kind or switch whose own rows bound it: only its being an integer is checked here.
inline constexpr double kAnyInteger = kAnyStoredInteger;
// A size whose own rows bound it: only its being a number is checked here.
inline constexpr double kAnyNumber = kAnyStoredNumber;
// The actions and load cases of the load combinations, numbered as the generator numbers them.
inline constexpr double kMaxActionNumber = 10000;

void Append(Table& table, const Table& more);
// A member's sizes and the material values the rules take from it.
Table Member(const char* e);
// A fastener group: counts, spacings and the fastener's list entries.
Table Group(const char* e);
// A notch and its reinforcement.
Table Notch(const char* e);
// The highest load-duration class of the code.
double LastLoadClass(int norm);
// The load cases' forces under the keys and their load-duration class.
Table Loads(const char* e, std::initializer_list<const char*> forces, const char* loadClass, int norm);
// The switches every type's joint element holds.
Table Joint(const char* e);
// The code, its national annex and the count of the load cases of a position of its own.
Table Position();
// The close of a joint at a beam's end: the joint's switches, the beam's forces in each load
// case and the position's values.
Table BeamEnd(int norm);

}  // namespace rangerows

// The pages' words of a joint at the end of an existing member: the beam's forces (its sizes
// are named by the member's title in the type's member table).
inline constexpr SPageWords kExistingMemberWords[] = {
    {"", "Nb", "Balken, N"},
    {"", "Qz", "Balken, V"},
    {"", "My", "Balken, M"},
};

// The fastener groups of a joint whose grid is given for the hinged group or the rigid ones.
inline constexpr SInputGroup kHingedAndRigidGroups[] = {
    {"Gruppe", "Verbindungsmittel"},
    {"Gruppe1", "Verbindungsmittel (biegesteife Gruppe(n))"},
};

// Those words followed by the type's own (its plates', its reinforcement's).
template <std::size_t N>
constexpr std::array<SPageWords, std::size(kExistingMemberWords) + N> ExistingMemberWordsAnd(
    const SPageWords (&own)[N]) {
    std::array<SPageWords, std::size(kExistingMemberWords) + N> all{};
    std::size_t i = 0;
    for (const SPageWords& w : kExistingMemberWords) all[i++] = w;
    for (const SPageWords& w : own) all[i++] = w;
    return all;
}

// Each type's tables, in its check file: `InputRangesH1(norm)`, `InputNamesH1()`.
// per type: InputRangesH1, InputRangesH2, InputRangesH3, InputRangesH4, InputRangesH5, InputRangesH6,
// InputRangesH7, InputRangesH8, InputRangesH9, InputRangesH10, InputNamesH1, InputNamesH2, InputNamesH3,
// InputNamesH4, InputNamesH5, InputNamesH6, InputNamesH7, InputNamesH8, InputNamesH9, InputNamesH10
#define ZEV_TYPE_INPUT_TABLES(token, number, name, loads, verdict) \
    std::vector<SInputRange> InputRanges##token(int norm);         \
    SInputNames InputNames##token();
ZEV_CONNECTION_TYPES(ZEV_TYPE_INPUT_TABLES)
#undef ZEV_TYPE_INPUT_TABLES
