// The chapters of a space-frame model and typed copies of their records. A record is a
// copy of the store's bytes (read with Load, stored with Store); its fields are read and
// written at their offsets through little-endian accessors, and every offset is checked
// against the record's length when it compiles. Fields the model does not interpret stay
// as they are in the bytes.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "connection/pemo/pemo_bytes.h"

// Chapter numbers of a model.
enum EPemoChapter : int {
    // The numbers are consecutive and code below relies on it: kEvlb, kEvn1 and kEvnb are 14, 15
    // and 16, so the first-result accessors turn a chapter into a slot by subtracting kEvlb. The
    // numbers are also what Load and Store pass on to select a chapter.
    kPemo = 1,
    kKosy = 2,
    kGele = 3,
    kMate = 4,
    kQuer = 5,
    kKnot = 6,
    kKopp = 7,
    kDozo = 8,
    kLast = 9,
    kKoll = 10,
    kStlb = 11,
    kStnb = 12,
    kDyna = 13,
    kEvlb = 14,
    kEvn1 = 15,
    kEvnb = 16,
    kEvdb = 17,
    kView = 18,
    kAgrp = 19,
    kDoku = 20,
    kList = 21,
};

// A chapter as an empty model defines it.
struct SPemoChapterDef {
    int ic1;
    const char* name;
    int iver;
    // Record length in bytes. Where a typed record exists below, its Length argument is the same
    // number, and the two have to be changed together because nothing here compares them.
    int lrec;
    int mrec;
    int ndif;
};
// The rows stand in the order of the chapter numbers, so chapter n is at index n - 1; QUER, number
// 5, is at index 4. KOLL and DOKU have a row but no typed record below.
inline constexpr SPemoChapterDef kPemoChapters[] = {
    {kPemo, "PEMO", 3, 288, 10, 10},     {kKosy, "KOSY", 2, 104, 100, 100},
    {kGele, "GELE", 2, 112, 100, 100},   {kMate, "MATE", 3, 168, 100, 100},
    {kQuer, "QUER", 3, 304, 100, 100},   {kKnot, "KNOT", 3, 120, 100, 100},
    {kKopp, "KOPP", 3, 184, 100, 100},   {kDozo, "DOZO", 3, 200, 100, 100},
    {kLast, "LAST", 2, 136, 100, 100},   {kKoll, "KOLL", 2, 4016, 100, 100},
    {kStlb, "STLB", 2, 160, 100, 100},   {kStnb, "STNB", 2, 160, 100, 100},
    {kDyna, "DYNA", 2, 128, 100, 100},   {kEvlb, "EVLB", 2, 224, 1000, 1000},
    {kEvn1, "EVN1", 2, 224, 1000, 1000}, {kEvnb, "EVNB", 2, 224, 1000, 1000},
    {kEvdb, "EVDB", 2, 224, 1000, 1000}, {kView, "VIEW", 2, 88, 100, 100},
    {kAgrp, "AGRP", 2, 24, 100, 100},    {kDoku, "DOKU", 2, 256, 100, 100},
    {kList, "LIST", 2, 208, 100, 100},
};

// The derived records add accessors but no data members, so the byte array is their whole state.
// Chapter and length are template arguments, which makes records of different chapters distinct
// types even when their lengths agree, as with STLB and STNB.
template <int Chapter, std::size_t Length>
class TPemoRecord {
public:
    static constexpr int kChapter = Chapter;
    static constexpr std::size_t kLength = Length;
    // The braces zero the array, so a record that was never loaded reads as zeros and can be
    // filled field by field before Store.
    std::array<unsigned char, Length> bytes{};

    // The record of that number from the store; false (and all zero) when there is none.
    bool Load(int irec);
    // Stores the record under the number (<= 0: the first free slot); the number used, 0 if refused.
    int Store(int irec) const;

