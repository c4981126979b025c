/*
 * Drives dbs_progress through its numeric codes and checks two things: the value it returns and
 * the events that reach a registered sink. The fixture is itself that sink and records what it
 * receives, so a test can compare returns with events. Sink and pending cancel request live in a
 * shared context, which is reset around each test.
 */
#include "connection/pemo/pemo_progress.h"

#include <gtest/gtest.h>

#include <vector>

#include "connection/pemo/pemo_context.h"

namespace {

class PemoProgress : public ::testing::Test, public CPemoProgressSink {
protected:
    void SetUp() override {
        PemoResetContext();
        dbs_progress_sink(this);
    }
    bool Report(const SPemoProgressEvent& e) override {
        events.push_back(e);
        return answer;
    }
    // The context holds a pointer to this fixture, so it must be reset before the fixture is
    // destroyed.
    void TearDown() override { PemoResetContext(); }

    std::vector<int> Percents() const {
        std::vector<int> p;
        for (const auto& e : events)
            if (e.kind == SPemoProgressEvent::EKind::Percent) p.push_back(e.percent);
        return p;
    }

    std::vector<SPemoProgressEvent> events;
    // Returned by Report for each event; false asks the running work to stop.
    bool answer = true;
};

TEST_F(PemoProgress, APercentageIsSentWhenItChanges) {
    // 1 of 3 gives 33, the repeat sends nothing, and 2 of 3 gives 66: the fraction is cut off, not
    // rounded.
    EXPECT_EQ(dbs_progress(20, 1, 3, nullptr), 1);
    EXPECT_EQ(dbs_progress(20, 1, 3, nullptr), 1);
    EXPECT_EQ(dbs_progress(20, 2, 3, nullptr), 1);
    EXPECT_EQ(dbs_progress(20, 5, 0, nullptr), 1);  // no total: 0
    EXPECT_EQ(Percents(), (std::vector<int>{33, 66, 0}));
    EXPECT_EQ(dbs_progress(20, 2'000'000'000, 2'000'000'000, nullptr), 1);  // no overflow
    EXPECT_EQ(Percents().back(), 100);
}

TEST_F(PemoProgress, ClearingForgetsTheSink) {
    EXPECT_EQ(dbs_progress(10, 2, 0, "Datenbank einlesen"), 1);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].line, 2);
    EXPECT_EQ(events[0].text, "Datenbank einlesen");
    // Code 0 sends Clear, then a percentage of 0; later reports return 0, as with no sink.
    EXPECT_EQ(dbs_progress(0, 0, 0, nullptr), 1);
    EXPECT_EQ(events[1].kind, SPemoProgressEvent::EKind::Clear);
    EXPECT_EQ(Percents(), (std::vector<int>{0}));
    const std::size_t seen = events.size();
    EXPECT_EQ(dbs_progress(10, 0, 0, "x"), 0);
    EXPECT_EQ(dbs_progress(20, 1, 2, nullptr), 0);
    EXPECT_EQ(events.size(), seen);
}

TEST_F(PemoProgress, ACancelRequestStopsAtTheNextCancellingReport) {
    EXPECT_EQ(dbs_progress(20, 1, 2, nullptr), 1);
    EXPECT_EQ(dbs_progress(-1, 0, 0, nullptr), 1);
    EXPECT_EQ(dbs_progress(10, 0, 0, "shown"), 1);  // not a cancelling report
    EXPECT_EQ(events.back().text, "shown");
    const std::size_t seen = events.size();
    EXPECT_EQ(dbs_progress(11, 0, 0, "not shown"), kPemoCancelled);
    // The single new event is the percentage falling from 50 to 0; the text is dropped.
    ASSERT_EQ(events.size(), seen + 1);
    EXPECT_EQ(events.back().kind, SPemoProgressEvent::EKind::Percent);
    EXPECT_EQ(events.back().percent, 0);
    // the request is used up
    EXPECT_EQ(dbs_progress(21, 1, 4, nullptr), 1);
}

TEST_F(PemoProgress, TheSinkCanAskToStop) {
    answer = false;
    EXPECT_EQ(dbs_progress(20, 1, 4, nullptr), 1);  // asks, but the report does not cancel
    EXPECT_EQ(dbs_progress(21, 2, 4, nullptr), kPemoCancelled);
    // Unlike the one-off request by -1, a sink that keeps answering false cancels again.
    EXPECT_EQ(dbs_progress(11, 0, 0, "x"), kPemoCancelled);
}

TEST(PemoProgressWithoutSink, ReportsAreIgnored) {
    PemoResetContext();
    EXPECT_EQ(dbs_progress(10, 0, 0, "x"), 0);
    EXPECT_EQ(dbs_progress(21, 1, 2, nullptr), 0);
    EXPECT_EQ(dbs_progress(99, 0, 0, nullptr), 0);
    EXPECT_EQ(dbs_progress(-1, 0, 0, nullptr), 1);
    struct : CPemoProgressSink {
        bool Report(const SPemoProgressEvent&) override { return true; }
    } sink;
    dbs_progress_sink(&sink);  // registering clears the request
    EXPECT_EQ(dbs_progress(21, 1, 2, nullptr), 1);
    EXPECT_EQ(dbs_progress(99, 0, 0, nullptr), 1);
    // The sink is a local object, so its registration must end before it goes out of scope.
    PemoResetContext();
}

}  // namespace
