// Building a Mask: the tables from the cache and team (tables.h), or tables built before, and a
// number in pseudonyms.json for everybody listed before anything is shown. Apart from mask.cpp, which numbers people during
// the call and saves them at its end, so that the Mask never includes its own builder.
#include <algorithm>
#include <limits>

#include "core/lang.h"
#include "core/model/cache.h"
#include "core/shared_file.h"
#include "team/mask/mask.h"
#include "team/mask/tables.h"
#include "team/team.h"

namespace mask {

namespace {

// Everybody listed has a number in the file once this returns; level full writes nothing. Numbers
// handed out start above every number the process has seen given: a file that was deleted,
// damaged or renumbered since never has one of those handed to somebody else, and the process
// then doubts the numbers it has not shown itself (given.h).
core::Result<Pseudonyms> numbers_for(Level level, const std::filesystem::path& data_dir, const std::vector<Id>& list,
                                     const Given& given) {
    const bool masked = level != Level::Full;
    std::uint64_t floor = given.highest();
    bool restarted = false;
    auto read = shared::load<Pseudonyms>(data_dir, kPseudonymsStem);
    if (read) {
        // A sound file's "next" stands above every number it ever held; one that stands no higher
        // than a number this process saw given was started afresh by somebody who never saw it.
        restarted = floor > 0 && read->next <= floor;
        const bool missing = std::any_of(list.begin(), list.end(), [&](Id id) { return !read->ids.contains(id); });
        if (!masked || (!missing && !restarted)) {
            if (restarted) given.doubt();
            return std::move(*read);
        }
    } else {
        if (!masked) return Pseudonyms{};
        restarted = read.error().kind != shared::IoError::Kind::Other;
        // A damaged file's numbers stay out of use: numbering restarts above all of them.
        if (auto bytes = shared::read_file(shared::data_file(data_dir, kPseudonymsStem))) floor = std::max(floor, floor_of(*bytes));
    }
    // So do those of a damaged file set aside earlier: its numbers were shown to the agent too.
    const std::filesystem::path aside = shared::set_aside_name(shared::data_file(data_dir, kPseudonymsStem));
    if (auto bytes = shared::read_file(aside)) floor = std::max(floor, floor_of(*bytes));
    bool used_up = false;
    // A change that cannot number everybody writes nothing, so a damaged file stays where it is.
    auto edited = shared::edit_unless_refused<Pseudonyms>(data_dir, kPseudonymsStem, [&](Pseudonyms& content) {
        used_up = !number_all(content, floor, list);
        return !used_up;
    });
    if (!edited) return core::fail(unsaved(edited.error().message));
    if (used_up) return core::fail(unsaved(kNumbersUsedUp));
    if (restarted) given.doubt();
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
    raise_next(mask.numbering);  // numbers handed out during the call too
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