    // What is written through this span lands directly in the record, without the bounds tests of
    // the accessors.
    PemoBytes Span() { return bytes; }
    PemoConstBytes Span() const { return bytes; }

protected:
    // The offset is a template argument and not a parameter, because only a constant can be tested
    // by static_assert. Accessors with an index compute their offset at run time, so they bypass
    // this function and test the index themselves.
    template <typename T, std::size_t At>
    T Get() const {
        // In the 24-byte AGRP record a four-byte field at 20 ends exactly at 24 and compiles; one
        // at 21 would not.
        static_assert(At + sizeof(T) <= Length, "field beyond the record");
        return pemo::Get<T>(bytes, At);
    }
    template <typename T, std::size_t At>
    void Set(T value) {
        static_assert(At + sizeof(T) <= Length, "field beyond the record");
        pemo::Put<T>(bytes, At, value);
    }
    // Size is the full width of the field in bytes, so At + Size is where the next field may
    // begin.
    template <std::size_t At, std::size_t Size>
    std::string GetText() const {
        static_assert(At + Size <= Length, "field beyond the record");
        return pemo::Text(bytes, At, Size);
    }
    template <std::size_t At, std::size_t Size>
    void SetText(std::string_view utf8) {
        static_assert(At + Size <= Length, "field beyond the record");
        pemo::SetText(bytes, At, Size, utf8);
    }
};

// These two are plain functions: the chapter number and the span carry all that differs between
// record types, so the templates below only forward to them.
int PemoLoadRecord(int ic1, int irec, PemoBytes bytes);
int PemoStoreRecord(int ic1, int irec, PemoConstBytes bytes);

template <int Chapter, std::size_t Length>
bool TPemoRecord<Chapter, Length>::Load(int irec) {
    // Clearing comes first so that an object reused for several records does not keep the fields
    // of the previous one when the next number does not exist.
    bytes.fill(0);
    return PemoLoadRecord(Chapter, irec, bytes) != 0;
}
template <int Chapter, std::size_t Length>
int TPemoRecord<Chapter, Length>::Store(int irec) const {
    // The record is const here, so a slot picked for irec <= 0 is known only from the return
    // value; the number field inside the bytes stays as it was.
    return PemoStoreRecord(Chapter, irec, bytes);
}

// The model header (chapter PEMO, record 1).
struct SPemoControl : TPemoRecord<kPemo, 288> {
    double ProgramVersion() const { return Get<double, 0>(); }
    void SetProgramVersion(double v) { Set<double, 0>(v); }
    int SystemType() const { return Get<std::uint8_t, 8>(); }
    // The field is one byte, so the cast keeps the low eight bits: 256 would be stored as 0.
    void SetSystemType(int v) { Set<std::uint8_t, 8>(static_cast<std::uint8_t>(v)); }
    int DegreesOfFreedom() const { return Get<std::uint8_t, 9>(); }
    // Six single bytes, 10 to 15. Another index answers 0, since it would read a neighbouring
    // field or leave the array.
    int FreedomFlag(int k) const { return k >= 0 && k < 6 ? bytes[10 + k] : 0; }
    std::int32_t DesignCode() const { return Get<std::int32_t, 28>(); }
    std::int32_t SpectrumCode() const { return Get<std::int32_t, 32>(); }
    double Direction(int k) const { return k >= 0 && k < 3 ? pemo::F64(bytes, 48 + 8 * k) : 0.0; }
    std::int32_t CombinationCodeIndex() const { return Get<std::int32_t, 88>(); }
    void SetCombinationCodeIndex(std::int32_t v) { Set<std::int32_t, 88>(v); }
    // the generator's action flag and its variable "h"
    std::int32_t ActionFlag() const { return Get<std::int32_t, 92>(); }
    void SetActionFlag(std::int32_t v) { Set<std::int32_t, 92>(v); }
    double GeneratorH() const { return Get<double, 96>(); }
    void SetGeneratorH(double v) { Set<double, 96>(v); }
    // seismic settings
    std::int32_t ModesTaken() const { return Get<std::int32_t, 148>(); }
    void SetModesTaken(std::int32_t v) { Set<std::int32_t, 148>(v); }
    std::int32_t Zone() const { return Get<std::int32_t, 152>(); }
    std::int32_t Subsoil() const { return Get<std::int32_t, 156>(); }
    std::int32_t DirectionMask() const { return Get<std::int32_t, 160>(); }
    void SetDirectionMask(std::int32_t v) { Set<std::int32_t, 160>(v); }
    std::int32_t SeismicClass() const { return Get<std::int32_t, 164>(); }
    double MassTarget() const { return Get<double, 168>(); }
    double Importance() const { return Get<double, 184>(); }
    double SeismicAngle() const { return Get<double, 192>(); }
    double VerticalRatio() const { return Get<double, 200>(); }
    // The three doubles lie at 208, 216 and 224 and end at 232, where the group counts begin.
    double BehaviourFactor(int d) const { return d >= 0 && d < 3 ? pemo::F64(bytes, 208 + 8 * d) : 0.0; }
    // the free spectrum parameters a_g, S, beta, T_B, T_C, T_D
    double Free(int k) const { return k >= 0 && k < 6 ? pemo::F64(bytes, 240 + 8 * k) : 0.0; }
    // The six doubles fill 240 to 287, the end of the record. An index of 6 would write past the
    // array, so an index out of range is dropped without notice.
    void SetFree(int k, double v) {
        if (k >= 0 && k < 6) pemo::SetF64(bytes, 240 + 8 * k, v);
    }
    std::int32_t LinearGroups() const { return Get<std::int32_t, 232>(); }
    std::int32_t NonlinearGroups() const { return Get<std::int32_t, 236>(); }
};

