// A sequence of elements that never move once added: they are kept in blocks of `Block`
// elements, each block reserved once and never grown. A reference to an element stays valid
// while more are added (a vector moves them all whenever it grows), and many elements share
// one allocation (a deque gives each large element a block of its own).
#pragma once

#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <utility>
#include <vector>

template <typename T, std::size_t Block>
class TStableBlocks {
    static_assert(Block > 0);

public:
    static constexpr std::size_t kBlock = Block;

    template <typename Owner, typename Value>
    class TIterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = Value*;
        using reference = Value&;
        TIterator() = default;
        TIterator(Owner* owner, std::size_t index) : m_owner(owner), m_index(index) {}
        reference operator*() const { return (*m_owner)[m_index]; }
        pointer operator->() const { return &**this; }
        TIterator& operator++() {
            ++m_index;
            return *this;
        }
        TIterator operator++(int) {
            TIterator before = *this;
            ++m_index;
            return before;
        }
        friend bool operator==(const TIterator& a, const TIterator& b) {
            return a.m_owner == b.m_owner && a.m_index == b.m_index;
        }

    private:
        Owner* m_owner = nullptr;
        std::size_t m_index = 0;
    };
    using value_type = T;
    using size_type = std::size_t;
    using iterator = TIterator<TStableBlocks, T>;
    using const_iterator = TIterator<const TStableBlocks, const T>;

    TStableBlocks() = default;
    explicit TStableBlocks(std::size_t count) {
        for (std::size_t i = 0; i < count; ++i) emplace_back();
    }
    TStableBlocks(std::initializer_list<T> elements) {
        for (const T& element : elements) push_back(element);
    }
    // A copy has blocks of its own, each reserved in full like the blocks it copies.
    TStableBlocks(const TStableBlocks& other) {
        for (const T& element : other) push_back(element);
    }
    TStableBlocks& operator=(const TStableBlocks& other) {
        if (this != &other) *this = TStableBlocks(other);
        return *this;
    }
    TStableBlocks(TStableBlocks&& other) noexcept
        : m_blocks(std::move(other.m_blocks)), m_size(std::exchange(other.m_size, 0)) {}
    TStableBlocks& operator=(TStableBlocks&& other) noexcept {
        m_blocks = std::move(other.m_blocks);
        m_size = std::exchange(other.m_size, 0);
        other.m_blocks.clear();
        return *this;
    }
    ~TStableBlocks() = default;

    void push_back(const T& element) { emplace_back(element); }
    void push_back(T&& element) { emplace_back(std::move(element)); }
    template <typename... Args>
    T& emplace_back(Args&&... args) {
        T& added = Room().emplace_back(std::forward<Args>(args)...);
        ++m_size;
        return added;
    }
    void clear() {
        m_blocks.clear();
        m_size = 0;
    }

    std::size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    T& operator[](std::size_t i) { return m_blocks[i / Block][i % Block]; }
    const T& operator[](std::size_t i) const { return m_blocks[i / Block][i % Block]; }
    T& front() { return (*this)[0]; }
    const T& front() const { return (*this)[0]; }
    T& back() { return (*this)[m_size - 1]; }
    const T& back() const { return (*this)[m_size - 1]; }
    iterator begin() { return {this, 0}; }
    iterator end() { return {this, m_size}; }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, m_size}; }

private:
    // The block the next element goes into; it has room, so adding moves nothing.
    std::vector<T>& Room() {
        if (m_blocks.empty() || m_blocks.back().size() == Block) {
            m_blocks.emplace_back();
            m_blocks.back().reserve(Block);
        }
        return m_blocks.back();
    }

    std::vector<std::vector<T>> m_blocks;
    std::size_t m_size = 0;
};
