// Memory kept for the next load of a large file: the pages of one text buffer and of one arena's
// blocks. Loading the cache anew at a tool call into fresh pages costs a page fault and a zeroed
// page every 4 KiB, more than the whole decoding gains; a cache that is dropped leaves its memory
// here instead, and the next load takes it back. At most one set is kept: what a second dropped
// cache holds goes back to the system at once. `give_back` returns the kept memory to the system
// (the server calls it when it has been idle). Safe to use from any thread.
#pragma once

#include <cstddef>
#include <vector>

namespace json::spare {

// A run of pages of its own (from the system), or a smaller heap block.
struct Pages {
    char* data = nullptr;
    std::size_t size = 0;
};

// Pages of at least `size` bytes: the kept text buffer when it is large enough, else new ones.
// Their contents are left as they are.
Pages take_text(std::size_t size);
// Keeps a text buffer no longer used (or gives it back when one is kept already).
void keep_text(Pages pages);

// A kept arena block of at least `size` bytes, or new pages.
Pages take_block(std::size_t size);
// Keeps the blocks of an arena that is dropped (or gives them back when some are kept already).
void keep_blocks(std::vector<Pages>& blocks);

// Returns all kept memory to the system.
void give_back();

// Gives pages back to the system now.
void release(Pages pages);

}  // namespace json::spare
