#include "connection/pemo/pemo_store.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "connection/pemo/pemo_bytes.h"
#include "connection/pemo/pemo_context.h"
#include "connection/pemo/pemo_records.h"
#include "platform/win/format.h"

namespace {

// Largest slot count a chapter grows to: record numbers come from files, and a number
// beyond this is refused rather than allocated.
constexpr std::int64_t kMaxSlots = 50'000'000;

std::vector<SPemoChapter>& Table() {
    return PemoContext().chapters;
}

SPemoChapter* Valid(int ic1) {
    auto& table = Table();
    if (ic1 < 1 || static_cast<std::size_t>(ic1) > table.size()) return nullptr;
    return &table[ic1 - 1];
}

// A valid chapter that has been defined.
SPemoChapter* Defined(int ic1) {
    SPemoChapter* chapter = Valid(ic1);
    return chapter && chapter->mrec > 0 && chapter->lrec > 0 ? chapter : nullptr;
}

// Empties the chapter's slots; its blocks stay for the records that come next.
void Empty(SPemoChapter& chapter) {
    chapter.firstFree = 0;
    chapter.slots.clear();
    chapter.slots.shrink_to_fit();
    chapter.sortIndex.clear();
    chapter.sortIndex.shrink_to_fit();
    chapter.freeRecords.clear();
    chapter.blockInUse = 0;
    chapter.blockLeft = 0;
}

// Bytes of a block of records: below the size the C library would map on its own.
constexpr std::size_t kBlockBytes = 64 * 1024;
// Blocks of released chapters kept for the next model (their pages are in place, where fresh
// memory costs a page fault per 4 KB): at most this many bytes.
constexpr std::size_t kMaxSpareBlocks = (512u << 20) / kBlockBytes;

std::size_t RecordsPerBlock(const SPemoChapter& chapter) {
    return std::max<std::size_t>(1, kBlockBytes / static_cast<std::size_t>(chapter.lrec));
}

std::size_t BlockBytes(const SPemoChapter& chapter) {
    return RecordsPerBlock(chapter) * static_cast<std::size_t>(chapter.lrec);
}

void Release(SPemoChapter& chapter) {
    auto& spare = PemoContext().spareBlocks;
    // only blocks of the standard size go back (a record longer than a block has its own)
    if (chapter.lrec > 0 && static_cast<std::size_t>(chapter.lrec) <= kBlockBytes)
        for (auto& block : chapter.blocks)
            if (spare.size() < kMaxSpareBlocks) spare.push_back(std::move(block));
    Empty(chapter);
    chapter.blocks.clear();
    chapter.blocks.shrink_to_fit();
}

std::unique_ptr<unsigned char[]> NewBlock(const SPemoChapter& chapter) {
    auto& spare = PemoContext().spareBlocks;
    if (static_cast<std::size_t>(chapter.lrec) <= kBlockBytes && !spare.empty()) {
        auto block = std::move(spare.back());
        spare.pop_back();
        return block;
    }
    // every block of records no longer than a block has the full size, so that any chapter
    // can take it again
    return std::make_unique_for_overwrite<unsigned char[]>(std::max(kBlockBytes, BlockBytes(chapter)));
}

// Room for a record of the chapter's length (a put fills all of it): a deleted one again, or
// the next of a block.
unsigned char* NewRecord(SPemoChapter& chapter) {
    if (!chapter.freeRecords.empty()) {
        unsigned char* record = chapter.freeRecords.back();
        chapter.freeRecords.pop_back();
        return record;
    }
    const std::size_t count = RecordsPerBlock(chapter);
    if (chapter.blockLeft == 0) {
        if (chapter.blockInUse == chapter.blocks.size()) chapter.blocks.push_back(NewBlock(chapter));
        ++chapter.blockInUse;
        chapter.blockLeft = count;
    }
    const std::size_t index = count - chapter.blockLeft--;
    return chapter.blocks[chapter.blockInUse - 1].get() + index * static_cast<std::size_t>(chapter.lrec);
}

void Grow(SPemoChapter& chapter, std::int64_t slots) {
    chapter.mrec = static_cast<std::int32_t>(slots);
    chapter.slots.resize(static_cast<std::size_t>(slots));
}

enum class EKeyKind { Char, Int1, Int2, Int4, Real4, Real8 };
struct SKey {
    EKeyKind kind;
    int offset;
};
constexpr std::size_t kMaxKeys = 128;

// The components of a key description; items that are not understood add nothing.
std::vector<SKey> ParseKeys(const char* text) {
    std::vector<SKey> keys;
    const char* p = text;
    while (p && *p && keys.size() < kMaxKeys) {
        const char kind = *p;
        char* end = nullptr;
        const long size = std::strtol(p + 1, &end, 0);
        if (end == p + 1 || *end != ':') break;
        const char* at = end + 1;
        const long offset = std::strtol(at, &end, 0);
        if (end == at) break;
        if (offset >= 0 && offset < (1L << 30) && size > 0) {
            const int off = static_cast<int>(offset);
            if (kind == 'c') {
                for (long i = 0; i < size && i < 1L << 30 && keys.size() < kMaxKeys; ++i)
                    keys.push_back({EKeyKind::Char, off + static_cast<int>(i)});
            } else if (kind == 'i' && (size == 1 || size == 2 || size == 4)) {
                keys.push_back({size == 1   ? EKeyKind::Int1
                                : size == 2 ? EKeyKind::Int2
                                            : EKeyKind::Int4,
                                off});
            } else if (kind == 'r' && (size == 4 || size == 8)) {
                keys.push_back({size == 4 ? EKeyKind::Real4 : EKeyKind::Real8, off});
            }
        }
        p = std::strchr(end, ' ');
        if (p) ++p;
    }
    return keys;
}

template <typename T>
int Compare(T a, T b) {
    return a > b ? 1 : a < b ? -1 : 0;
}

// dbm_compare: ascending in every component; a component beyond the record compares as 0.
int CompareRecords(const std::vector<SKey>& keys, PemoConstBytes a, PemoConstBytes b) {
    for (const SKey& key : keys) {
        int c = 0;
        switch (key.kind) {
            case EKeyKind::Char:
                c = Compare(pemo::Get<signed char>(a, key.offset), pemo::Get<signed char>(b, key.offset));
                break;
            case EKeyKind::Int1:
                c = Compare(pemo::Get<std::int8_t>(a, key.offset), pemo::Get<std::int8_t>(b, key.offset));
                break;
            case EKeyKind::Int2:
                c = Compare(pemo::I16(a, key.offset), pemo::I16(b, key.offset));
                break;
            case EKeyKind::Int4:
                c = Compare(pemo::I32(a, key.offset), pemo::I32(b, key.offset));
                break;
            case EKeyKind::Real4:
                c = Compare(pemo::F32(a, key.offset), pemo::F32(b, key.offset));
                break;
            case EKeyKind::Real8:
                c = Compare(pemo::F64(a, key.offset), pemo::F64(b, key.offset));
                break;
        }
        if (c != 0) return c;
    }
    return 0;
}

int InvalidPosition(const char* operation, int ic1, int lr1) {
    RtfMessageRaw(Format("w %s: ic1=%i, lr1=%i invalid!", operation, ic1, lr1));
    return 0;
}

// The record number of a sorted position, 0 when it is not valid.
int RecordAt(int ic1, int lr1) {
    const SPemoChapter* chapter = Defined(ic1);
    if (!chapter || lr1 < 1 || lr1 > chapter->nsrt) return 0;
    return chapter->sortIndex[lr1 - 1] + 1;
}

}  // namespace

