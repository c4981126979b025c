/*
 * Checks how message boxes are answered with no user present: by the default button of their type,
 * or by a handler set in its place. It also checks that translation calls give back the source
 * text.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/lingvar/lingvar.h"
#include "platform/ui/message_box.h"

namespace {

TEST(MessageBox, DefaultAnswerIsTheDefaultButton) {
    struct Case {
        UINT type;
        int answer;
    };
    // The default button is counted from the left: the third of Yes, No and Cancel is Cancel.
    // Without such a flag it is the first, and an icon flag changes nothing.
    const Case cases[] = {
        {MB_OK, IDOK},
        {MB_OKCANCEL | MB_DEFBUTTON2, IDCANCEL},
        {MB_YESNO | MB_ICONQUESTION, IDYES},
        {MB_YESNO | MB_DEFBUTTON2, IDNO},
        {MB_YESNOCANCEL | MB_DEFBUTTON3, IDCANCEL},
        {MB_RETRYCANCEL, IDRETRY},
        {MB_ABORTRETRYIGNORE | MB_DEFBUTTON3, IDIGNORE},
    };
    for (const Case& c : cases) EXPECT_EQ(DefaultMessageBoxAnswer(c.type), c.answer) << c.type;
    testing::internal::CaptureStderr();
    EXPECT_EQ(MessageBox(nullptr, "Aktuelles Detail wirklich löschen?", "ZV-Wevo", MB_YESNO | MB_DEFBUTTON2),
              IDNO);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "[message] ZV-Wevo: Aktuelles Detail wirklich löschen?\n");
}

TEST(MessageBox, AReplacedHandlerSeesEveryBoxAndAnswersIt) {
    std::vector<MessageBoxRequest> seen;
    // The handler refers to the local list, so it has to be removed before the test ends.
    SetMessageBoxHandler([&](const MessageBoxRequest& r) {
        seen.push_back(r);
        return IDNO;
    });
    AfxSetAppName("Kesbran");
    EXPECT_EQ(AfxMessageBox("Type mismatch!"), IDNO);
    // The handler's answer comes back as it is, even IDNO from a box that has only an OK button.
    EXPECT_EQ(MessageBox(nullptr, "t", "Error", MB_OK | MB_ICONINFORMATION), IDNO);
    SetMessageBoxHandler(nullptr);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].text, "Type mismatch!");
    EXPECT_EQ(seen[0].caption, "Kesbran");
    EXPECT_EQ(seen[0].type, MB_OK);
    EXPECT_EQ(seen[1].caption, "Error");
    EXPECT_EQ(seen[1].type, MB_OK | MB_ICONINFORMATION);
}

TEST(Lingvar, ShowsTheSourceTextUnchanged) {
    EXPECT_EQ(LGV_Translate("ZEV Eingabe", "mirbel_i_common", "BaseData", "Querschnittswerte für %s - %s"),
              "Querschnittswerte für %s - %s");
    EXPECT_EQ(LGV_Translate("ZEV Ausgabe", "mirbel_o_zarn", "TimberRTF", ""), "");
}

}  // namespace
