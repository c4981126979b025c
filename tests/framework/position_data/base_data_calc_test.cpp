#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "framework/position/rich_text_ctrl.h"
#include "framework/position_data/base_data.h"
#include "platform/ui/testing/ui_driver.h"
#include "tests/framework/position_data/position_data_fixture.h"

namespace {

// No digest under the name: none stored, or a zero one (which every reader takes for none).
bool NoDigest(ZVHANDLE info, const char* name) {
    const std::vector<unsigned char> bytes = ZVDOM_GetBinData(info, name);
    return bytes.empty() || (bytes.size() == 16 &&
                             std::all_of(bytes.begin(), bytes.end(), [](unsigned char b) { return b == 0; }));
}

class Driver : public PositionTest {
protected:
    void SetUp() override {
        PositionTest::SetUp();
        Use("pos", "C1");
    }
    void Use(const std::string& name, const char* module) {
        doc = NewPosition(name, "FIXT", module);
        root = ZVDOM_GetRootElement(doc);
        data.m_hDoc = doc;
        data.ReadData(doc);
        output = Path(name + ".rtf");
    }
    SCalcResult Run(BOOL withOutput = FALSE) {
        SCalcResult out;
        out.bOK = out.bCalculated = out.bNoResult = out.bCancelled = 7;
        EXPECT_EQ(data.Calculate(&out, withOutput, TRUE), &out);
        return out;
    }
    static std::array<int, 4> Flags(const SCalcResult& r) {
        return {r.bOK, r.bCalculated, r.bNoResult, r.bCancelled};
    }
    std::int64_t Calls(const char* which = "calcCalls") const { return ZVDOM_GetInt(root, which); }
    ZVHANDLE Info() const { return ZVDOM_FindFirstChild(root, "info"); }

