// The data exchange of number fields as a user meets it: a text that does not read is named
// by the field's label and the text typed, the dialog stays open with every field as typed
// and the focus on the one to mend, and the corrected number is taken.
#include "platform/ui/ddx.h"

#include <string>

#include <gtest/gtest.h>

#include "platform/ui/resources.h"
#include "platform/ui/spin_ctrl.h"
#include "platform/ui/styles.h"
#include "platform/ui/testing/ui_driver.h"

namespace {

constexpr int kNumbersDialog = 9010;
// Ids shared by the template, the exchange and the case table. kSizeSpin and kPush take no part in
// the exchange; they only stand in the template near kSize and kBare, where a search for a label
// meets them.
constexpr int kPage = 200, kWidth = 201, kShare = 202, kSize = 203, kSizeSpin = 204, kBare = 205, kName = 206,
              kPush = 207;
constexpr DWORD kShown = WS_VISIBLE | WS_TABSTOP;

// Builds the template in memory and enters it in the resource table. Both the order and the
// positions of the items matter to the label search. kPage has no text directly before it but lies
// inside a group box: the box covers x 5 to 105 and y 20 to 50, the field starts at 10, 30.
// Between kShare and its text stand an empty bitmap and a "=", the text of kSize follows the field
// and its spin control, and kBare has only a button before it.
void RegisterNumbersDialog() {
    DialogTemplate t;
    t.id = kNumbersDialog;
    t.style = WS_POPUP | WS_CAPTION | DS_MODALFRAME;
    t.caption = "Zahlen";
    t.cx = 240;
    t.cy = 160;
    t.items = {
        {-1, "Static", "Bezeichnung:", WS_VISIBLE, 5, 5, 60, 8},
        {kName, "Edit", "", kShown, 70, 5, 80, 12},
        {-1, "Button", "Erste &Seitennummer", WS_VISIBLE | BS_GROUPBOX, 5, 20, 100, 30},
        {kPage, "Edit", "", kShown, 10, 30, 40, 12},
        {-1, "Static", "Breite:", WS_VISIBLE, 5, 55, 40, 8},
        {kWidth, "Edit", "", kShown, 50, 55, 40, 12},
        {-1, "Static", "Anteil der ständigen Lasten:", WS_VISIBLE, 5, 70, 100, 8},
        {-1, "Static", "", WS_VISIBLE | SS_BITMAP, 5, 80, 20, 10},
        {-1, "Static", "=", WS_VISIBLE, 30, 82, 8, 8},
        {kShare, "Edit", "", kShown, 40, 82, 40, 12},
        {kSize, "Edit", "", kShown, 5, 100, 30, 12},
        {kSizeSpin, "msctls_updown32", "", WS_VISIBLE | UDS_ALIGNRIGHT, 35, 100, 10, 12},
        {-1, "Static", "Texthöhe vergrößern um ", WS_VISIBLE, 50, 102, 100, 8},
        {kPush, "Button", "Anwenden", kShown | BS_PUSHBUTTON, 5, 120, 50, 14},
        {kBare, "Edit", "", kShown, 60, 120, 30, 12},
        {IDOK, "Button", "OK", kShown | BS_DEFPUSHBUTTON, 130, 140, 50, 14},
        {IDCANCEL, "Button", "Abbrechen", kShown, 185, 140, 50, 14},
    };
    AfxGetResourceTable("ui_test").AddDialog(t);
}

class CNumbersDlg : public CDialog {
public:
    // The body runs after the base constructor, which gets nothing but the id, and still before
    // DoModal needs the template. Each new dialog registers the same template again, so the table
    // has to accept an identical repeat.
    CNumbersDlg() : CDialog(kNumbersDialog, nullptr) { RegisterNumbersDialog(); }
    // Runs in both directions, from variables to window and back. The order of the calls is part
    // of what the tests check: a failed read stops at its field, so a bad width leaves page
    // already stored and width, share, size and bare as they were.
    void DoDataExchange(CDataExchange* pDX) override {
        DDX_Text(pDX, kName, name);
        DDX_Text(pDX, kPage, page);
        DDX_Text(pDX, kWidth, width);
        DDX_Text(pDX, kShare, share);
        DDX_Text(pDX, kSize, size);
        DDX_Text(pDX, kBare, bare);
    }
    // The variable of a number field.
    double Value(int field) const {
        switch (field) {
            case kPage:
                return page;
            case kWidth:
                return width;
            case kShare:
                return share;
            case kSize:
                return size;
            default:
                return bare;
        }
    }
    // These start values all read back without complaint, so only the field that a case spoils can
    // raise a box. No number among them is 7, the corrected value, so finding 7 afterwards proves
    // that the field was read.
    std::string name = "Wand 1";
    int page = 1, size = 2, bare = 3;
    double width = 12.5, share = 0.5;
};

TEST(DataExchange, ANumberThatDoesNotReadIsNamedByItsLabelAndTheTextTyped) {
    struct Case {
        int field;
        const char* typed;
        // The whole text of the box. It serves twice, as the text the driver's script waits for
        // and as the exact text expected in the log.
        const char* message;
        const char* valid;
    };
    // Whole numbers beyond the int range get a message that names the limit they pass, not the one
    // for unreadable text. For a double, 1e400 lies above the largest value of about 1.8e308 and
    // counts as no number, while 1e-310 lies below the smallest normal value and has a message of
    // its own.
    const Case cases[] = {
        {kPage, "abc", "Erste Seitennummer: Die Eingabe „abc“ ist keine ganze Zahl.", "7"},
        {kPage, "", "Erste Seitennummer: Die Eingabe „“ ist keine ganze Zahl.", "7"},
        {kPage, "1,5", "Erste Seitennummer: Die Eingabe „1,5“ ist keine ganze Zahl.", "7"},
        {kPage, "99999999999", "Erste Seitennummer: Die Eingabe „99999999999“ ist größer als 2147483647.",
         "7"},
        {kPage, "-99999999999", "Erste Seitennummer: Die Eingabe „-99999999999“ ist kleiner als -2147483648.",
         "7"},
        {kWidth, "12 cm", "Breite: Die Eingabe „12 cm“ ist keine Zahl.", "7"},
        {kWidth, "nan", "Breite: Die Eingabe „nan“ ist keine Zahl.", "7"},
        {kWidth, "inf", "Breite: Die Eingabe „inf“ ist keine Zahl.", "7"},
        {kWidth, "1e400", "Breite: Die Eingabe „1e400“ ist keine Zahl.", "7"},
        // a number that the field shows as 0 but is not
        {kWidth, "1e-310",
         "Breite: Die Eingabe „1e-310“ ist nicht 0, aber kleiner als die kleinste Zahl, mit der gerechnet "
         "wird (2.22507e-308).",
         "7"},
        {kShare, "x", "Anteil der ständigen Lasten: Die Eingabe „x“ ist keine Zahl.", "7"},
        {kSize, "groß", "Texthöhe vergrößern um: Die Eingabe „groß“ ist keine ganze Zahl.", "7"},
        {kBare, "?", "Die Eingabe „?“ ist keine ganze Zahl.", "7"},
    };
    // A new driver and a new dialog for each case keep the list of boxes and the variables free of
    // what the case before left.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        CUiDriver ui;
        CNumbersDlg dialog;
        ui.OnMessageBox(c.message, IDOK);
        // The script runs inside DoModal further down, so it and the answer to the box have to be
        // registered first.
        ui.OnModal(kNumbersDialog, [&](CDialog& d) {
            const HWND h = d.m_hWnd;
            const HWND field = CUiDriver::Item(h, c.field);
            ui.SetText(CUiDriver::Item(h, kName), "Wand 2");
            ui.SetText(field, c.typed);
            ui.Click(CUiDriver::Item(h, IDOK));
            // The failed assertion would leave only this lambda, not the test; it keeps the next
            // line from indexing an empty list.
            ASSERT_EQ(ui.Boxes().size(), 1u);
            EXPECT_EQ(ui.Boxes()[0].text, c.message);
            EXPECT_TRUE(IsWindowVisible(h));
            EXPECT_EQ(GetFocus(), field);
            EXPECT_EQ(GetWindowText(field), c.typed);
            EXPECT_EQ(GetWindowText(CUiDriver::Item(h, kName)), "Wand 2");
            // Only the spoiled field is typed again. The name keeps "Wand 2" from the first
            // attempt, and the check after the run shows that it arrives with the second OK.
            ui.SetText(field, c.valid);
            ui.Click(CUiDriver::Item(h, IDOK));
        });
        EXPECT_EQ(dialog.DoModal(), IDOK);
        // Still one box, so the second OK was accepted without a further message.
        EXPECT_EQ(ui.Boxes().size(), 1u);
        EXPECT_EQ(dialog.name, "Wand 2");
        EXPECT_DOUBLE_EQ(dialog.Value(c.field), 7.0);
    }
}