// Chapter KOSY: a coordinate system.
struct SPemoKosy : TPemoRecord<kKosy, 104> {
    std::int32_t Number() const { return Get<std::int32_t, 0>(); }
    void SetNumber(std::int32_t v) { Set<std::int32_t, 0>(v); }
    // rotation angles in degrees
    double Angle(int k) const { return k >= 0 && k < 3 ? pemo::F64(bytes, 8 + 8 * k) : 0.0; }
    // The caller gets no sign that an index outside 0 to 2 was ignored.
    void SetAngle(int k, double v) {
        if (k >= 0 && k < 3) pemo::SetF64(bytes, 8 + 8 * k, v);
    }
};

// Chapter GELE: a support or a hinge, one value per degree of freedom.
struct SPemoGele : TPemoRecord<kGele, 112> {
    std::int32_t Number() const { return Get<std::int32_t, 0>(); }
    void SetNumber(std::int32_t v) { Set<std::int32_t, 0>(v); }
    // The index counts from 0; k = 5 reads the double at 56, the last of the six.
    double Value(int k) const { return k >= 0 && k < 6 ? pemo::F64(bytes, 16 + 8 * k) : 0.0; }
    void SetValue(int k, double v) {
        if (k >= 0 && k < 6) pemo::SetF64(bytes, 16 + 8 * k, v);
    }
};

// Chapter MATE: a material.
struct SPemoMate : TPemoRecord<kMate, 168> {
    std::int32_t Number() const { return Get<std::int32_t, 0>(); }
    void SetNumber(std::int32_t v) { Set<std::int32_t, 0>(v); }
    std::int32_t Code() const { return Get<std::int32_t, 4>(); }
    // Setting the code also changes Kind(), which is computed from it and not stored: a code of
    // 1402 gives kind 2.
    void SetCode(std::int32_t v) { Set<std::int32_t, 4>(v); }
    // the last two decimal digits of the code: 2 for timber
    int Kind() const { return static_cast<int>(Code() % 100); }
    std::string Name() const { return GetText<8, 16>(); }
    void SetName(std::string_view v) { SetText<8, 16>(v); }
    std::int32_t ServiceClass() const { return Get<std::int32_t, 160>(); }
    void SetServiceClass(std::int32_t v) { Set<std::int32_t, 160>(v); }
};

// Chapter QUER: a cross-section.
struct SPemoQuer : TPemoRecord<kQuer, 304> {
    std::int32_t Number() const { return Get<std::int32_t, 0>(); }
    void SetNumber(std::int32_t v) { Set<std::int32_t, 0>(v); }
    std::int32_t Kind() const { return Get<std::int32_t, 4>(); }
    void SetKind(std::int32_t v) { Set<std::int32_t, 4>(v); }
    std::int32_t Material() const { return Get<std::int32_t, 8>(); }
    void SetMaterial(std::int32_t v) { Set<std::int32_t, 8>(v); }
    std::int32_t Role() const { return Get<std::int32_t, 12>(); }
    std::string ProfileName() const { return GetText<24, 32>(); }
    // The name field covers bytes 24 to 55 and touches the double of SectionValue() at 56, so it
    // cannot be widened in place.
    void SetProfileName(std::string_view v) { SetText<24, 32>(v); }
    double SectionValue() const { return Get<double, 56>(); }
    double Width() const { return Get<double, 72>(); }
    void SetWidth(double v) { Set<double, 72>(v); }
    double Depth() const { return Get<double, 80>(); }
    void SetDepth(double v) { Set<double, 80>(v); }
    double Rotation() const { return Get<double, 136>(); }
};

