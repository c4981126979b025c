/*
 * Builds the dialog templates of the module's pages in code and puts them into the resource table,
 * together with the pictures of the settings pages. One function per page describes its controls
 * as rows and returns the template under the page's number. The control ids come from the page
 * classes, so that binding and message maps meet the same controls. RegisterTramvelPageResources
 * must have run before a page's window is created, and it does its work only once however often it
 * is called.
 */
#include "modules/tramvel/pages/tramvel_page_resources.h"

#include "framework/ui/dialogs/dialog_rows.h"
#include "modules/tramvel/dialogs/tramvel_dialog_resources.h"
#include "modules/tramvel/pages/einst_q1.h"
#include "modules/tramvel/pages/einst_t1.h"
#include "modules/tramvel/pages/einst_t2.h"
#include "modules/tramvel/pages/ergs_q1.h"
#include "modules/tramvel/pages/ergs_t1.h"
#include "modules/tramvel/pages/ergs_t2.h"
#include "modules/tramvel/pages/geom_q1.h"
#include "modules/tramvel/pages/gesch_t2.h"
#include "modules/tramvel/pages/last_h_t2.h"
#include "modules/tramvel/pages/last_q1.h"
#include "modules/tramvel/pages/last_t1.h"
#include "modules/tramvel/pages/last_t2.h"
#include "modules/tramvel/pages/mate_t2.h"
#include "modules/tramvel/pages/rippen_t1.h"
#include "modules/tramvel/pages/tafel_t2.h"
#include "modules/tramvel/pages/verb_t2.h"
#include "platform/ui/resources.h"
#include "platform/ui/styles.h"

