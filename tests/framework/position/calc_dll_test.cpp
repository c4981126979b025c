#include "framework/position/calc_dll.h"

#include <gtest/gtest.h>

#include "tests/framework/position/registry_fixture.h"

namespace {

int HostCalc(std::int64_t document, int flag) {
    ZVDOM_SetInt(ZVDOM_GetRootElement(document), "host", flag + 10);
    return 1;
}

class CalcDLL : public FixtureModuleTest {
protected:
    void SetUp() override {
        FixtureModuleTest::SetUp();
        doc = ZVDOM_CreateDoc("pos");
        root = ZVDOM_GetRootElement(doc);
    }
    void TearDown() override {
        ZVDOM_CloseDoc(doc);
        UnregisterHostRoutine(0x1a2b3c);
        FixtureModuleTest::TearDown();
    }
    ZVHANDLE doc = 0, root = 0;
};

const std::string kNotBound =
    "Fehler beim Aufruf der Berechnungsroutine.\nPosition kann nicht gerechnet werden!";

TEST_F(CalcDLL, CallsTheRoutineOfAModuleLibrary) {
    {
        CCalcDLL calc("FixOk.dll", "calcFunc");
        calc.Call(doc, 1);
        calc.Call(doc, 0);
    }
    EXPECT_EQ(ZVDOM_GetInt(root, "calculated"), 2);
    EXPECT_EQ(ZVDOM_GetInt(root, "flag"), 0);
    EXPECT_TRUE(messages.empty());
}

TEST_F(CalcDLL, FailingRoutineIsNotAnError) {
    CCalcDLL("FixFail.dll", "calcFunc").Call(doc, 1);
    EXPECT_EQ(ZVDOM_GetInt(root, "abbruch"), 1);
    EXPECT_TRUE(messages.empty());
}

TEST_F(CalcDLL, ExceptionOfTheRoutineIsCaughtAndReported) {
    CCalcDLL("FixThrow.dll", "calcFunc").Call(doc, 1);
    EXPECT_EQ(messages, std::vector<std::string>{"Fehler in der Rechenroutine."});
}

TEST_F(CalcDLL, MissingLibraryOrRoutine) {
    struct Case {
        const char *dll, *proc;
        std::vector<std::string> atBinding;
    };
    const Case cases[] = {
        {"Missing.dll", "calcFunc", {"Die dll 'Missing.dll' wurde nicht gefunden!"}},
        {"FixOk.dll",
         "noSuchFunc",
         {"Die Funktion 'noSuchFunc' in der dll 'FixOk.dll' wurde nicht gefunden!"}},
        // A library outside the program folder is never loaded.
        {"/usr/lib/libFixOk.so", "calcFunc", {"Die dll '/usr/lib/libFixOk.so' wurde nicht gefunden!"}},
        {"MIRBEL2005.EXE", "zz", {}},  // host routine: no number, no message
        {"mirbel2005.exe", "99", {}},  // host routine: no such id
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dll);
        messages.clear();
        CCalcDLL calc(c.dll, c.proc);
        EXPECT_EQ(messages, c.atBinding);
        calc.Call(doc, 1);
        ASSERT_FALSE(messages.empty());
        EXPECT_EQ(messages.back(), kNotBound);
        EXPECT_FALSE(ZVDOM_DoesAttributeExist(root, "calculated"));
    }
}

TEST_F(CalcDLL, HostRoutineByRegisteredId) {
    RegisterHostRoutine(0x1a2b3c, &HostCalc);
    CCalcDLL("Mirbel2005.exe", "1a2b3c").Call(doc, 1);
    EXPECT_EQ(ZVDOM_GetInt(root, "host"), 11);
    EXPECT_TRUE(messages.empty());
}

}  // namespace
