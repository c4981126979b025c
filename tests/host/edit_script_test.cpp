/*
 * Checks the parser that turns lines of an edit script into actions. ParseEditLine is tested on
 * single lines, for the verb, the separated words and the error text. ReadEditScript is tested on
 * whole texts, where a modal line takes the lines up to its ok or cancel as a nested block, and
 * ReadEditAction on lines pulled one at a time from a callback. An empty result can mean a refused
 * line or simply nothing to do, so the error string tells the two apart and the tests look at
 * both.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/edit_script.h"
#include "platform/ui/message_box.h"

namespace {

TEST(EditScript, ReadsEveryVerbWithItsWords) {
    struct Case {
        const char* line;
        EEditVerb verb;
    };
    const Case cases[] = {
        {"tab Steuerwerte", EEditVerb::Tab},
        {"tab #2", EEditVerb::Tab},
        {"click \"Querbalken vorhanden\"", EEditVerb::Click},
        {"check #3001 on", EEditVerb::Check},
        {"choose Norm \"DIN EN 1995/NAD\"", EEditVerb::Choose},
        {"type #12 2,5", EEditVerb::Type},
        {"cell #25058 1 b = 12", EEditVerb::Cell},
        {"cellchoose #25058 \"Stab 1\" 2 Holz", EEditVerb::CellChoose},
        {"cellcheck #25058 2 2 off", EEditVerb::CellCheck},
        {"cellbutton #25058 1 1", EEditVerb::CellButton},
        {"cellmenu #25058 1 0 \"Lastfall löschen\"", EEditVerb::CellMenu},
        {"tree #3020 \"Lastfall 1\\Detail\"", EEditVerb::Tree},
        {"pick 2d 7", EEditVerb::Pick},
        {"click2d -1.5 20e1", EEditVerb::Click2d},
        {"view output", EEditVerb::View},
        {"answer \"Die Breite\" Ja", EEditVerb::Answer},
        {"show", EEditVerb::Show},
        {"dump", EEditVerb::Dump},
        {"dump all", EEditVerb::Dump},
        {"  save  ", EEditVerb::Save},
        {"calc", EEditVerb::Calc},
        {"quit", EEditVerb::Quit},
    };
    // The trace names the script line in a failure message. ASSERT_TRUE guards the dereferences
    // below it, but it leaves the whole test, so cases after a line that fails to parse are not
    // run.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        std::string error;
        const auto action = ParseEditLine(c.line, 3, error);
        ASSERT_TRUE(action) << error;
        EXPECT_EQ(action->verb, c.verb);
        EXPECT_EQ(action->lineNumber, 3);
    }
}

TEST(EditScript, TakesTheWordsApart) {
    std::string error;
    // Without the C++ escapes the value reads "a ""b""", where a doubled quote inside quotes
    // stands for one quote, giving a "b". The quoted "Stab 1" selects the row by title, so
    // row.number stays unset, while the bare 2 becomes a column number.
    auto a = ParseEditLine("cell #25058 \"Stab 1\" 2 = \"a \"\"b\"\"\"", 1, error);
    ASSERT_TRUE(a) << error;
    EXPECT_EQ(a->target.id, 25058);
    EXPECT_EQ(a->row.title, "Stab 1");
    EXPECT_FALSE(a->row.number);
    EXPECT_EQ(a->col.number, 2);
    EXPECT_EQ(a->value, "a \"b\"");
    a = ParseEditLine("click \"#12\"", 1, error);  // a quoted "#12" is a text
    ASSERT_TRUE(a);
    EXPECT_FALSE(a->target.id);
    EXPECT_EQ(a->target.text, "#12");
    // The button word is matched without regard to its lower-case first letter: nein yields IDNO
    // in number, and the question text goes to value.
    a = ParseEditLine("answer Weiter nein", 1, error);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->number, IDNO);
    EXPECT_EQ(a->value, "Weiter");
    a = ParseEditLine("click2d 1.25 -3", 1, error);
    ASSERT_TRUE(a);
    EXPECT_DOUBLE_EQ(a->x, 1.25);
    EXPECT_DOUBLE_EQ(a->y, -3.0);
    a = ParseEditLine("view 3d", 1, error);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->number, 0);
    a = ParseEditLine("type Breite \"\"", 1, error);  // an empty value clears the field
    ASSERT_TRUE(a);
    EXPECT_EQ(a->value, "");
}

TEST(EditScript, SkipsBlankLinesAndComments) {
    for (const char* line : {"", "   ", "\t", "# a comment", "   # indented comment", "\r"}) {
        // Starts non-empty so that the check below proves the parser clears an old error. A
        // skipped line gives no action and no error, unlike a refused one.
        std::string error = "x";
        EXPECT_FALSE(ParseEditLine(line, 1, error));
        EXPECT_EQ(error, "") << line;
    }
}

TEST(EditScript, RefusesHostileLinesWithAReason) {
    struct Case {
        // A std::string rather than a char pointer, because the last cases need a computed length
        // and an embedded NUL, at which a C string would end.
        std::string line;
        const char* reason;  // a part of the error
    };
    // Each reason is matched as a substring. For frobnicate the fragment runs straight from the
    // name into the list of actions, so a "did you mean" hint there would fail the case, whereas
    // dupm must carry one. The numeric cases include values beyond their type's range: twenty
    // nines exceed 64 bits, and 1e400 exceeds a double.
    const Case cases[] = {
        {"click \"Querbalken", "quote is not closed"},
        {"click \"a\"b", "runs on"},
        {"click a\"b\"", "quote inside a word"},
        {"frobnicate #1", "no action \"frobnicate\"; the actions: tab click check choose type cell"},
        {"celchoose #1 1 1 a", "(did you mean \"cellchoose\"?)"},
        {"dupm", "no action \"dupm\" (did you mean \"dump\"?); the actions: tab click"},
        {"dump everything", "dump takes nothing or \"all\""},
        {"\"tab\" #1", "no action"},
        {"tab", "usage: tab"},
        {"check #1 on extra", "usage: check"},
        {"check #1 maybe", "neither on nor off"},
        {"click #99999999999999999999", "no control id"},
        {"click #-4", "no control id"},
        {"click #", "no control id"},
        {"click \"\"", "empty text"},
        {"cell 12 1 1 = 3", "no control id"},
        {"cell #12 1 1 3 4", "follows \"=\""},
        {"cell #12 -1 1 = 4", "start at 0"},
        {"cell #12 \"\" 1 = 4", "empty title"},
        {"tree Baum x", "no control id"},
        {"modal Dialog", "no control id"},
        {"pick 4d 3", "2d or 3d"},
        {"pick 2d 1e400", "no pick id"},
        {"click2d nan 3", "finite numbers"},
        {"click2d 1e400 3", "finite numbers"},
        {"click2d inf 3", "finite numbers"},
        {"view plan", "view takes"},
        {"answer x Vielleicht", "no button"},
        {std::string(kMaxEditLineLength + 1, 'a'), "longer than"},
        {std::string("click \"a") + std::string(1, '\0') + "b", "quote is not closed"},
    };
    for (const Case& c : cases) {
        // Cut to 60 characters so the overlong case does not flood the failure output.
        SCOPED_TRACE(c.line.substr(0, 60));
        std::string error;
        EXPECT_FALSE(ParseEditLine(c.line, 1, error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

TEST(EditScript, GathersModalBlocksUpToTheirEnd) {
    std::string error;
    const auto actions = ReadEditScript(
        "answer Weiter Ja\n"
        "modal #26010\n"
        "  type #1 0,5\n"
        "  modal #26011\n"
        "    click OK\n"
        "  cancel\n"
        "ok\n"
        "click Verhältnis\n",
        error);
    ASSERT_EQ(error, "");
    // Must stop the test on a mismatch, since the indexing below would otherwise run past the end.
    ASSERT_EQ(actions.size(), 3u);
    const SEditAction& modal = actions[1];
    EXPECT_EQ(modal.verb, EEditVerb::Modal);
    EXPECT_EQ(modal.target.id, 26010);
    EXPECT_TRUE(modal.blockOk);
    ASSERT_EQ(modal.block.size(), 2u);
    EXPECT_EQ(modal.block[1].verb, EEditVerb::Modal);
    EXPECT_FALSE(modal.block[1].blockOk);
    ASSERT_EQ(modal.block[1].block.size(), 1u);
    EXPECT_EQ(actions[2].lineNumber, 8);
}

TEST(EditScript, RefusesBlocksThatDoNotCloseOrNestTooDeep) {
    std::string error;
    ReadEditScript("modal #1\nclick OK\n", error);
    EXPECT_NE(error.find("ends without ok or cancel"), std::string::npos) << error;
    ReadEditScript("click OK\nok\n", error);
    EXPECT_NE(error.find("line 2"), std::string::npos) << error;
    EXPECT_NE(error.find("closes no modal block"), std::string::npos) << error;
    std::string deep;
    // The <= opens one block more than the limit. None is closed either, so the expected message
    // also shows that the depth is reported rather than the missing end.
    for (int i = 0; i <= kMaxEditBlockDepth; ++i) deep += "modal #1\n";
    ReadEditScript(deep, error);
    EXPECT_NE(error.find("nest deeper"), std::string::npos) << error;
    ReadEditScript("modal #1\n  frob\nok\n", error);
    EXPECT_NE(error.find("line 2: no action"), std::string::npos) << error;
}

// Lines acting in a modal dialog of their own close it with "ok" or "cancel" at the top level;
// inside a block they still close the block.
TEST(EditScript, OkAndCancelCloseADialogOfTheLinesOwn) {
    // The first ok closes modal #5, whose block is empty, and is therefore not returned. The
    // following cancel and ok stand at the top level and come back as actions, so five lines yield
    // four verbs.
    const std::vector<std::string> lines = {"click OK", "modal #5", "ok", "cancel", "ok"};
    std::size_t at = 0;
    const EditLineSource source = [&](std::string& line, int) {
        if (at >= lines.size()) return false;
        line = lines[at++];
        return true;
    };
    // Kept outside the loop because every call continues the same count. The loop stops on an
    // empty result, which fits both the end of the lines and an error, hence the check that error
    // is still empty.
    int lineNumber = 0;
    std::string error;
    std::vector<EEditVerb> verbs;
    while (const auto action = ReadEditAction(source, lineNumber, error, true)) verbs.push_back(action->verb);
    EXPECT_EQ(error, "");
    EXPECT_EQ(verbs,
              (std::vector<EEditVerb>{EEditVerb::Click, EEditVerb::Modal, EEditVerb::Cancel, EEditVerb::Ok}));
}

}  // namespace
