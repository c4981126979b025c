#include "connection/pemo/pemo_koll.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "connection/pemo/pemo_bytes.h"
#include "connection/pemo/pemo_context.h"
#include "connection/pemo/pemo_loader.h"
#include "connection/pemo/pemo_records.h"
#include "connection/pemo/pemo_store.h"
#include "platform/rtfx/rtfx.h"
#include "platform/tarvik/tarvik.h"

namespace {

// The rows; a row that holds no bytes reads as all zero, so zeroing the table is cheap.
std::vector<std::unique_ptr<unsigned char[]>>& KollTable() {
    auto& table = PemoContext().koll;
    if (table.size() != static_cast<std::size_t>(kKollRows)) table.resize(kKollRows);
    return table;
}

bool InTable(int row) {
    return row >= 0 && row < kKollRows;
}

// The row's bytes, made zeroed when it has none.
PemoBytes Row(int row) {
    auto& r = KollTable()[row];
    if (!r) r = std::make_unique<unsigned char[]>(kKollRowBytes);
    return {r.get(), static_cast<std::size_t>(kKollRowBytes)};
}

// The row's bytes, empty when it has none.
PemoConstBytes RowIfAny(int row) {
    const auto& r = KollTable()[row];
    return r ? PemoConstBytes(r.get(), kKollRowBytes) : PemoConstBytes();
}

}  // namespace

int koll_clear(int row) {
    if (row >= kKollRows) return 0;
    auto& table = KollTable();
    if (row >= 0) {
        table[row].reset();
    } else {
        for (int r = 1; r < kKollRows; ++r) table[r].reset();
    }
    return 1;
}

int koll_set(int row, int index, double factor) {
    if (!InTable(row) || index < 0 || index >= kKollFactors) return 0;
    const PemoBytes r = Row(row);
    if (pemo::I32(r, 0) == 0) pemo::Zero(r, 0, kKollRowBytes);
    pemo::SetI32(r, 0, row + 1);
    pemo::SetF64(r, 8 + 8 * static_cast<std::size_t>(index), factor);
    return 1;
}

double koll_get(int row, int index, int* cls) {
    if (cls) *cls = 0;
    if (!InTable(row) || index < 0 || index >= kKollFactors) return 0.0;
    const PemoConstBytes r = RowIfAny(row);
    if (r.empty() || pemo::I32(r, 0) == 0) return 0.0;
    if (cls) *cls = pemo::I32(r, 4);
    return pemo::F64(r, 8 + 8 * static_cast<std::size_t>(index));
}

bool koll_row(int row, unsigned char* out) {
    if (!InTable(row)) return false;
    const PemoConstBytes r = RowIfAny(row);
    if (r.empty()) {
        std::memset(out, 0, kKollRowBytes);
    } else {
        std::memcpy(out, r.data(), kKollRowBytes);
    }
    return true;
}

bool koll_put_row(int row, const unsigned char* bytes) {
    if (!InTable(row)) return false;
    std::memcpy(Row(row).data(), bytes, kKollRowBytes);
    return true;
}

void koll_zero_all() {
    for (auto& r : KollTable()) r.reset();
}

namespace {

bool Significant(double factor) {
    return std::fabs(factor) >= kKollSignificant;
}

bool Holds(int row) {
    const PemoConstBytes r = RowIfAny(row);
    return !r.empty() && pemo::I32(r, 0) != 0;
}

double Factor(PemoConstBytes r, int index) {
    return pemo::F64(r, 8 + 8 * static_cast<std::size_t>(index));
}

}  // namespace

void koll_update_classes() {
    std::vector<int> classOf(kKollFactors, 0);
    for (int j = 1; j <= kKollLoadCases; ++j) {
        SPemoStlb lc;
        if (lc.Load(j)) classOf[j] = lc.DurationClass();
    }
    for (int row = 0; row < kKollRows; ++row) {
        if (!Holds(row)) continue;
        const PemoBytes r = Row(row);
        int cls = 0;
        for (int j = 1; j <= kKollLoadCases; ++j)
            if (Significant(Factor(r, j)) && classOf[j] > cls) cls = classOf[j];
        pemo::SetI32(r, 4, cls);
    }
}

int koll_take_generated(std::int64_t generator, int k, int row) {
    if (!InTable(row)) return 0;
    const int count = TARVIK_GetNumOfFaktoren(generator);
    // The generator writes one factor per load case up to the largest it was given; a row
    // holds 501, so a larger vector is refused rather than written past the row's end.
    if (count < 1 || count > kKollFactors) {
        PemoUserMessage(
            "w Die Kombination hat mehr Lastfälle als eine Zeile der Kombinationstabelle fasst (" +
            std::to_string(count - 1) + " > " + std::to_string(kKollLoadCases) + ").");
        return 0;
    }
    std::vector<double> factors(static_cast<std::size_t>(count), 0.0);
    if (!TARVIK_GetKombi(generator, k, factors.data())) return 0;
    const PemoBytes r = Row(row);
    if (pemo::I32(r, 0) == 0) pemo::Zero(r, 0, kKollRowBytes);
    for (int i = 0; i < count; ++i) pemo::SetF64(r, 8 + 8 * static_cast<std::size_t>(i), factors[i]);
    pemo::SetI32(r, 0, row + 1);
    return 1;
}

