#include "modules/kesbran/pemo_import/pemo_import_lists.h"

#include <string_view>

#include "connection/pemo/pemo_records.h"
#include "connection/pemo/pemo_store.h"

namespace {

constexpr const char* kKindTexts[] = {
    "Lineare Berechnung, Einzellastfall (char.)", "Lineare Berechnung, Extremwerte",
    "Lineare Berechnung, Einzelkollektiv",        "Lineare Berechnung, alle Kollektive",
    "Nichtlineare Berechnung, Einzelkollektiv",   "Nichtlineare Berechnung, alle Kollektive",
};

}  // namespace

const char* PemoResultKindText(int kind) {
    return kind >= 1 && kind <= 6 ? kKindTexts[kind - 1] : "";
}

int PemoResultKindBit(int kind) {
    return kind >= 1 && kind <= 6 ? 1 << ((kind - 1) / 2) : 0;
}

int PemoResultKindsOffered(int family) {
    int mask = 0;
    const bool linear = family != 1 && family != 6;
    if (linear && dbm_nrec(kEvlb) > 0) mask |= 1;
    if (linear && dbm_nrec(kEvn1) > 0) mask |= 2;
    if (dbm_nrec(kEvnb) > 0) mask |= 4;
    return mask;
}

int PemoResultKindAt(int mask, int index) {
    int entry = 0;
    for (int kind = 1; kind <= 6; ++kind) {
        if (!(mask & PemoResultKindBit(kind))) continue;
        if (entry++ == index) return kind;
    }
    return 0;
}

std::vector<int> PemoLoadCaseNumbers(int kind) {
    std::vector<int> numbers;
    const int chapter = kind == 1 ? kStlb : kind == 3 || kind == 5 ? kStnb : 0;
    if (chapter == 0) return numbers;
    dbm_sort(chapter, "pack");
    const int count = dbm_nrec(chapter);
    for (int k = 1; k <= count; ++k) {
        const int irec = dbm_sget(chapter, k, nullptr);
        if (irec <= 0) continue;
        if (kind == 1) {
            SPemoStlb r;
            if (r.Load(irec) && r.Listed()) numbers.push_back(r.Number());
        } else {
            SPemoStnb r;
            if (r.Load(irec) && (kind == 3 ? r.Linear() : r.Nonlinear())) numbers.push_back(r.Number());
        }
    }
    return numbers;
}

int PemoAxisCode(const char* untranslatedText) {
    const std::string_view text = untranslatedText;
    return text == "z-Achse" ? kPemoAxisZ : text == "beide Achsen" ? kPemoAxisBoth : kPemoAxisY;
}

bool PemoAxisIsY(const CComboBox& axis) {
    if (!axis.GetSafeHwnd()) return true;
    const int sel = axis.GetCurSel();
    return sel < 0 || static_cast<int>(axis.GetItemData(sel)) != kPemoAxisZ;
}
