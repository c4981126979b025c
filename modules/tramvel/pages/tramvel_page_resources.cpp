#include "modules/tramvel/pages/tramvel_page_resources.h"

#include "framework/ui/dialogs/dialog_rows.h"
#include "modules/tramvel/dialogs/tramvel_dialog_resources.h"
#include "modules/tramvel/pages/h1_einst.h"
#include "platform/ui/resources.h"
#include "platform/ui/styles.h"

namespace {

// The code pictures of the composite sections' settings page.
constexpr int kBitmapDin = 26021;
constexpr int kBitmapEc = 26022;
constexpr int kBitmapSia = 26023;

DialogTemplate H1EinstTemplate() {
    DlgItemTemplate oldCode = RadioItem(CH1Einst::kRadioDin1988, "DIN 1052:1988", true);
    oldCode.style &= ~WS_VISIBLE;  // read from older positions, never offered
    DlgItemTemplate annex = ComboItem(CH1Einst::kAnnexCombo, 110);
    annex.style |= WS_GROUP;
    CDialogRows rows(230);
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
    return rows.Page(kH1EinstTemplate);
}

}  // namespace

void RegisterTramvelPageResources() {
    static const bool registered = [] {
        CResourceTable& table = AfxGetResourceTable(kTramvelResources);
        table.AddDialog(H1EinstTemplate());
        for (const int bitmap : {kBitmapDin, kBitmapEc, kBitmapSia}) table.AddBitmap(bitmap, SIZE{90, 45});
        return true;
    }();
    (void)registered;
}
