/*
 * Embeds an image file in RTF as a hexadecimal picture group. AppendPictureGroup chooses a reader
 * by the file's extension; the reader checks the header and fills a PictureInfo with the size and
 * the bytes to embed. The display size is then worked out from the requested centimetres and the
 * picture's proportions. Every check comes before the first write, so a failure leaves the output
 * as it was.
 */
#include "platform/rtfx/rtf_picture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "platform/rtfx/rtf_text.h"
#include "platform/win/files.h"
#include "platform/win/nocase.h"

namespace {

// 1440 twips per inch divided by 96 dots.
constexpr int kTwipsPerPixel = 15;  // at 96 dots per inch

struct PictureInfo {
    const char* kind = nullptr;               // the RTF word of the picture's kind
    // A view into the file's bytes, which must outlive it until AppendHex has run.
    std::string_view data;                    // what goes into the group
    int width = 0, height = 0;                // \picw, \pich: 0.01 mm for metafiles, pixels for bitmaps
    int naturalWidth = 0, naturalHeight = 0;  // twips
};

// The byte readers do not check bounds; each caller tests the size first.
uint32_t ReadLe32(std::string_view d, size_t at) {
    return static_cast<uint32_t>(static_cast<unsigned char>(d[at])) |
           static_cast<uint32_t>(static_cast<unsigned char>(d[at + 1])) << 8 |
           static_cast<uint32_t>(static_cast<unsigned char>(d[at + 2])) << 16 |
           static_cast<uint32_t>(static_cast<unsigned char>(d[at + 3])) << 24;
}
uint32_t ReadBe32(std::string_view d, size_t at) {
    return static_cast<uint32_t>(static_cast<unsigned char>(d[at])) << 24 |
           static_cast<uint32_t>(static_cast<unsigned char>(d[at + 1])) << 16 |
           static_cast<uint32_t>(static_cast<unsigned char>(d[at + 2])) << 8 |
           static_cast<uint32_t>(static_cast<unsigned char>(d[at + 3]));
}
int ReadBe16(std::string_view d, size_t at) {
    return static_cast<unsigned char>(d[at]) << 8 | static_cast<unsigned char>(d[at + 1]);
}

bool ReadEmf(std::string_view d, PictureInfo& info) {
    // Header record: type 1, frame in 0.01 mm at offset 24, signature " EMF" at offset 40.
    if (d.size() < 88 || ReadLe32(d, 0) != 1 || ReadLe32(d, 40) != 0x464D4520) return false;
    // Coordinates are signed, so the value passes through int32_t; the widening to 64 bits keeps
    // the subtractions below from overflowing.
    const auto frame = [&](size_t at) { return static_cast<int64_t>(static_cast<int32_t>(ReadLe32(d, at))); };
    const int64_t w = frame(32) - frame(24), h = frame(36) - frame(28);
    if (w <= 0 || h <= 0 || w > 10'000'000 || h > 10'000'000) return false;
    info = {"emfblip",
            d,
            static_cast<int>(w),
            static_cast<int>(h),
            static_cast<int>(w * kTwipsPerCm / 1000),
            static_cast<int>(h * kTwipsPerCm / 1000)};
    return true;
}

bool ReadBmp(std::string_view d, PictureInfo& info) {
    if (d.size() < 54 || d.substr(0, 2) != "BM") return false;
    const int64_t w = static_cast<int32_t>(ReadLe32(d, 18));
    // A negative height marks a bitmap stored top row first; its size is the absolute value.
    const int64_t h = std::llabs(static_cast<int32_t>(ReadLe32(d, 22)));
    if (w <= 0 || h <= 0 || w > 100'000 || h > 100'000) return false;
    // The picture holds the bitmap without its file header.
    info = {"dibitmap0",
            d.substr(14),
            static_cast<int>(w),
            static_cast<int>(h),
            static_cast<int>(w * kTwipsPerPixel),
            static_cast<int>(h * kTwipsPerPixel)};
    return true;
}

bool ReadPng(std::string_view d, PictureInfo& info) {
    if (d.size() < 24 || d.substr(0, 8) != std::string_view("\x89PNG\r\n\x1a\n", 8) ||
        d.substr(12, 4) != "IHDR") {
        return false;
    }
    const uint32_t w = ReadBe32(d, 16), h = ReadBe32(d, 20);
    // The limit also keeps the twips within int: 100,000 pixels give 1,500,000.
    if (w == 0 || h == 0 || w > 100'000 || h > 100'000) return false;
    info = {"pngblip",
            d,
            static_cast<int>(w),
            static_cast<int>(h),
            static_cast<int>(w) * kTwipsPerPixel,
            static_cast<int>(h) * kTwipsPerPixel};
    return true;
}

bool ReadJpeg(std::string_view d, PictureInfo& info) {
    if (d.size() < 4 || static_cast<unsigned char>(d[0]) != 0xFF ||
        static_cast<unsigned char>(d[1]) != 0xD8) {
        return false;
    }
    size_t i = 2;
    // Walks the segments behind the start marker until a frame header gives the size.
    while (i + 4 <= d.size()) {
        if (static_cast<unsigned char>(d[i]) != 0xFF) return false;
        const unsigned char marker = static_cast<unsigned char>(d[i + 1]);
        if (marker == 0xFF) {  // fill byte
            ++i;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD9)) {  // markers without a length
            i += 2;
            continue;
        }
        const int length = ReadBe16(d, i + 2);
        const bool frame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            if (i + 9 > d.size()) return false;
            // Marker, length and sample precision take five bytes, so the height is at i + 5 and
            // the width at i + 7.
            const int h = ReadBe16(d, i + 5), w = ReadBe16(d, i + 7);
            if (w == 0 || h == 0) return false;
            info = {"jpegblip", d, w, h, w * kTwipsPerPixel, h * kTwipsPerPixel};
            return true;
        }
        // The length counts its own two bytes, so less than 2 is invalid. A segment at 2 with
        // length 16 puts the next marker at 20.
        if (length < 2) return false;
        i += 2 + static_cast<size_t>(length);
    }
    return false;
}

