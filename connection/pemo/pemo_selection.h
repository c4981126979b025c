// What the import takes from a model for each node: the candidate nodes with the members
// that meet there (CK), the selection record a node check fills for a node and a connection
// type (CAuswahldaten), and the one table of the connection types with their codes, type
// strings, titles and short designations. The node checks, the module list, the node list,
// the system view and the transfer all find a type through this table, never through
// character positions of a translated title.
#pragma once

#include <array>
#include <atomic>
#include <cassert>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "connection/pemo/connection_types.h"
#include "connection/pemo/pemo_records.h"
#include "platform/win/stable_blocks.h"

// A candidate node: its number and the signed references of its members, +k when member
// record k of the member chapter's "pack" order begins at the node, -k when it ends there.
struct CK {
    int m_nNode = 0;
    std::vector<int> m_Members;
};

// A record block of a selection record. A large model has tens of thousands of selection
// records, and most of their blocks are the same bytes: the records of the types one node
// fits, the members one node shares with the next, the few cross-sections and materials of a
// whole model. So a block is shared, and never changed in place: Edit gives the block a copy
// of its own first. A block never filled reads all zero and holds nothing. A record holds
// many blocks, so a block is one pointer to its bytes and their count of holders.
template <typename Record>
class TPemoBlock {
public:
    TPemoBlock() = default;
    TPemoBlock(const TPemoBlock& other) noexcept : m_shared(other.m_shared) { Hold(); }
    TPemoBlock(TPemoBlock&& other) noexcept : m_shared(std::exchange(other.m_shared, nullptr)) {}
    TPemoBlock& operator=(const TPemoBlock& other) noexcept {
        TPemoBlock(other).Swap(*this);
        return *this;
    }
    TPemoBlock& operator=(TPemoBlock&& other) noexcept {
        TPemoBlock(std::move(other)).Swap(*this);
        return *this;
    }
    ~TPemoBlock() { Drop(); }

    // A block of its own with the record's bytes (none for an all-zero record).
    TPemoBlock& operator=(const Record& record) {
        (IsZero(record) ? TPemoBlock() : Made(record)).Swap(*this);
        return *this;
    }
    // A block of its own with the record's bytes, all zero or not.
    static TPemoBlock Made(const Record& record) {
        TPemoBlock block;
        block.m_shared = new SShared{record};
        return block;
    }

    const Record& operator*() const { return m_shared ? m_shared->record : Zero(); }
    const Record* operator->() const { return &**this; }

    // The record to change; the records that shared its bytes keep them.
    Record& Edit() {
        if (!m_shared || m_shared->holders.load(std::memory_order_acquire) > 1) Made(**this).Swap(*this);
        return m_shared->record;
    }
    // Whether the block holds bytes of its own or shared (an all-zero record holds none).
    bool Holds() const { return m_shared != nullptr; }
    // Whether both blocks hold the same bytes in the same place (both none counts).
    bool SharedWith(const TPemoBlock& other) const { return m_shared == other.m_shared; }

    static bool IsZero(const Record& record) {
        for (const unsigned char b : record.bytes)
            if (b != 0) return false;
        return true;
    }

private:
    struct SShared {
        Record record;
        std::atomic<long> holders{1};
    };
    void Swap(TPemoBlock& other) noexcept { std::swap(m_shared, other.m_shared); }
    void Hold() noexcept {
        if (m_shared) m_shared->holders.fetch_add(1, std::memory_order_relaxed);
    }
    void Drop() noexcept {
        if (m_shared && m_shared->holders.fetch_sub(1, std::memory_order_acq_rel) == 1) delete m_shared;
        m_shared = nullptr;
    }
    static const Record& Zero() {
        static const Record zero;
        return zero;
    }
    SShared* m_shared = nullptr;
};

// One selection record per node and connection type whose node check accepted the node.
// The record blocks are byte copies of the model's records; a block a check leaves unfilled
// stays all zero (never stale bytes of another node). Copies keep every field.
struct CAuswahldaten {
    static constexpr int kSlots = 4;

    TPemoBlock<SPemoKnot> m_Knot;
    TPemoBlock<SPemoKosy> m_Kosy;
    std::array<TPemoBlock<SPemoDozo>, kSlots> m_Stab;
    std::array<TPemoBlock<SPemoMate>, kSlots> m_Mate;
    std::array<TPemoBlock<SPemoQuer>, kSlots> m_Quer;
    std::array<TPemoBlock<SPemoGele>, kSlots> m_Gele;

    std::string m_strType;  // "1" … "6", "71" … "74", "81", "82", "91", "92", "10"
    std::array<std::string, kSlots> m_strMaterial;
    bool m_bAxisY = true;  // loads for bending about the y axis
    std::array<bool, kSlots> m_bStartsAtNode{true, true, true, true};
    std::array<bool, kSlots> m_bSlotUsed{};     // step joint: 1, 2 main members, 3, 4 struts
    bool m_bRightAngle = false;                 // a member or its section turned a quarter turn
    std::array<double, kSlots> m_dSlotAngle{};  // step joint: angle of the member in a slot
    int m_nMembers = 0;
    int m_nResultKinds = 0;  // the dialog's result-kind mask as the node was chosen
    int m_nVariant = 0;      // per-type variant (H5 at a support: plate arrangement 1 … 9)
    int m_nFeuchte = 0;      // service-class index, 0-based
    int m_nHinge1 = 0;       // hinge numbers at the node ends of members 1 and 2 (0 none)
    int m_nHinge2 = 0;
    int m_nResultKind = 0;  // index of the chosen result kind
    int m_nLoadCase = 0;    // index of the chosen load case or combination (-1 none)
    int m_nNAD = 0;
    int m_nNorm = 0;

