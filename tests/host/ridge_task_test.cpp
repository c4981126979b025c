// The roof ridge's design task "BemAuf" is read by one rule in the calculation, the input
// check and the document: a stored 0 (older positions) reads as 1 ("number of fasteners"),
// anything above 2 as 2. A position that stored it calculates, checks and prints exactly as
// the position that stores the value it reads as, and keeps its fastener counts.
#include <filesystem>
#include <fstream>
#include <span>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "platform/richedit/rich_document.h"
#include "platform/richedit/rtf_reader.h"
#include "platform/zvdom/zvdom.h"
#include "tests/host/zevhost_run.h"

namespace ridge_task_test {

std::string FileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The counts stored with the ridge's fastener groups.
std::string Counts(const std::string& position) {
    std::string counts;
    const ZVHANDLE doc = ZVDOM_OpenDoc(position);
    const ZVHANDLE ridge =
        ZVDOM_FindFirstChild(ZVDOM_FindFirstChild(ZVDOM_GetRootElement(doc), "input"), "First_0");
    for (ZVHANDLE g = ZVDOM_GetFirstChild(ridge); g != 0; g = ZVDOM_GetNextChild(g))
        for (const char* key : {"Anz", "AnzF", "AnzS"})
            if (ZVDOM_DoesAttributeExist(g, key))
                counts += ZVDOM_GetElementName(g) + "/" + key + "=" + ZVDOM_GetString(g, key) + " ";
    ZVDOM_CloseDoc(doc);
    return counts;
}

struct SRidge {
    std::string results;   // the ridge's result element as saved
    std::string document;  // the calculation document's text
    std::string counts;    // the ridge group's stored counts after the calculation
    std::string output;
};

// The roof sample with the ridge's task stored as `stored`, in verification or design, calculated
// by zevhost in a folder of its own (so that the documents name the same file).
SRidge Calculated(const TempDir& dir, const std::string& folder, int stored, bool verify) {
    std::filesystem::create_directories(dir / folder);
    const std::string position = dir / folder + "/roof.zvx";
    std::filesystem::copy_file(SourcePath("examples/roof_h8.zvx"), position);
    const ZVHANDLE doc = ZVDOM_OpenDoc(position);
    const ZVHANDLE input = ZVDOM_FindFirstChild(ZVDOM_GetRootElement(doc), "input");
    ZVDOM_SetInt(ZVDOM_FindFirstChild(input, "First_0"), "BemAuf", stored);
    ZVDOM_SetInt(ZVDOM_FindFirstChild(input, "anschluss"), "Nachweis", verify ? 1 : 0);
    ZVDOM_SaveDocAs(doc, position);
    ZVDOM_CloseDoc(doc);
    SRidge r;
    const SRun run = Zevhost(dir, {"calc", position});
    EXPECT_EQ(run.status, 0) << run.output;
    // the verdict without the line and the document's path that name the folder
    const std::size_t named = run.output.find(position + ": ");
    r.output = run.output.substr(0, named) + run.output.substr(run.output.find('\n', named) + 1);
    r.output = r.output.substr(0, r.output.find("document:"));
    const std::string saved = FileText(position);
    const std::size_t result = saved.find("<result");
    const std::size_t from = saved.find("<First_0", result), to = saved.find("</First_0>", from);
    if (result != std::string::npos && from != std::string::npos && to != std::string::npos)
        r.results = saved.substr(from, to - from);
    r.counts = Counts(position);
    r.document = ReadRtf(FileText(dir / folder + "/roof.rtf")).PlainText();
    return r;
}

TEST(RidgeDesignTask, AStoredValueCalculatesAndPrintsAsTheValueItReadsAs) {
    struct Case {
        int stored, readAs;
    };
    // designed: 0 and below as the number, above 2 as the diameter; verified: as the number
    const Case designed[] = {{0, 1}, {5, 2}}, verified[] = {{-3, 1}};
    TempDir dir;
    for (const bool verify : {false, true}) {
        for (const Case& c : verify ? std::span<const Case>(verified) : std::span<const Case>(designed)) {
            SCOPED_TRACE("stored " + std::to_string(c.stored) + (verify ? ", verified" : ", designed"));
            const std::string tag = std::to_string(c.stored) + (verify ? "v" : "d");
            const SRidge stored = Calculated(dir, "s" + tag, c.stored, verify);
            const SRidge read = Calculated(dir, "r" + tag, c.readAs, verify);
            ASSERT_FALSE(read.results.empty());
            EXPECT_EQ(stored.results, read.results);
            EXPECT_EQ(stored.document, read.document);
            EXPECT_EQ(stored.output, read.output);
            EXPECT_EQ(stored.counts, read.counts);
        }
    }
}

// Verified, the task does not count: the sample storing 0 (the sample itself stores the 1 its
// reading makes of it) keeps the fastener counts it holds and calculates as the sample storing 1.
TEST(RidgeDesignTask, TheSampleKeepsItsCounts) {
    TempDir dir;
    const std::string sample = SourcePath("examples/roof_h8.zvx");
    ASSERT_NE(FileText(sample).find("<First_0 BemAuf=\"1\""), std::string::npos);
    const SRidge calculated = Calculated(dir, "a", 0, true);
    ASSERT_NE(Counts(sample), "");
    EXPECT_EQ(calculated.counts, Counts(sample));
}

}  // namespace ridge_task_test
