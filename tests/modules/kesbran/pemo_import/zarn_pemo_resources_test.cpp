// The import dialog's layout: no control covers another, in either mode and with every text the
// dialog shows in its axis labels.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "modules/kesbran/pemo_import/pemo_import_lists.h"
#include "modules/kesbran/pemo_import/zarn_pemo_open.h"
#include "tests/support/dialog_layout.h"

namespace zarn_pemo_resources_test {
namespace {

const DialogTemplate& ImportDialog() {
    RegisterPemoImportResources();
    const DialogTemplate* dialog =
        AfxGetResourceTable(kPemoImportResources).FindDialog(CZarnPemoOpen::kTemplate);
    EXPECT_NE(dialog, nullptr);
    static const DialogTemplate none;
    return dialog ? *dialog : none;
}

TEST(PemoImportLayout, NoControlCoversAnother) {
    const DialogTemplate& dialog = ImportDialog();
    ASSERT_FALSE(dialog.items.empty());
    for (const std::string& fault : dialog_layout::CoveredControls(dialog)) ADD_FAILURE() << fault;
}

// The axis texts the dialog sets as the module asks fit where the template's text does.
TEST(PemoImportLayout, EveryAxisTextFitsItsLabel) {
    DialogTemplate dialog = ImportDialog();
    struct Case {
        int id;
        const char* text;
    };
    const Case cases[] = {
        {CZarnPemoOpen::kAxisLabel, "Übernahme der Lasten für Biegung um die "},
        {CZarnPemoOpen::kAxisLabel, "Übernahme der Lasten für Biegung um "},
        {CZarnPemoOpen::kAxisNote, "(Zweiachsige Biegung in ZV-ZARN nicht möglich)"},
        {CZarnPemoOpen::kAxisNote, " "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        DialogTemplate shown = dialog;
        bool found = false;
        for (DlgItemTemplate& item : shown.items)
            if (item.id == c.id) {
                item.text = c.text;
                found = true;
            }
        ASSERT_TRUE(found) << c.id;
        EXPECT_EQ(dialog_layout::CoveredControls(shown), std::vector<std::string>{});
    }
}

// The check itself: a label running on under the list beside it, and two boxes on one place.
TEST(PemoImportLayout, TheCheckFindsALabelUnderItsNeighbourAndOverlappingBoxes) {
    DialogTemplate dialog;
    dialog.items = {
        {-1, "Static", "Übernahme der Lasten für Biegung um die ", WS_VISIBLE | SS_LEFT, 7, 335, 136, 8},
        {26056, "ComboBox", "", WS_VISIBLE | CBS_DROPDOWNLIST, 144, 333, 70, 70},
        {26057, "ComboBox", "", WS_VISIBLE | CBS_DROPDOWNLIST, 144, 345, 70, 70},
        {1, "Button", "Rahmen", WS_VISIBLE | BS_GROUPBOX, 0, 320, 300, 50},
    };
    const std::vector<std::string> faults = dialog_layout::CoveredControls(dialog);
    ASSERT_EQ(faults.size(), 2u);
    EXPECT_EQ(faults[0],
              "-1 Static \"Übernahme der Lasten für Biegung um die \" and 26056 ComboBox \"\" overlap");
    EXPECT_EQ(faults[1], "26056 ComboBox \"\" and 26057 ComboBox \"\" overlap");
}

}  // namespace
}  // namespace zarn_pemo_resources_test