int dbm_define(int ic1, int iver, int lrec, int mrec, int ndif, const char* name) {
    if (ic1 < 1 || !name || lrec <= 0) return 0;
    auto& table = Table();
    if (static_cast<std::size_t>(ic1) > table.size()) table.resize((ic1 + 9) / 10 * 10);
    SPemoChapter& chapter = table[ic1 - 1];
    Release(chapter);
    const int slots = std::max(mrec > 0 ? mrec : chapter.mrec, 10);
    chapter.ndif = std::max(ndif > 0 ? ndif : chapter.ndif, 10);
    std::memset(chapter.name, 0, sizeof chapter.name);
    std::strncpy(chapter.name, name, sizeof chapter.name - 1);
    chapter.iver = iver;
    chapter.lrec = lrec;
    chapter.nrec = 0;
    chapter.nsrt = 0;
    Grow(chapter, slots);
    return ic1;
}

void dbm_freeall() {
    auto& table = Table();
    for (SPemoChapter& chapter : table) Release(chapter);
    table.clear();
    table.shrink_to_fit();
}

int dbm_clear(int ic1) {
    SPemoChapter* chapter = Valid(ic1);
    if (!chapter) return 0;
    Empty(*chapter);
    chapter->nrec = 0;
    chapter->nsrt = 0;
    Grow(*chapter, chapter->ndif);
    return ic1;
}

