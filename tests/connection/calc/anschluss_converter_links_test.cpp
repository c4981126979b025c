// The converter's outputs and links planted at their names: a link that leads out of the
// source's folder is refused with a message, in whatever letter case it is spelled, and the
// file it leads to stays as it was; a link inside the folder is written through.
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "connection/calc/anschluss_converter.h"
#include "platform/win/files.h"
#include "platform/win/position_lock.h"
#include "tests/connection/calc/fixture_converter_frame.h"
#include "tests/connection/calc/fixture_h7.h"
#include "tests/connection/calc/fixture_h8.h"
#include "tests/connection/calc/fixture_h9.h"

namespace converter_links_test {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;

class ConverterLinks : public FrameConversion {
protected:
    void SetUp() override {
        FrameConversion::SetUp();
        InstallFormedParts(folders.install());
        fs::create_directories(outside());
        victim = TempDir::WriteAt(outside() + "/victim.zvx", "the user's file elsewhere");
    }
    std::string outside() const { return folders.root() + "/outside"; }
    std::string victim;
};

// A source of each builder, saved in `folder` and converted; the name of the file it writes.
struct SBuilder {
    const char* what;
    std::string source, output;
    std::function<BYTE(const std::string& folder)> convert;
};

BYTE ConvertRoof(const std::string& folder) {
    const RoofSample sample;
    const roof_single_test::SinglePoint ridge(sample, 1);
    ZVDOM_SetInt(ridge.input, "Pos", 1);
    if (!ZVDOM_SaveDocAs(ridge.Document(), folder + "/dach.zvx")) return FALSE;
    return CAnschlussConverter().Convert(ridge.input, ridge.loads, ridge.result);
}

BYTE ConvertColumn(const std::string& folder) {
    const ColumnCallDocument column(ColumnCallSpec{});
    ZVDOM_SetInt(column.input, "Pos", 1);
    if (!column.Save(folder + "/column.zvx")) return FALSE;
    return CAnschlussConverter().Convert(column.input, column.loads, column.result);
}

BYTE ConvertFrame(const std::string& folder) {
    const FrameSource frame(folder + "/frame.zvx", "H1", 10, 3);
    frame.Section(14, 36);
    frame.Load(0, {{"N", 0}, {"Q", 0}, {"M", 0}, {"A", 28}});
    if (!frame.Save()) return FALSE;
    return CAnschlussConverter().Convert(frame.input, frame.loads, frame.result);
}

const SBuilder kBuilders[] = {
    {"roof", "dach.zvx", "dach_ZARN_H8.zvx", ConvertRoof},
    {"column", "column.zvx", "column_ZARN_H9.zvx", ConvertColumn},
    {"frame", "frame.zvx", "frame_Detail_4.zvx", ConvertFrame},
};

std::string Upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

Names FilesOf(const std::string& folder) {
    Names names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST_F(ConverterLinks, ALinkOutOfTheFolderIsRefusedInAnyCase) {
    int n = 0;
    for (const SBuilder& b : kBuilders) {
        // the output's own name, and the name in other letter case as the store finds it
        for (const std::string& link : {b.output, Upper(b.output)}) {
            SCOPED_TRACE(std::string(b.what) + " " + link);
            const std::string folder = positions() + "/" + std::to_string(++n);
            fs::create_directories(folder);
            fs::create_symlink(victim, folder + "/" + link);
            BoxRecorder boxes;
            EXPECT_EQ(b.convert(folder), FALSE);
            ASSERT_EQ(boxes.texts.size(), 1u);
            EXPECT_NE(boxes.texts[0].find("außerhalb des Ordners"), std::string::npos) << boxes.texts[0];
            EXPECT_EQ(TempDir::Read(victim), "the user's file elsewhere");
            EXPECT_TRUE(fs::is_symlink(folder + "/" + link));
            Names expected{b.source, link};
            std::sort(expected.begin(), expected.end());
            EXPECT_EQ(FilesOf(folder), expected);
        }
    }
    EXPECT_EQ(FilesOf(outside()), Names{"victim.zvx"});
}

TEST_F(ConverterLinks, ALinkInsideTheFolderIsWrittenThrough) {
    int n = 0;
    for (const SBuilder& b : kBuilders) {
        SCOPED_TRACE(b.what);
        const std::string folder = positions() + "/" + std::to_string(++n);
        fs::create_directories(folder);
        // an earlier output kept under another name, and a link to it in other letter case
        ASSERT_EQ(b.convert(folder), TRUE);
        fs::rename(folder + "/" + b.output, folder + "/kept.zvx");
        fs::create_symlink("kept.zvx", folder + "/" + Upper(b.output));
        struct stat before;
        ASSERT_EQ(::stat((folder + "/kept.zvx").c_str(), &before), 0);
        BoxRecorder boxes;
        EXPECT_EQ(b.convert(folder), TRUE);
        EXPECT_TRUE(boxes.texts.empty()) << boxes.texts[0];
        EXPECT_TRUE(fs::is_symlink(folder + "/" + Upper(b.output)));
        EXPECT_EQ(FilesOf(folder), (Names{Upper(b.output), b.source, "kept.zvx"}));
        // written anew: the store replaces a file by renaming a new one over it
        struct stat after;
        ASSERT_EQ(::stat((folder + "/kept.zvx").c_str(), &after), 0);
        EXPECT_NE(after.st_ino, before.st_ino);
        const ConvertedDocument written(folder + "/kept.zvx");
        EXPECT_EQ(ZVDOM_GetString(written.input, "progname"), "ZARN");
    }
    EXPECT_EQ(TempDir::Read(victim), "the user's file elsewhere");
}

// A link to a file elsewhere put at the output's name after the converter checked it, at the
// beginning of its save (as a test hook), is kept and nothing is written through it; while
// another run holds the output's lock nothing is written at all. A message names the output.
TEST_F(ConverterLinks, AnOutputPlantedOrLockedMeanwhileIsNotWritten) {
    int n = 0;
    for (const SBuilder& b : kBuilders)
        for (const bool locked : {false, true}) {
            SCOPED_TRACE(std::string(b.what) + (locked ? ", locked" : ", a link planted"));
            const std::string folder = positions() + "/planted" + std::to_string(++n);
            fs::create_directories(folder);
            const std::string output = folder + "/" + b.output;
            std::string reason;
            std::unique_ptr<CPositionLock> lock;
            if (locked) {
                lock = CPositionLock::Take(output, reason);
                ASSERT_TRUE(lock && lock->Held()) << reason;
            }
            AtomicSaveHooks hooks;
            hooks.onStep = [&](AtomicSaveStep step, const std::string& path) {
                if (!locked && step == AtomicSaveStep::Begun && fs::path(path).filename() == b.output &&
                    !fs::is_symlink(output)) {
                    fs::create_symlink(victim, folder + "/planted");
                    fs::rename(folder + "/planted", output);
                }
                return true;
            };
            SetAtomicSaveHooks(std::move(hooks));
            BoxRecorder boxes;
            const BYTE converted = b.convert(folder);
            SetAtomicSaveHooks({});
            EXPECT_EQ(converted, FALSE);
            EXPECT_EQ(TempDir::Read(victim), "the user's file elsewhere");
            EXPECT_EQ(fs::is_symlink(output), !locked);
            if (locked) {
                EXPECT_FALSE(fs::exists(output));
            }
            ASSERT_FALSE(boxes.texts.empty());
            EXPECT_NE(boxes.texts.back().find(b.output), std::string::npos) << boxes.texts.back();
            if (locked) {
                EXPECT_NE(boxes.texts.back().find(InUseByAnotherRun(output)), std::string::npos);
            }
        }
    EXPECT_EQ(FilesOf(outside()), Names{"victim.zvx"});
}

}  // namespace converter_links_test
