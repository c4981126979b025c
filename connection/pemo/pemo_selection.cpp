#include "connection/pemo/pemo_selection.h"

#include <cctype>

int CAuswahldaten::TypeCode() const {
    const SPemoConnectionType* t = PemoConnectionTypeOf(m_strType);
    return t ? t->code : 0;
}

const CAuswahldaten* FindSelection(const CPemoSelections& selections, int node, int code) {
    const SPemoConnectionType* t = PemoConnectionType(code);
    if (!t) return nullptr;
    for (const CAuswahldaten& s : selections)
        if (s.Node() == node && s.m_strType == t->type) return &s;
    return nullptr;
}

CAuswahldaten* FindSelection(CPemoSelections& selections, int node, int code) {
    const auto& constant = selections;
    return const_cast<CAuswahldaten*>(FindSelection(constant, node, code));
}

const SPemoConnectionType* PemoConnectionType(int code) {
    for (const SPemoConnectionType& t : kPemoConnectionTypes)
        if (t.code == code) return &t;
    return nullptr;
}

const SPemoConnectionType* PemoConnectionTypeOf(std::string_view typeString) {
    for (const SPemoConnectionType& t : kPemoConnectionTypes)
        if (typeString == t.type) return &t;
    return nullptr;
}

std::string PemoFamilyPrefix(int code) {
    const SPemoConnectionType* t = PemoConnectionType(code);
    return t ? "H" + std::to_string(t->family) : std::string();
}

std::string PemoDesignation(int code) {
    const SPemoConnectionType* t = PemoConnectionType(code);
    if (!t) return {};
    std::string d = PemoFamilyPrefix(code);
    if (*t->variant) d += std::string(" ") + t->variant;
    return d;
}

namespace {

// The family whose tag "H<n>" stands in the text as a word of its own: after the start, a
// blank or a slash, and before a blank or the end. 0 when none.
int FamilyOfText(std::string_view text) {
    for (std::size_t at = text.find('H'); at != std::string_view::npos; at = text.find('H', at + 1)) {
        if (at > 0 && text[at - 1] != ' ' && text[at - 1] != '/') continue;
        std::size_t end = at + 1;
        int family = 0;
        while (end < text.size() && end - at <= 2 && std::isdigit(static_cast<unsigned char>(text[end])))
            family = family * 10 + (text[end++] - '0');
        if (end == at + 1 || (end < text.size() && text[end] != ' ')) continue;
        if (family >= 1 && family <= 10) return family;
    }
    return 0;
}

}  // namespace

int PemoCodeOfText(std::string_view text) {
    const int family = FamilyOfText(text);
    if (family == 0) return 0;
    int single = 0;
    for (const SPemoConnectionType& t : kPemoConnectionTypes) {
        if (t.family != family) continue;
        if (!*t.variant) {
            single = t.code;
            continue;
        }
        if (text.find(t.variant) != std::string_view::npos) return t.code;
    }
    return single;
}

bool PemoDialogServesCode(int dialogTypeCode, int code) {
    if (!PemoConnectionType(code)) return false;
    if (dialogTypeCode == -1 || dialogTypeCode == code) return true;
    return dialogTypeCode == 8 && (code == 81 || code == 82);
}