    int Node() const { return m_Knot->Number(); }
    // The numeric code of m_strType (0 when it is no code of the table).
    int TypeCode() const;
};

// The selection records of a model, in the order the checks made them. A model may have tens
// of thousands: they are never moved once made (a vector would move them all each time it
// grows, and the dialog keeps pointers to them), and they are made in blocks of many records
// rather than each in an allocation of its own: 256, about 100 KB, below the size the C
// library maps on its own (every request of a block's size makes the heap sort its freed
// small pieces first, so the fewer, the better).
using CPemoSelections = TStableBlocks<CAuswahldaten, 256>;

// The one copy of each record's bytes that the selection records of a classification share.
// A record is known by its record number in its chapter: a classification changes no record,
// so a number names the same bytes until the pool is cleared. The numbers index a table
// directly (no larger than the chapter's own): a large model's members and nodes looked up by
// their bytes would be sought in tables far larger than the processor's caches.
class CPemoBlockPool {
public:
    // The shared block of record `irec` (whose bytes `record` holds); a block of its own for
    // a record the store does not number (irec < 1), none for an all-zero record.
    template <typename Record>
    TPemoBlock<Record> Share(const Record& record, int irec) {
        if (TPemoBlock<Record>::IsZero(record)) return {};
        if (irec < 1) return TPemoBlock<Record>::Made(record);
        auto& blocks = std::get<Blocks<Record>>(m_blocks);
        const auto at = static_cast<std::size_t>(irec);
        if (at >= blocks.size()) blocks.resize(at + 1);
        if (!blocks[at].Holds()) blocks[at] = TPemoBlock<Record>::Made(record);
        assert(blocks[at]->bytes == record.bytes && "one record number, two records");
        return blocks[at];
    }
    // Forgets the blocks; the records that hold them keep them.
    void Clear() {
        std::apply([](auto&... blocks) { (blocks.clear(), ...); }, m_blocks);
    }

private:
    template <typename Record>
    using Blocks = std::vector<TPemoBlock<Record>>;
    std::tuple<Blocks<SPemoKnot>, Blocks<SPemoKosy>, Blocks<SPemoDozo>, Blocks<SPemoMate>, Blocks<SPemoQuer>,
               Blocks<SPemoGele>>
        m_blocks;
};

// The first selection record of that node and code, or null.
const CAuswahldaten* FindSelection(const CPemoSelections& selections, int node, int code);
CAuswahldaten* FindSelection(CPemoSelections& selections, int node, int code);

class CPemoNodeChecks;

// A connection type of the import: one code of a connection module, one per variant where the
// module has variants. A module's codes are its own (PemoCodes<token>() beside its node check).
struct SPemoConnectionType {
    int code = 0;              // 1 … 6, 71 … 74, 81, 82, 91, 92, 10
    const char* type = "";     // the type string of the selection records
    const char* title = "";    // the module list's title (untranslated)
    const char* variant = "";  // the words in parentheses telling variants apart, or ""
    int pageCode = 0;          // the code its module's pages open the dialog with (0: its own)
    int family = 0;            // 1 … 10: the connection module H1 … H10 (set by the table)
    // the record's member slots are roles, some left empty (the step joint's), rather than
    // its first m_nMembers slots
    bool slotRoles = false;
    // Whether the node is of this code: the node check, which appends the node's selection
    // record when it accepts it.
    bool (*check)(CPemoNodeChecks& checks, int node, const std::vector<int>& members) = nullptr;
};

// The codes of each connection module, in the order their checks run.
// per type: PemoCodesH1, PemoCodesH2, PemoCodesH3, PemoCodesH4, PemoCodesH5, PemoCodesH6, PemoCodesH7,
// PemoCodesH8, PemoCodesH9, PemoCodesH10
#define ZEV_PEMO_CODES(token, number, name, loads, verdict) \
    std::span<const SPemoConnectionType> PemoCodes##token();
ZEV_CONNECTION_TYPES(ZEV_PEMO_CODES)
#undef ZEV_PEMO_CODES

// Every code of the connection modules, module after module in type order: the order in which
// a node's checks run and its titles are listed.
std::span<const SPemoConnectionType> PemoConnectionTypes();

// The type of a code, of a type string, or null.
const SPemoConnectionType* PemoConnectionType(int code);
const SPemoConnectionType* PemoConnectionTypeOf(std::string_view typeString);

// The family prefix "H1" … "H10" of a code ("" for none).
std::string PemoFamilyPrefix(int code);
// The short designation of a node's type in the node list and the all-types assignments:
// the prefix, for H7, H8 and H9 a blank and the variant ("H7 (Formteil)"); "" for none.
std::string PemoDesignation(int code);
// The code that a title or a designation names: the family by its tag "H1 " … "H10 " (or a
// tag at the end of the text), then the variant by its words in parentheses; 0 for none.
// Only the tag and the parenthesised words count, so a text may be translated around them.
int PemoCodeOfText(std::string_view text);

// Whether a dialog opened for a type code runs the check of a code, before the system kind
// (type code -1: all types; a page's code serves the codes that name it as theirs).
bool PemoDialogServesCode(int dialogTypeCode, int code);
// The first code a dialog opened for a type code serves (the roof details' 8: 81), or null;
// the dialog of all types (-1) has none.
const SPemoConnectionType* PemoPageType(int dialogTypeCode);
