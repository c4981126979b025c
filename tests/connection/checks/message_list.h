// A message list of the input checks as text, one message a line ("error page/grid/item/column
// text"), for the failure output of the check tests.
#pragma once

#include <string>

#include "connection/calc/plausi_messages.h"

inline std::string Describe(const CPlausiMessageList& list) {
    std::string out;
    for (const CPlausiMessages& m : list)
        out += std::to_string(m.m_bError) + " " + std::to_string(m.m_nPage) + "/" +
               std::to_string(m.m_nGrid) + "/" + std::to_string(m.m_nItem) + "/" +
               std::to_string(m.m_nColumn) + " " + m.m_strText + "\n";
    return out;
}
