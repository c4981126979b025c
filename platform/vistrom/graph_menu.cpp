#include "platform/vistrom/graph_menu.h"

std::string GraphMenuItem::Submenu() const {
    const size_t cut = text.rfind('\\');
    return cut == std::string::npos ? std::string() : text.substr(0, cut);
}

std::string GraphMenuItem::Label() const {
    const size_t cut = text.rfind('\\');
    return cut == std::string::npos ? text : text.substr(cut + 1);
}

const GraphMenuItem* FindMenuCommand(const GraphMenu& menu, int id) {
    for (const GraphMenuItem& item : menu) {
        if (item.id == id && !item.separator) return &item;
    }
    return nullptr;
}
