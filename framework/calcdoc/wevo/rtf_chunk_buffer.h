// The RTF of a calculation document as the editor streams it: a list of byte chunks.
// While the editor streams out there may be several; they are then joined, so that a
// document holds its RTF exactly when the buffer has one chunk. A chunk holding RTF text
// ends with a NUL counted in its size, so chunk 0 reads as a C string.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class CRtfChunkBuffer {
public:
    CRtfChunkBuffer() = default;
    CRtfChunkBuffer(const CRtfChunkBuffer& other) = default;
    CRtfChunkBuffer& operator=(const CRtfChunkBuffer& other) = default;

    void Clear();
    // Appends a copy of n bytes as a new chunk.
    void Append(const void* bytes, int n);
    // Appends a new chunk of n bytes (zeroed) and answers its address.
    char* AppendNew(int n);
    void CopyFrom(const CRtfChunkBuffer& other);

    // Chunk accessors; an index outside the list raises CInvalidArgException.
    char* GetChunk(int i);
    const char* GetChunk(int i) const;
    int GetChunkSize(int i) const;
    int GetSize() const { return static_cast<int>(m_chunks.size()); }

    // Replaces all chunks by one holding their bytes in order.
    void Join();

    // Chunk i from its read offset, which then moves on by n (kept within the chunk).
    char* ReadChunk(int i, int n);
    void ResetReadOffset(int i);

    // Chunk 0 read as a C string: its bytes up to the first NUL.
    std::string_view GetText() const;
    // The text as the only chunk, with its NUL counted.
    void SetText(std::string_view text);

private:
    std::vector<std::string> m_chunks;  // the bytes of each chunk, its size the chunk's size
    std::vector<int> m_readOffsets;
};

// Reads a whole RTF file into the buffer as one chunk with a NUL behind its bytes; FALSE
// (buffer unchanged) when the file cannot be read.
bool ReadRtfFileIntoBuffer(const std::string& path, CRtfChunkBuffer& buffer);
