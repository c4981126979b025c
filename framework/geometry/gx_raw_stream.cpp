/*
 * Converts doubles and 32-bit integers to and from little-endian bytes by shifting, so the stored
 * form does not depend on the machine's byte order. Reads pass through one helper that insists on
 * the full byte count, and RemainingBytes lets a caller check a stored count before trusting it.
 */
#include "framework/geometry/gx_raw_stream.h"

#include <bit>
#include <istream>
#include <ostream>

namespace gx_raw {
namespace {

bool ReadBytes(std::istream& in, unsigned char* bytes, std::size_t n) {
    if (!in.good()) return false;
    in.read(reinterpret_cast<char*>(bytes), static_cast<std::streamsize>(n));
    // A short read may have filled part of the buffer, so callers decode it only on true.
    return static_cast<std::size_t>(in.gcount()) == n;
}

std::uint64_t FromLittleEndian(const unsigned char* b, int n) {
    std::uint64_t v = 0;
    // Starts at the highest byte: 2C 01 00 00 builds up to 0x12C, which is 300.
    for (int i = n - 1; i >= 0; --i) v = (v << 8) | b[i];
    return v;
}

void ToLittleEndian(std::uint64_t v, unsigned char* b, int n) {
    for (int i = 0; i < n; ++i, v >>= 8) b[i] = static_cast<unsigned char>(v & 0xFF);
}

}  // namespace

bool ReadDoubles(std::istream& in, double* out, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        unsigned char b[8];
        // Values decoded before the failure stay in out.
        if (!ReadBytes(in, b, 8)) return false;
        out[i] = std::bit_cast<double>(FromLittleEndian(b, 8));
    }
    return true;
}

bool WriteDoubles(std::ostream& out, const double* values, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        unsigned char b[8];
        ToLittleEndian(std::bit_cast<std::uint64_t>(values[i]), b, 8);
        out.write(reinterpret_cast<const char*>(b), 8);
    }
    // Once a write fails the stream ignores later ones, so one check at the end covers the whole
    // loop.
    return out.good();
}

bool ReadInt32(std::istream& in, std::int32_t* out) {
    unsigned char b[4];
    if (!ReadBytes(in, b, 4)) return false;
    *out = static_cast<std::int32_t>(static_cast<std::uint32_t>(FromLittleEndian(b, 4)));
    return true;
}

bool WriteInt32(std::ostream& out, std::int32_t value) {
    unsigned char b[4];
    ToLittleEndian(static_cast<std::uint32_t>(value), b, 4);
    out.write(reinterpret_cast<const char*>(b), 4);
    return out.good();
}

std::optional<std::uint64_t> RemainingBytes(std::istream& in) {
    if (!in.good()) return std::nullopt;
    const std::istream::pos_type here = in.tellg();
    if (here == std::istream::pos_type(-1)) return std::nullopt;
    in.seekg(0, std::ios::end);
    const std::istream::pos_type end = in.tellg();
    // The seek to the end may have set an error flag, which would make the seek back fail.
    in.clear();
    in.seekg(here);
    if (end == std::istream::pos_type(-1) || end < here) return std::nullopt;
    return static_cast<std::uint64_t>(end - here);
}

}  // namespace gx_raw
