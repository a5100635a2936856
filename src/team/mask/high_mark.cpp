// Reading and raising the high-water mark of the pseudonym numbers.
#include "team/mask/high_mark.h"

#include <string>

#include "team/mask/pseudonyms.h"

namespace mask {

std::filesystem::path high_mark_file(const std::filesystem::path& data_dir) { return data_dir / kHighMarkName; }

core::Result<std::uint64_t, shared::IoError> read_high_mark(const std::filesystem::path& data_dir) {
    auto bytes = shared::read_file(high_mark_file(data_dir), shared::Links::Refuse);
    if (!bytes) {
        if (bytes.error().kind == shared::IoError::Kind::NotFound) return std::uint64_t{0};
        return core::fail(std::move(bytes).error());
    }
    return floor_of(*bytes);
}

core::Result<std::uint64_t, shared::IoError> keep_high_mark(const std::filesystem::path& data_dir, std::uint64_t mark,
                                                             std::uint64_t number) {
    if (number <= mark) return mark;
    TRY(shared::replace(shared::tmp(data_dir, kPseudonymsStem), high_mark_file(data_dir), std::to_string(number) + "\n"));
    return number;
}

}  // namespace mask
