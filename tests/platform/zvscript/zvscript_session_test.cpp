#include <filesystem>

#include "tests/platform/zvscript/zvscript_fixture.h"
#include "tests/support/temp_dir.h"

namespace {

TEST_F(ZvScriptTest, SessionsAreSeparateAndEndedOnesAnswerNothing) {
    const int other = ZVSCRIPT_StartSession();
    ASSERT_NE(other, 0);
    EXPECT_NE(other, session);
    ZVSCRIPT_AddMacro(session, "Dim x\nx = 1\nFunction F()\n F = 1\nEnd Function");
    ZVSCRIPT_AddMacro(other, "Dim x\nx = 2");
    EXPECT_DOUBLE_EQ(ZVSCRIPT_Execute(session, "x"), 1);
    EXPECT_DOUBLE_EQ(ZVSCRIPT_Execute(other, "x"), 2);
    EXPECT_DOUBLE_EQ(ZVSCRIPT_Execute(other, "F"), 0);
    EXPECT_EQ(ZVSCRIPT_GetLastError(other, nullptr, nullptr), "Unbekannte Funktion 'F'");

    ZVSCRIPT_EndSession(other);
    EXPECT_DOUBLE_EQ(ZVSCRIPT_Execute(other, "x"), 0);
    int line = 0, column = 0;
    EXPECT_EQ(ZVSCRIPT_GetLastError(other, &line, &column), "");
    EXPECT_EQ(line, -1);
    EXPECT_EQ(column, -1);
    EXPECT_EQ(ZVSCRIPT_GetStrResult(other), "");
    ZVSCRIPT_EndSession(other);  // twice: no error
    ZVSCRIPT_EndSession(0);
    ZVSCRIPT_ClearSession(0);
    ZVSCRIPT_AddMacro(0, "x = 1");
    ZVSCRIPT_LoadMacroFile(0, "/nowhere.bas");
    EXPECT_DOUBLE_EQ(ZVSCRIPT_Execute(0, "1 + 1"), 0);
    // A new session never gets the handle of one that was ended.
    const int third = ZVSCRIPT_StartSession();
    EXPECT_NE(third, other);
    ZVSCRIPT_EndSession(third);
}

TEST_F(ZvScriptTest, NullTextsAreTakenAsEmpty) {
    const char* none = nullptr;
    ZVSCRIPT_AddMacro(session, none);
    EXPECT_EQ(LastError(), "");
    ZVSCRIPT_LoadMacroFile(session, none);
    EXPECT_EQ(LastError(), "");
    EXPECT_DOUBLE_EQ(ZVSCRIPT_Execute(session, none), 0);
    EXPECT_EQ(LastError(), "Ausdruck erwartet");
    EXPECT_EQ(ZVSCRIPT_EditMacro(session, none, none, -1, -1), "");
}

TEST_F(ZvScriptTest, LastErrorIsEmptyAfterACallThatSucceeded) {
    ZVSCRIPT_AddMacro(session, "x = (");
    ASSERT_NE(LastError(), "");
    ZVSCRIPT_AddMacro(session, "Function F()\n F = 2\nEnd Function");
    int line = 0, column = 0;
    EXPECT_EQ(LastError(&line, &column), "");
    EXPECT_EQ(line, -1);
    EXPECT_EQ(column, -1);
    ZVSCRIPT_Execute(session, "G");
    ASSERT_NE(LastError(), "");
    EXPECT_DOUBLE_EQ(ZVSCRIPT_Execute(session, "F"), 2);
    EXPECT_EQ(LastError(), "");
}

TEST_F(ZvScriptTest, ClearSessionRemovesMacrosAndVariables) {
    ZVSCRIPT_AddMacro(session, "Dim g\ng = 4\nFunction F()\n F = g\nEnd Function");
    ZVSCRIPT_Execute(session, "CStr(F)");
    ASSERT_EQ(ZVSCRIPT_GetStrResult(session), "4");
    ZVSCRIPT_ClearSession(session);
    EXPECT_EQ(LastError(), "");
    EXPECT_EQ(ZVSCRIPT_GetStrResult(session), "");
    EXPECT_DOUBLE_EQ(ZVSCRIPT_Execute(session, "F"), 0);
    EXPECT_EQ(LastError(), "Unbekannte Funktion 'F'");
    EXPECT_DOUBLE_EQ(ZVSCRIPT_Execute(session, "IsEmpty(g)"), -1);
    // The session goes on working after being cleared.
    ZVSCRIPT_AddMacro(session, "Function F()\n F = 8\nEnd Function");
    EXPECT_DOUBLE_EQ(ZVSCRIPT_Execute(session, "F"), 8);
}

class MacroFiles : public ZvScriptTest {
protected:
    TempDir dir;
};

TEST_F(MacroFiles, UserFileOverridesTheMakersFunctions) {
    const std::string zev = dir.Write("VBScriptZEV.bas",
                                      "Function Faktor()\n Faktor = 1.35\nEnd Function\n"
                                      "Function Bemessung(x)\n Bemessung = x * Faktor()\nEnd Function\n");
    const std::string user =
        dir.Write("VBScriptUSER.bas", "Function Faktor()\n Faktor = 1.5\nEnd Function\n");
    // The order the calculation document loads them in.
    ZVSCRIPT_ClearSession(session);
    ZVSCRIPT_LoadMacroFile(session, zev);
    EXPECT_EQ(LastError(), "");
    EXPECT_DOUBLE_EQ(ZVSCRIPT_Execute(session, "Bemessung( 10)"), 13.5);
    ZVSCRIPT_LoadMacroFile(session, user);
    EXPECT_EQ(LastError(), "");
    ZVSCRIPT_AddMacro(session, "Function Eigen(a)\n Eigen = Bemessung(a) + 1\nEnd Function");
    EXPECT_EQ(LastError(), "");
    EXPECT_DOUBLE_EQ(ZVSCRIPT_Execute(session, "Bemessung( 10)"), 15);
    EXPECT_DOUBLE_EQ(ZVSCRIPT_Execute(session, "Eigen( 2)"), 4);
}

TEST_F(MacroFiles, MissingFileIsNoError) {
    ZVSCRIPT_AddMacro(session, "x = (");
    ZVSCRIPT_LoadMacroFile(session, dir / "VBScriptUSER.bas");
    EXPECT_EQ(LastError(), "");
    ZVSCRIPT_LoadMacroFile(session, "");
    EXPECT_EQ(LastError(), "");
}

TEST_F(MacroFiles, PathsWithBackslashesAndOtherLetterCaseAreFound) {
    std::filesystem::create_directories(dir / "Makros");
    dir.Write("Makros/VBScriptZEV.bas", "Function F()\n F = 3\nEnd Function");
    ZVSCRIPT_LoadMacroFile(session, dir.path() + "\\makros\\vbscriptzev.BAS");
    EXPECT_EQ(LastError(), "");
    EXPECT_DOUBLE_EQ(ZVSCRIPT_Execute(session, "F"), 3);
}

TEST_F(MacroFiles, FileErrorsGiveTheirPlaceInTheFile) {
    const std::string file = dir.Write("VBScriptUSER.bas",
                                       "\xEF\xBB\xBF"
                                       "Function F()\n F = 1 +\nEnd Function\n");
    ZVSCRIPT_LoadMacroFile(session, file);
    int line = 0, column = 0;
    EXPECT_EQ(LastError(&line, &column), "Ausdruck erwartet");
    EXPECT_EQ(line, 2);
    EXPECT_EQ(column, 9);
    // A folder is no macro file.
    ZVSCRIPT_LoadMacroFile(session, dir.path());
    EXPECT_EQ(LastError(&line, &column), "Makrodatei kann nicht gelesen werden");
    EXPECT_EQ(line, -1);
}

TEST_F(MacroFiles, OversizedFileAndTextAreRefused) {
    const std::string big(std::size_t{1} << 20 | 1, '\n');
    ZVSCRIPT_LoadMacroFile(session, dir.Write("gross.bas", big));
    EXPECT_EQ(LastError(), "Makrodatei zu groß");
    ZVSCRIPT_AddMacro(session, big);
    EXPECT_EQ(LastError(), "Makrotext zu groß");
    ZVSCRIPT_AddMacro(session, big.substr(1));  // 1 MiB itself is still taken
    EXPECT_EQ(LastError(), "");
}

TEST_F(ZvScriptTest, StringResultBelongsToTheLastCommand) {
    ZVSCRIPT_AddMacro(session, "Function T()\n T = \"Nachweis erfüllt\"\nEnd Function");
    EXPECT_DOUBLE_EQ(ZVSCRIPT_Execute(session, "T()"), 0);
    EXPECT_EQ(ZVSCRIPT_GetStrResult(session), "Nachweis erfüllt");
    ZVSCRIPT_AddMacro(session, "Dim y");  // adding macros keeps it
    EXPECT_EQ(ZVSCRIPT_GetStrResult(session), "Nachweis erfüllt");
    EXPECT_DOUBLE_EQ(ZVSCRIPT_Execute(session, "1 + 1"), 2);
    EXPECT_EQ(ZVSCRIPT_GetStrResult(session), "");
}

TEST_F(ZvScriptTest, EditorReturnsTheTextUnchangedByDefaultAndIsRecorded) {
    const std::string text = "Function F()\n F = (\nEnd Function";
    EXPECT_EQ(ZVSCRIPT_EditMacro(session, text, "Ausdruck erwartet", 2, 7), text);
    const std::vector<UiEvent>& log = GetUiEventLog();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].kind, UiEventKind::Modal);
    EXPECT_EQ(log[0].caption, "ZVScript-Editor");
    EXPECT_EQ(log[0].text, "Ausdruck erwartet");
    EXPECT_FALSE(log[0].scripted);
}