// Chapter KNOT: a node; its record number is its node number.
struct SPemoKnot : TPemoRecord<kKnot, 120> {
    std::int32_t Number() const { return Get<std::int32_t, 0>(); }
    // Store does not copy its argument into this field. A node therefore needs the same number
    // here and in the call to Store, or the two disagree.
    void SetNumber(std::int32_t v) { Set<std::int32_t, 0>(v); }
    std::int32_t CoordinateSystem() const { return Get<std::int32_t, 4>(); }
    void SetCoordinateSystem(std::int32_t v) { Set<std::int32_t, 4>(v); }
    std::int32_t Support() const { return Get<std::int32_t, 8>(); }
    void SetSupport(std::int32_t v) { Set<std::int32_t, 8>(v); }
    double X() const { return Get<double, 24>(); }
    double Y() const { return Get<double, 32>(); }
    double Z() const { return Get<double, 40>(); }
    // The three coordinates are written together, so a node never keeps one old coordinate beside
    // new ones.
    void SetCoordinates(double x, double y, double z) {
        Set<double, 24>(x);
        Set<double, 32>(y);
        Set<double, 40>(z);
    }
    // first result records in EVLB, EVN1, EVNB
    std::int32_t FirstResult(int chapter) const { return ResultField(chapter, 64); }
    // Accepts only kEvlb, kEvn1 and kEvnb; a value for another chapter, kEvdb included, is
    // dropped.
    void SetFirstResult(int chapter, std::int32_t v) { SetResultField(chapter, 64, v); }
    bool InGroup(int g) const { return GroupBit(bytes, 80, g); }

    // Static, with the bytes and the offset passed in, so that the member record can use the same
    // test on its own group bits at another offset.
    static bool GroupBit(PemoConstBytes r, std::size_t at, int g) {
        // Groups count from 1. 320 bits are ten 32-bit words or 40 bytes, which from offset 80
        // reach exactly the end of this 120-byte record; a higher number would read beyond it.
        if (g < 1 || g > 320) return false;
        // Group 40 has zero-based index 39: word 39 / 32 = 1, so the word at at + 4, and bit 39 %
        // 32 = 7. The cast to unsigned keeps the shift free of sign extension when bit 31 (group
        // 32) is set.
        return (static_cast<std::uint32_t>(pemo::I32(r, at + 4 * ((g - 1) / 32))) >> ((g - 1) % 32)) & 1u;
    }

protected:
    // One four-byte slot per chapter: with at = 64, kEvlb reads 64, kEvn1 68 and kEvnb 72. Other
    // chapters have no slot and answer 0.
    std::int32_t ResultField(int chapter, std::size_t at) const {
        return chapter >= kEvlb && chapter <= kEvnb ? pemo::I32(bytes, at + 4 * (chapter - kEvlb)) : 0;
    }
    void SetResultField(int chapter, std::size_t at, std::int32_t v) {
        if (chapter >= kEvlb && chapter <= kEvnb) pemo::SetI32(bytes, at + 4 * (chapter - kEvlb), v);
    }
};

// Chapter KOPP: a coupling of two nodes.
struct SPemoKopp : TPemoRecord<kKopp, 184> {
    std::int32_t Number() const { return Get<std::int32_t, 0>(); }
    std::int32_t FirstNode() const { return Get<std::int32_t, 4>(); }
    std::int32_t SecondNode() const { return Get<std::int32_t, 8>(); }
};