    ZVHANDLE doc = 0;
    ZVHANDLE root = 0;
    std::string output;
    CTestData data;
};

TEST_F(Driver, UnchangedInputSkipsTheSecondRun) {
    EXPECT_EQ(Flags(Run()), (std::array<int, 4>{1, 1, 0, 0}));
    EXPECT_EQ(Calls(), 1);
    EXPECT_EQ(data.checks, 1);
    EXPECT_EQ(Flags(Run()), (std::array<int, 4>{0, 0, 0, 0}));
    EXPECT_EQ(Calls(), 1);
    EXPECT_EQ(data.checks, 1);
    EXPECT_FALSE(data.IsInputChanged());
}

TEST_F(Driver, ChangedInputCalculatesAgain) {
    Run();
    data.m_strFreeText = "geändert";
    EXPECT_TRUE(Run().bOK);
    EXPECT_EQ(Calls(), 2);
    // A document without "result" is always calculated, fingerprint or not.
    ZVDOM_DeleteElement(ZVDOM_FindFirstChild(root, "result"));
    EXPECT_TRUE(data.IsInputChanged());
    EXPECT_TRUE(Run().bOK);
    EXPECT_EQ(Calls(), 3);
}

TEST_F(Driver, RunReplacesResultAndExportsAndReadsTheNewResult) {
    const ZVHANDLE old = ZVDOM_AddChildElement(root, "result");
    ZVDOM_SetString(old, "message", "alt");
    ZVDOM_SetString(ZVDOM_AddChildElement(root, "exports"), "stale", "1");
    ZVDOM_AddChildElement(root, "results");
    Run();
    EXPECT_EQ(ZVDOM_GetString(ZVDOM_FindFirstChild(root, "result"), "message"), "berechnet");
    EXPECT_FALSE(ZVDOM_FindFirstChild(root, "results"));
    EXPECT_FALSE(ZVDOM_DoesAttributeExist(ZVDOM_FindFirstChild(root, "exports"), "stale"));
    EXPECT_FALSE(ZVDOM_FindFirstChild(root, "rtfFiles"));
    EXPECT_EQ(data.m_strMessage, "berechnet");
    ASSERT_EQ(data.m_results.size(), 1u);
    EXPECT_EQ(data.m_results[0].title, "M");
    EXPECT_EQ(data.redraws2D, 1);
    EXPECT_EQ(ZVDOM_GetInt(root, "calcFlag"), 0);
    EXPECT_TRUE(NoDigest(Info(), "output_fingerprint"));
}

TEST_F(Driver, RoutineOutcomes) {
    struct Case {
        const char* mode;
        std::array<int, 4> flags;
        std::vector<std::string> messages;
    };
    const Case cases[] = {
        {"abbruch", {0, 1, 0, 0}, {}},
        {"none", {0, 1, 1, 0}, {}},
        {"throw", {0, 1, 1, 0}, {"Fehler in der Rechenroutine."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        messages.clear();
        ZVDOM_SetString(root, "fixMode", c.mode);
        data.ClearInputFingerprint();
        EXPECT_EQ(Flags(Run()), c.flags);
        EXPECT_EQ(messages, c.messages);
        // The new input fingerprint is stored all the same.
        EXPECT_FALSE(NoDigest(Info(), "input_fingerprint"));
    }
}

TEST_F(Driver, UnknownModuleCalculatesNothing) {
    data.m_strModuleName = "Z9";
    EXPECT_EQ(Flags(Run()), (std::array<int, 4>{0, 0, 0, 0}));
    EXPECT_EQ(messages, std::vector<std::string>{"Unbekannte Programm-Kennung FIXT/Z9"});
    EXPECT_EQ(Calls(), 0);
    EXPECT_EQ(data.checks, 0);
}

TEST_F(Driver, NoDocumentAndNestedCallsReturnAtOnce) {
    CTestData empty;
    SCalcResult out;
    empty.Calculate(&out, FALSE, FALSE);
    EXPECT_EQ(Flags(out), (std::array<int, 4>{0, 1, 0, 0}));
    EXPECT_EQ(empty.m_bBusy, 0);
    data.m_bBusy = 1;
    EXPECT_EQ(Flags(Run()), (std::array<int, 4>{0, 1, 0, 0}));
    EXPECT_EQ(Calls(), 0);
    EXPECT_EQ(data.m_bBusy, 1);
}

TEST_F(Driver, ExceptionOfTheCheckEndsTheRunAndFreesTheObject) {
    data.throwInCheck = true;
    EXPECT_EQ(Flags(Run()), (std::array<int, 4>{0, 1, 0, 0}));
    EXPECT_EQ(data.m_bBusy, 0);
    EXPECT_EQ(Calls(), 0);
    data.throwInCheck = false;
    EXPECT_EQ(Flags(Run()), (std::array<int, 4>{1, 1, 0, 0}));
}

TEST_F(Driver, FailedCheckShowsItsLinesAndForgetsTheFingerprint) {
    CUiDriver ui;
    data.checkOK = FALSE;
    data.lines = {"Breite fehlt", "Höhe fehlt"};
    std::vector<std::string> shown;
    ui.OnModal("CPlausibilitaetDlg", [&](CDialog& d) {
        shown.push_back("dialog");
        d.EndDialog(IDOK);
    });
    EXPECT_EQ(Flags(Run()), (std::array<int, 4>{0, 0, 0, 0}));
    EXPECT_EQ(shown.size(), 1u);
    EXPECT_EQ(Calls(), 0);
    EXPECT_TRUE(NoDigest(Info(), "input_fingerprint"));
    // Without lines no dialog is shown.
    data.lines.clear();
    EXPECT_EQ(Flags(Run()), (std::array<int, 4>{0, 0, 0, 0}));
    EXPECT_EQ(shown.size(), 1u);
    EXPECT_EQ(data.checks, 2);
}

// The plausibility dialog's answers with only warnings: 1 jumps to the input and
// stops, 2 (Abbrechen, Escape, close box) cancels without calculating, 3 starts the
// calculation, anything else lets the passed check run.
TEST_F(Driver, PlausibilityDialogResults) {
    struct Case {
        int answer;
        std::array<int, 4> flags;
        int calls;
    };
    const Case cases[] = {
        {1, {0, 0, 0, 0}, 0},
        {2, {0, 0, 0, 1}, 0},
        {3, {1, 1, 0, 0}, 1},
        {0, {1, 1, 0, 0}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        Use("plau" + std::to_string(c.answer), "C1");
        data.m_bPlausibilityV2 = true;
        data.warnings = {"Schlankheit groß"};
        CUiDriver ui;
        int shown = 0;
        ui.OnModal("CPlauDlg", [&](CDialog& d) {
            ++shown;
            d.EndDialog(c.answer);
        });
        EXPECT_EQ(Flags(Run()), c.flags);
        EXPECT_EQ(shown, 1);
        EXPECT_EQ(Calls(), c.calls);
        // The dialog cleared the fingerprint; a calculation stored a new one.
        EXPECT_EQ(NoDigest(Info(), "input_fingerprint"), c.calls == 0);
    }
}

TEST_F(Driver, PlausibilityWithoutMessagesShowsNoDialog) {
    data.m_bPlausibilityV2 = true;
    CUiDriver ui;
    ui.Strict([](const std::string& what) { ADD_FAILURE() << what; });
    EXPECT_EQ(Flags(Run()), (std::array<int, 4>{1, 1, 0, 0}));
}

TEST_F(Driver, PlausibilityErrorsStopTheCalculation) {
    data.m_bPlausibilityV2 = true;
    data.errors = {"Material fehlt"};
    CUiDriver ui;
    ui.OnModal("CPlauDlg", [](CDialog& d) { d.EndDialog(2); });
    EXPECT_EQ(Flags(Run()), (std::array<int, 4>{0, 0, 0, 1}));
    EXPECT_EQ(Calls(), 0);
}

TEST_F(Driver, OutputWrittenByTheCalculationRoutine) {
    Setting("bWevo", 0);
    data.m_varDef.SetEntryCount(1);
    data.m_varDef.ChangeEntryType(0, CVarDef::kText);
    EXPECT_TRUE(Run(TRUE).bOK);
    EXPECT_EQ(ZVDOM_GetInt(root, "calcFlag"), 1);
    EXPECT_EQ(ZVDOM_GetString(root, "calcRtfFiles"),
              "lastueberlagerung_gammaPsi lastueberlagerung_kombRegeln vardef ");
    ASSERT_TRUE(std::filesystem::exists(output));
    EXPECT_FALSE(NoDigest(Info(), "output_fingerprint"));
    EXPECT_FALSE(data.IsOutputChanged());
    // Nothing changed: nothing runs.
    Run(TRUE);
    EXPECT_EQ(Calls(), 1);
    // A deleted output file forces the calculation of a module without an output routine.
    std::filesystem::remove(output);
    EXPECT_TRUE(data.IsOutputChanged());
    EXPECT_TRUE(Run(TRUE).bOK);
    EXPECT_EQ(Calls(), 2);
    EXPECT_TRUE(std::filesystem::exists(output));
    // An edited output file counts as changed too.
    std::ofstream(output, std::ios::app) << "edited";
    Run(TRUE);
    EXPECT_EQ(Calls(), 3);
}

TEST_F(Driver, OutputRoutineRunsAloneWhenOnlyTheOutputChanged) {
    Use("mitrtf", "R1");
    data.m_varDef.SetEntryCount(1);
    data.m_varDef.ChangeEntryType(0, CVarDef::kText);
    EXPECT_TRUE(Run(TRUE).bOK);
    EXPECT_EQ(Calls(), 1);
    EXPECT_EQ(Calls("rtfCalls"), 1);
    EXPECT_EQ(ZVDOM_GetInt(root, "calcFlag"), 0);  // the output routine writes the output
    std::filesystem::remove(output);
    EXPECT_EQ(Flags(Run(TRUE)), (std::array<int, 4>{0, 0, 0, 0}));
    EXPECT_EQ(Calls(), 1);
    EXPECT_EQ(Calls("rtfCalls"), 2);
    // The output routine found the sheet's printout.
    EXPECT_NE(ZVDOM_GetString(root, "rtfRtfFiles").find("vardef"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(output));
    EXPECT_FALSE(ZVDOM_FindFirstChild(root, "rtfFiles"));
}

TEST_F(Driver, RecalculationIsForced) {
    Run(TRUE);
    CUiDriver ui;
    data.RecalculateAndOpenOutput();
    EXPECT_EQ(Calls(), 2);
}

TEST_F(Driver, SaveAlwaysSavesTheCalculatedDocument) {
    Setting("bSaveAlways", 1);
    Run();
    const ZVHANDLE saved = ZVDOM_OpenDoc(Path("pos.zvx"));
    ASSERT_NE(saved, 0u);
    EXPECT_NE(ZVDOM_FindFirstChild(ZVDOM_GetRootElement(saved), "result"), 0u);
    ZVDOM_CloseDoc(saved);
}

TEST_F(Driver, WithoutSaveAlwaysTheFileStaysAsItWas) {
    Run();
    const ZVHANDLE saved = ZVDOM_OpenDoc(Path("pos.zvx"));
    ASSERT_NE(saved, 0u);
    EXPECT_FALSE(ZVDOM_FindFirstChild(ZVDOM_GetRootElement(saved), "result"));
    ZVDOM_CloseDoc(saved);
}

TEST_F(Driver, SilentCalculationWritesTheExports) {
    data.m_varDef.SetEntryCount(1);
    data.m_varDef.ChangeEntryType(0, CVarDef::kVariable);
    auto* v = static_cast<CVarDef::CVarDefVariable*>(data.m_varDef.GetEntry(0));
    v->varName = "h";
    v->desc = "Höhe";
    v->val = 24.0;
    v->bExported = 1;
    data.SilentCalculate();
    const ZVHANDLE exports = ZVDOM_FindFirstChild(root, "exports");
    ASSERT_NE(exports, 0u);
    EXPECT_NE(ZVDOM_FindFirstChildWithAttr(exports, "desc", "Mmax"), 0u);  // the routine's
    EXPECT_NE(ZVDOM_FindFirstChildWithAttr(exports, "desc", "Höhe"), 0u);  // the sheet's
    double h = 0.0;
    EXPECT_TRUE(data.m_parser.Evaluate("h", &h));
    EXPECT_EQ(h, 24.0);
}

TEST_F(Driver, PreviewShowsTheOutputOrSaysItIsMissing) {
    CRichTextCtrl preview;
    data.ShowOutput(nullptr);
    data.ShowOutput(&preview);  // not a window yet
    EXPECT_EQ(Calls(), 0);
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, "#32770", "", WS_POPUP, RECT{0, 0, 100, 100}, nullptr, 0));
    ASSERT_TRUE(preview.Create(WS_CHILD | WS_VISIBLE, RECT{0, 0, 90, 90}, &parent, 3502));
    data.ShowOutput(&preview);
    EXPECT_EQ(Calls(), 1);
    EXPECT_EQ(GetRichTextboxView(preview.m_hWnd).loadedPath, output);
    // A module with an output routine whose output file is gone and cannot be written.
    ZVDOM_SetString(root, "fixMode", "none");
    data.m_strFreeText = "neu";
    data.ShowOutput(&preview);
    EXPECT_EQ(GetRichTextboxView(preview.m_hWnd).text, "\n\nAusgabedatei nicht vorhanden!");
}

// Clearing a fingerprint adds none where none was stored (a look at the results of a position
// whose check refuses it, saved, changes nothing) and zeroes one that was.
TEST_F(Driver, ClearingAddsNoFingerprintWhereNoneWasStored) {
    struct Case {
        const char* name;
        void (CBaseData::*clear)();
    };
    const Case cases[] = {{"input_fingerprint", &CBaseData::ClearInputFingerprint},
                          {"output_fingerprint", &CBaseData::ClearOutputFingerprint}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_FALSE(ZVDOM_DoesAttributeExist(Info(), c.name));
        (data.*c.clear)();
        EXPECT_FALSE(ZVDOM_DoesAttributeExist(Info(), c.name));
        const unsigned char stored[16] = {1, 2, 3};
        ZVDOM_SetBinData(Info(), c.name, sizeof stored, stored, 0);
        (data.*c.clear)();
        EXPECT_EQ(ZVDOM_GetBinData(Info(), c.name), std::vector<unsigned char>(16, 0));
    }
}

TEST_F(Driver, FingerprintHelpers) {
    EXPECT_TRUE(data.IsInputChanged());
    ZVDOM_AddChildElement(root, "result");
    data.StoreInputFingerprint();
    EXPECT_FALSE(data.IsInputChanged());
    CFingerPrint fp;
    data.GetInputFingerprint(fp);
    EXPECT_EQ(ZVDOM_GetBinData(Info(), "input_fingerprint"),
              std::vector<unsigned char>(fp.m_Digest, fp.m_Digest + 16));
    data.ClearInputFingerprint();
    EXPECT_TRUE(data.IsInputChanged());
    data.ClearOutputFingerprint();
    EXPECT_TRUE(NoDigest(Info(), "output_fingerprint"));
    // Without "info" nothing is stored.
    ZVDOM_DeleteElement(Info());
    data.StoreInputFingerprint();
    EXPECT_FALSE(Info());
}

}  // namespace
