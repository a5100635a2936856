// The arena's blocks.
#include "core/json/arena.h"

#include <algorithm>
#include <utility>

namespace json {

// Blocks are taken as allocations outgrow the newest one, whose free part lies between at_ and
// end_; a moved-from arena stays usable, since a null at_ sends its next allocation to grow.
Arena::Arena(Arena&& other) noexcept
    : blocks_(std::move(other.blocks_)),
      at_(std::exchange(other.at_, nullptr)),
      end_(std::exchange(other.end_, nullptr)),
      next_block_(other.next_block_) {
    other.blocks_.clear();
}

Arena& Arena::operator=(Arena&& other) noexcept {
    if (this == &other) return *this;
    clear();
    blocks_ = std::move(other.blocks_);
    // A block left listed in both arenas would be given back twice.
    other.blocks_.clear();
    at_ = std::exchange(other.at_, nullptr);
    end_ = std::exchange(other.end_, nullptr);
    next_block_ = other.next_block_;
    return *this;
}

void Arena::clear() {
    // next_block_ keeps its grown size for the next use.
    at_ = end_ = nullptr;
    if (blocks_.empty()) return;
    spare::keep_blocks(blocks_);
    blocks_.clear();
}

void* Arena::grow(std::size_t size, std::size_t align) {
    // Each block at least doubles the room, so a load of any size needs few of them.
    const std::size_t wanted = std::max(size + align, next_block_);
    // The old block's unused tail is abandoned; size + align covers the worst alignment padding.
    const spare::Pages block = spare::take_block(wanted);
    blocks_.push_back(block);
    // A 64 KiB block makes the next 128 KiB, up to 64 MiB; larger requests still get their full
    // size.
    next_block_ = std::min<std::size_t>(block.size * 2, std::size_t{1} << 26);
    at_ = block.data;
    end_ = block.data + block.size;
    return allocate(size, align);
}

Arena& loose_arena() {
    thread_local Arena arena;
    return arena;
}

}  // namespace json
