/*
 * Finds connection types by code, by type string or by the words of a title, and a node's
 * selection record through them. All lookups scan one table, which PemoConnectionTypes gathers on
 * its first call from the modules' code lists. The table never changes afterwards, so the type
 * pointers handed out may be kept.
 */
#include "connection/pemo/pemo_selection.h"

#include <vector>

int CAuswahldaten::TypeCode() const {
    const SPemoConnectionType* t = PemoConnectionTypeOf(m_strType);
    return t ? t->code : 0;
}

// Records carry the type string rather than the code, so the code is translated first; an unknown
// code gives null.
const CAuswahldaten* FindSelection(const CPemoSelections& selections, int node, int code) {
    const SPemoConnectionType* t = PemoConnectionType(code);
    if (!t) return nullptr;
    for (const CAuswahldaten& s : selections)
        if (s.Node() == node && s.m_strType == t->type) return &s;
    return nullptr;
}

CAuswahldaten* FindSelection(CPemoSelections& selections, int node, int code) {
    // The const reference selects the other overload; without it the function would call itself
    // without end. Casting the const away is allowed because the caller's container is not const.
    const auto& constant = selections;
    return const_cast<CAuswahldaten*>(FindSelection(constant, node, code));
}

std::span<const SPemoConnectionType> PemoConnectionTypes() {
    static const std::vector<SPemoConnectionType> table = [] {
        std::vector<SPemoConnectionType> all;
        const auto add = [&all](std::span<const SPemoConnectionType> codes, int family) {
            // Taken by value, because the module's own entries are const and the family is written
            // into the copy.
            for (SPemoConnectionType t : codes) {
                t.family = family;
                all.push_back(t);
            }
        };
// per type: PemoCodesH1, PemoCodesH2, PemoCodesH3, PemoCodesH4, PemoCodesH5, PemoCodesH6, PemoCodesH7,
// PemoCodesH8, PemoCodesH9, PemoCodesH10
#define ZEV_PEMO_CODES_OF(token, number, name, loads, verdict) add(PemoCodes##token(), number);
        ZEV_CONNECTION_TYPES(ZEV_PEMO_CODES_OF)
#undef ZEV_PEMO_CODES_OF
        return all;
    }();
    return table;
}

const SPemoConnectionType* PemoConnectionType(int code) {
    for (const SPemoConnectionType& t : PemoConnectionTypes())
        if (t.code == code) return &t;
    return nullptr;
}

const SPemoConnectionType* PemoConnectionTypeOf(std::string_view typeString) {
    for (const SPemoConnectionType& t : PemoConnectionTypes())
        if (typeString == t.type) return &t;
    return nullptr;
}

std::string PemoFamilyPrefix(int code) {
    const SPemoConnectionType* t = PemoConnectionType(code);
    // Relies on kConnectionTypes listing the modules in the order of their numbers, starting at 1.
    return t ? std::string(kConnectionTypes[t->family - 1].token) : std::string();
}

std::string PemoDesignation(int code) {
    const SPemoConnectionType* t = PemoConnectionType(code);
    if (!t) return {};
    std::string d = PemoFamilyPrefix(code);
    if (*t->variant) d += std::string(" ") + t->variant;
    return d;
}

namespace {

// The family whose tag, a module name of the type list, stands in the text as a word of its
// own: after the start, a blank or a slash, and before a blank or the end. 0 when none.
int FamilyOfText(std::string_view text) {
    for (std::size_t at = text.find('H'); at != std::string_view::npos; at = text.find('H', at + 1)) {
        if (at > 0 && text[at - 1] != ' ' && text[at - 1] != '/') continue;
        // The word is cut at the next blank before it is looked up, so "H10 (x)" is sought as
        // "H10" and not as "H1".
        const std::size_t end = std::min(text.find(' ', at), text.size());
        if (const SConnectionType* type = ConnectionTypeOf(text.substr(at, end - at))) return type->number;
    }
    return 0;
}

}  // namespace

int PemoCodeOfText(std::string_view text) {
    const int family = FamilyOfText(text);
    if (family == 0) return 0;
    // The entry without a variant is only the fallback, used when no variant's words occur in the
    // text. A family made up of variants alone gives 0 then.
    int single = 0;
    for (const SPemoConnectionType& t : PemoConnectionTypes()) {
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
    const SPemoConnectionType* t = PemoConnectionType(code);
    if (!t) return false;
    // A page code of 0 means none; without the test, dialog code 0 would match every type that has
    // no page code.
    return dialogTypeCode == -1 || dialogTypeCode == code ||
           (t->pageCode != 0 && dialogTypeCode == t->pageCode);
}

const SPemoConnectionType* PemoPageType(int dialogTypeCode) {
    // Every code serves -1, so the search below would wrongly return the table's first entry.
    if (dialogTypeCode == -1) return nullptr;
    for (const SPemoConnectionType& t : PemoConnectionTypes())
        if (PemoDialogServesCode(dialogTypeCode, t.code)) return &t;
    return nullptr;
}
