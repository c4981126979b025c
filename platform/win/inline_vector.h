// A sequence of plain values that keeps up to `Inline` of them in place and only a longer one
// on the heap. Made for the many short sequences of a large drawing (the four corners of a
// face, the two ends of a line): each in a vector of its own would be an allocation to make
// and one to free, many thousands of them for one view.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <span>
#include <type_traits>
#include <utility>

template <typename T, std::size_t Inline>
class TInlineVector {
    // copied and moved as bytes, never constructed or destroyed one by one
    static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>);
    static_assert(Inline > 0);

public:
    using value_type = T;
    using size_type = std::size_t;
    using iterator = T*;
    using const_iterator = const T*;

    TInlineVector() = default;
    TInlineVector(std::initializer_list<T> values) { Assign(values.begin(), values.size()); }
    explicit TInlineVector(std::span<const T> values) { Assign(values.data(), values.size()); }
    template <std::input_iterator It>
    TInlineVector(It first, It last) {
        for (; first != last; ++first) push_back(*first);
    }
    TInlineVector(const TInlineVector& other) { Assign(other.data(), other.size()); }
    TInlineVector(TInlineVector&& other) noexcept { Take(other); }
    TInlineVector& operator=(const TInlineVector& other) {
        if (this != &other) {
            m_size = 0;
            Assign(other.data(), other.size());
        }
        return *this;
    }
    TInlineVector& operator=(TInlineVector&& other) noexcept {
        if (this != &other) {
            Free();
            Take(other);
        }
        return *this;
    }
    ~TInlineVector() { Free(); }

    std::size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    std::size_t capacity() const { return m_heap ? m_capacity : Inline; }
    // Whether the values are kept in place (no heap block).
    bool IsInline() const { return m_heap == nullptr; }

    T* data() { return m_heap ? m_heap : m_inline; }
    const T* data() const { return m_heap ? m_heap : m_inline; }
    T* begin() { return data(); }
    T* end() { return data() + m_size; }
    const T* begin() const { return data(); }
    const T* end() const { return data() + m_size; }
    T& operator[](std::size_t i) { return data()[i]; }
    const T& operator[](std::size_t i) const { return data()[i]; }
    T& front() { return data()[0]; }
    const T& front() const { return data()[0]; }
    T& back() { return data()[m_size - 1]; }
    const T& back() const { return data()[m_size - 1]; }

    void reserve(std::size_t count) {
        if (count > capacity()) Grow(count);
    }
    void push_back(const T& value) {
        if (m_size == capacity()) {
            const T copy = value;  // the value may be one of ours, moved by the growth
            Grow(std::max(2 * m_size, 2 * Inline));
            data()[m_size++] = copy;
            return;
        }
        data()[m_size++] = value;
    }
    void clear() { m_size = 0; }

    operator std::span<const T>() const { return {data(), m_size}; }
    friend bool operator==(const TInlineVector& a, const TInlineVector& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    }

private:
    void Assign(const T* values, std::size_t count) {
        reserve(count);
        if (count > 0) std::memcpy(data(), values, count * sizeof(T));
        m_size = count;
    }
    void Grow(std::size_t count) {
        T* grown = new T[count];
        if (m_size > 0) std::memcpy(grown, data(), m_size * sizeof(T));
        delete[] m_heap;
        m_heap = grown;
        m_capacity = count;
    }
    void Take(TInlineVector& other) noexcept {
        m_size = std::exchange(other.m_size, 0);
        if (other.m_heap) {
            m_heap = std::exchange(other.m_heap, nullptr);
            m_capacity = other.m_capacity;
        } else if (m_size > 0) {
            std::memcpy(m_inline, other.m_inline, m_size * sizeof(T));
        }
    }
    void Free() noexcept {
        delete[] m_heap;
        m_heap = nullptr;
    }

    T* m_heap = nullptr;
    std::size_t m_size = 0;
    std::size_t m_capacity = 0;  // of the heap block
    T m_inline[Inline];
};
