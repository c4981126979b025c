#include "platform/zvdom/base64.h"

#include <array>

namespace zvdom {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<signed char, 256> MakeDecodeTable() {
    std::array<signed char, 256> table{};
    for (auto& v : table) v = -1;
    for (int i = 0; i < 64; ++i)
        table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<signed char>(i);
    return table;
}
constexpr auto kDecode = MakeDecodeTable();

}  // namespace

std::string Base64Encode(const void* data, std::size_t length) {
    const auto* in = static_cast<const unsigned char*>(data);
    std::string out((length + 2) / 3 * 4, '=');
    char* o = out.data();
    std::size_t i = 0;
    for (; i + 3 <= length; i += 3, o += 4) {
        const unsigned v = (in[i] << 16) | (in[i + 1] << 8) | in[i + 2];
        o[0] = kAlphabet[v >> 18];
        o[1] = kAlphabet[(v >> 12) & 63];
        o[2] = kAlphabet[(v >> 6) & 63];
        o[3] = kAlphabet[v & 63];
    }
    if (i < length) {
        const unsigned v = (in[i] << 16) | (i + 1 < length ? in[i + 1] << 8 : 0);
        o[0] = kAlphabet[v >> 18];
        o[1] = kAlphabet[(v >> 12) & 63];
        if (i + 1 < length) o[2] = kAlphabet[(v >> 6) & 63];
    }
    return out;
}

std::optional<std::size_t> Base64DecodedSize(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::size_t pad = 0;
    if (!text.empty() && text.back() == '=') ++pad;
    if (text.size() >= 2 && text[text.size() - 2] == '=') ++pad;
    for (std::size_t i = 0; i < text.size() - pad; ++i) {
        if (kDecode[static_cast<unsigned char>(text[i])] < 0) return std::nullopt;
    }
    return text.size() / 4 * 3 - pad;
}

bool Base64Decode(std::string_view text, unsigned char* out) {
    const auto size = Base64DecodedSize(text);
    if (!size) return false;
    std::size_t o = 0;
    for (std::size_t i = 0; i < text.size(); i += 4) {
        unsigned v = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            const signed char d = kDecode[static_cast<unsigned char>(text[i + k])];
            v = (v << 6) | static_cast<unsigned>(d < 0 ? 0 : d);
        }
        const unsigned char bytes[3] = {static_cast<unsigned char>(v >> 16),
                                        static_cast<unsigned char>(v >> 8), static_cast<unsigned char>(v)};
        for (std::size_t k = 0; k < 3 && o < *size; ++k) out[o++] = bytes[k];
    }
    return true;
}

}  // namespace zvdom
