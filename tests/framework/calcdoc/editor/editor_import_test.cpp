// Taking over another position's calculation document through the import dialog, driven
// through its file dialog hooks: preview, part selection, whole documents with their input
// values, old positions, and what is never taken over.
#include <fstream>

#include <gtest/gtest.h>

#include "framework/calcdoc/editor/wevo_dlg_import_doc.h"
#include "framework/calcdoc/editor/wevo_dlg_input_val.h"
#include "platform/gridctrl/testing/grid_driver.h"
#include "tests/framework/calcdoc/editor/editor_fixture.h"

namespace {

std::string Doc(const std::string& body) {
    return "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}{\\colortbl "
           ";\\red0\\green0\\blue0;\\red7\\green13\\blue255;}"
           "\\f0\\fs20 " +
           body + "\\par\n}";
}

class EditorImport : public EditorTest {
protected:
    // Opens the import of the current project through the insert menu.
    void ImportFromProject() {
        ui.OnMenu("Dokument\\Aktuelles Projekt");
        ASSERT_TRUE(Click(wevo_cmd::kInsertMenu));
    }
    // The preview of the running import dialog.
    static COleRichEditCtrl& Preview(CFileDialog& d) { return static_cast<CWevoDlgImportDoc&>(d).preview; }
};

TEST_F(EditorImport, PreviewShowsTheSelectedDocumentAndOkPastesIt) {
    WritePosition("Quelle.zvx", Doc("Importierter Text"));
    SavePosition();
    std::string previewText, okText;
    ui.OnFileDialog("Quelle.zvx", [&](CFileDialog& d) {
        previewText = CRichEditDriver::PlainText(Preview(d).m_hWnd);
        okText = GetWindowText(GetDlgItem(d.GetParent()->m_hWnd, IDOK));
    });
    TypeAtEnd("Vorher ");
    ImportFromProject();
    EXPECT_NE(previewText.find("Importierter Text"), std::string::npos);
    EXPECT_EQ(okText, "Importieren");
    EXPECT_NE(Text().find("Vorher Importierter Text"), std::string::npos) << Text();
    // The dialog started in the project folder with the position filter.
    ASSERT_FALSE(ui.FileDialogs().empty());
    EXPECT_EQ(ui.FileDialogs().back().initialDir, project);
    EXPECT_EQ(ui.FileDialogs().back().filters.front().second, "*.zvx");
}

TEST_F(EditorImport, ASelectedPartIsCopiedWithoutTheInputQuery) {
    WritePosition("Teil.zvx", Doc("Erster Teil Zweiter Teil"));
    const ZVHANDLE inputs = ZVDOM_AddChildElement(lastWevoElement, "inputValues");
    const ZVHANDLE value = ZVDOM_AddChildElement(inputs, "inputValue");
    ZVDOM_SetString(value, "varName", "a");
    SavePosition();
    ui.OnFileDialog("Teil.zvx", [&](CFileDialog& d) {
        HWND preview = Preview(d).m_hWnd;
        const std::string text = CRichEditDriver::PlainText(preview);
        const auto at = static_cast<LONG>(text.find("Zweiter"));
        rich.Select(preview, at, at + 7);
    });
    ImportFromProject();
    EXPECT_NE(Text().find("Zweiter"), std::string::npos);
    EXPECT_EQ(Text().find("Erster"), std::string::npos);
    for (const UiEvent& e : ui.Log()) EXPECT_NE(e.text, "11622") << "no input query for a part";
}

TEST_F(EditorImport, AWholeTemplateIsFilledInOnTheWay) {
    WritePosition("Vorlage.zvx", Doc("\\cf2 h = 3\\cf0"));
    const ZVHANDLE inputs = ZVDOM_AddChildElement(lastWevoElement, "inputValues");
    const ZVHANDLE value = ZVDOM_AddChildElement(inputs, "inputValue");
    ZVDOM_SetString(value, "desc", "Höhe");
    ZVDOM_SetString(value, "varName", "h");
    ZVDOM_SetString(value, "unit", "m");
    ZVDOM_SetDouble(value, "val", 3.0);
    SavePosition();
    CGridDriver cells{ui};
    ui.OnModal(11622, [&](CDialog& d) {
        ASSERT_TRUE(cells.TypeIntoCell(static_cast<CWevoDlgInputVal&>(d).m_grid, 0, 1, "4"));
        ui.Click(CUiDriver::Item(d.m_hWnd, IDOK));
    });
    ui.OnFileDialog("Vorlage.zvx");
    ImportFromProject();
    EXPECT_NE(Text().find("h = 4"), std::string::npos) << Text();
    // The template's input list stays behind: only text is taken over.
    EXPECT_TRUE(data.inputValues.empty());
}

TEST_F(EditorImport, ImportedValuesAndMacrosOfTheSourceAreNeverTakenOver) {
    WritePosition("Fremd.zvx", Doc("Text mit Anhang"));
    const ZVHANDLE imports = ZVDOM_AddChildElement(lastWevoElement, "importValues");
    const ZVHANDLE imp = ZVDOM_AddChildElement(imports, "importValue");
    ZVDOM_SetString(imp, "varPath", "Andere\\q");
    ZVDOM_SetString(imp, "varName", "q");
    const std::string script = "Function Geheim()\nGeheim = 42\nEnd Function\n";
    ZVDOM_SetBinData(lastWevoElement, "VBScript", script.size(), script.data());
    SavePosition();
    data.VBScript = "";
    const int entries = owner.sheet.GetEntryCount();
    ui.OnFileDialog("Fremd.zvx");
    ImportFromProject();
    EXPECT_NE(Text().find("Text mit Anhang"), std::string::npos);
    EXPECT_EQ(owner.sheet.GetEntryCount(), entries);
    EXPECT_EQ(data.VBScript, "");
}

TEST_F(EditorImport, AnOldWevoPositionKeepsItsDocumentInInput) {
    WritePosition("Alt.zvx", Doc("Alter Wevo Text"), "Wevo", "2.05", true);
    SavePosition();
    ui.OnFileDialog("Alt.zvx");
    ImportFromProject();
    EXPECT_NE(Text().find("Alter Wevo Text"), std::string::npos) << Text();
}

TEST_F(EditorImport, FilesWithoutDocumentLeaveThePreviewResetAndPasteNothingNew) {
    struct Case {
        const char* name;
        const char* content;
    };
    const Case cases[] = {
        {"leer.zvx", "<?xml version=\"1.0\"?><root progname=\"ZIDO\"><input/></root>"},
        {"kaputt.zvx", "<?xml version=\"1.0\"?><root><input><Wevo"},
        {"text.txt", "kein Dokument"},
    };
    for (const Case& c : cases) {
        std::ofstream(project + "/" + c.name) << c.content;
        std::string previewText = "unset";
        ui.OnFileDialog(c.name,
                        [&](CFileDialog& d) { previewText = CRichEditDriver::PlainText(Preview(d).m_hWnd); });
        SetClipboardContents("", "");
        const std::string before = Text();
        ImportFromProject();
        EXPECT_EQ(previewText, "") << c.name;
        EXPECT_EQ(Text(), before) << c.name;
    }
}

TEST_F(EditorImport, HostileDocumentsAreTakenOverWithoutHarm) {
    struct Case {
        const char* name;
        std::string rtf;
        int inputs;
        const char* value;
    };
    const std::string deep = "{\\rtf1" + std::string(20000, '{') + "tief" + std::string(20000, '}') + "}";
    const std::string garbage("\xff\xfe{\\rtf1\\bin999999999 \\'", 24);
    const Case cases[] = {
        {"tief.zvx", deep, 0, ""},
        {"muell.zvx", garbage, 0, ""},
        {"viele.zvx", Doc("\\cf2 a = 1\\cf0"), 200, "1e308"},
        {"nan.zvx", Doc("\\cf2 a = 1\\cf0"), 1, "nan"},
    };
    for (const Case& c : cases) {
        WritePosition(c.name, c.rtf);
        if (c.inputs) {
            const ZVHANDLE list = ZVDOM_AddChildElement(lastWevoElement, "inputValues");
            for (int i = 0; i < c.inputs; ++i) {
                const ZVHANDLE value = ZVDOM_AddChildElement(list, "inputValue");
                ZVDOM_SetString(value, "varName", "a");
                ZVDOM_SetString(value, "unit", "%s%n");
                ZVDOM_SetString(value, "val", c.value);
            }
        }
        SavePosition();
        if (c.inputs) ui.OnModal(11622, [&](CDialog& d) { ui.Click(CUiDriver::Item(d.m_hWnd, IDOK)); });
        ui.OnFileDialog(c.name);
        const int entries = owner.sheet.GetEntryCount();
        ImportFromProject();
        EXPECT_TRUE(IsWindow(editor.m_hWnd)) << c.name;
        EXPECT_EQ(owner.sheet.GetEntryCount(), entries) << c.name;
    }
}

TEST_F(EditorImport, CancellingImportsNothing) {
    WritePosition("Quelle.zvx", Doc("Nicht gewollt"));
    SavePosition();
    ui.OnFileDialog(std::nullopt);
    ImportFromProject();
    EXPECT_EQ(Text().find("Nicht gewollt"), std::string::npos);
}

TEST_F(EditorImport, TemplateFoldersOfTheSharedDataFolder) {
    struct Case {
        const char* entry;
        const char* folder;
    };
    const Case cases[] = {{"Dokument\\Anwendervorlage", "/Vorlagen/Anwendervorlagen"},
                          {"Dokument\\Bibliothek", "/Vorlagen/ZV-Wevo Bibliotheken"}};
    for (const Case& c : cases) {
        ui.OnMenu(c.entry);
        ui.OnFileDialog(std::nullopt);
        ASSERT_TRUE(Click(wevo_cmd::kInsertMenu));
        ASSERT_FALSE(ui.FileDialogs().empty());
        EXPECT_EQ(ui.FileDialogs().back().initialDir, folders.install() + c.folder);
    }
}

}  // namespace
