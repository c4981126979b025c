#include "framework/system/browse_for_folder.h"

#include <gtest/gtest.h>

#include "platform/ui/message_box.h"
#include "tests/support/temp_dir.h"

namespace {

class BrowseForFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        previousBox = SetMessageBoxHandler([this](const MessageBoxRequest& r) {
            boxes.push_back(r.text);
            return IDOK;
        });
        previousPicker =
            SetFolderPickerHandler([this](const FolderPickerRequest& r) -> std::optional<std::string> {
                requests.push_back(r);
                return answer;
            });
    }
    void TearDown() override {
        SetMessageBoxHandler(std::move(previousBox));
        SetFolderPickerHandler(std::move(previousPicker));
    }

    std::vector<std::string> boxes;
    std::vector<FolderPickerRequest> requests;
    std::optional<std::string> answer;
    MessageBoxHandler previousBox;
    FolderPickerHandler previousPicker;
};

TEST_F(BrowseForFolderTest, ProjectBrowserIsRootedAtTheFolder) {
    TempDir dir;
    answer = dir / "Projekt A";
    CProjectBrowser browser("Wählen Sie", dir.path());
    ASSERT_TRUE(browser.SelectFolder());
    EXPECT_EQ(browser.GetSelectedFolder(), dir / "Projekt A");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].root, dir.path());
    EXPECT_EQ(requests[0].title, "Wählen Sie");
    EXPECT_EQ(requests[0].flags, 13u);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(BrowseForFolderTest, EmptyFolderStartsAtTheDesktopAndCancelIsFalse) {
    CProjectBrowser browser("Titel", "");
    EXPECT_FALSE(browser.SelectFolder());
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].root, "");
    EXPECT_EQ(browser.GetSelectedFolder(), "");
}

TEST_F(BrowseForFolderTest, MissingFolderShowsTheMessage) {
    TempDir dir;
    CProjectBrowser browser("Titel", dir / "fehlt");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "Fehler beim Erzeugen der ItemIDList");
    browser.SelectFolder();
    EXPECT_EQ(requests.at(0).root, "");
}

TEST(FolderPicker, DefaultAnswerIsCancelled) {
    EXPECT_FALSE(PickFolder({nullptr, "Titel", "", 0}).has_value());
}

}  // namespace