// Chapter DOZO: a member.
struct SPemoDozo : TPemoRecord<kDozo, 200> {
    // Eight four-byte entries from offset 24 end at 56. This is the capacity of the layout, so
    // raising it would run into the bytes that follow.
    static constexpr int kMaxSections = 8;
    std::int32_t Number() const { return Get<std::int32_t, 0>(); }
    void SetNumber(std::int32_t v) { Set<std::int32_t, 0>(v); }
    std::int32_t StartNode() const { return Get<std::int32_t, 4>(); }
    std::int32_t EndNode() const { return Get<std::int32_t, 8>(); }
    void SetNodes(std::int32_t start, std::int32_t end) {
        Set<std::int32_t, 4>(start);
        Set<std::int32_t, 8>(end);
    }
    std::int32_t StartHinge() const { return Get<std::int32_t, 12>(); }
    std::int32_t EndHinge() const { return Get<std::int32_t, 16>(); }
    // the count of cross-section entries as stored, and as far as the record holds them
    std::int32_t SectionCount() const { return Get<std::int32_t, 20>(); }
    // Bounds a loop over Section(k) even when the stored count is off: 12 gives 8 and -3 gives 0,
    // while SectionCount() still shows the raw value.
    int UsableSectionCount() const {
        const std::int32_t n = SectionCount();
        return n < 0 ? 0 : n > kMaxSections ? kMaxSections : static_cast<int>(n);
    }
    // The index is tested against the capacity, not against the stored count, so an entry behind
    // the count returns whatever its bytes hold.
    std::int32_t Section(int k) const {
        return k >= 0 && k < kMaxSections ? pemo::I32(bytes, 24 + 4 * k) : 0;
    }
    // k grows only when an entry is written, so it is also the count to store: ten sections keep
    // the first eight and store 8, an empty list stores 0. Entries behind the new count are not
    // cleared, which is why readers must go by the count.
    void SetSections(std::initializer_list<std::int32_t> sections) {
        int k = 0;
        for (const std::int32_t s : sections)
            if (k < kMaxSections) pemo::SetI32(bytes, 24 + 4 * k++, s);
        Set<std::int32_t, 20>(k);
    }
    double Angle(int k) const { return k >= 0 && k < 3 ? pemo::F64(bytes, 96 + 8 * k) : 0.0; }
    std::int32_t FirstResult(int chapter) const {
        return chapter >= kEvlb && chapter <= kEvnb ? pemo::I32(bytes, 128 + 4 * (chapter - kEvlb)) : 0;
    }
    // The same slot rule as for nodes, but starting at 128: kEvnb is written at 136.
    void SetFirstResult(int chapter, std::int32_t v) {
        if (chapter >= kEvlb && chapter <= kEvnb) pemo::SetI32(bytes, 128 + 4 * (chapter - kEvlb), v);
    }
    std::string Name() const { return GetText<144, 16>(); }
    void SetName(std::string_view v) { SetText<144, 16>(v); }
    // The group bits start at 160 here, and their 40 bytes end at 200, the length of this record.
    bool InGroup(int g) const { return SPemoKnot::GroupBit(bytes, 160, g); }
};

// Chapter LAST: a load.
struct SPemoLast : TPemoRecord<kLast, 136> {
    std::int32_t Kind() const { return Get<std::int32_t, 0>(); }
    std::int32_t Target() const { return Get<std::int32_t, 4>(); }
    std::int32_t LoadCase() const { return Get<std::int32_t, 8>(); }
    // Five doubles from 24 to 63; an index from 5 on answers 0.0, which cannot be told from a
    // stored zero.
    double Value(int k) const { return k >= 0 && k < 5 ? pemo::F64(bytes, 24 + 8 * k) : 0.0; }
};

// Chapter STLB: a load case.
struct SPemoStlb : TPemoRecord<kStlb, 160> {
    std::int32_t Number() const { return Get<std::int32_t, 0>(); }
    void SetNumber(std::int32_t v) { Set<std::int32_t, 0>(v); }
    std::string Text() const { return GetText<8, 120>(); }
    // This function hides the inherited template of the same name, so the call has to name the
    // base class; unqualified, it would not find the version with offset and size.
    void SetText(std::string_view v) { TPemoRecord::SetText<8, 120>(v); }
    // Only the value 1 counts as listed; another nonzero number in the bytes reads as false.
    bool Listed() const { return Get<std::int32_t, 128>() == 1; }
    void SetListed(bool v) { Set<std::int32_t, 128>(v ? 1 : 0); }
    std::int32_t Action() const { return Get<std::int32_t, 144>(); }
    std::int32_t LoadGroup() const { return Get<std::int32_t, 148>(); }
    std::int32_t Category() const { return Get<std::int32_t, 152>(); }
    // The three fields describe one assignment and are set in one call, so a changed action does
    // not stay paired with the previous group or category.
    void SetAction(std::int32_t action, std::int32_t group, std::int32_t category) {
        Set<std::int32_t, 144>(action);
        Set<std::int32_t, 148>(group);
        Set<std::int32_t, 152>(category);
    }
    std::int32_t DurationClass() const { return Get<std::int32_t, 156>(); }
    void SetDurationClass(std::int32_t v) { Set<std::int32_t, 156>(v); }
};