void koll_text(int row, int capacity, char* buffer) {
    if (!InTable(row) || !buffer || capacity <= 0) return;
    const PemoConstBytes r = RowIfAny(row);
    if (r.empty()) return;
    const double overall = row > 0 ? Factor(r, 0) : 1.0;
    int length = 0;
    for (int i = 1; i <= kKollLoadCases; ++i) {
        const double c = row > 0 ? Factor(r, i) * overall : Factor(r, i);
        if (!Significant(c)) continue;
        char entry[64];
        const int n =
            std::snprintf(entry, sizeof entry, c < 0.0 || length == 0 ? "%.2f*(%i)" : "+%.2f*(%i)", c, i);
        // 15 characters hold every entry of a factor below 1000; a larger one that would not
        // fit ends the text as well, so the buffer is never written past its capacity.
        if (length + 15 > capacity || n < 0 || length + n >= capacity) {
            std::snprintf(buffer + length, static_cast<std::size_t>(capacity - length), " ...");
            return;
        }
        std::memcpy(buffer + length, entry, static_cast<std::size_t>(n) + 1);
        length += n;
    }
}

void koll_sync(int extra) {
    std::vector<bool> used(kKollFactors, false);
    if (extra > 0 && extra <= kKollLoadCases) used[extra] = true;
    const int loads = dbm_mrec(kLast);
    for (int s = 1; s <= loads; ++s) {
        SPemoLast load;
        // a load of a load case beyond the table marks nothing (it has no column)
        if (load.Load(s) && load.LoadCase() >= 1 && load.LoadCase() <= kKollLoadCases)
            used[load.LoadCase()] = true;
    }
    for (int j = 1; j <= kKollLoadCases; ++j) {
        const bool exists = dbm_get(kStlb, j, nullptr) != 0;
        if (used[j] && !exists) {
            SPemoStlb lc;
            lc.SetNumber(j);
            lc.Store(j);
        } else if (!used[j] && exists) {
            dbm_del(kStlb, j);
        }
    }
    for (int row = 1; row < kKollRows; ++row) {
        if (!Holds(row)) continue;
        const PemoBytes r = Row(row);
        bool any = false;
        for (int j = 1; j <= kKollLoadCases; ++j) {
            if (!used[j]) pemo::SetF64(r, 8 + 8 * static_cast<std::size_t>(j), 0.0);
            any = any || Significant(Factor(r, j));
        }
        if (!any) pemo::SetI32(r, 0, 0);
    }
    for (int row = 1; row < kKollRows; ++row) {
        const bool exists = dbm_get(kStnb, row, nullptr) != 0;
        if (Holds(row) && !exists) {
            SPemoStnb combination;
            pemo::SetI32(combination.Span(), 0, row);
            combination.Store(row);
        } else if (!Holds(row) && exists) {
            dbm_del(kStnb, row);
        }
    }
}

namespace {

// Deletes the records of a chapter of two node references (at offsets 4 and 8) when a node
// is missing; rebuilds the sort index when something went.
void PurgeNodeReferences(int chapter) {
    const int before = dbm_nrec(chapter);
    const int slots = dbm_mrec(chapter);
    const int lrec = dbm_lrec(chapter);
    if (lrec < 12) return;
    std::vector<unsigned char> record(static_cast<std::size_t>(lrec));
    for (int s = 1; s <= slots; ++s) {
        if (!dbm_get(chapter, s, record.data())) continue;
        const PemoConstBytes r(record.data(), record.size());
        const int number = pemo::I32(r, 0);
        if (!dbm_get(kKnot, pemo::I32(r, 4), nullptr) || !dbm_get(kKnot, pemo::I32(r, 8), nullptr))
            dbm_del(chapter, number);
    }
    if (dbm_nrec(chapter) != before) dbm_sort(chapter, "pack");
}

}  // namespace

void dbs_purge_dangling(int withTopology) {
    if (withTopology == 1) {
        PurgeNodeReferences(kKopp);
        PurgeNodeReferences(kDozo);
    }
    const int slots = dbm_mrec(kLast);
    for (int s = 1; s <= slots; ++s) {
        SPemoLast load;
        if (!load.Load(s)) continue;
        if ((load.Kind() == 1 && !dbm_get(kKnot, load.Target(), nullptr)) ||
            (load.Kind() == 2 && !dbm_get(kDozo, load.Target(), nullptr)))
            dbm_del(kLast, s);
    }
}

