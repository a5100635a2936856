// Reading and raising the high-water mark of the pseudonym numbers.
#include "team/mask/high_mark.h"

#include <optional>
#include <string>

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

core::Result<Pseudonyms> edit_under_mark(const std::filesystem::path& data_dir, const Given& given,
                                         const std::function<MarkedEdit(Pseudonyms&, std::uint64_t mark)>& change) {
    std::optional<std::string> unmarked;
    auto edited = shared::edit_unless_refused<Pseudonyms>(data_dir, kPseudonymsStem, [&](Pseudonyms& content) {
        auto mark = read_high_mark(data_dir);
        if (!mark) {
            unmarked = std::move(mark).error().message;
            return false;
        }
        given.marked(*mark);
        const MarkedEdit edit = change(content, *mark);
        if (edit != MarkedEdit::Raise) return edit == MarkedEdit::Write;
        auto kept = keep_high_mark(data_dir, *mark, highest(content));
        if (!kept) {
            unmarked = std::move(kept).error().message;
            return false;
        }
        given.marked(*kept);
        return true;
    });
    if (!edited) return core::fail(unsaved(edited.error().message));
    if (unmarked) return core::fail(unsaved(*unmarked));
    return std::move(*edited);
}

}  // namespace mask
