// How the server reads Velmora's files in the data directory: one whole file, one strict JSON
// document of the record type, and the type's default on any failure whatsoever (missing,
// unreadable, not a regular file, malformed, rejected by the record). Nothing is reported,
// logged, locked or kept between calls; Velmora writes these files and the server must never
// write, lock or cache them here.
#pragma once

#include <filesystem>

#include "core/json/fast_reader.h"
#include "core/shared_file.h"

namespace store {

template <class T>
T load(const std::filesystem::path& path) {
    auto bytes = shared::read_file(path);
    if (!bytes) return T{};
    auto value = json::read<T>(*bytes);
    if (!value) return T{};
    return std::move(value).value();
}

// The same through the fast front end, for the large cache.json; the reader's buffer takes its
// pages from the spare of core/json/spare.h and gives them back there. A file that is not a
// regular file gives the default too, as in load. The text is decoded in one pass without a tree,
// so a read costs little more memory than the text and the records.
template <class T>
T load_fast(const std::filesystem::path& path, json::FastReader& reader) {
    if (!reader.load_file(path)) return T{};
    auto value = reader.read<T>();
    if (!value) return T{};
    return std::move(value).value();
}

}  // namespace store