namespace {

// The code pictures of the composite sections' settings page.
constexpr int kBitmapDin = 26021;
// The settings pages of all three page families use these numbers, and the registration at the end
// adds a bitmap for each. They number bitmaps, not controls.
constexpr int kBitmapEc = 26022;
constexpr int kBitmapSia = 26023;

DialogTemplate H1EinstTemplate() {
    // The hidden button still takes the first place in its group. The argument true is what the
    // first radio button of a group gets in these templates, and the four visible buttons follow
    // without it.
    DlgItemTemplate oldCode = RadioItem(CH1Einst::kRadioDin1988, "DIN 1052:1988", true);
    oldCode.style &= ~WS_VISIBLE;  // read from older positions, never offered
    DlgItemTemplate annex = ComboItem(CH1Einst::kAnnexCombo, 110);
    // WS_GROUP starts a new group at the list, which ends the group of the code's radio buttons
    // before it. Arrow keys and automatic checking then stay among the buttons.
    annex.style |= WS_GROUP;
    CDialogRows rows(230);
    // The order of the calls is the layout: rows go below one another, each group is closed by
    // EndGroup before the next one opens, and NextColumn starts again at the side. The pictures
    // are 30 high and sit in a row of 32.
    rows.Group("Vorschrift")
        .Row({oldCode})
        .Row({RadioItem(CH1Einst::kRadioDin, "DIN 1052")})
        .Row({RadioItem(CH1Einst::kRadioEc, "DIN EN 1995")})
        .Row({RadioItem(CH1Einst::kRadioSia, "SIA 265:2003")})
        .Row({RadioItem(CH1Einst::kRadioEcNad, "DIN EN 1995/NAD")})
        .Labelled("Nationaler Anhang:", annex)
        .Row({PictureItem(CH1Einst::kPictureDin, kBitmapDin, true, 60, 30),
              PictureItem(CH1Einst::kPictureEc, kBitmapEc, false, 60, 30),
              PictureItem(CH1Einst::kPictureSia, kBitmapSia, false, 60, 30)},
             32)
        .EndGroup()
        .NextColumn()
        .Group("Normsteuerwerte")
        .Row({ButtonItem(CH1Einst::kCodeValuesButton, "Normsteuerwerte")})
        .EndGroup()
        .Group("Ausgabesteuerung")
        .Row({ButtonItem(CH1Einst::kGeneralButton, "Allgemeines")})
        .Row({ButtonItem(CH1Einst::kNumericButton, "Numerische Ausgabe")})
        .Row({ButtonItem(CH1Einst::kGraphicButton, "Grafische Ausgabe")})
        .EndGroup()
        .Group("Querschnittstyp")
        .Row({ComboItem(CH1Einst::kSectionCombo)})
        .EndGroup();
    // The number given to Page has to be the one the page's constructor passes on, since that is
    // how the template is found.
    return rows.Page(kH1EinstTemplate);
}

// A grid of a page; the text names it for the grid's way out by the tab key.
DlgItemTemplate GridItem(int id, const std::string& name, short width = 0) {
    // WS_TABSTOP lets the tab key enter the grid. Pages with a single grid in a row mostly leave
    // the width at 0, while grids side by side need their own.
    DlgItemTemplate grid = ControlItem(id, "MFCGridCtrl", WS_VISIBLE | WS_TABSTOP, width);
    grid.text = name;
    return grid;
}

// The tree of a results page.
DlgItemTemplate ResultsTreeItem(int id) {
    // TVS_SHOWSELALWAYS keeps the selected entry marked when the focus moves away, for instance to
    // the results beside the tree.
    return ControlItem(
        id, "SysTreeView32",
        WS_VISIBLE | WS_TABSTOP | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS);
}

DialogTemplate H1GeomTemplate() {
    CDialogRows rows(420);
    // The page keeps its grid ids in an array, and their order is the order of the cross-section
    // parts from left to right. Three grids of 136 take 408 of the 420 available, which leaves 12
    // for the gaps.
    rows.Row({GridItem(CH1Geom::kGrids[0], "Teilquerschnitt 1", 136),
              GridItem(CH1Geom::kGrids[1], "Teilquerschnitt 2", 136),
              GridItem(CH1Geom::kGrids[2], "Teilquerschnitt 3", 136)},
             190)
        .Row({ButtonItem(CH1Geom::kMaterialEditor, "Materialeditor", 70)});
    return rows.Page(kH1GeomTemplate);
}

DialogTemplate H1LastTemplate() {
    CDialogRows rows(420);
    // The note has an id of its own, so that the page can address it. Other labels here go without
    // one.
    rows.Row({GridItem(CH1Last::kGrid, "Lasten")}, 170)
        .Row({LabelItem("Wichtig: Bitte Designlasten eingeben!", 0, CH1Last::kNote)});
    return rows.Page(kH1LastTemplate);
}

DialogTemplate H1ErgsTemplate() {
    CDialogRows rows(240);
    // The values field is read-only and has no WS_TABSTOP, so the tab key passes it by, while its
    // text can still be selected and copied.
    rows.Row({ResultsTreeItem(CH1Ergs::kTree)}, 180)
        .NextColumn()
        .Group("Ergebnis: Querschnittswerte")
        .Row({ControlItem(CH1Ergs::kValues, "Edit", WS_VISIBLE | ES_MULTILINE | ES_READONLY)}, 80)
        .EndGroup()
        .Row({ButtonItem(CH1Ergs::kDocumentButton, "Ergebnisdokument erzeugen")});
    return rows.Page(kH1ErgsTemplate);
}

DialogTemplate T1EinstTemplate() {
    // As on the composite sections' page, the annex list opens a new group, so that the code's
    // radio buttons end before it.
    DlgItemTemplate annex = ComboItem(CT1Einst::kAnnexCombo, 110);
    annex.style |= WS_GROUP;
    // Goes without the true of the first button, so it belongs to the group that "einseitig"
    // opens. Putting it ahead of that button would break the pair.
    DlgItemTemplate twoSides = RadioItem(CT1Einst::kRadioBothSides, "zweiseitig");
    CDialogRows rows(230);
    rows.Group("Vorschrift")
        .Row({RadioItem(CT1Einst::kRadioDin, "DIN 1052", true)})
        .Row({RadioItem(CT1Einst::kRadioEc, "DIN EN 1995")})
        .Row({RadioItem(CT1Einst::kRadioSia, "SIA 265:2003")})
        .Row({RadioItem(CT1Einst::kRadioEcNad, "DIN EN 1995/NAD")})
        .Labelled("Nationaler Anhang:", annex)
        .Row({PictureItem(CT1Einst::kPictureDin, kBitmapDin, true, 60, 30),
              PictureItem(CT1Einst::kPictureEc, kBitmapEc, false, 60, 30),
              PictureItem(CT1Einst::kPictureSia, kBitmapSia, false, 60, 30)},
             32)
        .EndGroup()
        .NextColumn()
        .Group("Normsteuerwerte")
        .Row({ButtonItem(CT1Einst::kCodeValuesButton, "Normsteuerwerte")})
        .EndGroup()
        .Group("Ausgabesteuerung")
        .Row({ButtonItem(CT1Einst::kGeneralButton, "Allgemeines")})
        .Row({ButtonItem(CT1Einst::kNumericButton, "Numerische Ausgabe")})
        .Row({ButtonItem(CT1Einst::kGraphicButton, "Grafische Ausgabe")})
        .EndGroup()
        .Group("Beplankung")
        .Row({RadioItem(CT1Einst::kRadioOneSide, "einseitig", true)})
        .Row({twoSides})
        .EndGroup();
    return rows.Page(kT1EinstTemplate);
}

DialogTemplate T1RippenTemplate() {
    CDialogRows rows(500);
    // The sheathing grid is wider than the other two. Together they take 150 + 150 + 186 = 486 of
    // 500, so a wider grid needs a wider page.
    rows.Row({GridItem(CT1Rippen::kRibGrid, "Geometrie der Rippen", 150),
              GridItem(CT1Rippen::kPanelGrid, "Geometrie der Tafel", 150),
              GridItem(CT1Rippen::kPlankGrid, "Beplankung", 186)},
             190)
        .Row({ButtonItem(CT1Rippen::kMaterialEditor, "Materialeditor", 70)});
    return rows.Page(kT1RippenTemplate);
}

DialogTemplate T1LastTemplate() {
    CDialogRows rows(420);
    rows.Row({GridItem(CT1Last::kGrid, "Lasten")}, 170)
        .Row({ButtonItem(CT1Last::kActionsButton, "Einwirkungen definieren", 100),
              ButtonItem(CT1Last::kTransferButton, "Lastübernahme", 80)});
    return rows.Page(kT1LastTemplate);
}

DialogTemplate T1ErgsTemplate() {
    CDialogRows rows(200);
    // The tree and the result grid in the next column are both 260 high, so they end level. A
    // change to one height needs the other.
    rows.Row({ResultsTreeItem(CT1Ergs::kTree)}, 260)
        .Row({ButtonItem(CT1Ergs::kDocumentButton, "Ergebnisdokument erzeugen", 120)})
        .NextColumn()
        .Row({GridItem(CT1Ergs::kGrid, "Ergebnisse", 220)}, 260);
    return rows.Page(kT1ErgsTemplate);
}

DialogTemplate T2GeschTemplate() {
    CDialogRows rows(420);
    // The wall grid takes the full row, since walls are added as rows. The height grid needs
    // little room and gets a fixed width and a low row.
    rows.Row({GridItem(CT2Gesch::kWallGrid, "Anordnung der Wände")}, 170)
        .Row({GridItem(CT2Gesch::kHeightGrid, "Geschoss", 150)}, 36);
    return rows.Page(kT2GeschTemplate);
}

DialogTemplate T2LastHTemplate() {
    CDialogRows rows(420);
    // Offers the same two buttons as the page of the single wall loads, but under ids of its own
    // from CT2LastH.
    rows.Row({GridItem(CT2LastH::kGrid, "Streckenlasten")}, 170)
        .Row({ButtonItem(CT2LastH::kActionsButton, "Einwirkungen definieren", 100),
              ButtonItem(CT2LastH::kTransferButton, "Lastübernahme", 80)});
    return rows.Page(kT2LastHTemplate);
}

DialogTemplate T2EinstTemplate() {
    DlgItemTemplate annex = ComboItem(CT2Einst::kAnnexCombo, 110);
    annex.style |= WS_GROUP;
    DlgItemTemplate sia = RadioItem(CT2Einst::kRadioSia, "SIA 265:2003");
    // The button is greyed but stays visible, so the choice of codes looks the same as on the
    // other settings pages. It still stands inside the radio group between its neighbours.
    sia.style |= WS_DISABLED;  // not offered for storeys
    CDialogRows rows(230);
    rows.Group("Vorschrift")
        .Row({RadioItem(CT2Einst::kRadioDin, "DIN 1052", true)})
        .Row({RadioItem(CT2Einst::kRadioEc, "DIN EN 1995")})
        .Row({sia})
        .Row({RadioItem(CT2Einst::kRadioEcNad, "DIN EN 1995/NAD")})
        .Labelled("Nationaler Anhang:", annex)
        .Row({PictureItem(CT2Einst::kPictureDin, kBitmapDin, true, 60, 30),
              PictureItem(CT2Einst::kPictureEc, kBitmapEc, false, 60, 30),
              PictureItem(CT2Einst::kPictureSia, kBitmapSia, false, 60, 30)},
             32)
        .EndGroup()
        .NextColumn()
        .Group("Normsteuerwerte")
        .Row({ButtonItem(CT2Einst::kCodeValuesButton, "Normsteuerwerte")})
        .EndGroup()
        .Group("Ausgabesteuerung")
        .Row({ButtonItem(CT2Einst::kGeneralButton, "Allgemeines")})
        .Row({ButtonItem(CT2Einst::kNumericButton, "Numerische Ausgabe")})
        .Row({ButtonItem(CT2Einst::kGraphicButton, "Grafische Ausgabe")})
        .EndGroup()
        .Group("Einzelwände")
        .Row({CheckItem(CT2Einst::kWallFilesCheck, "ZV-ZIDO/T1-Dateien erstellen")})
        .EndGroup();
    return rows.Page(kT2EinstTemplate);
}

DialogTemplate T2LastTemplate() {
    CDialogRows rows(420);
    // The grid is 150 high instead of the 170 of the other load pages, which makes room for the
    // note below it. The note concerns walls switched off with the button on the storey's results
    // page.
    rows.Row({GridItem(CT2Last::kGrid, "Streckenlasten")}, 150)
        .Row({LabelItem("Auf deaktivierte Wände aufgebrachte Lasten werden bei der Berechnung nicht "
                        "berücksichtigt.")})
        .Row({ButtonItem(CT2Last::kActionsButton, "Einwirkungen definieren", 100),
              ButtonItem(CT2Last::kTransferButton, "Lastübernahme", 80)});
    return rows.Page(kT2LastTemplate);
}

DialogTemplate T2ErgsTemplate() {
    CDialogRows rows(200);
    // These are the styles of ResultsTreeItem written out, so a change to the look of the result
    // trees has to be made in both places.
    rows.Row({ControlItem(CT2Ergs::kTree, "SysTreeView32",
                          WS_VISIBLE | WS_TABSTOP | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT |
                              TVS_SHOWSELALWAYS)},
             180)
        .Row({ButtonItem(CT2Ergs::kActiveButton, "Wände aktivieren/deaktivieren", 120)})
        .NextColumn()
        .Row({GridItem(CT2Ergs::kGrid, "Ergebnisse", 200)}, 180)
        .Row({ButtonItem(CT2Ergs::kDocumentButton, "Ergebnisdokument erzeugen", 120)});
    return rows.Page(kT2ErgsTemplate);
}

// The storey's construction pages: a grid of the walls above the buttons for all of them.
DialogTemplate T2MateTemplate() {
    // wide enough for the sides' texts in their narrow column
    CDialogRows rows(700);
    // Only this construction page has a material editor button. Its buttons and grid use the ids
    // that CT2Mate binds and handles, so an id has to be changed in the class and not here.
    rows.Row({GridItem(CT2Mate::kGrid, "Materialien")}, 170)
        .Row({ButtonItem(CT2Mate::kMaterialEditor, "Materialeditor", 70),
              ButtonItem(CT2Mate::kAllLikeWall1, "Alle wie Wand 1", 70)});
    return rows.Page(kT2MateTemplate);
}

DialogTemplate T2TafelTemplate() {
    CDialogRows rows(420);
    // The button's text is longer than those of the neighbouring pages, hence the width of 100.
    rows.Row({GridItem(CT2Tafel::kGrid, "Geometrie der Tafeln")}, 170)
        .Row({ButtonItem(CT2Tafel::kAllRibWidths, "Alle Rippenbreiten gleich", 100)});
    return rows.Page(kT2TafelTemplate);
}

DialogTemplate T2VerbTemplate() {
    CDialogRows rows(420);
    // "Alle wie Wand 1" has the same text as on the materials page but another id, and its handler
    // copies fasteners instead of materials.
    rows.Row({GridItem(CT2Verb::kGrid, "Verbindungsmittel")}, 170)
        .Row({ButtonItem(CT2Verb::kAllSpacings, "Alle Abstände gleich", 90),
              ButtonItem(CT2Verb::kAllLikeWall1, "Alle wie Wand 1", 70)});
    return rows.Page(kT2VerbTemplate);
}

}  // namespace

