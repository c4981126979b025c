// The sections several connection documents share, call by call: the fastener group's
// description, the internal forces, the verification headline and the steel rows.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "connection/design/rtf_cells.h"
#include "connection/documents/anschluss_output.h"
#include "tests/connection/documents/position_h1.h"

namespace {

// The text cells and paragraphs written while it lives, numbers as "#format|value".
class Calls {
public:
    Calls() {
        m_previous = SetRtfCellRecorder([this](const SRtfCellCall& c) {
            if (c.kind == SRtfCellCall::Kind::Text || c.kind == SRtfCellCall::Kind::Paragraph)
                texts.push_back(c.text);
            if (c.kind == SRtfCellCall::Kind::Number)
                texts.push_back("#" + c.text + "|" + Format("%g", c.value));
        });
    }
    ~Calls() { SetRtfCellRecorder(std::move(m_previous)); }
    bool Has(const std::string& text) const {
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
    bool HasPrefix(const std::string& prefix) const {
        return std::any_of(texts.begin(), texts.end(),
                           [&](const std::string& t) { return t.rfind(prefix, 0) == 0; });
    }
    std::vector<std::string> texts;

private:
    RtfCellRecorder m_previous;
};

// A writer whose group 0 has the kind, steel index and layout given.
struct SGroupWriter {
    CAnschlussOutput writer;
    explicit SGroupWriter(const std::string& kind, int code = 10) {
        writer.SetCode(2, 1);
        CVerbind& g = writer.Group(0);
        g.SetCode(2, 1);
        g.FillKindList(code);
        for (std::size_t i = 0; i < g.m_Kinds.size(); ++i)
            if (g.m_Kinds[i] == kind) g.m_nKind = static_cast<int>(i);
        g.FillTypeList(false);
        g.FillDiameterList(true, false);
        g.AnzF = 3;
        g.AnzS = 2;
        g.UpdateCount();
        g.aup = 8.0;
        g.aus = 5.0;
        g.arp = 9.0;
        g.InitActiveFasteners();
    }
};

}  // namespace

using SharedSectionsTest = HangerDocumentTest;

TEST_F(SharedSectionsTest, BoltStrengthClassRedAboveFourSix) {
    struct Case {
        int grade;
        const char* text;
    };
    for (const Case c : {Case{3, "\\ql \\cf6 Festigkeitsklasse 5.6"}, Case{1, "\\ql Festigkeitsklasse 4.6"},
                         Case{42, "\\ql \\cf6 Festigkeitsklasse "}}) {
        SCOPED_TRACE(c.grade);
        SGroupWriter w("Bolzen");
        ASSERT_TRUE(w.writer.Group(0).IsBolt());
        w.writer.Group(0).m_nSteelGrade = c.grade;
        Calls calls;
        w.writer.RtfFastenerDescription(0, -1.0, TRUE, TRUE, FALSE);
        EXPECT_TRUE(calls.Has(c.text));
    }
}

TEST_F(SharedSectionsTest, DesignedDiameterWithoutVerificationHasNoDiameterRow) {
    SGroupWriter w("Bolzen");
    w.writer.SetVerification(false);
    w.writer.SetGroupTask(0, 2);
    Calls calls;
    w.writer.RtfFastenerDescription(0, -1.0, TRUE, TRUE, FALSE);
    EXPECT_FALSE(calls.Has("\\ql Durchmesser:"));
    w.writer.SetVerification(true);
    Calls again;
    w.writer.RtfFastenerDescription(0, -1.0, TRUE, TRUE, FALSE);
    EXPECT_TRUE(again.Has("\\ql Durchmesser:"));
}

TEST_F(SharedSectionsTest, CountsOnlyWhenEveryFastenerIsActive) {
    SGroupWriter w("Bolzen");
    w.writer.SetVerification(true);
    {
        Calls calls;
        w.writer.RtfFastenerDescription(0, 12.5, TRUE, TRUE, FALSE);
        EXPECT_TRUE(calls.Has("\\ql Anzahl par. Faser:"));
        EXPECT_TRUE(calls.Has("#@0|3"));
        EXPECT_TRUE(calls.Has("\\ql Abstand der Gruppen:"));
        EXPECT_TRUE(calls.Has("#@1|12.5"));
        EXPECT_FALSE(calls.Has("\\ql Gruppenlayout:"));
    }
    w.writer.Group(0).m_ActiveMask[1] = false;
    Calls calls;
    w.writer.RtfFastenerDescription(0, -1.0, TRUE, TRUE, TRUE);
    EXPECT_FALSE(calls.Has("\\ql Anzahl in y-Richtung:"));
    EXPECT_TRUE(calls.Has("\\ql - untereinander in y-Richtung:"));
    EXPECT_TRUE(calls.Has("\\ql Gruppenlayout:"));
    EXPECT_FALSE(calls.Has("\\ql Abstand der Gruppen:"));
}

TEST_F(SharedSectionsTest, VerificationHeadlineByCodeAndAnnex) {
    struct Case {
        int norm, nad;
        const char* text;  // "" for none
    };
    const Case cases[] = {{1, 0, "Nachweis nach DIN 1052:"},
                          {2, 0, "Nachweis nach EN 1995-1-1:"},
                          {2, 1, "Nachweis nach DIN EN 1995-1-1 NA (DE):"},
                          {2, 7, "Nachweis nach EN 1995-1-1 NA (RO):"},
                          {2, 8, ""},
                          {2, -1, ""},
                          {0, 0, ""},
                          {3, 0, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        CAnschlussOutput writer;
        writer.SetCode(c.norm, c.nad);
        Calls calls;
        writer.RtfVerificationHeadline();
        EXPECT_EQ(calls.texts, *c.text ? std::vector<std::string>{c.text} : std::vector<std::string>{});
    }
}

TEST_F(SharedSectionsTest, InternalForcesEndAtTheFirstEmptyLoadCase) {
    SHangerSetup s;
    s.loadCases = 3;
    Build(s);
    FillResults();
    ZVHANDLE second = ZVDOM_FindFirstChild(input, "lasten_1");
    for (const char* key : {"Nb", "Qz", "My"}) ZVDOM_SetDouble(second, key, 0);
    CAnschlussOutput writer;
    writer.SetElements(input, input, result);
    writer.SetNative(true);
    writer.SetCode(2, 1);
    Calls calls;
    writer.RtfInternalForces(FALSE, "Schnittgrößen");
    EXPECT_TRUE(calls.Has("\\qc 1"));
    EXPECT_FALSE(calls.Has("\\qc 2"));
    EXPECT_FALSE(calls.Has("\\qc 3"));
}

TEST_F(SharedSectionsTest, EqualSteelsGiveOneBlockEvenUnderTheOldCode) {
    for (const int norm : {0, 2}) {
        SCOPED_TRACE(norm);
        CAnschlussOutput writer;
        writer.SetCode(norm, 0);
        Calls same;
        writer.RtfSteelBoltAndWeldLines("S235", "S235");
        EXPECT_FALSE(same.Has("\\ql Schraubenbolzen LF H+HZ"));
        Calls different;
        writer.RtfSteelBoltAndWeldLines("S235", "S355");
        EXPECT_EQ(different.Has("\\ql Schraubenbolzen LF H+HZ"), norm == 0);
        EXPECT_EQ(different.Has("#@0|150"), norm == 0);
    }
}
