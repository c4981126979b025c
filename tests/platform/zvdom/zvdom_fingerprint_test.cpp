/*
 * Checks the digests that the ZVDOM calls compute for element trees and for files on disk. Fill
 * builds a fixed sample tree and FingerPrint reads its digest, so the element tests can compare
 * trees built separately, saved and reopened, or altered by one change. The file tests write small
 * files to a temporary directory and compare digests before and after their bytes or times change.
 * Element handles belong to an open document, so digests are kept as plain arrays that outlive the
 * document they came from.
 */
#include <array>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "platform/zvdom/zvdom.h"
#include "tests/support/temp_dir.h"

namespace {

using Digest = std::array<unsigned char, 16>;

// The buffer starts as zeros, and a failed call is reported without stopping the test, so a caller
// still gets an array back.
Digest FingerPrint(ZVHANDLE element) {
    Digest d{};
    EXPECT_TRUE(ZVDOM_GetFingerPrint(element, d.data()));
    return d;
}

// Fills an element with a little of everything.
void Fill(ZVHANDLE e) {
    ZVDOM_SetInt(e, "n", 3);
    ZVDOM_SetDouble(e, "b", 0.1);
    // The line break and the quotes need escaping in an XML attribute, so the save and reopen
    // below also tests that they come back unchanged.
    ZVDOM_SetString(e, "t", "Holz\n\"C24\"");
    // The size is passed separately because the first byte is zero and would end a C string at
    // once.
    ZVDOM_SetBinData(e, "bin", 4, "\x00\x01\x02\x03");
    ZVHANDLE child = ZVDOM_AddChildElement(e, "vardef");
    ZVDOM_SetString(child, "name", "l");
    ZVDOM_AddChildElement(ZVDOM_AddChildElement(child, "deep"), "deeper");
    ZVDOM_AddChildElement(e, "Wevo");
}

TEST(ZvdomFingerprint, EqualContentGivesEqualDigestsWhereverItStands) {
    TempDir dir;
    ZVHANDLE a = ZVDOM_CreateDoc(dir / "a.zvx");
    ZVHANDLE inputA = ZVDOM_AddChildElement(ZVDOM_GetRootElement(a), "input");
    Fill(inputA);
    ZVHANDLE b = ZVDOM_CreateDoc("");
    ZVHANDLE elsewhere = ZVDOM_AddChildElement(ZVDOM_AddChildElement(ZVDOM_GetRootElement(b), "x"), "other");
    Fill(elsewhere);
    const Digest d = FingerPrint(inputA);
    // Rules out two untouched buffers comparing equal in the next check.
    EXPECT_NE(d, Digest{});
    EXPECT_EQ(FingerPrint(elsewhere), d);  // other document, position and name

    ASSERT_TRUE(ZVDOM_SaveDoc(a));
    ZVDOM_CloseDoc(a);
    ZVHANDLE reopened = ZVDOM_OpenDoc(dir / "a.zvx");
    EXPECT_EQ(FingerPrint(ZVDOM_FindFirstChild(ZVDOM_GetRootElement(reopened), "input")), d);
    ZVDOM_CloseDoc(reopened);
    ZVDOM_CloseDoc(b);
}

TEST(ZvdomFingerprint, AnyChangeOfContentChangesTheDigest) {
    using Change = void (*)(ZVHANDLE);
    // Each change runs on a freshly filled element, so none can hide another. The entry with an
    // empty value shows that the mere presence of an attribute counts.
    const Change changes[] = {
        [](ZVHANDLE e) { ZVDOM_SetInt(e, "n", 4); },
        [](ZVHANDLE e) { ZVDOM_SetString(e, "extra", ""); },
        [](ZVHANDLE e) { ZVDOM_DeleteAttr(e, "b"); },
        [](ZVHANDLE e) { ZVDOM_SetString(e, "bin", std::string("\x00\x01\x02\x03", 4)); },  // text, not bytes
        [](ZVHANDLE e) { ZVDOM_AddChildElement(e, "Wevo"); },
        [](ZVHANDLE e) { ZVDOM_AddChildElement(ZVDOM_FindFirstChild(e, "Wevo"), "x"); },
        [](ZVHANDLE e) { ZVDOM_DeleteElement(ZVDOM_FindFirstChild(e, "Wevo")); },
        [](ZVHANDLE e) { ZVDOM_SetString(ZVDOM_FindFirstChild(e, "vardef"), "name", "m"); },
    };
    for (size_t i = 0; i < std::size(changes); ++i) {
        ZVHANDLE doc = ZVDOM_CreateDoc("");
        ZVHANDLE e = ZVDOM_AddChildElement(ZVDOM_GetRootElement(doc), "input");
        Fill(e);
        const Digest before = FingerPrint(e);
        changes[i](e);
        EXPECT_NE(FingerPrint(e), before) << i;
        ZVDOM_CloseDoc(doc);
    }
    // Where one attribute ends and the next begins is part of the content.
    ZVHANDLE doc = ZVDOM_CreateDoc("");
    ZVHANDLE x = ZVDOM_AddChildElement(ZVDOM_GetRootElement(doc), "x");
    ZVHANDLE y = ZVDOM_AddChildElement(ZVDOM_GetRootElement(doc), "y");
    // Joined without a boundary, both elements would read "abc". Their differing names do not
    // explain a mismatch, since the first test shows that the name is left out.
    ZVDOM_SetString(x, "ab", "c");
    ZVDOM_SetString(y, "a", "bc");
    EXPECT_NE(FingerPrint(x), FingerPrint(y));
    ZVDOM_CloseDoc(doc);
}

TEST(ZvdomFingerprint, FilesAreDigestedByTheirBytes) {
    TempDir dir;
    Digest a{}, b{}, c{};
    EXPECT_TRUE(ZVDOM_GetFingerPrintOfFile(dir.Write("a.rtf", "{\\rtf1 x}"), a.data()));
    EXPECT_TRUE(ZVDOM_GetFingerPrintOfFile(dir.Write("b.rtf", "{\\rtf1 x}"), b.data()));
    EXPECT_TRUE(ZVDOM_GetFingerPrintOfFile(dir.Write("c.rtf", "{\\rtf1 y}"), c.data()));
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    EXPECT_FALSE(ZVDOM_GetFingerPrintOfFile(dir / "missing.rtf", c.data()));
    // The array still held the digest of c.rtf, so the failed call itself must have cleared it.
    EXPECT_EQ(c, Digest{});
}

TEST(ZvdomFingerprint, ARewrittenFileIsDigestedAgain) {
    TempDir dir;
    const std::string file = dir.Write("user.kvw", "version 1");
    Digest before{}, again{}, after{};
    ASSERT_TRUE(ZVDOM_GetFingerPrintOfFile(file, before.data()));
    ASSERT_TRUE(ZVDOM_GetFingerPrintOfFile(file, again.data()));
    EXPECT_EQ(before, again);
    // The same size, written in place right away: the file time may not even change.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << "version 2";
    ASSERT_TRUE(ZVDOM_GetFingerPrintOfFile(file, after.data()));
    EXPECT_NE(after, before);
    // An old file keeps its digest until it changes.
    const std::string old = dir.Write("old.kvw", "settled");
    std::filesystem::last_write_time(old,
                                     std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
    ASSERT_TRUE(ZVDOM_GetFingerPrintOfFile(old, before.data()));
    // Only the time moves here, so the digest must stay equal.
    std::filesystem::last_write_time(old,
                                     std::filesystem::file_time_type::clock::now() - std::chrono::hours(2));
    ASSERT_TRUE(ZVDOM_GetFingerPrintOfFile(old, after.data()));
    EXPECT_EQ(after, before);
    // Both texts are seven bytes long, so the size cannot reveal this change.
    std::ofstream(old, std::ios::binary | std::ios::trunc) << "changed";
    ASSERT_TRUE(ZVDOM_GetFingerPrintOfFile(old, after.data()));
    EXPECT_NE(after, before);
}

}  // namespace