struct Kind {
    const char* extension;
    bool (*read)(std::string_view, PictureInfo&);
};
constexpr Kind kKinds[] = {{"emf", ReadEmf},  {"bmp", ReadBmp},   {"dib", ReadBmp}, {"png", ReadPng},
                           {"jpg", ReadJpeg}, {"jpeg", ReadJpeg}, {"jpe", ReadJpeg}};

int Twips(double cm) {
    return static_cast<int>(std::lround(cm * kTwipsPerCm));
}

// The two digits of every byte value, so that a picture of megabytes costs a copy per byte.
constexpr std::array<char, 512> kHexPairs = [] {
    constexpr char digits[] = "0123456789abcdef";
    std::array<char, 512> pairs{};
    for (size_t b = 0; b < 256; ++b) {
        // Byte 0x4F fills positions 158 and 159 with "4" and "f".
        pairs[2 * b] = digits[b >> 4];
        pairs[2 * b + 1] = digits[b & 15];
    }
    return pairs;
}();

void AppendHex(std::string& out, std::string_view data) {
    constexpr size_t kBytesPerLine = 64;
    // a line at a time: the document grows by appending, without clearing room it then fills
    char line[kBytesPerLine * 2 + 1];
    for (size_t start = 0; start < data.size(); start += kBytesPerLine) {
        const size_t end = std::min(data.size(), start + kBytesPerLine);
        char* p = line;
        for (size_t i = start; i < end; ++i) {
            // The cast matters where char is signed: 0x89 would otherwise give a negative index.
            const char* pair = &kHexPairs[2 * static_cast<unsigned char>(data[i])];
            *p++ = pair[0];
            *p++ = pair[1];
        }
        // Just full lines get a newline: 100 bytes become 128 digits and a newline, then 72 digits
        // without one.
        if (end % kBytesPerLine == 0) *p++ = '\n';
        out.append(line, static_cast<size_t>(p - line));
    }
}

}  // namespace

RtfPictureStatus AppendPictureGroup(std::string& out, std::string_view path, double widthCm,
                                    double heightCm) {
    const std::string native = NativePath(path);
    const size_t slash = native.find_last_of('/');
    const size_t dot = native.find_last_of('.');
    // A dot before the last slash belongs to a folder, so "a.b/picture" has no extension.
    const std::string extension = dot == std::string::npos || (slash != std::string::npos && dot < slash)
                                      ? ""
                                      : FoldCase(native.substr(dot + 1));
    const Kind* kind = nullptr;
    for (const Kind& k : kKinds) {
        if (extension == k.extension) kind = &k;
    }
    std::string data;
    PictureInfo info;
    // Reading comes before the test of the kind, so a missing file is reported as Unreadable even
    // when its extension is unknown.
    if (native.empty() || !ReadWholeFile(native, data)) return RtfPictureStatus::Unreadable;
    if (!kind) return RtfPictureStatus::UnknownKind;
    if (!kind->read(data, info)) return RtfPictureStatus::Unreadable;

    // NaN, infinity, zero, negative sizes and 1000 cm or more count as not given.
    const bool widthGiven = std::isfinite(widthCm) && widthCm > 0 && widthCm < 1000;
    const bool heightGiven = std::isfinite(heightCm) && heightCm > 0 && heightCm < 1000;
    // The frame keeps the picture's proportions: a size given both ways is a box the picture
    // fills in one direction; a size given one way sets the other.
    const double aspect = static_cast<double>(info.height) / info.width;
    int goalWidth = widthGiven ? Twips(widthCm) : info.naturalWidth;
    int goalHeight = static_cast<int>(std::lround(goalWidth * aspect));
    // A picture of 400 by 200 pixels has aspect 0.5. In a box of 10 by 3 cm the full width would
    // need a height of 5 cm, so the height becomes 3 cm and the width 6 cm. The readers refuse
    // empty pictures, so aspect is not zero.
    if (heightGiven && (!widthGiven || Twips(heightCm) < goalWidth * aspect)) {
        goalHeight = Twips(heightCm);
        goalWidth = static_cast<int>(std::lround(goalHeight / aspect));
    }
    out += "{\\pict\\";
    out += info.kind;
    out += "\\picw" + std::to_string(info.width) + "\\pich" + std::to_string(info.height);
    // The newline ends the last control word; without it, the first hexadecimal digits would be
    // read as part of the \pichgoal number.
    out += "\\picwgoal" + std::to_string(goalWidth) + "\\pichgoal" + std::to_string(goalHeight) + "\n";
    AppendHex(out, info.data);
    out += "}";
    return RtfPictureStatus::Ok;
}
