// Building and comparing JSON values.
#include "core/json/value.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>

namespace json {

// Builds, edits and compares values in which `kind_` says which storage counts: the scalar union,
// the string, the items or the members. Members sit in a plain vector, so lookup is a linear scan
// and a key can stand twice when added through `push`. `set` keeps keys single by looking first,
// while `collapse_repeated_keys` repairs a whole list afterwards. Equality recurses through arrays
// and objects.
Value::Value(Array items) : kind_(Kind::Array), items_(std::move(items)) {}
Value::Value(Object members) : kind_(Kind::Object), members_(std::move(members)) {}

Value Value::array(std::initializer_list<Value> items) { return Value(Array(items)); }
Value Value::object() { return Value(Object{}); }
Value Value::too_deep() {
    Value value;
    value.kind_ = Kind::TooDeep;
    return value;
}

// Integers beyond 53 bits may round: 9007199254740993 comes back as 9007199254740992.
double Value::as_double() const {
    switch (kind_) {
        case Kind::UInt: return static_cast<double>(scalar_.u);
        case Kind::Int: return static_cast<double>(scalar_.i);
        case Kind::Float: return scalar_.f;
        default: return 0.0;
    }
}

const Value* Value::find(std::string_view key) const {
    if (kind_ != Kind::Object) return nullptr;
    for (const Member& member : members_) {
        if (member.key == key) return &member.value;
    }
    return nullptr;
}

Value* Value::find(std::string_view key) {
    return const_cast<Value*>(std::as_const(*this).find(key));
}

// The reference returned here and by both `push` forms points into a vector, so a later append can
// invalidate it.
Value& Value::set(std::string_view key, Value value) {
    // A value of another kind is replaced whole, losing its old content and its end offset.
    if (kind_ != Kind::Object) *this = Value::object();
    if (Value* existing = find(key)) {
        *existing = std::move(value);
        return *existing;
    }
    members_.push_back(Member{std::string(key), std::move(value)});
    return members_.back().value;
}

Value& Value::push(std::string key, Value value) {
    if (kind_ != Kind::Object) *this = Value::object();
    members_.push_back(Member{std::move(key), std::move(value)});
    return members_.back().value;
}

// Removes the first match only; a later member with the same key stays and becomes the one `find`
// returns.
bool Value::erase(std::string_view key) {
    const auto found = std::find_if(members_.begin(), members_.end(),
                                    [&](const Member& member) { return member.key == key; });
    if (found == members_.end()) return false;
    members_.erase(found);
    return true;
}

Value& Value::push(Value value) {
    if (kind_ != Kind::Array) *this = Value::array();
    items_.push_back(std::move(value));
    return items_.back();
}

namespace {

// Same keys with the same values, in any order of keys; the values of a repeated key in the
// same order. Members in the same order compare in one pass; otherwise both sides are sorted by
// key (stably, so repeated keys keep their order) and compared pairwise.
bool same_members(const Object& ours, const Object& theirs) {
    if (ours.size() != theirs.size()) return false;
    std::size_t common = 0;
    // Along this shared run of keys, the nth occurrence of a key stands at the same index on both
    // sides, so one differing value settles the answer. For keys a, b, c against a, c, b the run
    // stops at 1, and only the last two members are sorted.
    for (; common < ours.size() && ours[common].key == theirs[common].key; ++common) {
        if (!(ours[common].value == theirs[common].value)) return false;
    }
    if (common == ours.size()) return true;
    const auto sorted_rest = [common](const Object& members) {
        // Sorting pointers leaves both objects untouched and copies no values.
        std::vector<const Member*> rest;
        rest.reserve(members.size() - common);
        for (std::size_t i = common; i < members.size(); ++i) rest.push_back(&members[i]);
        std::stable_sort(rest.begin(), rest.end(), [](const Member* a, const Member* b) { return a->key < b->key; });
        return rest;
    };
    const std::vector<const Member*> mine = sorted_rest(ours);
    const std::vector<const Member*> yours = sorted_rest(theirs);
    for (std::size_t i = 0; i < mine.size(); ++i) {
        if (mine[i]->key != yours[i]->key || !(mine[i]->value == yours[i]->value)) return false;
    }
    return true;
}

}  // namespace

bool Value::operator==(const Value& other) const {
    // An integer 1 and a float 1.0 are therefore unequal. End offsets are not compared.
    if (kind_ != other.kind_) return false;
    switch (kind_) {
        case Kind::Null:
        case Kind::TooDeep: return true;
        case Kind::Bool: return scalar_.b == other.scalar_.b;
        case Kind::UInt: return scalar_.u == other.scalar_.u;
        case Kind::Int: return scalar_.i == other.scalar_.i;
        // Under IEEE rules NaN differs even from itself, so a value containing one does not equal
        // its own copy.
        case Kind::Float: return scalar_.f == other.scalar_.f;
        case Kind::String: return string_ == other.string_;
        case Kind::Array: return items_ == other.items_;
        case Kind::Object: return same_members(members_, other.members_);
    }
    return false;
}

void collapse_repeated_keys(Object& members) {
    if (members.size() < 2) return;
    // Where each member's key first stands. The views point into keys that stay in place until
    // the final compaction.
    std::unordered_map<std::string_view, std::size_t> first;
    first.reserve(members.size());
    std::vector<bool> repeated(members.size(), false);
    bool any = false;
    for (std::size_t i = 0; i < members.size(); ++i) {
        // `emplace` leaves an existing entry alone, so `place` keeps giving the first index
        // however often the key returns.
        const auto [place, inserted] = first.emplace(members[i].key, i);
        if (inserted) continue;
        // Only the value moves, which keeps the viewed keys intact. Members a:1, b:2, a:3 become
        // a:3, b:2.
        members[place->second].value = std::move(members[i].value);
        repeated[i] = true;
        any = true;
    }
    if (!any) return;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < members.size(); ++i) {
        if (repeated[i]) continue;
        // The test avoids moving a member onto itself, which could empty it. The map is no longer
        // consulted, as these moves disturb the keys it views.
        if (kept != i) members[kept] = std::move(members[i]);
        ++kept;
    }
    members.resize(kept);
}

Value object(std::initializer_list<std::pair<std::string_view, Value>> members) {
    Value result = Value::object();
    // List elements are const, so each value is copied. A key listed twice keeps its first place
    // and last value.
    for (const auto& [key, value] : members) result.set(key, value);
    return result;
}

}  // namespace json
