#include "framework/helpers/string_path_helpers.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "platform/ui/message_box.h"
#include "tests/support/named_pipe.h"
#include "tests/support/temp_dir.h"

namespace {

using Strings = std::vector<std::string>;

TEST(StringPathHelpers, SplitTextKeepsFirstBlanksAndInnerEmptyParts) {
    struct Case {
        const char* text;
        Strings parts;
    };
    const Case cases[] = {
        {" x1 \\ x2", {" x1 ", "x2"}},
        {"a\\\\b", {"a", "", "b"}},
        {"\\a", {"", "a"}},
        {"a\\", {"a"}},
        {"", {}},
        {"a\\  \\b", {"a", "", "b"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Strings out{"stale"};
        SplitText(c.text, '\\', out);
        EXPECT_EQ(out, c.parts);
    }
}

TEST(StringPathHelpers, FindStringNoCase) {
    const Strings list{"Beton", "HOLZ", "ZIDO"};
    const std::string holz = "holz", blank = "holz ", none = "Stahl";
    EXPECT_EQ(FindStringNoCase(&list, &holz), 1);
    EXPECT_EQ(FindStringNoCase(&list, &blank), -1);
    EXPECT_EQ(FindStringNoCase(&list, &none), -1);
    EXPECT_EQ(FindStringNoCase(nullptr, &holz), -1);
    EXPECT_EQ(IndexOfString(&list, "zido", false), 2);
    EXPECT_EQ(IndexOfString(&list, "zido", true), -1);
    EXPECT_EQ(IndexOfString(&list, "ZIDO", true), 2);
}

TEST(StringPathHelpers, DigitsAndLetters) {
    std::string letters;
    int number = -1;
    SplitLettersDigits("M12x3", &letters, &number);
    EXPECT_EQ(letters, "Mx");
    EXPECT_EQ(number, 123);
    SplitLettersDigits("abc", &letters, &number);
    EXPECT_EQ(number, 0);
    SplitLettersDigits("99999999999999", &letters, &number);
    EXPECT_EQ(number, INT_MAX);
    DigitsToInt("abc", &number);
    EXPECT_EQ(number, 0);
    DigitsToInt("a1b2", &number);
    EXPECT_EQ(number, 12);
    EXPECT_EQ(TrimLeadingBlanks("   "), "");
    EXPECT_EQ(TrimLeadingBlanks("  \ta "), "\ta ");
}

TEST(StringPathHelpers, ParseNumbers) {
    struct Case {
        const char* text;
        DBLVector numbers;
    };
    const Case cases[] = {
        {"b = 12,5 cm; h = 24", {12.5, 24}},
        {"-2,5e3", {2.5, 3}},
        {"x.y", {0}},  // a lone dot reads as 0
        {"", {}},
        {"1.2.3", {1.2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        DBLVector out{42};
        ParseNumbers(c.text, &out);
        EXPECT_EQ(out, c.numbers);
    }
}

TEST(StringPathHelpers, PathParts) {
    EXPECT_EQ(FileNameOfPath("C:\\a\\b\\name.ext"), "name.ext");
    EXPECT_EQ(FileNameOfPath("C:name.ext"), "name.ext");
    EXPECT_EQ(FileNameOfPath("/x/y.zvx"), "y.zvx");
    EXPECT_EQ(DriveAndDirOfPath("C:\\a\\b\\name.ext"), "C:\\a\\b\\");
    EXPECT_EQ(DriveAndDirOfPath("C:name.ext"), "C:");
    EXPECT_EQ(DriveAndDirOfPath("name.ext"), "");
}

TEST(StringPathHelpers, FileExistsAndCreateDirectoryPath) {
    TempDir dir;
    const std::string file = dir.Write("Data.txt", "x");
    EXPECT_TRUE(FileExists(file));
    EXPECT_TRUE(FileExists(dir / "data.TXT"));  // suite files are found whatever their case
    EXPECT_FALSE(FileExists(dir / "missing.txt"));
    EXPECT_FALSE(FileExists(dir.path()));
    // A pipe is no file to use, and asking must not wait for its writer.
    const std::string pipe = MakeNamedPipe(dir / "pipe.txt");
    ExpectReturnsWithoutWaitingOn(pipe, [&] { EXPECT_FALSE(FileExists(pipe)); });

    EXPECT_TRUE(CreateDirectoryPath("C:\\"));
    EXPECT_TRUE(CreateDirectoryPath(dir.path()));
    const std::string deep = dir.path() + "\\new\\deeper\\deepest";
    EXPECT_TRUE(CreateDirectoryPath(deep));
    EXPECT_TRUE(std::filesystem::is_directory(dir / "new/deeper/deepest"));
    EXPECT_TRUE(CreateDirectoryPath(deep));
    EXPECT_FALSE(CreateDirectoryPath(file + "/below"));  // a file stands in the way
}

TEST(StringPathHelpers, ShowMessageUsesCaptionTextAndType) {
    MessageBoxRequest seen;
    auto previous = SetMessageBoxHandler([&](const MessageBoxRequest& r) {
        seen = r;
        return IDNO;
    });
    EXPECT_EQ(ShowMessage("Titel", "Text", MB_YESNO), IDNO);
    SetMessageBoxHandler(std::move(previous));
    EXPECT_EQ(seen.caption, "Titel");
    EXPECT_EQ(seen.text, "Text");
    EXPECT_EQ(seen.type, MB_YESNO);
    EXPECT_EQ(seen.owner, nullptr);
}

}  // namespace
