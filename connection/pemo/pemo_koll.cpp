#include "connection/pemo/pemo_koll.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "connection/pemo/pemo_bytes.h"
#include "connection/pemo/pemo_context.h"

namespace {

// The table, made at its first use.
std::vector<unsigned char>& KollTable() {
    auto& table = PemoContext().koll;
    if (table.empty()) table.assign(static_cast<std::size_t>(kKollRows) * kKollRowBytes, 0);
    return table;
}

PemoBytes Row(int row) {
    return {KollTable().data() + static_cast<std::size_t>(row) * kKollRowBytes, static_cast<std::size_t>(kKollRowBytes)};
}

bool InTable(int row) { return row >= 0 && row < kKollRows; }

}  // namespace

int koll_clear(int row) {
    if (row >= kKollRows) return 0;
    auto& table = KollTable();
    if (row >= 0) {
        pemo::Zero(Row(row), 0, kKollRowBytes);
    } else {
        std::fill(table.begin() + kKollRowBytes, table.end(), static_cast<unsigned char>(0));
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
    const PemoBytes r = Row(row);
    if (pemo::I32(r, 0) == 0) return 0.0;
    if (cls) *cls = pemo::I32(r, 4);
    return pemo::F64(r, 8 + 8 * static_cast<std::size_t>(index));
}

bool koll_row(int row, unsigned char* out) {
    if (!InTable(row)) return false;
    std::memcpy(out, Row(row).data(), kKollRowBytes);
    return true;
}

bool koll_put_row(int row, const unsigned char* bytes) {
    if (!InTable(row)) return false;
    std::memcpy(Row(row).data(), bytes, kKollRowBytes);
    return true;
}

void koll_zero_all() {
    auto& table = KollTable();
    std::fill(table.begin(), table.end(), static_cast<unsigned char>(0));
}
