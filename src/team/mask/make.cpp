// Building a Mask: the tables from the cache and team (tables.h), or tables built before, and a
// number in pseudonyms.json for everybody listed before anything is shown. Apart from mask.cpp, which numbers people during
// the call and saves them at its end, so that the Mask never includes its own builder.
#include <algorithm>
#include <limits>

#include "core/lang.h"
#include "core/model/cache.h"
#include "core/shared_file.h"
#include "team/mask/high_mark.h"
#include "team/mask/mask.h"
#include "team/mask/tables.h"
#include "team/team.h"

namespace mask {

namespace {

// Whether the process saw the number given to somebody other than `id`: a writer that does not
// keep the mark renumbered the file.
bool elsewhere(const Given& given, Id id, std::uint64_t number) {
    const std::optional<Id> owner = given.owner(number);
    return owner && *owner != id;
}

// The high-water mark raised to `number` unless the process knows it stands there already, so that
// no number is shown before the mark covers it: a file written before the mark existed, or by a
// writer that does not keep it, is marked the first time the process reads it.
core::Status<shared::IoError> keep_mark(const std::filesystem::path& data_dir, std::uint64_t number, const Given& given) {
    if (number <= given.mark()) return core::Ok{};
    const shared::Lock lock = TRY(lock_pseudonyms(data_dir));
    const std::uint64_t mark = TRY(read_high_mark(data_dir));
    given.marked(mark);
    given.marked(TRY(keep_high_mark(data_dir, mark, number)));
    return core::Ok{};
}

// Everybody listed has a number in the file once this returns; level full writes nothing. Numbers
// handed out start above the high-water mark of the data directory (high_mark.h) and every number
// the process has seen given: a file that was deleted, damaged or renumbered since never has one
// of those handed to somebody else.
core::Result<Pseudonyms> numbers_for(Level level, const std::filesystem::path& data_dir, const std::vector<Id>& list,
                                     const Given& given) {
    const bool masked = level != Level::Full;
    std::uint64_t floor = std::max(given.highest(), given.mark());
    auto read = shared::load<Pseudonyms>(data_dir, kPseudonymsStem);
    if (read) {
        if (!masked) return std::move(*read);
        // A sound file's "next" (or, where it stayed behind, its largest number) stands above every
        // number it ever held; one that stands no higher than a number this process saw given was
        // started afresh by a writer that does not keep the mark.
        Pseudonyms raised = *read;
        raise_next(raised);
        const bool restarted = given.highest() > 0 && raised.next <= given.highest();
        const bool missing = std::any_of(list.begin(), list.end(), [&](Id id) { return !read->ids.contains(id); });
        const bool renumbered = std::any_of(read->ids.begin(), read->ids.end(), [&](const auto& entry) {
            return elsewhere(given, entry.first, entry.second);
        });
        if (restarted || renumbered) given.doubt();
        if (!missing && !restarted && !renumbered) {
            if (auto kept = keep_mark(data_dir, highest(*read), given); !kept) return core::fail(unsaved(kept.error().message));
            return std::move(*read);
        }
    } else {
        if (!masked) return Pseudonyms{};
        // A damaged file's numbers stay out of use: numbering restarts above all of them.
        if (auto bytes = shared::read_file(shared::data_file(data_dir, kPseudonymsStem))) floor = std::max(floor, floor_of(*bytes));
    }
    // So do those of a damaged file set aside earlier: its numbers were shown to the agent too.
    const std::filesystem::path aside = shared::set_aside_name(shared::data_file(data_dir, kPseudonymsStem));
    if (auto bytes = shared::read_file(aside)) floor = std::max(floor, floor_of(*bytes));
    bool used_up = false;
    std::uint64_t mark_read = 0;
    // A change that cannot number everybody, or keep the mark above them, writes nothing, so a
    // damaged file stays where it is.
    auto edited = edit_under_mark(data_dir, given, [&](Pseudonyms& content, std::uint64_t mark) {
        // Whoever holds a number this process showed as somebody else is numbered anew, so that
        // the process never shows one number as two people; the number itself stays out of use.
        std::erase_if(content.ids, [&](const auto& entry) { return elsewhere(given, entry.first, entry.second); });
        used_up = !number_all(content, std::max(floor, mark), list);
        mark_read = mark;
        return used_up ? MarkedEdit::Refuse : MarkedEdit::Raise;
    });
    if (!edited) return core::fail(std::move(edited).error());
    if (used_up) return core::fail(numbers_used_up(mark_read));
    return std::move(*edited);
}

// The word for a person the call cannot name.
constexpr lang::Text kSomeone{"someone", "ktoś"};

}  // namespace

core::Result<Mask> Mask::make(Level level, const std::filesystem::path& data_dir, const team::TeamSettings& team,
                              const model::Cache& cache) {
    return make(level, data_dir, team, cache, lang::load(data_dir));
}

core::Result<Mask> Mask::make(Level level, const std::filesystem::path& data_dir, const team::TeamSettings& team,
                              const model::Cache& cache, lang::Lang language) {
    return make(level, data_dir, build_tables(team, cache), language);
}

core::Result<Mask> Mask::make(Level level, const std::filesystem::path& data_dir, std::shared_ptr<const Tables> tables,
                              lang::Lang language, Given given) {
    Mask mask;
    mask.level = level;
    mask.data_dir = data_dir;
    mask.me = tables->me;
    mask.polish = language == lang::Lang::Pl;
    mask.someone = lang::in(language, kSomeone);
    mask.numbering = TRY(numbers_for(level, data_dir, tables->numbering_list, given));
    // Numbers handed out during the call too, and above the mark: a number at or below it that the
    // file gives nobody is one whose person the call cannot tell.
    raise_next(mask.numbering);
    if (level != Level::Full && given.mark() < std::numeric_limits<std::uint64_t>::max()) {
        mask.numbering.next = std::max(mask.numbering.next, given.mark() + 1);
    }
    // What a sound file gives is given for good. A number the process saw given to somebody else
    // keeps that person: the file was renumbered without it.
    for (const auto& [id, number] : mask.numbering.ids) {
        if (const auto owner = given.owner(number); owner && *owner != id) given.doubt();
    }
    given.note(mask.numbering.ids);
    mask.given = std::move(given);
    mask.tables_ = std::move(tables);
    return mask;
}

}  // namespace mask