// A read nobody asked for (a redraw, a window going away) fails the same way but tells
// nothing; a dialog that reads a text itself refuses it in the same words.
TEST(DataExchange, AQuietReadTellsNothingAndARefusalOfTheDialogIsWordedAlike) {
    CUiDriver ui;
    CNumbersDlg dialog;
    ui.OnModal(kNumbersDialog, [&](CDialog& d) {
        const HWND h = d.m_hWnd;
        ui.SetText(CUiDriver::Item(h, kWidth), "breit");
        ui.SetText(CUiDriver::Item(h, kPage), "9");
        EXPECT_FALSE(ReadDataQuietly(d));
        EXPECT_TRUE(ui.Boxes().empty());
        EXPECT_EQ(dialog.page, 9);  // read up to the field that failed
        EXPECT_DOUBLE_EQ(dialog.width, 12.5);
        ui.SetText(CUiDriver::Item(h, kWidth), "8");
        EXPECT_TRUE(ReadDataQuietly(d));
        EXPECT_DOUBLE_EQ(dialog.width, 8.0);

        // TRUE is the direction from window to variables. The exchange object is made by hand
        // here, without a pass through DoDataExchange, and the refusal quotes what the field
        // shows: "Wand 1", since nothing was typed there.
        CDataExchange save(&d, TRUE);
        DDV_Refuse(&save, kName, "ist kein Name");
        EXPECT_TRUE(save.m_bFailed);
        ASSERT_EQ(ui.Boxes().size(), 1u);
        EXPECT_EQ(ui.Boxes()[0].text, "Bezeichnung: Die Eingabe „Wand 1“ ist kein Name.");
        EXPECT_EQ(GetFocus(), CUiDriver::Item(h, kName));
        DDV_Refuse(&save, kPage, "ist keine Seite");  // after a failure: nothing more
        CDataExchange load(&d, FALSE);
        DDV_Refuse(&load, kPage, "ist keine Seite");  // and nothing on load
        EXPECT_FALSE(load.m_bFailed);
        // The count stays at one, which shows that neither of the two later refusals raised a box.
        EXPECT_EQ(ui.Boxes().size(), 1u);
        d.EndDialog(IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

// The label comes back without its "&", its colon and its trailing blank, so "Erste &Seitennummer"
// gives "Erste Seitennummer". A button's text is no label: kBare follows "Anwenden" and gets an
// empty string, which is why its message in the table above starts directly with "Die Eingabe".
TEST(DataExchange, TheLabelIsWhatAPersonReadsBeforeOrBesideTheField) {
    CUiDriver ui;
    CNumbersDlg dialog;
    ui.OnModal(kNumbersDialog, [&](CDialog& d) {
        const HWND h = d.m_hWnd;
        EXPECT_EQ(FieldLabel(CUiDriver::Item(h, kName)), "Bezeichnung");
        EXPECT_EQ(FieldLabel(CUiDriver::Item(h, kPage)), "Erste Seitennummer");
        EXPECT_EQ(FieldLabel(CUiDriver::Item(h, kShare)), "Anteil der ständigen Lasten");
        EXPECT_EQ(FieldLabel(CUiDriver::Item(h, kSize)), "Texthöhe vergrößern um");
        EXPECT_EQ(FieldLabel(CUiDriver::Item(h, kBare)), "");
        d.EndDialog(IDCANCEL);
    });
    dialog.DoModal();
}

}  // namespace