// Chapter STNB: a load combination.
struct SPemoStnb : TPemoRecord<kStnb, 160> {
    std::int32_t Number() const { return Get<std::int32_t, 0>(); }
    std::string Text() const { return GetText<8, 120>(); }
    bool Nonlinear() const { return Get<std::int32_t, 128>() == 1; }
    // Linear and nonlinear are two separate fields, not opposites: a combination can have both
    // set, or neither.
    bool Linear() const { return Get<std::int32_t, 152>() == 1; }
    std::int32_t GroupLetter() const { return Get<std::int32_t, 156>(); }
    void SetNumber(std::int32_t v) { Set<std::int32_t, 0>(v); }
    void SetGroupLetter(std::int32_t v) { Set<std::int32_t, 156>(v); }
};

// Chapter DYNA: an eigenmode (record k for mode k).
struct SPemoDyna : TPemoRecord<kDyna, 128> {
    double Frequency() const { return Get<double, 8>(); }
    double Eigenvalue() const { return Get<double, 16>(); }
    double Participation(int d) const { return d >= 0 && d < 3 ? pemo::F64(bytes, 40 + 8 * d) : 0.0; }
    double MassShare(int d) const { return d >= 0 && d < 3 ? pemo::F64(bytes, 72 + 8 * d) : 0.0; }
    double Response(int d) const { return d >= 0 && d < 3 ? pemo::F64(bytes, 104 + 8 * d) : 0.0; }
    // The three responses fill 104 to 127, the end of the 128-byte record, so the index test also
    // keeps the write inside the array.
    void SetResponse(int d, double v) {
        if (d >= 0 && d < 3) pemo::SetF64(bytes, 104 + 8 * d, v);
    }
};

// Chapters EVLB, EVN1, EVNB, EVDB: the results of one member or node for one load case or
// combination, twelve values at the start and twelve at the end.
template <int Chapter>
struct TPemoResult : TPemoRecord<Chapter, 224> {
    // The base class depends on Chapter, so its members are not found by plain name: this-> defers
    // the lookup, and the word template makes the following < open an argument list.
    std::int32_t Case() const { return this->template Get<std::int32_t, 4>(); }
    std::int32_t KindFlag() const { return this->template Get<std::int32_t, 8>(); }
    std::int32_t Owner() const { return this->template Get<std::int32_t, 12>(); }
    // The twelve start values fill 16 to 111 and the end values 112 to 207. An index of 12 here
    // would read the first end value, so it answers 0.0 instead.
    double Start(int k) const { return k >= 0 && k < 12 ? pemo::F64(this->bytes, 16 + 8 * k) : 0.0; }
    double End(int k) const { return k >= 0 && k < 12 ? pemo::F64(this->bytes, 112 + 8 * k) : 0.0; }
};
using SPemoEvlb = TPemoResult<kEvlb>;
using SPemoEvn1 = TPemoResult<kEvn1>;
using SPemoEvnb = TPemoResult<kEvnb>;
using SPemoEvdb = TPemoResult<kEvdb>;

// Chapter AGRP: a group.
struct SPemoAgrp : TPemoRecord<kAgrp, 24> {
    std::int32_t Number() const { return Get<std::int32_t, 0>(); }
    std::string Name() const { return GetText<4, 16>(); }
    // These are the last four bytes of the record, directly behind the 16-byte name that starts at
    // 4.
    std::int32_t Kind() const { return Get<std::int32_t, 20>(); }
};

// Chapter VIEW: a view of the model graphic.
struct SPemoView : TPemoRecord<kView, 88> {
    std::string Name() const { return GetText<0, 16>(); }
    // The angles follow the 16-byte name directly, at 16, 24 and 32.
    double Angle(int k) const { return k >= 0 && k < 3 ? pemo::F64(bytes, 16 + 8 * k) : 0.0; }
};

// Chapter LIST: the settings record.
struct SPemoList : TPemoRecord<kList, 208> {
    std::int32_t Step() const { return Get<std::int32_t, 8>(); }
    std::int32_t Scale() const { return Get<std::int32_t, 20>(); }
    std::string Folder() const { return GetText<168, 32>(); }
};
