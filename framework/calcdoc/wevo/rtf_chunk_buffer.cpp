#include "framework/calcdoc/wevo/rtf_chunk_buffer.h"

#include <algorithm>
#include <climits>

#include "platform/ui/exceptions.h"
#include "platform/win/files.h"

namespace {

// Sizes are ints as the editor's stream callbacks count them.
int CheckedSize(std::size_t size) {
    if (size > static_cast<std::size_t>(INT_MAX)) throw CInvalidArgException();
    return static_cast<int>(size);
}

}  // namespace

void CRtfChunkBuffer::Clear() {
    m_chunks.clear();
    m_readOffsets.clear();
}

void CRtfChunkBuffer::Append(const void* bytes, int n) {
    if (n < 0 || (n > 0 && !bytes)) throw CInvalidArgException();
    m_chunks.emplace_back(static_cast<const char*>(bytes), static_cast<std::size_t>(n));
}

char* CRtfChunkBuffer::AppendNew(int n) {
    if (n < 0) throw CInvalidArgException();
    m_chunks.emplace_back(static_cast<std::size_t>(n), '\0');
    return m_chunks.back().data();
}

void CRtfChunkBuffer::CopyFrom(const CRtfChunkBuffer& other) {
    if (&other == this) return;
    Clear();
    m_chunks = other.m_chunks;
}

char* CRtfChunkBuffer::GetChunk(int i) {
    return AfxCheckedAt(m_chunks, i).data();
}

const char* CRtfChunkBuffer::GetChunk(int i) const {
    return AfxCheckedAt(m_chunks, i).data();
}

int CRtfChunkBuffer::GetChunkSize(int i) const {
    return static_cast<int>(AfxCheckedAt(m_chunks, i).size());
}

void CRtfChunkBuffer::Join() {
    std::size_t total = 0;
    for (const std::string& chunk : m_chunks) total += chunk.size();
    CheckedSize(total);
    std::string joined;
    joined.reserve(total);
    for (const std::string& chunk : m_chunks) joined += chunk;
    m_chunks.clear();
    m_chunks.push_back(std::move(joined));
    m_readOffsets.clear();
}

char* CRtfChunkBuffer::ReadChunk(int i, int n) {
    std::string& chunk = AfxCheckedAt(m_chunks, i);
    if (m_readOffsets.size() <= static_cast<std::size_t>(i))
        m_readOffsets.resize(static_cast<std::size_t>(i) + 1, 0);
    int& offset = m_readOffsets[static_cast<std::size_t>(i)];
    char* at = chunk.data() + offset;
    const long long next = static_cast<long long>(offset) + (n > 0 ? n : 0);
    offset = static_cast<int>(std::min<long long>(next, static_cast<long long>(chunk.size())));
    return at;
}

void CRtfChunkBuffer::ResetReadOffset(int i) {
    AfxCheckedAt(m_chunks, i);
    if (m_readOffsets.size() <= static_cast<std::size_t>(i))
        m_readOffsets.resize(static_cast<std::size_t>(i) + 1, 0);
    m_readOffsets[static_cast<std::size_t>(i)] = 0;
}

std::string_view CRtfChunkBuffer::GetText() const {
    const std::string& chunk = AfxCheckedAt(m_chunks, 0);
    return std::string_view(chunk.data());  // the string keeps a NUL behind its bytes
}

void CRtfChunkBuffer::SetText(std::string_view text) {
    CheckedSize(text.size() + 1);
    std::string chunk(text);
    chunk.push_back('\0');
    Clear();
    m_chunks.push_back(std::move(chunk));
}

bool ReadRtfFileIntoBuffer(const std::string& path, CRtfChunkBuffer& buffer) {
    std::string bytes;
    if (!ReadWholeFile(path, bytes) || bytes.size() >= static_cast<std::size_t>(INT_MAX)) return false;
    bytes.push_back('\0');
    buffer.Clear();
    buffer.Append(bytes.data(), static_cast<int>(bytes.size()));
    return true;
}
