#include "connection/pemo/pemo_koll.h"

#include <cstring>
#include <memory>
#include <vector>

#include "connection/pemo/pemo_bytes.h"
#include "connection/pemo/pemo_context.h"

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
