// Numbers reach pseudonyms.json in two ways, both under its lock: the numbering edit while a Mask
// is built (everybody listed gets a number before anything is shown), and the merge of `done`
// (people first numbered during the call). The merge refuses numbers another process gave
// meanwhile, and the request handler then runs the call again on the file as it now is.
#include "team/mask/mask.h"

#include <limits>

#include "core/lang.h"
#include "core/model/cache.h"
#include "core/shared_file.h"
#include "team/mask/tables.h"
#include "team/team.h"

namespace mask {

namespace {

constexpr std::uint64_t kLast = std::numeric_limits<std::uint64_t>::max();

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
    bool used_up = false;
    auto edited = shared::edit_or_reset<Pseudonyms>(data_dir, kPseudonymsStem, [&](Pseudonyms& content) {
        used_up = !number_all(content, floor, list);
    });
    if (!edited) return core::fail(unsaved(edited.error().message));
    if (used_up) return core::fail(unsaved(kNumbersUsedUp));
    return std::move(*edited);
}

// The word for a person the call cannot name.
constexpr lang::Text kSomeone{"someone", "ktoś"};

std::string token(std::uint64_t number) { return "Person-" + std::to_string(number); }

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
                              lang::Lang language) {
    Mask mask;
    mask.level = level;
    mask.data_dir = data_dir;
    mask.me = tables->me;
    mask.polish = language == lang::Lang::Pl;
    mask.someone = lang::in(language, kSomeone);
    mask.numbering = TRY(numbers_for(level, data_dir, tables->numbering_list));
    raise_next(mask.numbering);  // numbers handed out during the call too
    mask.tables_ = std::move(tables);
    return mask;
}

std::uint64_t Mask::number(Id user) const {
    if (user == me) return 0;
    if (const auto found = numbering.ids.find(user); found != numbering.ids.end()) return found->second;
    const std::uint64_t next = numbering.next == 0 ? 1 : numbering.next;
    if (next == kLast) {
        used_up_ = true;
        return kLast;
    }
    numbering.next = next + 1;
    numbering.ids.emplace(user, next);
    fresh.emplace(user, next);
    return next;
}

std::string Mask::person_name(Id user, std::string_view name) const {
    if (!masks_people()) return std::string(name);
    if (user == me) return "the user";
    return token(number(user));
}

json::Value Mask::person_id(Id user) const {
    if (!masks_people()) return json::Value(user);
    return json::Value(token(number(user)));
}

bool Mask::bot(Id user, Id project) const { return tables_->bots.contains({user, project}); }

bool Mask::bot_anywhere(Id user) const {
    const auto first = tables_->bots.lower_bound({user, 0});
    return first != tables_->bots.end() && first->first == user;
}

core::Result<json::Value> Mask::done(json::Value value) const {
    if (used_up_) return core::fail(unsaved(kNumbersUsedUp));
    std::map<Id, std::uint64_t> handed_out;
    handed_out.swap(fresh);
    if (handed_out.empty()) return value;
    // Decided under the lock and kept by a flag: the file is written back even when unchanged.
    Merge outcome = Merge::Done;
    auto edited = shared::edit_or_reset<Pseudonyms>(data_dir, kPseudonymsStem,
                                                    [&](Pseudonyms& content) { outcome = merge(content, handed_out); });
    if (!edited) return core::fail(unsaved(edited.error().message));
    if (outcome == Merge::Conflict) return core::fail(std::string(kPseudonymsChanged));
    if (outcome == Merge::UsedUp) return core::fail(unsaved(kNumbersUsedUp));
    return value;
}

}  // namespace mask
