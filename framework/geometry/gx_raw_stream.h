// The byte-level raw file form of the geometry classes: little-endian IEEE 754 doubles
// and 32-bit ints over standard streams. Every read checks that the whole value arrived.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <optional>

namespace gx_raw {

// Reads count doubles; false when the stream ends or fails before all of them arrived.
bool ReadDoubles(std::istream& in, double* out, std::size_t count);
// Writes count doubles; false when the stream failed.
bool WriteDoubles(std::ostream& out, const double* values, std::size_t count);
bool ReadInt32(std::istream& in, std::int32_t* out);
bool WriteInt32(std::ostream& out, std::int32_t value);
// Bytes left between the read position and the end, when the stream can tell.
std::optional<std::uint64_t> RemainingBytes(std::istream& in);

}  // namespace gx_raw
