/*
 * Holds the fixed layouts of the main dialog and the preview and enters them in the resource table
 * of the named module. Positions and sizes are in dialog units.
 */
#include "framework/ui/dialogs/frame_resources.h"

#include <utility>

#include "framework/ui/dialogs/module_main_dlg.h"
#include "framework/ui/dialogs/module_preview.h"
#include "platform/ui/styles.h"

namespace {

constexpr DWORD kFrameChildPage = WS_CHILD | DS_SETFONT;
constexpr DWORD kFrameTabStop = WS_VISIBLE | WS_TABSTOP;

}  // namespace

// The static control only marks the page area, 4 units inside the tab control at the left, right
// and bottom. CModuleMainDlg hides it and lays its pages over its rectangle.
DialogTemplate MainDlgTemplate() {
    return DialogTemplate{
        CModuleMainDlg::kTemplate,
        kFrameChildPage,
        "",
        600,
        240,
        "MS Sans Serif",
        8,
        {
            {CModuleMainDlg::kTabCtrl, "SysTabControl32", "", kFrameTabStop, 4, 4, 592, 232},
            {CModuleMainDlg::kPageFrame, "Static", "", WS_VISIBLE | SS_LEFT, 8, 22, 584, 210},
        }};
}

// The two graphs and the document view share one rectangle, so one at a time can be seen in full.
// They end at y 272, which leaves room for the buttons at 276.
DialogTemplate PreviewTemplate(std::vector<DlgItemTemplate> extra) {
    DialogTemplate t{
        CModulePreview::kTemplate,
        kFrameChildPage,
        "",
        400,
        300,
        "MS Sans Serif",
        8,
        {
            {CModulePreview::kTabCtrl, "SysTabControl32", "", kFrameTabStop, 4, 4, 392, 292},
            {CModulePreview::kGraph3D, "Plotarin3D", "", WS_VISIBLE | WS_BORDER, 8, 22, 384, 250},
            {CModulePreview::kGraph2D, "Plotarin2D", "", WS_VISIBLE | WS_BORDER, 8, 22, 384, 250},
            {CModulePreview::kDocumentView, "RichTextbox", "", WS_VISIBLE | WS_BORDER, 8, 22, 384, 250},
            {CModulePreview::kPrintButton, "Button", "drucken", kFrameTabStop | BS_PUSHBUTTON, 8, 276, 50,
             14},
            {CModulePreview::kEditButton, "Button", "bearbeiten", kFrameTabStop | BS_PUSHBUTTON, 62, 276, 50,
             14},
        }};
    // The added controls follow the fixed ones and keep the order they were given in.
    for (DlgItemTemplate& item : extra) t.items.push_back(std::move(item));
    return t;
}

void RegisterFrameResources(const std::string& resourceModule, std::vector<DlgItemTemplate> previewExtra) {
    CResourceTable& table = AfxGetResourceTable(resourceModule);
    table.AddDialog(MainDlgTemplate());
    table.AddDialog(PreviewTemplate(std::move(previewExtra)));
}
