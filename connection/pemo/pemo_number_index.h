// Record numbers (of nodes) to a non-negative value, first entry kept, in one array with open
// addressing. A model's node numbers are mostly 1 … n: they keep their order in the array,
// so the nodes a classification visits one after the other share cache lines, where a node
// per allocation of a hash map is one more miss for each lookup of a large model. A slot is
// two 32-bit numbers: a large model's table stays half the size, in the cache longer.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <utility>
#include <vector>

class CPemoNumberIndex {
public:
    // Empties the index, with room for `count` entries before it grows.
    void Reset(std::size_t count) {
        m_used = 0;
        m_slots.assign(std::bit_ceil(std::max<std::size_t>(16, 2 * count)), SSlot{});
    }
    void Clear() {
        m_slots.clear();
        m_used = 0;
    }

    // Adds the number with its value (>= 0) unless the number is there; the value kept.
    std::pair<std::int32_t, bool> Insert(int number, std::int32_t value) {
        if (m_slots.empty() || 2 * (m_used + 1) > m_slots.size()) Grow();
        SSlot& slot = m_slots[SlotOf(number)];
        if (slot.value >= 0) return {slot.value, false};
        slot = SSlot{number, value};
        ++m_used;
        return {value, true};
    }
    // The number's value, or -1.
    std::int32_t Find(int number) const { return m_slots.empty() ? -1 : m_slots[SlotOf(number)].value; }

private:
    struct SSlot {
        std::int32_t number = 0;
        std::int32_t value = -1;  // -1: free
    };
    // The slot holding the number, or the free one where it would go.
    std::size_t SlotOf(int number) const {
        const std::size_t mask = m_slots.size() - 1;
        // numbers apart by a multiple of the size land apart; 1 … n stay in order
        const auto key = static_cast<std::uint32_t>(number);
        std::size_t at = (key ^ (key >> 16) * 0x9E3779B1u) & mask;
        while (m_slots[at].value >= 0 && m_slots[at].number != number) at = (at + 1) & mask;
        return at;
    }
    void Grow() {
        std::vector<SSlot> old = std::move(m_slots);
        m_slots.assign(std::max<std::size_t>(16, 2 * old.size()), SSlot{});
        m_used = 0;
        for (const SSlot& slot : old)
            if (slot.value >= 0) {
                m_slots[SlotOf(slot.number)] = slot;
                ++m_used;
            }
    }

    std::vector<SSlot> m_slots;
    std::size_t m_used = 0;
};
