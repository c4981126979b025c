#include "connection/pemo/pemo_convert.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <vector>

namespace pemo {

namespace {

void I32From(PemoBytes out, std::size_t to, PemoConstBytes old, std::size_t from) {
    SetI32(out, to, I32(old, from));
}

void F64FromF32(PemoBytes out, std::size_t to, PemoConstBytes old, std::size_t from) {
    SetF64(out, to, static_cast<double>(F32(old, from)));
}

// A NUL-terminated text of the old record (within `room` bytes) into a text field.
void TextFrom(PemoBytes out, std::size_t to, std::size_t size, PemoConstBytes old, std::size_t from,
              std::size_t room) {
    SetRawText(out, to, size, RawText(old, from, room));
}

// The sixteen group bytes stored in reverse order.
void Reversed16(PemoBytes out, std::size_t to, PemoConstBytes old, std::size_t last) {
    for (std::size_t k = 0; k < 16; ++k) SetU8(out, to + k, U8(old, last - k));
}

// A working copy of the old record, for the fix-ups.
std::vector<unsigned char> Copy(PemoConstBytes old) {
    return {old.begin(), old.end()};
}

}  // namespace

std::int32_t CapAtEight(std::int32_t count) {
    return count >= 8 ? 8 : count;
}

void ConvertPemo1(PemoConstBytes source, PemoBytes out, double) {
    std::vector<unsigned char> old = Copy(source);
    if (F64(old, 36) == 0.0 && F64(old, 44) == 0.0 && F64(old, 52) == 0.0) SetF64(old, 52, 1.0);
    SetU8(out, 8, U8(old, 0));
    I32From(out, 36, old, 4);
    I32From(out, 40, old, 80);
    I32From(out, 44, old, 16);
    SetI32(out, 28, 200);
    SetI32(out, 32, 0);
    SetI32(out, 176, 0);
    SetI32(out, 180, 0);
    for (std::size_t k = 0; k < 3; ++k) SetF64(out, 48 + 8 * k, F64(old, 36 + 8 * k));
}

void ConvertKosy1(PemoConstBytes old, PemoBytes out, double) {
    I32From(out, 0, old, 0);
    for (std::size_t k = 0; k < 3; ++k) F64FromF32(out, 8 + 8 * k, old, 4 + 4 * k);
}

void ConvertGele1(PemoConstBytes old, PemoBytes out, double) {
    I32From(out, 0, old, 0);
    for (std::size_t k = 0; k < 6; ++k) {
        SetI16(out, 4 + 2 * k,
               static_cast<std::int16_t>(static_cast<std::uint16_t>(I32(old, 172 + 4 * k) & 0xFFFF)));
        F64FromF32(out, 16 + 8 * k, old, 4 + 4 * k);
    }
}

void ConvertMate12(PemoConstBytes old, PemoBytes out, double) {
    I32From(out, 0, old, 0);
    // the name ends where the material letter begins
    TextFrom(out, 8, 16, old, 4, 33);
    SetRawText(out, 24, 16, "");
    CopyBytes(out, 40, old, 40, 40);
    Zero(out, 80, 80);
    switch (U8(old, 37)) {
        case 'A':
            SetI32(out, 4, 1);
            CopyBytes(out, 80, old, 80, 8);
            SetI32(out, 160, 0);
            break;
        case 'H':
            SetI32(out, 4, 2);
            CopyBytes(out, 80, old, 88, 32);
            SetF64(out, 120, 1.0);
            SetI32(out, 160, 1);
            break;
        case 'S':
            if (U8(old, 38) == '2') SetI32(out, 4, 1);
            CopyBytes(out, 80, old, 80, 8);
            SetF64(out, 112, 1.0);
            SetF64(out, 120, 1.0);
            SetI32(out, 160, 0);
            break;
        default:
            SetI32(out, 4, 0);
            SetI32(out, 160, 0);
            break;
    }
}

void ConvertQuer12(PemoConstBytes source, PemoBytes out, double fv) {
    std::vector<unsigned char> old = Copy(source);
    if (fv < 10.04) {
        Zero(old, 48, 8);
        // the type number of older files counted in hundreds; kept within int32
        const std::int64_t type = std::int64_t{I32(old, 36)} * 100;
        SetI32(
            old, 36,
            static_cast<std::int32_t>(std::clamp<std::int64_t>(type, std::numeric_limits<std::int32_t>::min(),
                                                               std::numeric_limits<std::int32_t>::max())));
        SetI32(old, 132, 0);
    }
    if (fv < 10.21) SetI16(old, 244, 0);
    I32From(out, 0, old, 0);
    I32From(out, 4, old, 36);
    I32From(out, 8, old, 40);
    I32From(out, 12, old, 44);
    SetI32(out, 16, I16(old, 244));
    SetI32(out, 20, 0);
    TextFrom(out, 24, 32, old, 4, 32);
    CopyBytes(out, 56, old, 48, 80);
    I32From(out, 136, old, 192);
    I32From(out, 140, old, 196);
    for (std::size_t k = 0; k < 8; ++k) F64FromF32(out, 144 + 8 * k, old, 136 + 4 * k);
    I32From(out, 208, old, 132);
    for (std::size_t k = 0; k < 11; ++k) I32From(out, 212 + 4 * k, old, 200 + 4 * k);
    SetI32(out, 256, 0);
    SetI32(out, 260, 0);
    for (std::size_t k = 0; k < 4; ++k) F64FromF32(out, 264 + 8 * k, old, 168 + 4 * k);
    F64FromF32(out, 296, old, 184);
}

void ConvertKnot1(PemoConstBytes old, PemoBytes out, double) {
    I32From(out, 0, old, 0);
    I32From(out, 4, old, 4);
    I32From(out, 8, old, 8);
    for (std::size_t k = 0; k < 3; ++k) F64FromF32(out, 24 + 8 * k, old, 12 + 4 * k);
    I32From(out, 80, old, 64);
}

void ConvertKnot2(PemoConstBytes old, PemoBytes out, double) {
    I32From(out, 0, old, 0);
    I32From(out, 4, old, 4);
    I32From(out, 8, old, 8);
    I32From(out, 12, old, 56);
    I32From(out, 16, old, 48);
    I32From(out, 20, old, 52);
    CopyBytes(out, 24, old, 16, 32);
    I32From(out, 56, old, 60);
    I32From(out, 60, old, 64);
    I32From(out, 64, old, 68);
    SetI32(out, 68, 0);
    I32From(out, 72, old, 72);
    I32From(out, 76, old, 76);
    I32From(out, 80, old, 12);
}

void ConvertKopp1(PemoConstBytes source, PemoBytes out, double fv) {
    std::vector<unsigned char> old = Copy(source);
    if (fv < 10.01) SetF64(old, 20, 0.5);
    if (fv < 10.51) Zero(old, 144, 16);
    Reversed16(out, 128, old, 159);
    CopyBytes(out, 0, old, 0, 20);
    SetI32(out, 20, 0);
    SetF64(out, 24, F64(old, 20));
    SetF64(out, 32, F64(old, 28));
    I32From(out, 144, old, 140);
}

void ConvertKopp2(PemoConstBytes old, PemoBytes out, double) {
    CopyBytes(out, 0, old, 0, 20);
    SetI32(out, 20, 0);
    CopyBytes(out, 24, old, 24, 88);
    I32From(out, 112, old, 112);
    SetI32(out, 116, 0);
    I32From(out, 120, old, 116);
    I32From(out, 124, old, 120);
    TextFrom(out, 128, 16, old, 124, 20);
    I32From(out, 144, old, 20);
}

void ConvertDozo1(PemoConstBytes source, PemoBytes out, double fv) {
    std::vector<unsigned char> old = Copy(source);
    if (fv < 10.36) Zero(old, 232, 16);
    Reversed16(out, 144, old, 247);
    CopyBytes(out, 0, old, 0, 20);
    SetI32(out, 20, CapAtEight(I32(old, 20)));
    CopyBytes(out, 24, old, 28, 32);
    CopyBytes(out, 56, old, 108, 32);
    CopyBytes(out, 96, old, 196, 24);
    I32From(out, 160, old, 24);
}

void ConvertDozo2(PemoConstBytes old, PemoBytes out, double) {
    CopyBytes(out, 0, old, 0, 20);
    SetI32(out, 20, CapAtEight(I32(old, 44)));
    CopyBytes(out, 24, old, 48, 32);
    CopyBytes(out, 56, old, 128, 32);
    I32From(out, 88, old, 208);
    I32From(out, 92, old, 212);
    CopyBytes(out, 96, old, 216, 24);
    I32From(out, 120, old, 24);
    I32From(out, 124, old, 28);
    I32From(out, 128, old, 32);
    SetI32(out, 132, 0);
    I32From(out, 136, old, 36);
    I32From(out, 140, old, 40);
    TextFrom(out, 144, 16, old, 240, 16);
    I32From(out, 160, old, 20);
}

void ConvertLast1(PemoConstBytes old, PemoBytes out, double) {
    I32From(out, 0, old, 8);
    I32From(out, 4, old, 16);
    I32From(out, 8, old, 0);
    I32From(out, 12, old, 4);
    I32From(out, 16, old, 12);
    SetI32(out, 20, 0);
    for (std::size_t k = 0; k < 5; ++k) F64FromF32(out, 24 + 8 * k, old, 20 + 4 * k);
}

void ConvertSteu1(PemoConstBytes source, PemoBytes out, double fv) {
    std::vector<unsigned char> old = Copy(source);
    if (fv < 9.81) Zero(old, 236, 20);
    I32From(out, 0, old, 0);
    SetI32(out, 4, 1);
    TextFrom(out, 8, 120, old, 236, 20);
    SetI32(out, 144, 0);
    SetI32(out, 148, 0);
    SetI32(out, 152, 0);
}

void BoundList(PemoBytes list) {
    // |INT32_MIN| is no int32: such a step is no step at all
    const std::int64_t step = std::llabs(std::int64_t{I32(list, 8)});
    SetI32(list, 8,
           step > std::numeric_limits<std::int32_t>::max() || step % 10 == 0
               ? 1
               : static_cast<std::int32_t>(step));
    if (I32(list, 200) == 0) SetI32(list, 200, -1);
    if (I32(list, 20) == 0) SetI32(list, 20, 1);
    for (const std::size_t at : {24u, 32u})
        if (F64(list, at) < 0.1) SetF64(list, at, 0.1);
    if (F64(list, 40) < 1.0) SetF64(list, 40, 1.0);
}

}  // namespace pemo
