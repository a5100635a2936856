// Room for the texts and lists of records read from a file that outlive the reading: a bump
// allocator whose blocks are given up together, so dropping everything it holds is one release,
// however many records it served. It never runs a destructor: only trivially destructible values
// go in. Its blocks come from, and go back to, the spare of core/json/spare.h.
#pragma once

#include <cstddef>
#include <cstring>
#include <memory>
#include <new>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/json/spare.h"

namespace json {

class Arena {
public:
    Arena() = default;
    Arena(Arena&& other) noexcept;
    Arena& operator=(Arena&& other) noexcept;
    Arena(const Arena&) = delete;
    Arena& operator=(const Arena&) = delete;
    ~Arena() { clear(); }

    // Room for `size` bytes aligned to `align` (a power of two at most alignof(max_align_t)).
    void* allocate(std::size_t size, std::size_t align) {
        char* const start = reinterpret_cast<char*>((reinterpret_cast<std::uintptr_t>(at_) + align - 1) & ~(align - 1));
        if (at_ == nullptr || start + size > end_) return grow(size, align);
        at_ = start + size;
        return start;
    }
    template <class T>
    T* allocate(std::size_t count) {
        static_assert(std::is_trivially_destructible_v<T>, "an arena never destroys what it holds");
        return static_cast<T*>(allocate(sizeof(T) * count, alignof(T)));
    }

    std::string_view copy(std::string_view text) {
        if (text.empty()) return {};
        char* const out = static_cast<char*>(allocate(text.size(), 1));
        std::memcpy(out, text.data(), text.size());
        return {out, text.size()};
    }
    template <class T>
    std::span<const T> copy(std::span<const T> items) {
        if (items.empty()) return {};
        T* const out = allocate<T>(items.size());
        std::uninitialized_copy(items.begin(), items.end(), out);
        return {out, items.size()};
    }

    // The next block asked for is at least this large (a load that knows its size avoids the
    // small blocks it would otherwise grow through).
    void expect(std::size_t size) { next_block_ = std::max(next_block_, size); }

    // Gives every block to the spare; everything allocated here is gone.
    void clear();

    // The storage behind records, part of no record's value: any two compare equal.
    bool operator==(const Arena&) const { return true; }

private:
    void* grow(std::size_t size, std::size_t align);

    std::vector<spare::Pages> blocks_;
    char* at_ = nullptr;
    char* end_ = nullptr;
    std::size_t next_block_ = std::size_t{1} << 16;
};

// Where texts and lists go when a record is read outside anything that owns an arena (tests and
// small files read one record at a time): one per thread, given back when the thread ends.
Arena& loose_arena();

}  // namespace json