namespace {

// The next free combination number after `number`: above 1000 when the table is full.
int NextFree(int number) {
    do ++number;
    while (number <= kKollCombinations && dbm_get(kStnb, number, nullptr));
    return number;
}

// The load cases with an action handed to the generator; how many, or -1 when one lies beyond
// the table (refused with a message).
int DefineLoadCases(TARVIK_HANDLE g, int flag) {
    int counted = 0;
    const int slots = dbm_mrec(kStlb);
    for (int s = 1; s <= slots; ++s) {
        SPemoStlb lc;
        if (!lc.Load(s) || lc.Action() <= 0) continue;
        // A load case beyond the table's 500 would make the generator write past a row.
        if (lc.Number() < 1 || lc.Number() > kKollLoadCases) {
            PemoUserMessage(
                "w Lastfall " + std::to_string(lc.Number()) +
                " liegt außerhalb der Kombinationstabelle (1 bis 500); es werden keine Kombinationen "
                "erzeugt.");
            return -1;
        }
        TARVIK_DefEinw(g, lc.Action(), lc.LoadGroup(), lc.Category(),
                       flag != 0 || lc.LoadGroup() > 0 ? 1 : 0);
        TARVIK_SetLastfall(g, lc.Number(), lc.Action());
        ++counted;
    }
    return counted;
}

// Mode 1: every combination goes; mode 2: those of the group letter.
void ClearCombinations(int clearMode, int group) {
    if (clearMode == 1) {
        dbm_clear(kStnb);
        koll_clear(-1);
    } else if (clearMode == 2) {
        const int combinations = dbm_mrec(kStnb);
        for (int s = 1; s <= combinations; ++s) {
            SPemoStnb c;
            if (!c.Load(s) || c.GroupLetter() != group) continue;
            dbm_del(kStnb, s);
            if (InTable(s)) koll_clear(s);
        }
    }
}

// The generator's combinations stored at the free numbers, each once per load case without an
// action that is added to it (plus and minus), else once as generated.
class CGeneratedStore {
public:
    CGeneratedStore(TARVIK_HANDLE g, int group) : m_g(g) { pemo::SetI32(m_record.Span(), 156, group); }

    void StoreAll(int plus, int minus) {
        const int generated = TARVIK_GetNumOfKombi(m_g);
        const int slots = dbm_mrec(kStlb);
        for (int k = 0; k < generated && !m_full; ++k) {
            pemo::SetText(m_record.Span(), 8, 120, TARVIK_GetKombiTypStr(m_g, k));
            const int before = m_wanted;
            if (plus || minus) {
                for (int s = 1; s <= slots && !m_full; ++s) {
                    SPemoStlb lc;
                    if (!lc.Load(s) || lc.Action() != -1) continue;
                    if (lc.Number() < 1 || lc.Number() > kKollLoadCases) continue;
                    if (plus) Store(k, lc.Number(), 1.0);
                    if (minus && !m_full) Store(k, lc.Number(), -1.0);
                }
            }
            if (m_wanted == before && !m_full) Store(k, 0, 0.0);
        }
    }
    // The number stored, negated when fewer than wanted found room.
    int Result() const { return m_stored < m_wanted ? -m_stored : m_stored; }

private:
    // One combination: the generated factors, then `loadCase` at `factor` (none for 0).
    void Store(int k, int loadCase, double factor) {
        ++m_wanted;
        m_number = NextFree(m_number);
        if (m_number > kKollCombinations) {
            m_full = true;
            return;
        }
        pemo::SetI32(m_record.Span(), 0, m_number);
        m_record.Store(m_number);
        if (!koll_take_generated(m_g, k, m_number)) {
            dbm_del(kStnb, m_number);
            m_full = true;
            return;
        }
        if (loadCase > 0) koll_set(m_number, loadCase, factor);
        koll_set(m_number, 0, 1.0);
        ++m_stored;
    }

    TARVIK_HANDLE m_g;
    SPemoStnb m_record;
    int m_wanted = 0, m_stored = 0, m_number = 0;
    bool m_full = false;
};

}  // namespace

int koll_generate(int code, int verification, int protocol, int plus, int minus, int flag, int clearMode,
                  int group, double h) {
    if (code >= 4) return 0;
    const TARVIK_HANDLE g = TARVIK_StartSession();
    TARVIK_SetNorm(g, dbs_norm_name(code));
    if (verification < 0 || verification >= TARVIK_GetNumOfNachweise(g)) {
        TARVIK_CloseSession(g);
        return 0;
    }
    TARVIK_ClearLFEW(g);
    TARVIK_EnableNachweis(g, verification, 1);
    if (DefineLoadCases(g, flag) <= 0) {
        TARVIK_CloseSession(g);
        return 0;
    }
    ClearCombinations(clearMode, group);
    TARVIK_SetVariable(g, "h", h);
    TARVIK_SetMaxKombi(g, 1001);
    TARVIK_Calc(g);
    if (protocol) {
        char path[260] = {};
        RtfQuery("file/dpf", path, static_cast<int>(sizeof path));
        const std::string file = std::string(path) + "~LK.rtf";
        TARVIK_Protokoll(g, 1, 1, file.c_str());
    }
    CGeneratedStore store(g, group);
    store.StoreAll(plus, minus);
    TARVIK_CloseSession(g);
    return store.Result();
}
