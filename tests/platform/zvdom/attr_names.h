// The names of an element's attributes in document order, as the handle walk reads them.
#pragma once

#include <string>
#include <vector>

#include "platform/zvdom/zvdom.h"

inline std::vector<std::string> AttrNames(ZVHANDLE element) {
    std::vector<std::string> names;
    for (ZVHANDLE a = ZVDOM_GetFirstAttrHandle(element); a; a = ZVDOM_GetNextAttrHandle(a)) {
        names.push_back(ZVDOM_GetAttrNameByHandle(a));
    }
    return names;
}
