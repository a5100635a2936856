// Building a Mask: the tables from the cache and team (tables.h), and a number in pseudonyms.json
// for everybody listed before anything is shown. Apart from mask.cpp, which numbers people during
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

// Everybody listed has a number in the file once this returns; level full writes nothing.
core::Result<Pseudonyms> numbers_for(Level level, const std::filesystem::path& data_dir, const std::vector<Id>& list) {
    const bool masked = level != Level::Full;
    std::uint64_t floor = 0;
    auto read = shared::load<Pseudonyms>(data_dir, kPseudonymsStem);
    if (read) {
        const bool missing = std::any_of(list.begin(), list.end(), [&](Id id) { return !read->ids.contains(id); });
        if (!masked || !missing) return std::move(*read);
    } else {
        if (!masked) return Pseudonyms{};
        // A damaged file's numbers stay out of use: numbering restarts above all of them.
        if (auto bytes = shared::read_file(shared::data_file(data_dir, kPseudonymsStem))) floor = floor_of(*bytes);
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
    Mask mask;
    mask.level = level;
    mask.data_dir = data_dir;
    const Seen people = seen(cache);
    fill_people(mask, team, cache, people);
    mask.polish = language == lang::Lang::Pl;
    mask.someone = lang::in(language, kSomeone);
    mask.numbering = TRY(numbers_for(level, data_dir, numbering_list(mask)));
    raise_next(mask.numbering);  // numbers handed out during the call too
    fill_tables(mask, cache, people);
    return mask;
}

}  // namespace mask
