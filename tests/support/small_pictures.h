// Small picture files of each kind the calculation documents embed, built in code:
// enhanced metafiles (header, an optional comment record of padding, end record), and
// the headers of BMP, PNG and JPEG files with their sizes.
#pragma once

#include <cstdint>
#include <string>

namespace small_pictures {

inline void PutLe32(std::string& out, uint32_t value) {
    for (int i = 0; i < 4; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}
inline void PutBe32(std::string& out, uint32_t value) {
    for (int i = 3; i >= 0; --i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// An EMF of the given frame (0.01 mm) and at least the given size in bytes.
inline std::string Emf(int32_t frameWidth, int32_t frameHeight, size_t minimumSize = 0) {
    const uint32_t headerSize = 88, eofSize = 20;
    uint32_t commentData = 0;
    if (minimumSize > headerSize + eofSize + 12)
        commentData = static_cast<uint32_t>((minimumSize - headerSize - eofSize - 12 + 3) / 4 * 4);
    const uint32_t commentSize = commentData ? 12 + commentData : 0;
    const uint32_t total = headerSize + commentSize + eofSize;
    std::string out;
    PutLe32(out, 1);  // EMR_HEADER
    PutLe32(out, headerSize);
    for (int32_t v : {0, 0, frameWidth / 26, frameHeight / 26})
        PutLe32(out, static_cast<uint32_t>(v));  // bounds, pixels
    for (int32_t v : {0, 0, frameWidth, frameHeight}) PutLe32(out, static_cast<uint32_t>(v));  // frame
    PutLe32(out, 0x464D4520);                                                                  // " EMF"
    PutLe32(out, 0x10000);
    PutLe32(out, total);
    PutLe32(out, commentSize ? 3 : 2);          // records
    out += std::string("\x01\x00\x00\x00", 4);  // handles, reserved
    PutLe32(out, 0);                            // description length
    PutLe32(out, 0);                            // description offset
    PutLe32(out, 0);                            // palette entries
    PutLe32(out, 1920), PutLe32(out, 1080);     // device, pixels
    PutLe32(out, 508), PutLe32(out, 286);       // device, millimetres
    if (commentSize) {
        PutLe32(out, 70);  // EMR_COMMENT
        PutLe32(out, commentSize);
        PutLe32(out, commentData);
        for (uint32_t i = 0; i < commentData; ++i) out += static_cast<char>('A' + i % 26);
    }
    PutLe32(out, 14);  // EMR_EOF
    PutLe32(out, eofSize);
    PutLe32(out, 0), PutLe32(out, 16), PutLe32(out, eofSize);
    return out;
}

// A 24-bit bitmap file of the given pixels, all white.
inline std::string Bmp(int32_t width, int32_t height) {
    const uint32_t rowSize = (static_cast<uint32_t>(width) * 3 + 3) / 4 * 4;
    const uint32_t pixels = rowSize * static_cast<uint32_t>(height);
    std::string out = "BM";
    PutLe32(out, 54 + pixels);
    PutLe32(out, 0);
    PutLe32(out, 54);
    PutLe32(out, 40);
    PutLe32(out, static_cast<uint32_t>(width));
    PutLe32(out, static_cast<uint32_t>(height));
    out += std::string("\x01\x00\x18\x00", 4);  // planes, bits
    for (int i = 0; i < 6; ++i) PutLe32(out, 0);
    out += std::string(pixels, '\xFF');
    return out;
}

// The signature and header chunk of a PNG file (enough to name its size).
inline std::string PngHeader(uint32_t width, uint32_t height) {
    std::string out("\x89PNG\r\n\x1a\n", 8);
    PutBe32(out, 13);
    out += "IHDR";
    PutBe32(out, width);
    PutBe32(out, height);
    out += std::string("\x08\x02\x00\x00\x00", 5);
    PutBe32(out, 0);  // checksum, not checked by the writer
    return out;
}

// The start of a baseline JPEG file with an application segment and the frame header.
inline std::string JpegHeader(uint16_t width, uint16_t height) {
    std::string out("\xFF\xD8\xFF\xE0\x00\x10JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00", 20);
    out += std::string("\xFF\xC0\x00\x0B\x08", 5);
    out += static_cast<char>(height >> 8), out += static_cast<char>(height & 0xFF);
    out += static_cast<char>(width >> 8), out += static_cast<char>(width & 0xFF);
    out += std::string("\x01\x01\x11\x00\xFF\xD9", 6);
    return out;
}

}  // namespace small_pictures