void RegisterTramvelPageResources() {
    // The initialiser of a local static runs once, at the first call, also when threads meet here.
    // Page constructors can therefore call this freely without adding a template twice. A new page
    // needs its AddDialog line in this list.
    static const bool registered = [] {
        CResourceTable& table = AfxGetResourceTable(kTramvelResources);
        table.AddDialog(H1EinstTemplate());
        table.AddDialog(H1GeomTemplate());
        table.AddDialog(H1LastTemplate());
        table.AddDialog(H1ErgsTemplate());
        table.AddDialog(T1EinstTemplate());
        table.AddDialog(T1RippenTemplate());
        table.AddDialog(T1LastTemplate());
        table.AddDialog(T1ErgsTemplate());
        table.AddDialog(T2GeschTemplate());
        table.AddDialog(T2LastHTemplate());
        table.AddDialog(T2EinstTemplate());
        table.AddDialog(T2LastTemplate());
        table.AddDialog(T2ErgsTemplate());
        table.AddDialog(T2MateTemplate());
        table.AddDialog(T2TafelTemplate());
        table.AddDialog(T2VerbTemplate());
        // The three pictures share one size of 90 by 45. A further code picture has to join this
        // list as well as the rows of the settings pages.
        for (const int bitmap : {kBitmapDin, kBitmapEc, kBitmapSia}) table.AddBitmap(bitmap, SIZE{90, 45});
        return true;
    }();
    (void)registered;
}
