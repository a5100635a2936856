// A JSON value as this server holds it: objects keep their members in insertion order, and
// non-negative integers, negative integers and floats stay three different kinds, so a value
// read and written back says exactly what it said before.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace json {

enum class Kind : std::uint8_t {
    Null,
    Bool,
    UInt,     // a non-negative integer
    Int,      // a negative integer
    Float,    // a number with a fraction or an exponent, or an integer beyond 64 bits
    String,
    Array,
    Object,
    TooDeep,  // an array or object nested deeper than the reader builds; read only if skipped
};

struct Member;
class Value;
using Array = std::vector<Value>;
using Object = std::vector<Member>;

class Value {
public:
    // Constructors are defined below, where Member is complete.
    Value();
    Value(std::nullptr_t);
    Value(bool b);
    template <class I, std::enable_if_t<std::is_integral_v<I> && !std::is_same_v<I, bool>, int> = 0>
    Value(I number);
    Value(double number);
    Value(std::string text);
    Value(std::string_view text);
    Value(const char* text);
    Value(const Value&);
    Value(Value&&) noexcept;
    Value& operator=(const Value&);
    Value& operator=(Value&&) noexcept;
    ~Value();
    Value(Array items);
    Value(Object members);

    static Value array(std::initializer_list<Value> items = {});
    static Value object();
    static Value too_deep();

    Kind kind() const { return kind_; }
    bool is_null() const { return kind_ == Kind::Null; }
    bool is_bool() const { return kind_ == Kind::Bool; }
    bool is_number() const { return kind_ == Kind::UInt || kind_ == Kind::Int || kind_ == Kind::Float; }
    bool is_integer() const { return kind_ == Kind::UInt || kind_ == Kind::Int; }
    bool is_string() const { return kind_ == Kind::String; }
    bool is_array() const { return kind_ == Kind::Array; }
    bool is_object() const { return kind_ == Kind::Object; }

    bool as_bool() const { return scalar_.b; }
    std::uint64_t as_u64() const { return scalar_.u; }
    std::int64_t as_i64() const { return scalar_.i; }
    double as_double() const;  // any number kind, converted
    const std::string& as_string() const { return string_; }
    std::string& as_string() { return string_; }
    const Array& as_array() const { return items_; }
    Array& as_array() { return items_; }
    const Object& as_object() const { return members_; }
    Object& as_object() { return members_; }

    // Object access. `find` gives the member's value or null when absent (or not an object).
    const Value* find(std::string_view key) const;
    Value* find(std::string_view key);
    // Inserts or replaces; a replaced member keeps its place.
    Value& set(std::string_view key, Value value);
    // Appends without looking for an earlier member of the same key.
    Value& push(std::string key, Value value);
    bool erase(std::string_view key);
    // Appends to an array.
    Value& push(Value value);

    // Byte offset just past this value in the text it was read from (0 when built in code).
    std::size_t end() const { return end_; }
    void set_end(std::size_t end) { end_ = end; }

    // Objects compare without regard to member order, like maps (a key kept twice must hold the
    // same values in the same order on both sides); numbers only within one kind.
    bool operator==(const Value& other) const;

private:
    Kind kind_ = Kind::Null;
    union Scalar {
        bool b;
        std::uint64_t u;
        std::int64_t i;
        double f;
    } scalar_{.u = 0};
    std::size_t end_ = 0;
    std::string string_;
    Array items_;
    Object members_;
};

struct Member {
    std::string key;
    Value value;
    bool operator==(const Member&) const = default;
};

inline Value::Value() = default;
inline Value::Value(std::nullptr_t) {}
inline Value::Value(bool b) : kind_(Kind::Bool) { scalar_.b = b; }
template <class I, std::enable_if_t<std::is_integral_v<I> && !std::is_same_v<I, bool>, int>>
inline Value::Value(I number) {
    if constexpr (std::is_signed_v<I>) {
        if (number < 0) {
            kind_ = Kind::Int;
            scalar_.i = static_cast<std::int64_t>(number);
            return;
        }
    }
    kind_ = Kind::UInt;
    scalar_.u = static_cast<std::uint64_t>(number);
}
inline Value::Value(double number) : kind_(Kind::Float) { scalar_.f = number; }
inline Value::Value(std::string text) : kind_(Kind::String), string_(std::move(text)) {}
inline Value::Value(std::string_view text) : kind_(Kind::String), string_(text) {}
inline Value::Value(const char* text) : kind_(Kind::String), string_(text) {}
inline Value::Value(const Value&) = default;
inline Value::Value(Value&&) noexcept = default;
inline Value& Value::operator=(const Value&) = default;
inline Value& Value::operator=(Value&&) noexcept = default;
inline Value::~Value() = default;

// Keeps one member per key: the first place of a repeated key, holding its last value (how a
// request line reads, and how `set` would have built it). Linear time, so a huge object with
// repeated keys costs no more than one without.
void collapse_repeated_keys(Object& members);

// A short way to build an object in code: object({{"a", 1}, {"b", "x"}}).
Value object(std::initializer_list<std::pair<std::string_view, Value>> members);

}  // namespace json
