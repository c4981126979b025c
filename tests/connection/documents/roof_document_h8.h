// Fixtures of the roof document tests: the roof sample calculated and documented, a
// roof-module call (one of the fuzz seeds) calculated through the entry and documented, and
// the helpers that read the written blocks back.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "connection/documents/anschluss_output.h"
#include "connection/entries/calculate_position.h"
#include "tests/connection/calc/fixture_h7.h"
#include "tests/connection/calc/fixture_h8.h"
#include "tests/connection/documents/position_h1.h"

namespace roof_document_test {

using Rows = std::vector<std::vector<std::string>>;

// A roof-module position from the seeds of the roof-module call target, with a result element.
class SingleSeed {
public:
    explicit SingleSeed(const std::string& name) {
        m_doc = ZVDOM_OpenDoc(SourcePath("tests/fuzz/seeds/vozucall/" + name + ".zvx"));
        const ZVHANDLE root = ZVDOM_GetRootElement(m_doc);
        input = ZVDOM_FindFirstChild(root, "input");
        loads = ZVDOM_FindFirstChild(root, "loads");
        result = ZVDOM_AddChildElement(root, "result");
        // the seed's straps are thinner than its fasteners need: the sample's straps instead
        if (name == "collar") ZVDOM_SetDouble(input, "b_La", 8);
    }
    ~SingleSeed() { ZVDOM_CloseDoc(m_doc); }
    SingleSeed(const SingleSeed&) = delete;
    SingleSeed& operator=(const SingleSeed&) = delete;

    bool Calculate() const {
        std::string failure;
        const bool ok = connentries::CalculatePosition1(input, loads, result, &failure) == 1;
        EXPECT_TRUE(ok) << failure;
        return ok;
    }
    ZVHANDLE All() const { return ZVDOM_FindFirstChild(result, "all"); }
    ZVHANDLE Set() const { return ZVDOM_FindFirstChild(All(), "LF_0"); }
    void SaveAs(const std::string& path) const { ZVDOM_SaveDocAs(m_doc, path); }

    ZVHANDLE input = 0, loads = 0, result = 0;

private:
    ZVHANDLE m_doc = 0;
};

class RoofDocumentTest : public HangerDocumentTest {
protected:
    // the anchors come from the shipped formed-part series
    void SetUp() override {
        HangerDocumentTest::SetUp();
        InstallFormedParts(folders.install());
    }
    static bool Calculate(const RoofSample& r) {
        std::string failure;
        const bool ok = r.Calculate(&failure);
        EXPECT_TRUE(ok) << failure;
        return ok;
    }
    // The sample saved, documented (already calculated) and read back.
    RichDocument Write(const RoofSample& r, BOOL bFull) {
        setup.fileName = "Dach.zvx";
        r.SaveAs(Folder() + "/" + setup.fileName);
        CAnschlussOutput writer;
        EXPECT_TRUE(writer.WriteDocument(r.input, r.input, r.result, FALSE, bFull));
        RichDocument doc = ReadBack();
        EXPECT_TRUE(doc.balanced);
        return doc;
    }
    RichDocument WriteSingle(const SingleSeed& s, BOOL bFull = TRUE) {
        setup.fileName = "Einzel.zvx";
        s.SaveAs(Folder() + "/" + setup.fileName);
        CAnschlussOutput writer;
        EXPECT_TRUE(writer.WriteDocument(s.input, s.loads, s.result, FALSE, bFull));
        RichDocument doc = ReadBack();
        EXPECT_TRUE(doc.balanced);
        return doc;
    }
    // A second ridge point: the first one's input and results under "First_1".
    static void AddRidgeCopy(const RoofSample& r, const std::string& name) {
        for (const ZVHANDLE parent : {r.input, r.result}) {
            const ZVHANDLE from = ZVDOM_FindFirstChild(parent, "First_0");
            ZVDOM_CloneElementTree(from, ZVDOM_AddChildElement(parent, "First_1"));
        }
        ZVDOM_SetString(ZVDOM_FindFirstChild(r.input, "First_1"), "Name", name);
    }
    // The level -2 headings that head items (not the input sections' "Eingabedaten").
    static std::vector<std::string> ItemHeadings(const std::vector<std::string>& headings) {
        std::vector<std::string> items;
        for (const std::string& h : headings)
            if (h != "Eingabedaten") items.push_back(h);
        return items;
    }
};

}  // namespace roof_document_test
