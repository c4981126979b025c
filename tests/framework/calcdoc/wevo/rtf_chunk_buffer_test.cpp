#include "framework/calcdoc/wevo/rtf_chunk_buffer.h"

#include <cstring>

#include <gtest/gtest.h>

#include "platform/ui/exceptions.h"
#include "tests/support/temp_dir.h"

namespace {

TEST(RtfChunkBuffer, TextChunksCountTheirNulAndOneChunkMeansRtf) {
    CRtfChunkBuffer buffer;
    EXPECT_EQ(buffer.GetSize(), 0);
    buffer.SetText("{\\rtf1 a}");
    ASSERT_EQ(buffer.GetSize(), 1);
    EXPECT_EQ(buffer.GetChunkSize(0), 10);  // nine characters and the NUL
    EXPECT_STREQ(buffer.GetChunk(0), "{\\rtf1 a}");
    EXPECT_EQ(buffer.GetText(), "{\\rtf1 a}");

    buffer.Append("xy", 2);
    EXPECT_EQ(buffer.GetSize(), 2);  // several chunks: no RTF until joined
    buffer.Clear();
    EXPECT_EQ(buffer.GetSize(), 0);
}

TEST(RtfChunkBuffer, StreamedBlocksJoinIntoOneInOrder) {
    CRtfChunkBuffer buffer;
    buffer.Append("{\\rtf1 ", 7);
    std::memcpy(buffer.AppendNew(4), "Text", 4);
    buffer.Append("}\0", 2);
    buffer.Join();
    ASSERT_EQ(buffer.GetSize(), 1);
    EXPECT_EQ(buffer.GetChunkSize(0), 13);
    EXPECT_STREQ(buffer.GetChunk(0), "{\\rtf1 Text}");

    CRtfChunkBuffer copy;
    copy.Append("alt", 3);
    copy.CopyFrom(buffer);
    ASSERT_EQ(copy.GetSize(), 1);
    EXPECT_EQ(copy.GetText(), "{\\rtf1 Text}");
    copy.CopyFrom(copy);  // onto itself: unchanged
    EXPECT_EQ(copy.GetText(), "{\\rtf1 Text}");
}

TEST(RtfChunkBuffer, ReadOffsetsMoveWithinTheirChunk) {
    CRtfChunkBuffer buffer;
    buffer.SetText("abcdef");
    buffer.ResetReadOffset(0);
    EXPECT_EQ(*buffer.ReadChunk(0, 4), 'a');
    EXPECT_EQ(*buffer.ReadChunk(0, 4), 'e');
    EXPECT_EQ(buffer.ReadChunk(0, 100), buffer.GetChunk(0) + 7);  // at the end: the NUL counted
    EXPECT_EQ(buffer.ReadChunk(0, 1), buffer.GetChunk(0) + 7);    // and no further
    buffer.ResetReadOffset(0);
    EXPECT_EQ(*buffer.ReadChunk(0, 1), 'a');
}

TEST(RtfChunkBuffer, IndexesOutsideTheListRaiseInvalidArgument) {
    CRtfChunkBuffer buffer;
    EXPECT_THROW(buffer.GetChunk(0), CInvalidArgException);
    EXPECT_THROW(buffer.GetText(), CInvalidArgException);
    buffer.SetText("a");
    EXPECT_THROW(buffer.GetChunkSize(1), CInvalidArgException);
    EXPECT_THROW(buffer.GetChunk(-1), CInvalidArgException);
    EXPECT_THROW(buffer.ReadChunk(2, 1), CInvalidArgException);
    EXPECT_THROW(buffer.ResetReadOffset(1), CInvalidArgException);
    EXPECT_THROW(buffer.Append("a", -1), CInvalidArgException);
    EXPECT_THROW(buffer.AppendNew(-5), CInvalidArgException);
}

TEST(RtfChunkBuffer, ChunkWithoutNulStillReadsAsText) {
    CRtfChunkBuffer buffer;
    buffer.Append("{\\rtf1}", 7);  // streamed text without its NUL
    EXPECT_EQ(buffer.GetText(), "{\\rtf1}");
    buffer.Clear();
    buffer.Append("ab\0cd", 5);
    EXPECT_EQ(buffer.GetText(), "ab");  // a C string ends at its first NUL
}

TEST(RtfChunkBuffer, FilesAreReadAsOneChunkWithNul) {
    TempDir dir;
    const std::string file = dir.Write("Vorlage.rtf", "{\\rtf1 V}");
    CRtfChunkBuffer buffer;
    buffer.Append("old", 3);
    ASSERT_TRUE(ReadRtfFileIntoBuffer(file, buffer));
    ASSERT_EQ(buffer.GetSize(), 1);
    EXPECT_EQ(buffer.GetChunkSize(0), 10);
    EXPECT_EQ(buffer.GetText(), "{\\rtf1 V}");
    EXPECT_FALSE(ReadRtfFileIntoBuffer(dir / "fehlt.rtf", buffer));
    EXPECT_EQ(buffer.GetText(), "{\\rtf1 V}");  // unchanged
}

}  // namespace
