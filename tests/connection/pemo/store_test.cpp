/*
 * Exercises the record store behind the dbm_ functions and the table of combination factors behind
 * koll_. A chapter has to be defined with its record length before records can be put into it.
 * Records are then reached by number or, once dbm_sort has built an index, by sorted position, and
 * that index is not updated by later puts. The functions take no handle and work on common state,
 * so the expected counts hold only when a test starts from an empty table.
 */
#include "connection/pemo/pemo_store.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <sstream>
#include <vector>

#include "connection/pemo/pemo_bytes.h"
#include "connection/pemo/pemo_koll.h"
#include "connection/pemo/pemo_loader.h"
#include "connection/pemo/pemo_records.h"
#include "tests/support/pemo_test_env.h"

namespace {

// Adds nothing of its own; the messages list and TakeMessage() used below come from PemoTest.
class PemoStore : public PemoTest {};

// The integer fills bytes 0 to 3 and the double bytes 16 to 23, so length must be at least 24. It
// must also equal the chapter's record length, because dbm_put receives only a pointer and cannot
// check it.
std::vector<unsigned char> RecordWith(int length, std::int32_t first, double at16 = 0.0) {
    std::vector<unsigned char> r(static_cast<std::size_t>(length), 0);
    pemo::SetI32(r, 0, first);
    pemo::SetF64(r, 16, at16);
    return r;
}

TEST_F(PemoStore, DefineGrowsTheTableInTens) {
    // Two tens are at work: defining row 5 makes a table of 10 rows, and growth arguments of 0
    // give the chapter itself 10 slots.
    EXPECT_EQ(dbm_define(5, 3, 304, 0, 0, "QUER"), 5);
    EXPECT_EQ(dbm_mrec(5), 10);
    EXPECT_EQ(dbm_nrec(5), 0);
    EXPECT_EQ(dbm_mrec(10), 0);  // in the table, undefined
    EXPECT_EQ(dbm_mrec(11), 0);  // beyond it
    EXPECT_EQ(dbm_define(21, 2, 208, 0, 0, "LIST"), 21);
    // dbm_mrec answers 0 both for an undefined row and for one beyond the table, so dbm_clear is
    // used to tell them apart: row 21 grew the table to 30 rows.
    EXPECT_EQ(dbm_clear(30), 30);  // a row of the grown table
    EXPECT_EQ(dbm_clear(31), 0);
}

TEST_F(PemoStore, DefineRefusesWhatIsNoChapter) {
    struct Case {
        int ic1;
        int lrec;
        const char* name;
    };
    const Case cases[] = {{0, 10, "A"}, {-3, 10, "A"}, {1, 0, "A"}, {1, -8, "A"}, {1, 10, nullptr}};
    for (const Case& c : cases) EXPECT_EQ(dbm_define(c.ic1, 1, c.lrec, 0, 0, c.name), 0);
}

TEST_F(PemoStore, RedefiningKeepsSlotsAndGrowthButNotRecords) {
    dbm_define(6, 3, 120, 100, 100, "KNOT");
    const auto r = RecordWith(120, 250);
    dbm_put(6, 250, r.data());
    // Starting at 100 slots and growing by 100, the chapter needs 300 to cover number 250.
    EXPECT_EQ(dbm_mrec(6), 300);
    // The zeros must not bring the chapter back to 10 slots; only the records go.
    dbm_define(6, 3, 120, 0, 0, "KNOT");
    EXPECT_EQ(dbm_mrec(6), 300);
    EXPECT_EQ(dbm_nrec(6), 0);
    EXPECT_EQ(dbm_get(6, 250, nullptr), 0);
}

TEST_F(PemoStore, PutGrowsToCoverTheNumber) {
    dbm_define(6, 3, 120, 100, 100, "KNOT");
    const auto r = RecordWith(120, 250, 4.5);
    EXPECT_EQ(dbm_put(6, 250, r.data()), 250);
    EXPECT_EQ(dbm_mrec(6), 300);
    EXPECT_EQ(dbm_nrec(6), 1);
    std::vector<unsigned char> out(120);
    EXPECT_EQ(dbm_get(6, 249, out.data()), 0);
    EXPECT_EQ(dbm_get(6, 250, out.data()), 250);
    EXPECT_EQ(out, r);
    // Without a buffer dbm_get only tells whether the record exists.
    EXPECT_EQ(dbm_get(6, 250, nullptr), 250);
    EXPECT_EQ(dbm_get(6, 0, nullptr), 0);
    EXPECT_EQ(dbm_get(6, 301, nullptr), 0);
}

TEST_F(PemoStore, PutIntoAFullChapterTakesTheSlotAfterTheLast) {
    dbm_define(2, 2, 104, 100, 100, "KOSY");
    const auto r = RecordWith(104, 1);
    // A number below 1 lets the store choose the slot, which gives 1, 2 and so on up to 100 here;
    // the -5 further down works the same way.
    for (int i = 1; i <= 100; ++i) ASSERT_EQ(dbm_put(2, 0, r.data()), i);
    EXPECT_EQ(dbm_put(2, 0, r.data()), 101);
    EXPECT_EQ(dbm_mrec(2), 200);
    dbm_del(2, 40);
    EXPECT_EQ(dbm_put(2, -5, r.data()), 40);  // the lowest free slot
}

TEST_F(PemoStore, PutTwiceOverwritesInPlace) {
    dbm_define(2, 2, 104, 0, 0, "KOSY");
    // The vector is destroyed at the end of this statement, so the store has to copy the bytes
    // during the call.
    dbm_put(2, 3, RecordWith(104, 3, 1.0).data());
    dbm_put(2, 3, RecordWith(104, 3, 2.0).data());
    EXPECT_EQ(dbm_nrec(2), 1);
    SPemoKosy k;
    ASSERT_TRUE(k.Load(3));
    EXPECT_EQ(pemo::F64(k.bytes, 16), 2.0);
}

TEST_F(PemoStore, PutRefusesUndefinedRowsAndHugeNumbers) {
    dbm_define(3, 2, 112, 0, 0, "GELE");
    const auto r = RecordWith(112, 1);
    EXPECT_EQ(dbm_put(1, 1, r.data()), 0);  // a row never defined
    EXPECT_EQ(dbm_put(11, 1, r.data()), 0);
    // a number no model has is refused, not allocated
    EXPECT_EQ(dbm_put(3, 2'000'000'000, r.data()), 0);
    // The refusal must come before any growth, so the chapter still has its 10 slots.
    EXPECT_EQ(dbm_mrec(3), 10);
}

TEST_F(PemoStore, DeleteAnswersTheCount) {
    dbm_define(2, 2, 104, 0, 0, "KOSY");
    dbm_put(2, 1, RecordWith(104, 1).data());
    dbm_put(2, 2, RecordWith(104, 2).data());
    // The answer is the number of records left, not the number deleted, which is why deleting
    // something absent also gives 1.
    EXPECT_EQ(dbm_del(2, 1), 1);
    EXPECT_EQ(dbm_del(2, 1), 1);    // already empty
    EXPECT_EQ(dbm_del(2, 999), 1);  // beyond the slots
    EXPECT_EQ(dbm_del(2, 0), 1);
    EXPECT_EQ(dbm_del(12, 1), 0);  // no chapter
}

TEST_F(PemoStore, PackSortGivesRecordsInSlotOrder) {
    dbm_define(6, 3, 120, 0, 0, "KNOT");
    for (const int n : {12, 3, 7}) dbm_put(6, n, RecordWith(120, n).data());
    EXPECT_EQ(dbm_sort(6, "pack"), 6);
    std::vector<unsigned char> out(120);
    EXPECT_EQ(dbm_sget(6, 1, out.data()), 3);
    EXPECT_EQ(dbm_sget(6, 2, out.data()), 7);
    EXPECT_EQ(pemo::I32(out, 0), 7);
    EXPECT_EQ(dbm_sget(6, 3, nullptr), 12);
    // Emptied so that the messages taken below can only come from the positions out of range.
    messages.clear();
    EXPECT_EQ(dbm_sget(6, 4, out.data()), 0);
    EXPECT_EQ(TakeMessage(), "dbm_sget: ic1=6, lr1=4 invalid!");
    EXPECT_EQ(dbm_sput(6, 0, out.data()), 0);
    EXPECT_EQ(TakeMessage(), "dbm_sput: ic1=6, lr1=0 invalid!");
    EXPECT_EQ(dbm_sdel(6, 9), 0);
    EXPECT_EQ(TakeMessage(), "dbm_sput: ic1=6, lr1=9 invalid!");
    // a record put after the sort is not reached until the next sort
    dbm_put(6, 1, RecordWith(120, 1).data());
    EXPECT_EQ(dbm_sget(6, 1, nullptr), 3);
    // a slot emptied after the sort answers 0 without a message
    dbm_del(6, 7);
    EXPECT_EQ(dbm_sget(6, 2, nullptr), 0);
    EXPECT_TRUE(messages.empty());
    // Position 3 still means record 12; with 7 already deleted, records 1 and 3 are left.
    EXPECT_EQ(dbm_sdel(6, 3), 2);
}

TEST_F(PemoStore, KeySortOrdersByEveryComponent) {
    struct Case {
        const char* keys;
        std::vector<int> order;  // record numbers in sorted order
    };
    // records 1..4: int at 0 and double at 16
    const std::array<std::pair<int, double>, 4> values = {{{2, 5.0}, {1, 9.0}, {2, -1.0}, {0, 0.0}}};
    // A key gives a type with its length and a byte offset, and later keys break ties. For the
    // first case the integers put 4 and 2 in front; records 1 and 3 tie at 2, and their doubles
    // 5.0 and -1.0 place 3 before 1.
    const Case cases[] = {
        {"i4:0 r8:16 ", {4, 2, 3, 1}},
        {"r8:16", {3, 4, 1, 2}},
        {"i4:0x0 r8:020", {4, 2, 3, 1}},  // hexadecimal and octal numbers as %i reads them
        {"c4:8", {1, 2, 3, 4}},           // all equal: some order, every record once
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        // Defining the chapter again drops the records of the previous case.
        dbm_define(8, 3, 200, 0, 0, "DOZO");
        for (int i = 0; i < 4; ++i)
            dbm_put(8, i + 1, RecordWith(200, values[i].first, values[i].second).data());
        ASSERT_EQ(dbm_sort(8, c.keys), 8);
        std::vector<int> order;
        for (int p = 1; p <= 4; ++p) order.push_back(dbm_sget(8, p, nullptr));
        if (std::string(c.keys) == "c4:8") std::sort(order.begin(), order.end());
        EXPECT_EQ(order, c.order);
    }
}

TEST_F(PemoStore, CharacterKeysCompareSignedCharacters) {
    dbm_define(4, 3, 168, 0, 0, "MATE");
    auto a = RecordWith(168, 1);
    auto b = RecordWith(168, 2);
    // As a signed character 0xE4 is -28 and sorts before 'a' at 97; compared unsigned it would be
    // 228 and come last.
    pemo::SetRawText(a, 8, 16, "\xE4");  // negative as a signed character
    pemo::SetRawText(b, 8, 16, "a");
    dbm_put(4, 1, a.data());
    dbm_put(4, 2, b.data());
    ASSERT_EQ(dbm_sort(4, "c4:8"), 4);
    EXPECT_EQ(dbm_sget(4, 1, nullptr), 1);
}

TEST_F(PemoStore, OneRecordStaysInSlotOrder) {
    dbm_define(8, 3, 200, 0, 0, "DOZO");
    dbm_put(8, 5, RecordWith(200, 5).data());
    EXPECT_EQ(dbm_sort(8, "i4:0"), 8);
    // A single record needs no comparing, but the index must still lead from position 1 to slot 5.
    EXPECT_EQ(dbm_sget(8, 1, nullptr), 5);
}

TEST_F(PemoStore, PermMovesRecordsIntoSortedSlots) {
    dbm_define(8, 3, 200, 0, 0, "DOZO");
    EXPECT_EQ(dbm_sort(8, "perm"), 0);  // never sorted
    for (const auto& [slot, key] : {std::pair{2, 30}, {5, 10}, {9, 20}})
        dbm_put(8, slot, RecordWith(200, key).data());
    ASSERT_EQ(dbm_sort(8, "i4:0"), 8);
    // The sort order is slots 5, 9, 2, so perm moves the keys 10, 20, 30 into slots 1, 2, 3 and
    // cuts the chapter to three slots.
    ASSERT_EQ(dbm_sort(8, "perm"), 8);
    EXPECT_EQ(dbm_mrec(8), 3);
    std::vector<unsigned char> out(200);
    for (int i = 1; i <= 3; ++i) {
        ASSERT_EQ(dbm_get(8, i, out.data()), i);
        EXPECT_EQ(pemo::I32(out, 0), i * 10);
    }
    // after a put the index no longer describes the slots: refused, the store unchanged
    dbm_put(8, 0, RecordWith(200, 40).data());
    EXPECT_EQ(dbm_sort(8, "perm"), 0);
    EXPECT_EQ(dbm_nrec(8), 4);
}

TEST_F(PemoStore, ClearLeavesOneGrowthStepOfSlots) {
    dbm_define(14, 2, 224, 1000, 1000, "EVLB");
    dbm_put(14, 1, RecordWith(224, 1).data());
    dbm_clear(14);
    EXPECT_EQ(dbm_mrec(14), 1000);
    EXPECT_EQ(dbm_nrec(14), 0);
    dbm_define(6, 3, 120, 100, 100, "KNOT");
    dbm_put(6, 250, RecordWith(120, 250).data());
    // Clearing gives up the growth to 300 slots, unlike a redefinition, which keeps it.
    dbm_clear(6);
    EXPECT_EQ(dbm_mrec(6), 100);
}

TEST_F(PemoStore, FindsChaptersByTheirWholeName) {
    dbs_init_model(3);
    EXPECT_EQ(dbm_find("KNOT"), 6);
    EXPECT_EQ(dbm_find("LIST"), 21);
    EXPECT_EQ(dbm_find("KNO"), 0);
    EXPECT_EQ(dbm_find("KNOTS"), 0);
    EXPECT_EQ(dbm_find(nullptr), 0);
}

TEST_F(PemoStore, DumpListsChaptersAndRecords) {
    dbm_define(2, 2, 104, 0, 0, "KOSY");
    dbm_put(2, 4, RecordWith(104, 4).data());
    std::ostringstream out;
    EXPECT_EQ(dbm_dump(out), 0);
    const std::string text = out.str();
    // rfind from position 0 can match only at the start, so this is a prefix test. What follows
    // the record number is a pointer that changes from run to run and is left unchecked.
    EXPECT_EQ(
        text.rfind(
            "  chap  mrec  nrec  lrec  iver  ndif  nsrt  name\n"
            "     2    10     1   104     2    10     0  KOSY\n\n\n  chap  irec  ptr[irec]\n     2     4 ",
            0),
        0u)
        << text;
}

TEST_F(PemoStore, FreeAllStartsANewTable) {
    dbs_init_model(3);
    dbm_freeall();
    EXPECT_EQ(dbm_mrec(1), 0);
    EXPECT_EQ(dbm_define(1, 3, 288, 0, 0, "PEMO"), 1);
    EXPECT_EQ(dbm_mrec(1), 10);
}

// The combination table
TEST_F(PemoStore, CombinationRowsKeepTheirFactors) {
    dbs_init_model(3);
    // Starts at -1 so that the 0 expected below proves koll_get writes the class even for a free
    // row.
    int cls = -1;
    EXPECT_EQ(koll_get(3, 1, &cls), 0.0);  // a free row
    EXPECT_EQ(cls, 0);
    EXPECT_EQ(koll_set(3, 1, 1.35), 1);
    EXPECT_EQ(koll_set(3, 0, 1.0), 1);
    EXPECT_EQ(koll_get(3, 1, &cls), 1.35);
    EXPECT_EQ(koll_get(3, 0, nullptr), 1.0);
    EXPECT_EQ(koll_get(-1, 1, &cls), 0.0);
    // a row freed and used again keeps nothing of before
    koll_clear(3);
    koll_set(3, 2, 1.5);
    EXPECT_EQ(koll_get(3, 1, nullptr), 0.0);
    // -1 frees every combination but row 0
    koll_set(0, 4, 2.0);
    koll_clear(-1);
    EXPECT_EQ(koll_get(3, 2, nullptr), 0.0);
    EXPECT_EQ(koll_get(0, 4, nullptr), 2.0);
    koll_clear(0);
    EXPECT_EQ(koll_get(0, 4, nullptr), 0.0);
}

TEST_F(PemoStore, CombinationIndexesBeyondTheTableTouchNothing) {
    dbs_init_model(3);
    struct Case {
        int row;
        int index;
    };
    // The pairs step over one limit each: rows run from 0 to 1000 and indexes from 0 to 500. The
    // last corner, 1000 and 500, is shown to be valid below.
    const Case cases[] = {{1001, 1}, {-1, 1}, {5, 501}, {5, -1}, {1'000'000, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(koll_set(c.row, c.index, 9.0), 0);
        EXPECT_EQ(koll_get(c.row, c.index, nullptr), 0.0);
    }
    EXPECT_EQ(koll_clear(1001), 0);
    EXPECT_EQ(koll_set(1000, 500, 3.0), 1);
    EXPECT_EQ(koll_get(1000, 500, nullptr), 3.0);
}

// Records live in blocks of the chapter: many records, deletions, clears and puts again
// each keep their own bytes.
TEST_F(PemoStore, RecordsKeepTheirBytesAcrossBlocksDeletesAndClears) {
    dbm_define(14, 2, 224, 1000, 1000, "EVLB");
    // The salt makes bytes left from an earlier fill visible: record 2 holds 6 after salt 3 but
    // would hold 14 after salt 7.
    const auto fill = [](int from, int to, int salt) {
        for (int n = from; n <= to; ++n) dbm_put(14, n, RecordWith(224, n * salt, n * 0.5).data());
    };
    const auto check = [](int from, int to, int salt) {
        std::vector<unsigned char> out(224);
        for (int n = from; n <= to; ++n) {
            ASSERT_EQ(dbm_get(14, n, out.data()), n);
            ASSERT_EQ(pemo::I32(out, 0), n * salt);
            // Halves of whole numbers are exact in binary, so equality is a fair test.
            ASSERT_EQ(pemo::F64(out, 16), n * 0.5);
        }
    };
    fill(1, 2000, 3);
    check(1, 2000, 3);
    for (int n = 1; n <= 2000; n += 2) dbm_del(14, n);
    EXPECT_EQ(dbm_nrec(14), 1000);
    fill(3001, 3500, 5);  // into the deleted records' room
    // Records 2 and 2000 survived the deletions and must still hold 6 and 6000 after the new puts.
    check(2, 2, 3);
    check(2000, 2000, 3);
    check(3001, 3500, 5);
    dbm_clear(14);
    EXPECT_EQ(dbm_nrec(14), 0);
    EXPECT_EQ(dbm_get(14, 2, nullptr), 0);
    fill(1, 1500, 7);  // into the cleared chapter's room
    check(1, 1500, 7);
    // The double rises with the record number, so sorting and moving must leave each record in its
    // own slot.
    ASSERT_EQ(dbm_sort(14, "r8:16"), 14);
    ASSERT_EQ(dbm_sort(14, "perm"), 14);
    check(1, 1500, 7);
}

}  // namespace
