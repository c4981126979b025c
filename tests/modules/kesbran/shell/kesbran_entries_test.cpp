#include "modules/kesbran/shell/kesbran_entries.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/position/call_interface.h"
#include "modules/kesbran/shell/position_check.h"
#include "tests/modules/kesbran/shell/shell_fixture.h"
#include "tests/support/build_paths.h"

namespace {

struct SParam {
    const char* type;
    std::int64_t value;
};

struct SDispatchCase {
    const char* action;
    std::vector<SParam> params;
    BOOL warn;
    std::int64_t expected;
    const char* message;  // the one message box shown, or "" for none
};

// Every action of the interface call, with the checks of its parameters.
const SDispatchCase kDispatch[] = {
    {"PreTranslateMessage", {{"MSG*", 0}}, FALSE, 0, ""},
    {"CreateInputDlg", {{"CWnd*", 0}}, FALSE, 0, ""},
    {"CreatePreviewDlg", {{"CWnd*", 0}, {"CWnd*", 0}, {"BOOL", 1}}, FALSE, 0, ""},
    {"SetData", {{"CWnd*", 0}, {"int", 0}}, FALSE, 1, ""},
    {"GetData", {{"CWnd*", 0}, {"int", 0}}, FALSE, 1, ""},
    {"CreateEmptyDoc", {{"CWnd*", 0}}, FALSE, 0, ""},
    {"SilentCalc", {{"int", 0}}, FALSE, 1, ""},
    {"Annotation", {{"CWnd*", 0}, {"CString*", 0}, {"BOOL", 1}}, FALSE, 1, ""},
    {"PosAnnotation", {{"CWnd*", 0}, {"CString*", 0}, {"BOOL", 0}}, FALSE, 1, ""},
    {"RegisterShowRtfTip", {{"TYPE_SHOWRTFTIP", 0}}, FALSE, 1, ""},
    {"CanExportTo", {{"vecExportToStruct*", 0}, {"CString*", 0}}, FALSE, 1, ""},
    {"CanExportTo", {{"vecExportToStruct*", 0}, {"anything", 0}}, FALSE, 1, ""},
    {"Export",
     {{"int", 0}, {"CString*", 0}, {"CString*", 0}, {"CString*", 0}},
     FALSE,
     0,
     "Export wird von diesem Modul in der vorliegenden Version nicht unterstützt."},
    {"SetData", {{"CWnd*", 0}}, FALSE, 0, "Wrong number of parameters!"},
    {"Export", {{"int", 0}}, FALSE, 0, "Wrong number of parameters!"},
    {"SetData", {{"int", 0}, {"int", 0}}, FALSE, 0, "Type mismatch!"},
    {"Annotation", {{"CWnd*", 0}, {"CString", 0}, {"BOOL", 1}}, FALSE, 0, "Type mismatch!"},
    {"CanExportTo", {{"vec*", 0}, {"CString*", 0}}, FALSE, 0, "Type mismatch!"},
    {"Unknown", {}, FALSE, 0, ""},
    {"Unknown", {}, TRUE, 0, "Funktion 'Unknown' nicht implementiert!"},
};

TEST(KesbranInterface, DispatchesEveryAction) {
    for (const SDispatchCase& c : kDispatch) {
        SCOPED_TRACE(c.action + std::string(" with ") + std::to_string(c.params.size()) + " parameters");
        BoxRecorder boxes;
        const ZVHANDLE call = CreateInterfaceCall(c.action, c.warn);
        for (const SParam& p : c.params) AddInterfaceParam(call, p.type, p.value);
        EXPECT_EQ(KesbranInterface(call), c.expected);
        ZVDOM_CloseDoc(call);
        if (*c.message) {
            ASSERT_EQ(boxes.texts.size(), 1u);
            EXPECT_EQ(boxes.texts[0], c.message);
        } else {
            EXPECT_TRUE(boxes.texts.empty());
        }
    }
}

class KesbranCalc : public ShippedMaterials {};

TEST_F(KesbranCalc, ReplacesTheResultsAfterASuccessfulCalculation) {
    BoxRecorder boxes;
    HangerDocument position(HangerSpec{});
    MarkAsPosition(position.input);
    const ZVHANDLE root = ZVDOM_GetParentElement(position.input);
    ZVDOM_SetInt(position.result, "old", 1);
    ZVDOM_SetInt(ZVDOM_AddChildElement(root, "result"), "old", 2);
    EXPECT_EQ(KesbranCalculate(ZVDOM_GetDocument(root), 0), 1);
    const ZVHANDLE result = ZVDOM_FindFirstChild(root, "result");
    ASSERT_NE(result, 0);
    EXPECT_EQ(ZVDOM_FindNextChild(result, "result"), 0);
    EXPECT_FALSE(ZVDOM_DoesAttributeExist(result, "old"));
    EXPECT_EQ(ZVDOM_GetInt(result, "maxLF"), 1);
    EXPECT_NE(ZVDOM_FindFirstChild(result, "LF_0"), 0);
    EXPECT_NE(ZVDOM_FindFirstChild(result, "LF_1"), 0);
    EXPECT_GT(ZVDOM_GetDouble(ZVDOM_FindFirstChild(result, "LF_0"), "relN_Verb"), 0.0);
    EXPECT_TRUE(boxes.texts.empty());
}

struct SRefusal {
    const char* name;
    std::function<void(HangerSpec&)> spec;
    std::function<void(ZVHANDLE root, ZVHANDLE input)> edit;
    const char* message;
};

const SRefusal kRefusals[] = {
    {"no input", nullptr, [](ZVHANDLE, ZVHANDLE input) { ZVDOM_DeleteElement(input); }, "keine Eingabe"},
    {"two inputs", nullptr, [](ZVHANDLE root, ZVHANDLE) { ZVDOM_AddChildElement(root, "input"); },
     "mehr als eine Eingabe"},
    {"hanging post missing", [](HangerSpec& s) { s.without = {"balken_1"}; }, nullptr,
     "fehlt das Element 'balken_1'"},
    {"weld missing", [](HangerSpec& s) { s.without = {"naht"}; }, nullptr, "fehlt das Element 'naht'"},
    {"fastener group missing", [](HangerSpec& s) { s.without = {"Gruppe"}; }, nullptr,
     "fehlt das Element 'Gruppe'"},
    {"no load case", [](HangerSpec& s) { s.loads.clear(); }, nullptr, "keinen Lastfall"},
    {"load count zero", [](HangerSpec& s) { s.anzahl = 0; }, nullptr, "keinen Lastfall"},
    {"newer version", nullptr, [](ZVHANDLE root, ZVHANDLE) { ZVDOM_SetString(root, "version", "2024.01"); },
     "neueren Programmversion (2024.01)"},
    {"type not built", [](HangerSpec& s) { s.modulename = "H11"; }, nullptr, "Verbindungstyp 'H11'"},
    {"input check error", [](HangerSpec& s) { s.al = 0; }, nullptr, "Die Eingabeprüfung meldet Fehler"},
    {"root naming another type", nullptr,
     [](ZVHANDLE root, ZVHANDLE) { ZVDOM_SetString(root, "modulename", "H2"); },
     "Der Kopf der Position nennt 'H2', ihre Eingabe aber 'H1' (modulename)"},
    {"root naming another program", nullptr,
     [](ZVHANDLE root, ZVHANDLE) { ZVDOM_SetString(root, "progname", "ZIDO"); },
     "nennt 'ZIDO', ihre Eingabe aber 'ZARN' (progname)"},
    {"type key disagreeing", nullptr, [](ZVHANDLE, ZVHANDLE input) { ZVDOM_SetString(input, "type", "H4"); },
     "Die Eingabe nennt den Typ 'H1', ihr Schlüssel 'type' aber 'H4'"},
};

TEST_F(KesbranCalc, RefusesAPositionItCannotCalculateAndLeavesItUnchanged) {
    for (const SRefusal& r : kRefusals) {
        SCOPED_TRACE(r.name);
        HangerSpec spec;
        if (r.spec) r.spec(spec);
        HangerDocument position(spec);
        MarkAsPosition(position.input);
        const ZVHANDLE root = ZVDOM_GetParentElement(position.input);
        ZVDOM_SetDouble(position.result, "relKomb", 0.42);  // the results of an earlier run
        if (r.edit) r.edit(root, position.input);
        const std::string before = DocumentPrint(root);
        BoxRecorder boxes;
        EXPECT_EQ(KesbranCalculate(ZVDOM_GetDocument(root), 0), 0);
        EXPECT_EQ(DocumentPrint(root), before);
        EXPECT_DOUBLE_EQ(ZVDOM_GetDouble(ZVDOM_FindFirstChild(root, "result"), "relKomb"), 0.42);
        ASSERT_EQ(boxes.texts.size(), 1u);
        EXPECT_NE(boxes.texts[0].find(r.message), std::string::npos) << boxes.texts[0];
        EXPECT_NE(boxes.texts[0].find("bleibt unverändert"), std::string::npos);
    }
}

TEST(PositionCheck, VersionOfTheLibraryIsTheDescriptorsDocumentVersion) {
    const ZVHANDLE descriptor = ZVDOM_OpenDoc(SourcePath("data/pi/ZARN_H1.pi"));
    ASSERT_NE(descriptor, 0);
    EXPECT_DOUBLE_EQ(ZVDOM_GetDouble(ZVDOM_GetRootElement(descriptor), "versionDoc"), kKesbranDocVersion);
    ZVDOM_CloseDoc(descriptor);
    EXPECT_EQ(CVerbind::GetGroupElementName(10), "Gruppe");
}

}  // namespace
