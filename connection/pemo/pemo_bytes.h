// Little-endian field access to the fixed-length records of a space-frame model, and the
// single-byte texts they hold. Records are byte arrays, in memory as in the files; every
// field is read and written on its own through memcpy, never through a struct laid over
// the bytes, and an access that would pass the end of the record reads 0 and writes
// nothing.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>

using PemoBytes = std::span<unsigned char>;
using PemoConstBytes = std::span<const unsigned char>;

namespace pemo {

template <typename T>
T Get(PemoConstBytes record, std::size_t offset) {
    static_assert(std::endian::native == std::endian::little, "the model files are little-endian");
    T value{};
    if (offset <= record.size() && sizeof(T) <= record.size() - offset)
        std::memcpy(&value, record.data() + offset, sizeof(T));
    return value;
}

template <typename T>
void Put(PemoBytes record, std::size_t offset, T value) {
    if (offset <= record.size() && sizeof(T) <= record.size() - offset)
        std::memcpy(record.data() + offset, &value, sizeof(T));
}

inline std::int32_t I32(PemoConstBytes r, std::size_t at) {
    return Get<std::int32_t>(r, at);
}
inline std::int16_t I16(PemoConstBytes r, std::size_t at) {
    return Get<std::int16_t>(r, at);
}
inline std::uint8_t U8(PemoConstBytes r, std::size_t at) {
    return Get<std::uint8_t>(r, at);
}
inline float F32(PemoConstBytes r, std::size_t at) {
    return Get<float>(r, at);
}
inline double F64(PemoConstBytes r, std::size_t at) {
    return Get<double>(r, at);
}
inline void SetI32(PemoBytes r, std::size_t at, std::int32_t v) {
    Put(r, at, v);
}
inline void SetI16(PemoBytes r, std::size_t at, std::int16_t v) {
    Put(r, at, v);
}
inline void SetU8(PemoBytes r, std::size_t at, std::uint8_t v) {
    Put(r, at, v);
}
inline void SetF32(PemoBytes r, std::size_t at, float v) {
    Put(r, at, v);
}
inline void SetF64(PemoBytes r, std::size_t at, double v) {
    Put(r, at, v);
}

// Sets `count` bytes from `at` to zero (as far as the record reaches).
void Zero(PemoBytes record, std::size_t at, std::size_t count);
// Copies `count` bytes from `from` of one record to `to` of another, as far as both reach.
void CopyBytes(PemoBytes target, std::size_t to, PemoConstBytes source, std::size_t from, std::size_t count);

// The raw bytes of a NUL-terminated text field of `size` bytes (without the NUL; a field
// without one ends at its size or the record's end).
std::string_view RawText(PemoConstBytes record, std::size_t at, std::size_t size);
// Stores raw bytes as a text field: at most size - 1 bytes and a NUL, the rest zero.
void SetRawText(PemoBytes record, std::size_t at, std::size_t size, std::string_view text);

// Texts of the model files are Windows-1252; inside the suite they are UTF-8.
std::string Cp1252ToUtf8(std::string_view text);
// Characters outside Windows-1252 become "?".
std::string Utf8ToCp1252(std::string_view text);

// A text field as UTF-8, and a UTF-8 text stored into one (cut between characters).
inline std::string Text(PemoConstBytes record, std::size_t at, std::size_t size) {
    return Cp1252ToUtf8(RawText(record, at, size));
}
inline void SetText(PemoBytes record, std::size_t at, std::size_t size, std::string_view utf8) {
    SetRawText(record, at, size, Utf8ToCp1252(utf8));
}

}  // namespace pemo
