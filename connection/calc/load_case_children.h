// The load cases of a connection position: the children "lasten_%ld" of the loads element
// whose number lies below its count "Anzahl", in number order. Found by one walk over the
// children, so that a damaged count (a huge "Anzahl") costs nothing; a number written twice
// counts once, with its first child.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/zvdom/zvdom.h"

struct SLoadCaseChild {
    std::int64_t index = 0;
    ZVHANDLE element = 0;
};

std::vector<SLoadCaseChild> LoadCaseChildren(ZVHANDLE loads, std::int64_t count);
// "lasten_%ld" of the index.
std::string LoadCaseName(std::int64_t index);
// "LF_%ld" of the index: the result set of the load case.
std::string ResultSetName(std::int64_t index);

// A check's largest value over the load cases and the first load case (from 1) it occurs in;
// loadCase 0 when no load case holds it.
struct SLargestValue {
    double value = 0;
    std::int64_t loadCase = 0;
};

// The largest value of `key` over the result sets "LF_1" to "LF_<count>" below `result`, read
// from the child `child` of each set (from the set itself when it is empty). A value that is not
// a number stays the largest: it verifies nothing.
SLargestValue LargestOverLoadCases(ZVHANDLE result, std::int64_t count, const std::string& child,
                                   const char* key);