TEST_F(ZvScriptTest, EditorHandlerGetsTheTextAndErrorPlace) {
    MacroEditRequest seen;
    SetMacroEditorHandler([&](const MacroEditRequest& request) {
        seen = request;
        return std::string("Function F()\n F = 1\nEnd Function");
    });
    const std::string edited =
        ZVSCRIPT_EditMacro(session, "Function F()\n F = (\nEnd Function", "Ausdruck erwartet", 2, 7);
    EXPECT_EQ(seen.session, session);
    EXPECT_EQ(seen.text, "Function F()\n F = (\nEnd Function");
    EXPECT_EQ(seen.errorText, "Ausdruck erwartet");
    EXPECT_EQ(seen.line, 2);
    EXPECT_EQ(seen.column, 7);
    ZVSCRIPT_AddMacro(session, edited);
    EXPECT_EQ(LastError(), "");
    EXPECT_DOUBLE_EQ(ZVSCRIPT_Execute(session, "F"), 1);
    ASSERT_EQ(GetUiEventLog().size(), 1u);
    EXPECT_TRUE(GetUiEventLog()[0].scripted);
    EXPECT_EQ(GetUiEventLog()[0].answer, 1);  // changed
}

// A message box handler that calls back into the running session: the nested calls are
// refused and the running command finishes as if they had not been made.
TEST_F(ZvScriptTest, CallsIntoARunningSessionAreRefused) {
    ZVSCRIPT_AddMacro(session, "Dim n\nn = 5\nFunction F()\n MsgBox \"x\"\n F = n * 2\nEnd Function");
    double nested = -1;
    SetMessageBoxHandler([&](const MessageBoxRequest&) {
        ZVSCRIPT_ClearSession(session);
        ZVSCRIPT_AddMacro(session, "n = 100");
        nested = ZVSCRIPT_Execute(session, "n");
        return IDOK;
    });
    EXPECT_DOUBLE_EQ(ZVSCRIPT_Execute(session, "F"), 10);
    EXPECT_EQ(LastError(), "");
    EXPECT_DOUBLE_EQ(nested, 0);
    EXPECT_DOUBLE_EQ(ZVSCRIPT_Execute(session, "n"), 5);
}

TEST_F(ZvScriptTest, SessionEndedFromItsOwnMacroFinishesTheCommand) {
    const int doomed = ZVSCRIPT_StartSession();
    ZVSCRIPT_AddMacro(doomed, "Function F()\n MsgBox \"x\"\n F = 7\nEnd Function");
    SetMessageBoxHandler([&](const MessageBoxRequest&) {
        ZVSCRIPT_EndSession(doomed);
        return IDOK;
    });
    EXPECT_DOUBLE_EQ(ZVSCRIPT_Execute(doomed, "F"), 7);
    EXPECT_DOUBLE_EQ(ZVSCRIPT_Execute(doomed, "F"), 0);  // gone afterwards
}

}  // namespace
