// Building and comparing JSON values.
#include "core/json/value.h"

#include <algorithm>

namespace json {

Value::Value(Array items) : kind_(Kind::Array), items_(std::move(items)) {}
Value::Value(Object members) : kind_(Kind::Object), members_(std::move(members)) {}

Value Value::array(std::initializer_list<Value> items) { return Value(Array(items)); }
Value Value::object() { return Value(Object{}); }
Value Value::too_deep() {
    Value value;
    value.kind_ = Kind::TooDeep;
    return value;
}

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

Value& Value::set(std::string_view key, Value value) {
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

bool Value::operator==(const Value& other) const {
    if (kind_ != other.kind_) return false;
    switch (kind_) {
        case Kind::Null:
        case Kind::TooDeep: return true;
        case Kind::Bool: return scalar_.b == other.scalar_.b;
        case Kind::UInt: return scalar_.u == other.scalar_.u;
        case Kind::Int: return scalar_.i == other.scalar_.i;
        case Kind::Float: return scalar_.f == other.scalar_.f;
        case Kind::String: return string_ == other.string_;
        case Kind::Array: return items_ == other.items_;
        case Kind::Object: {
            if (members_.size() != other.members_.size()) return false;
            for (const Member& member : members_) {
                const Value* theirs = other.find(member.key);
                if (theirs == nullptr || !(member.value == *theirs)) return false;
            }
            return true;
        }
    }
    return false;
}

Value object(std::initializer_list<std::pair<std::string_view, Value>> members) {
    Value result = Value::object();
    for (const auto& [key, value] : members) result.set(key, value);
    return result;
}

}  // namespace json
