#include <cstring>

#include "tests/platform/rtfx/rtfx_fixture.h"

namespace {

using Interaction = RtfxTest;

struct MessageCase {
    const char* text;
    int answer;  // the button pressed for a question
    const char* shown;
    UINT type;
    int result;
};
const MessageCase kMessages[] = {
    {"w Die globale Querschnittsdatenbank fehlt\nÜberprüfen Sie bitte Ihre Installation!", IDYES,
     "Die globale Querschnittsdatenbank fehlt\nÜberprüfen Sie bitte Ihre Installation!",
     MB_OK | MB_ICONWARNING, 1},
    {"W Hinweis", IDNO, "Hinweis", MB_OK | MB_ICONWARNING, 1},
    {"A Soll die Datei ersetzt werden?", IDYES, "Soll die Datei ersetzt werden?", MB_YESNO | MB_ICONQUESTION,
     1},
    {"A Soll die Datei ersetzt werden?", IDNO, "Soll die Datei ersetzt werden?", MB_YESNO | MB_ICONQUESTION,
     0},
    {"Aktion ohne Art", IDNO, "Aktion ohne Art", MB_OK | MB_ICONINFORMATION,
     1},  // a word starting with "A" is no question
    {"wx", IDYES, "wx", MB_OK | MB_ICONINFORMATION, 1},
    {"w", IDYES, "", MB_OK | MB_ICONWARNING, 1},
};

TEST_F(Interaction, MessagesGoToTheMessageBoxWithoutTheirKind) {
    for (const MessageCase& c : kMessages) {
        SCOPED_TRACE(c.text);
        messages.clear(), types.clear();
        yesNoAnswer = c.answer;
        EXPECT_EQ(RtfMessage(c.text), c.result);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0], c.shown);
        EXPECT_EQ(types[0], c.type);
    }
    EXPECT_EQ(RtfMessage(nullptr), 0);
}

TEST_F(Interaction, ProgressEventsReachTheHookWithTheAnnouncedCaption) {
    EXPECT_EQ(RtfProgressText(0, 0, "a"), 1);  // no display by default
    std::vector<RtfProgressEvent> events;
    SetRtfProgressHook([&](const RtfProgressEvent& e) { events.push_back(e); });
    RtfAnnounce("tramvel.dll \"/projekt/Wand 1.rtf\"");
    RtfProgressText(0, 0, "a");
    RtfProgressText(0, 0, "1 Vorbereitung...");
    RtfProgressText(3, 8, "p");
    RtfProgressText(0, 0, "e");
    using K = RtfProgressEvent::Kind;
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].kind, K::Open);
    EXPECT_EQ(events[0].caption, "/projekt/Wand 1.rtf");
    EXPECT_EQ(events[1].kind, K::Status);
    EXPECT_EQ(events[1].text, "1 Vorbereitung...");
    EXPECT_EQ(events[2].kind, K::Position);
    EXPECT_EQ(std::make_pair(events[2].position, events[2].count), std::make_pair(3, 8));
    EXPECT_EQ(events[3].kind, K::Close);
}

TEST_F(Interaction, FileDialogIsCancelledByDefaultAndAnsweredByTheHook) {
    char buffer[16] = "start.kvw";
    const std::string filter = "Profile (*.kvw)\0*.kvw\0Alle\0*.*\0\0"s;
    EXPECT_EQ(RtfFileDialog(nullptr, "Datenbank", filter, "kvw", buffer, sizeof buffer), 0);
    EXPECT_STREQ(buffer, "start.kvw");

    RtfFileDialogRequest seen;
    std::optional<std::string> answer = "/p/a.kvw";
    SetRtfFileDialogHook([&](const RtfFileDialogRequest& r) {
        seen = r;
        return answer;
    });
    EXPECT_EQ(RtfFileDialog(nullptr, "Datenbank", filter, "kvw", buffer, sizeof buffer), 1);
    EXPECT_STREQ(buffer, "/p/a.kvw");
    EXPECT_EQ(seen.title, "Datenbank");
    EXPECT_EQ(seen.path, "start.kvw");
    EXPECT_EQ(seen.defaultExtension, "kvw");
    using Filters = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(seen.filters, (Filters{{"Profile (*.kvw)", "*.kvw"}, {"Alle", "*.*"}}));

    answer = "/ein/viel/zu/langer/pfad.kvw";  // does not fit: refused, not cut
    EXPECT_EQ(RtfFileDialog(nullptr, "", filter, "", buffer, sizeof buffer), 0);
    EXPECT_STREQ(buffer, "/p/a.kvw");
    answer.reset();
    EXPECT_EQ(RtfFileDialog(nullptr, "", filter, "", buffer, sizeof buffer), 0);
}

}  // namespace
