#include "connection/calc/column_base_choice.h"

#include <array>
#include <cstdint>
#include <vector>

#include "connection/design/formed_part.h"
#include "connection/design/formed_part_choice.h"

namespace {

constexpr int kColumnBaseList = 3;  // the catalogue's list of column bases

const std::string* Entry(const std::vector<std::string>& list, std::int64_t index) {
    if (index < 0 || index >= static_cast<std::int64_t>(list.size())) return nullptr;
    return &list[static_cast<std::size_t>(index)];
}

}  // namespace

bool ChooseColumnBase(ZVHANDLE input, const std::string& modulename, CFormedPart& part,
                      CFormedPartChoice& choice) {
    std::array<bool, 7> flags{};
    if (modulename == "H1") {
        const bool moments = ZVDOM_GetInt(input, "gele") != 1;
        flags = {true, true, true, true, moments, moments, false};
    } else {
        const char* const keys[] = {"F1", "F2", "H1", "H2", "M1", "M2"};
        for (std::size_t k = 0; k < 6; ++k) flags[k] = ZVDOM_GetInt(input, keys[k]) != 0;
    }
    int* const present[] = {&choice.F1vorh, &choice.F2vorh, &choice.H1vorh,
                            &choice.H2vorh, &choice.M1vorh, &choice.M2vorh};
    for (std::size_t k = 0; k < 6; ++k) *present[k] = flags[k] ? 1 : 0;
    part.SetRequiredForces(flags);
    std::vector<std::string> sorts, series, types;
    part.FillSortList(kColumnBaseList, sorts);
    const std::string* sort = Entry(sorts, ZVDOM_GetInt(input, "SFArt"));
    if (sort) part.FillSeriesList(*sort, series, true);
    const std::string* row = sort ? Entry(series, ZVDOM_GetInt(input, "SFReihe")) : nullptr;
    if (row) part.FillTypeList(*sort, *row, types, true);
    const std::string* type = row ? Entry(types, ZVDOM_GetInt(input, "SFTyp")) : nullptr;
    if (!type) {
        part.SelectType("", "", "", false, true);
        return false;
    }
    choice.Art = *sort;
    choice.Reihe = *row;
    choice.Typ = *type;
    part.SelectType(choice.Art, choice.Reihe, choice.Typ, false, true);
    return true;
}
