// One finding of the input check of a connection position: a numbered text of the design
// base's message table, whether it is an error or a note, and the input page, grid, item
// and column the user has to correct. The calculation stores the texts as "error" children
// of the result; the connection dialogs turn them into their plausibility list.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/win/win_types.h"

class CPlausiMessages {
public:
    CPlausiMessages() = default;
    CPlausiMessages(BYTE error, std::string text, int page, int grid, int item, int column)
        : m_strText(std::move(text)),
          m_bError(error),
          m_nPage(page),
          m_nGrid(grid),
          m_nItem(item),
          m_nColumn(column) {}

    std::string m_strText;
    BYTE m_bError = 0;  // 1 error, 0 note
    int m_nPage = 0;
    int m_nGrid = 0;
    int m_nItem = 0;
    int m_nColumn = 0;
    // a roof's detail the message belongs to: its index among the details of its kind
    int m_nDetail = -1;
};

// The caller's list; the checks only append to it.
using CPlausiMessageList = std::vector<CPlausiMessages>;
