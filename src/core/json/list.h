// A read-only list of records held elsewhere (an arena, usually): a pointer and a count. Records
// that hold only such lists, texts as views and plain values are trivially destructible, so a
// loaded cache of hundreds of thousands of them is dropped in one release. Copying a list copies
// the view, not the elements; a list made from a vector views that vector, which must outlive it.
#pragma once

#include <algorithm>
#include <cstddef>
#include <span>
#include <stdexcept>
#include <type_traits>
#include <vector>

namespace json {

template <class T>
class List {
    static_assert(std::is_trivially_destructible_v<T>, "a list's elements are never destroyed");

public:
    using value_type = T;
    using const_iterator = const T*;
    using iterator = const T*;
    using size_type = std::size_t;
    using reference = const T&;
    using const_reference = const T&;

    constexpr List() = default;
    constexpr List(const T* items, std::size_t count) : items_(items), count_(count) {}
    constexpr List(std::span<const T> items) : items_(items.data()), count_(items.size()) {}
    List(const std::vector<T>& items) : items_(items.data()), count_(items.size()) {}
    List(std::vector<T>&&) = delete;  // the view would outlive the vector

    const T* begin() const { return items_; }
    const T* end() const { return items_ + count_; }
    const T* data() const { return items_; }
    std::size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    const T& operator[](std::size_t index) const { return items_[index]; }
    const T& at(std::size_t index) const {
        if (index >= count_) throw std::out_of_range("json::List::at");
        return items_[index];
    }
    const T& front() const { return items_[0]; }
    const T& back() const { return items_[count_ - 1]; }

    friend bool operator==(const List& a, const List& b) { return std::equal(a.begin(), a.end(), b.begin(), b.end()); }
    friend bool operator==(const List& a, const std::vector<T>& b) { return std::equal(a.begin(), a.end(), b.begin(), b.end()); }

private:
    const T* items_ = nullptr;
    std::size_t count_ = 0;
};

}  // namespace json