void dbm_reserve(int ic1, int count) {
    SPemoChapter* chapter = Defined(ic1);
    if (chapter && count > 0)
        chapter->slots.reserve(static_cast<std::size_t>(std::min<std::int64_t>(count, kMaxSlots)));
}

int dbm_find(const char* name) {
    if (!name) return 0;
    const auto& table = Table();
    for (std::size_t i = 0; i < table.size(); ++i)
        if (table[i].mrec > 0 && std::strncmp(table[i].name, name, sizeof table[i].name) == 0 &&
            std::strlen(name) < sizeof table[i].name)
            return static_cast<int>(i + 1);
    return 0;
}

int dbm_mrec(int ic1) {
    const SPemoChapter* chapter = Valid(ic1);
    return chapter ? chapter->mrec : 0;
}

int dbm_nrec(int ic1) {
    const SPemoChapter* chapter = Valid(ic1);
    return chapter ? chapter->nrec : 0;
}

int dbm_lrec(int ic1) {
    const SPemoChapter* chapter = Defined(ic1);
    return chapter ? chapter->lrec : 0;
}

int dbm_iver(int ic1) {
    const SPemoChapter* chapter = Defined(ic1);
    return chapter ? chapter->iver : 0;
}

int dbm_get(int ic1, int irec, void* buffer) {
    const SPemoChapter* chapter = Defined(ic1);
    if (!chapter || irec < 1 || irec > chapter->mrec || !chapter->slots[irec - 1]) return 0;
    if (buffer) std::memcpy(buffer, chapter->slots[irec - 1], chapter->lrec);
    return irec;
}

int dbm_put(int ic1, int irec, const void* data) {
    SPemoChapter* chapter = Defined(ic1);
    if (!chapter || !data) return 0;
    std::int64_t slot = irec;
    if (slot <= 0) {
        // appending loads one after the other must not search the whole chapter each time
        const auto from = chapter->slots.begin() +
                          static_cast<std::ptrdiff_t>(std::min(chapter->firstFree, chapter->slots.size()));
        const auto free = std::find(from, chapter->slots.end(), nullptr);
        slot = (free - chapter->slots.begin()) + 1;
        chapter->firstFree = static_cast<std::size_t>(slot);
    }
    if (slot > chapter->mrec) {
        const std::int64_t r = slot - 1;
        const std::int64_t grown = (r + chapter->ndif) / chapter->ndif * chapter->ndif;
        if (grown > kMaxSlots) return 0;
        Grow(*chapter, grown);
    }
    auto& record = chapter->slots[slot - 1];
    if (!record) {
        record = NewRecord(*chapter);
        ++chapter->nrec;
    }
    std::memcpy(record, data, chapter->lrec);
    return static_cast<int>(slot);
}

int dbm_del(int ic1, int irec) {
    SPemoChapter* chapter = Valid(ic1);
    if (!chapter) return 0;
    if (irec >= 1 && irec <= chapter->mrec && chapter->slots[irec - 1]) {
        chapter->freeRecords.push_back(chapter->slots[irec - 1]);
        chapter->slots[irec - 1] = nullptr;
        chapter->firstFree = std::min(chapter->firstFree, static_cast<std::size_t>(irec - 1));
        --chapter->nrec;
    }
    return chapter->nrec;
}

