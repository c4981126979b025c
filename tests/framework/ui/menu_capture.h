// Keeps every popup menu a test shows, with its items, owner and point, while the driver's
// scripts still choose the answers.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/ui/answer_service.h"

class CMenuCapture {
public:
    // Made after the driver, so that its scripted answers are passed on.
    CMenuCapture() {
        m_next = SetMenuHandler([this](const MenuRequest& request) -> UINT_PTR {
            requests.push_back(request);
            return m_next ? m_next(request) : 0;
        });
    }
    ~CMenuCapture() { SetMenuHandler(std::move(m_next)); }
    CMenuCapture(const CMenuCapture&) = delete;
    CMenuCapture& operator=(const CMenuCapture&) = delete;

    // One "path id flags" line per item of a shown menu, submenus flattened in order.
    static std::vector<std::string> Lines(const MenuRequest& request) {
        std::vector<std::string> lines;
        for (const MenuItemView& item : request.items)
            lines.push_back(item.path + " " + std::to_string(item.id) + " " + std::to_string(item.flags));
        return lines;
    }

    std::vector<MenuRequest> requests;

private:
    MenuHandler m_next;
};
