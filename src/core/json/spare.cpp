// The one spare set of pages, under a lock.
#include "core/json/spare.h"

#include <algorithm>
#include <mutex>
#include <new>
#include <utility>

#include <sys/mman.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace json::spare {

namespace {

// Below this a buffer comes from the heap; from it, from pages mapped for it alone, so that
// giving it back really returns it to the system.
constexpr std::size_t kMappedFrom = std::size_t{1} << 21;

struct Kept {
    std::mutex lock;
    Pages text;
    std::vector<Pages> blocks;  // largest last
};

Kept& kept() {
    static Kept* const instance = new Kept;  // never destroyed: drops may come while the process ends
    return *instance;
}

Pages allocate(std::size_t size) {
    if (size < kMappedFrom) return Pages{new char[size], size};
    // Mapped pages are asked for as huge pages: a fault every 2 MiB instead of every 4 KiB. The
    // kernel may decline, which costs nothing but the gain.
    void* pages = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (pages == MAP_FAILED) throw std::bad_alloc();
#ifdef MADV_HUGEPAGE
    ::madvise(pages, size, MADV_HUGEPAGE);
#endif
    return Pages{static_cast<char*>(pages), size};
}

}  // namespace

void release(Pages pages) {
    if (pages.data == nullptr) return;
    if (pages.size < kMappedFrom) {
        delete[] pages.data;
        return;
    }
    ::munmap(pages.data, pages.size);
}

Pages take_text(std::size_t size) {
    Pages found;
    {
        Kept& spare = kept();
        const std::lock_guard guard(spare.lock);
        if (spare.text.size >= size) found = std::exchange(spare.text, Pages{});
    }
    return found.data != nullptr ? found : allocate(size);
}

void keep_text(Pages pages) {
    if (pages.data == nullptr) return;
    Kept& spare = kept();
    {
        const std::lock_guard guard(spare.lock);
        // The larger of the two stays: it serves the next load of either size.
        if (spare.text.size < pages.size) std::swap(spare.text, pages);
    }
    release(pages);
}

Pages take_block(std::size_t size) {
    Pages found;
    {
        Kept& spare = kept();
        const std::lock_guard guard(spare.lock);
        const auto fits = std::find_if(spare.blocks.begin(), spare.blocks.end(), [size](Pages p) { return p.size >= size; });
        if (fits != spare.blocks.end()) {
            found = *fits;
            spare.blocks.erase(fits);
        }
    }
    return found.data != nullptr ? found : allocate(size);
}

void keep_blocks(std::vector<Pages>& blocks) {
    Kept& spare = kept();
    {
        const std::lock_guard guard(spare.lock);
        if (spare.blocks.empty()) {
            spare.blocks.swap(blocks);
            std::sort(spare.blocks.begin(), spare.blocks.end(), [](Pages a, Pages b) { return a.size < b.size; });
        }
    }
    for (const Pages pages : blocks) release(pages);
    blocks.clear();
}

void give_back() {
    Pages text;
    std::vector<Pages> blocks;
    {
        Kept& spare = kept();
        const std::lock_guard guard(spare.lock);
        text = std::exchange(spare.text, Pages{});
        blocks.swap(spare.blocks);
    }
    release(text);
    for (const Pages pages : blocks) release(pages);
#if defined(__GLIBC__)
    // What the dropped records held on the heap is free but may still be resident.
    ::malloc_trim(0);
#endif
}

}  // namespace json::spare
