// The connection types, one line each in type order. The tables by type of the calculation, the
// check, the document, the drawing, the module library's built types, the import's transfers and
// the host's labels are built from this list through the type's own names: they need no row of
// their own for a new type.
// A line is X(token, number, name, loads, verdict):
//   token    the module name ("H1"), and the suffix of the members named by token (`CheckH1`,
//            `WriteDocumentH1`);
//   number   the type number of its template and plug-in descriptor ("ZARN_H1");
//   name     the suffix of the members named by name (`CalculateHanger`, `DrawHanger`);
//   loads    the loads element its input check reads, as its calculation checks with (a type
//            whose loads are the input's child "Lasten" keeps its load cases there as children
//            "last", and numbers their pictures from 0);
//   verdict  its document writer's answer is the document's (the formed parts: a refused part
//            leaves no document).
#pragma once

#include <cstddef>
#include <iterator>
#include <string_view>

#define ZEV_CONNECTION_TYPES(X)          \
    X(H1, 1, Hanger, Given, false)       \
    X(H2, 2, LapJoint, Given, false)     \
    X(H3, 3, DowelCircle, Input, false)  \
    X(H4, 4, SplicePlate, Given, false)  \
    X(H5, 5, SlottedPlate, Given, false) \
    X(H6, 6, StepJoint, None, false)     \
    X(H7, 7, BeamSupport, Given, true)   \
    X(H8, 8, Roof, None, false)          \
    X(H9, 9, Compression, None, true)    \
    X(H10, 10, GluedInRods, LastenOfInput, false)

// The loads element a type's input check reads: none (the check runs in the calculation), the
// loads element given, the input element, or the input's child "Lasten".
enum class EConnectionLoads { None, Given, Input, LastenOfInput };

struct SConnectionType {
    const char* token;
    int number;
    EConnectionLoads loads;
    bool verdict;
};

inline constexpr SConnectionType kConnectionTypes[] = {
#define ZEV_CONNECTION_TYPE_ROW(token, number, name, loads, verdict) \
    {#token, number, EConnectionLoads::loads, verdict},
    ZEV_CONNECTION_TYPES(ZEV_CONNECTION_TYPE_ROW)
#undef ZEV_CONNECTION_TYPE_ROW
};

// Tables by type number index this list: the numbers are 1, 2, … in order.
constexpr bool ConnectionTypesNumberedInOrder() {
    int number = 0;
    for (const SConnectionType& t : kConnectionTypes)
        if (t.number != ++number) return false;
    return true;
}
static_assert(ConnectionTypesNumberedInOrder());

// The type of a module name ("H1"), exactly as written; null for any other.
inline const SConnectionType* ConnectionTypeOf(std::string_view token) {
    for (const SConnectionType& t : kConnectionTypes)
        if (token == t.token) return &t;
    return nullptr;
}

// The row of a table in the order of the type list for a module name; none for any other.
template <class T, std::size_t N>
T ByConnectionType(const T (&table)[N], std::string_view module) {
    static_assert(N == std::size(kConnectionTypes), "one row per connection type");
    const SConnectionType* type = ConnectionTypeOf(module);
    return type == nullptr ? T{} : table[type - std::begin(kConnectionTypes)];
}
