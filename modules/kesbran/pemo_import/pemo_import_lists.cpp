#include "modules/kesbran/pemo_import/pemo_import_lists.h"

#include <string_view>

#include "connection/pemo/pemo_records.h"
#include "connection/pemo/pemo_store.h"
#include "modules/kesbran/pemo_import/type_transfers.h"

int PemoResultKindBit(int kind) {
    return kind >= 1 && kind <= 6 ? 1 << ((kind - 1) / 2) : 0;
}

int PemoResultKindsOffered(int family) {
    int mask = 0;
    const SPemoTypeImport* type = PemoTypeImport(family);
    const bool linear = !type || !type->nonlinearOnly;
    if (linear && dbm_nrec(kEvlb) > 0) mask |= 1;
    if (linear && dbm_nrec(kEvn1) > 0) mask |= 2;
    if (dbm_nrec(kEvnb) > 0) mask |= 4;
    return mask;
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