int dbm_sort(int ic1, const char* text) {
    SPemoChapter* chapter = Defined(ic1);
    if (!chapter) return 0;
    const std::string mode = text ? std::string(text).substr(0, 4) : std::string();
    if (mode == "perm") {
        // only right after a sort: every indexed slot occupied and nothing added since
        if (chapter->nsrt == 0 || chapter->nsrt != chapter->nrec) return 0;
        for (const std::int32_t slot : chapter->sortIndex)
            if (!chapter->slots[slot]) return 0;
        std::vector<unsigned char*> slots(chapter->nrec);
        for (std::int32_t i = 0; i < chapter->nrec; ++i) {
            slots[i] = chapter->slots[chapter->sortIndex[i]];
            chapter->sortIndex[i] = i;
        }
        chapter->slots = std::move(slots);
        chapter->firstFree = 0;
        chapter->mrec = chapter->nrec;
        // a store keeps at least one slot, so that the chapter stays defined
        if (chapter->mrec == 0) Grow(*chapter, chapter->ndif);
        return ic1;
    }
    chapter->sortIndex.clear();
    chapter->sortIndex.reserve(chapter->nrec);
    for (std::int32_t i = 0; i < chapter->mrec; ++i)
        if (chapter->slots[i] && static_cast<std::int32_t>(chapter->sortIndex.size()) < chapter->nrec)
            chapter->sortIndex.push_back(i);
    chapter->nsrt = chapter->nrec;
    if (static_cast<std::int32_t>(chapter->sortIndex.size()) != chapter->nrec) {
        chapter->sortIndex.resize(chapter->nrec, 0);
        RtfMessageRaw("w error while sorting: n!=nrec");
        return 0;
    }
    if (chapter->nrec < 2 || mode == "pack") return ic1;
    const std::vector<SKey> keys = ParseKeys(text);
    const auto& slots = chapter->slots;
    const std::size_t length = chapter->lrec;
    std::sort(chapter->sortIndex.begin(), chapter->sortIndex.end(), [&](std::int32_t a, std::int32_t b) {
        return CompareRecords(keys, {slots[a], length}, {slots[b], length}) < 0;
    });
    return ic1;
}

int dbm_sget(int ic1, int lr1, void* buffer) {
    const int irec = RecordAt(ic1, lr1);
    return irec ? dbm_get(ic1, irec, buffer) : InvalidPosition("dbm_sget", ic1, lr1);
}

int dbm_sput(int ic1, int lr1, const void* data) {
    const int irec = RecordAt(ic1, lr1);
    return irec ? dbm_put(ic1, irec, data) : InvalidPosition("dbm_sput", ic1, lr1);
}

int dbm_sdel(int ic1, int lr1) {
    const int irec = RecordAt(ic1, lr1);
    return irec ? dbm_del(ic1, irec) : InvalidPosition("dbm_sput", ic1, lr1);
}

int dbm_dump(std::ostream& out) {
    const auto& table = Table();
    out << "  chap  mrec  nrec  lrec  iver  ndif  nsrt  name\n";
    for (std::size_t i = 0; i < table.size(); ++i) {
        const SPemoChapter& c = table[i];
        if (c.mrec == 0) continue;
        out << Format(" %5i %5i %5i %5i %5i %5i %5i  %s\n", static_cast<int>(i + 1), c.mrec, c.nrec, c.lrec,
                      c.iver, c.ndif, c.nsrt, c.name);
    }
    for (std::size_t i = 0; i < table.size(); ++i) {
        const SPemoChapter& c = table[i];
        if (c.mrec == 0) continue;
        out << "\n\n  chap  irec  ptr[irec]\n";
        for (std::int32_t s = 0; s < c.mrec; ++s)
            if (c.slots[s])
                out << Format(" %5i %5i %10llu\n", static_cast<int>(i + 1), s + 1,
                              static_cast<unsigned long long>(reinterpret_cast<std::uintptr_t>(c.slots[s])));
    }
    return 0;
}

void PemoReleaseChapters(std::vector<SPemoChapter>& chapters) {
    for (SPemoChapter& chapter : chapters) Release(chapter);
    chapters.clear();
}

int PemoLoadRecord(int ic1, int irec, PemoBytes bytes) {
    const SPemoChapter* chapter = Defined(ic1);
    if (!chapter || irec < 1 || irec > chapter->mrec || !chapter->slots[irec - 1]) return 0;
    std::memcpy(bytes.data(), chapter->slots[irec - 1],
                std::min(bytes.size(), static_cast<std::size_t>(chapter->lrec)));
    return irec;
}

int PemoStoreRecord(int ic1, int irec, PemoConstBytes bytes) {
    const SPemoChapter* chapter = Defined(ic1);
    if (!chapter || bytes.size() != static_cast<std::size_t>(chapter->lrec)) return 0;
    return dbm_put(ic1, irec, bytes.data());
}
