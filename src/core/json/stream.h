// One pass over a JSON text that decodes as it goes: no tree is built, so reading a large file
// costs little more memory than its text and the records made from it, and little more time than
// looking at each byte once. The generic decoder walks it through `NodeOps<Cursor>` just as it
// walks a parsed tree; a value it does not look at is still checked in full on the way past.
//
// The pass only ever says yes or no. Where it says no (a fault, or anything it does not take),
// its caller hands the text to the strict reader, which decides and words the fault; so the pass
// must never accept a text that reader refuses, nor read any value differently from it.
//
// The text must be followed in memory by at least kStreamPadding zero bytes. The zero just past the
// text ends every scan, so no scan needs a bounds check, and the string scan reads sixteen bytes at
// a time. It also stops at every byte past ASCII, whose UTF-8 sequence is checked there: outside
// texts such a byte is a fault anyway, so every byte the strict reader checks is checked.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "core/json/names.h"
#include "core/json/node.h"
#include "core/json/reader.h"
#include "core/json/value.h"

namespace json {

inline constexpr std::size_t kStreamPadding = 64;

class Stream;

// A value's place in the text: its first byte, and how many arrays and objects enclose it. The
// level rides in the top bits of the address, which no user-space address uses, so that a cursor
// is two words and is passed in registers.
class Cursor {
public:
    Cursor() = default;
    Cursor(Stream* stream, const char* at, std::uint32_t level)
        : stream(stream), place_(reinterpret_cast<std::uintptr_t>(at) | std::uintptr_t{level} << kLevelShift) {}

    Stream* stream = nullptr;
    const char* at() const { return reinterpret_cast<const char*>(place_ & kAddressMask); }
    std::uint32_t level() const { return static_cast<std::uint32_t>(place_ >> kLevelShift); }

private:
    static_assert(sizeof(std::uintptr_t) == 8, "the level is packed into a 64-bit address");
    static_assert(kMaxDepth < (1u << 16), "the level fits the top sixteen bits");
    static constexpr unsigned kLevelShift = 48;
    static constexpr std::uintptr_t kAddressMask = (std::uintptr_t{1} << kLevelShift) - 1;
    std::uintptr_t place_ = 0;
};
static_assert(sizeof(Cursor) == 16);

namespace stream_detail {

inline bool space_byte(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }

inline const char* space(const char* at) {
    while (space_byte(*at)) ++at;
    return at;
}

// The first byte from `at` that ends a run of plain ASCII string content: a quote, a backslash, a
// control character (the zero after the text is one) or a byte past ASCII.
inline const char* string_stop(const char* at) {
#if defined(__SSE2__)
    const __m128i quote = _mm_set1_epi8('"');
    const __m128i backslash = _mm_set1_epi8('\\');
    const __m128i control = _mm_set1_epi8(0x1F);
    while (true) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
        const __m128i stops = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(chunk, quote), _mm_cmpeq_epi8(chunk, backslash)),
                                           _mm_cmpeq_epi8(_mm_max_epu8(chunk, control), control));
        // The sign bits are the bytes past ASCII.
        const int mask = _mm_movemask_epi8(stops) | _mm_movemask_epi8(chunk);
        if (mask != 0) return at + std::countr_zero(static_cast<unsigned>(mask));
        at += 16;
    }
#else
    static_assert(std::endian::native == std::endian::little, "the first stop is found from the low byte");
    constexpr std::uint64_t kOnes = 0x0101010101010101ull;
    constexpr std::uint64_t kHighs = 0x8080808080808080ull;
    // The lowest set bit of each test is exact (the bits above it may not be).
    const auto below = [](std::uint64_t word, unsigned n) { return (word - kOnes * n) & ~word & kHighs; };
    const auto equal = [&](std::uint64_t word, char c) { return below(word ^ (kOnes * static_cast<unsigned char>(c)), 1); };
    while (true) {
        std::uint64_t word = 0;
        std::memcpy(&word, at, sizeof word);
        const std::uint64_t stops = equal(word, '"') | equal(word, '\\') | below(word, 0x20) | (word & kHighs);
        if (stops != 0) return at + std::countr_zero(stops) / 8;
        at += 8;
    }
#endif
}

// At a byte past ASCII inside a text: past the UTF-8 sequence it starts, or null where it starts
// none (the strict reader's rule: no overlong form, surrogate or value past U+10FFFF; a sequence
// cut by the end of the text meets the zero after it).
inline const char* past_utf8(const char* at) {
    const auto byte = [at](int i) { return static_cast<unsigned char>(at[i]); };
    const auto continuation = [&byte](int i) { return (byte(i) & 0xC0) == 0x80; };
    const unsigned char lead = byte(0);
    if (lead >= 0xC2 && lead <= 0xDF) return continuation(1) ? at + 2 : nullptr;
    if (lead >= 0xE0 && lead <= 0xEF) {
        const unsigned char low = lead == 0xE0 ? 0xA0 : 0x80;
        const unsigned char high = lead == 0xED ? 0x9F : 0xBF;
        return byte(1) >= low && byte(1) <= high && continuation(2) ? at + 3 : nullptr;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        const unsigned char low = lead == 0xF0 ? 0x90 : 0x80;
        const unsigned char high = lead == 0xF4 ? 0x8F : 0xBF;
        return byte(1) >= low && byte(1) <= high && continuation(2) && continuation(3) ? at + 4 : nullptr;
    }
    return nullptr;
}

// The first byte from `at` that ends a run of string content, checking each UTF-8 sequence met
// on the way: a quote, a backslash or a control character; null at a sequence that is no UTF-8.
inline const char* text_stop(const char* at) {
    while (true) {
        at = string_stop(at);
        if (static_cast<unsigned char>(*at) < 0x80) return at;
        at = past_utf8(at);
        if (at == nullptr) return nullptr;
    }
}

// Whether the text at `at` (just past an opening quote) is the name and its closing quote.
inline bool name_at(const char* at, const PaddedName& padded, std::size_t size) {
    if (size + 1 > kPaddedName) return false;
#if defined(__SSE2__)
    const auto load = [](const char* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); };
    const auto low = static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(load(at), load(padded.data()))));
    const auto high = static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(load(at + 16), load(padded.data() + 16))));
    const std::uint32_t needed = size + 1 == 32 ? ~0u : (1u << (size + 1)) - 1;
    return ((low | high << 16) & needed) == needed;
#else
    return std::memcmp(at, padded.data(), size + 1) == 0;
#endif
}

}  // namespace stream_detail

class Stream {
public:
    // `text` is followed by kStreamPadding zero bytes (see above).
    explicit Stream(std::string_view text);
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;

    Cursor root() { return Cursor(this, stream_detail::space(begin_), 0); }
    // True when nothing failed, the root value was read (or is skipped here) whole and only white
    // space follows it.
    bool finish(Cursor root);

    // What NodeOps<Cursor> asks. Scalars are read whole (and checked) when their kind is asked.
    Kind kind(Cursor value) {
        switch (*value.at()) {
            case '{': return value.level() >= kMaxDepth ? Kind::TooDeep : Kind::Object;
            case '[': return value.level() >= kMaxDepth ? Kind::TooDeep : Kind::Array;
            case '"': return Kind::String;
            case 't': return literal(value.at(), "true", Kind::Bool);
            case 'f': return literal(value.at(), "false", Kind::Bool);
            case 'n': return literal(value.at(), "null", Kind::Null);
            default: return number(value.at()).kind;
        }
    }
    bool boolean(Cursor value) { return *value.at() == 't'; }
    std::uint64_t unsigned_number(Cursor value) { return number(value.at()).value.u; }
    std::int64_t signed_number(Cursor value) { return number(value.at()).value.i; }
    double float_number(Cursor value) { return number(value.at()).value.f; }
    std::string_view string(Cursor value) {
        std::string_view out;
        const char* end = read_string(value.at(), out, text_scratch_);
        if (end == nullptr) return fail(), std::string_view();
        complete(value.at(), end);
        return out;
    }
    // Counts the elements by reading past them (the decoder asks only on rare paths).
    std::size_t length(Cursor array);

    template <class F>
    bool members(Cursor object, F&& visit);
    // As members, for an object read as a record: `visit` gets the index of each name in the
    // table. The name the table expects next is matched in place, without reading the key.
    template <class F>
    bool named_members(Cursor object, const NameTable& table, F&& visit);
    template <class F>
    bool elements(Cursor array, F&& visit);

    // Room to gather the elements of an array of T before their number is known, reused for
    // every such array at the same depth.
    template <class T>
    std::vector<T>& scratch(Cursor array);

private:
    struct Number {
        const char* at = nullptr;
        const char* end = nullptr;  // null when no number starts at `at`
        Kind kind = Kind::Null;
        union {
            std::uint64_t u;
            std::int64_t i;
            double f;
        } value{.u = 0};
    };

    struct ScratchBase {
        virtual ~ScratchBase() = default;
    };
    template <class T>
    struct Scratch : ScratchBase {
        std::vector<T> items;
    };
    struct ScratchSlot {
        const void* type;
        std::unique_ptr<ScratchBase> holder;
    };
    template <class T>
    static constexpr char kTypeTag = 0;

    bool fail() {
        failed_ = true;
        return false;
    }
    // The value starting at `start` was read whole and ends at `end`.
    bool complete(const char* start, const char* end) {
        last_start_ = start;
        last_end_ = end;
        return true;
    }
    // Where the value at the cursor ends: known when the decoder read it whole, else found by
    // skipping it. Null on a fault.
    const char* end_of(Cursor value) {
        if (failed_) return nullptr;
        if (last_start_ == value.at()) return last_end_;
        return skip(value.at());
    }

    Kind literal(const char* at, std::string_view word, Kind kind) {
        if (std::memcmp(at, word.data(), word.size()) != 0) return fail(), Kind::Null;
        complete(at, at + word.size());
        return kind;
    }
    // The number at `at`, read once however often it is asked for.
    const Number& number(const char* at) {
        if (number_.at == at) {
            complete(at, number_.end);
            return number_;
        }
        return read_number(at);
    }
    const Number& read_number(const char* at);
    const Number& no_number();

    // At an opening quote: the text and the position past the closing quote. The text is a view
    // of the input, or of `scratch` when it held escapes. Null on a fault.
    const char* read_string(const char* at, std::string_view& out, std::string& scratch) {
        return read_text(at, out, [&]() -> std::string& { return scratch; });
    }
    // A member name, unescaped (where it must be) into room kept for its depth.
    const char* read_key(const char* at, std::string_view& out, std::uint32_t level) {
        return read_text(at, out, [&]() -> std::string& { return key_scratch(level); });
    }
    // The text whose opening quote is at `at`: a view of the document where it holds no escape,
    // else unescaped into the room `scratch()` gives (only asked for then).
    template <class Scratch>
    const char* read_text(const char* at, std::string_view& out, Scratch&& scratch) {
        const char* const start = at + 1;
        const char* const stop = stream_detail::text_stop(start);
        if (stop == nullptr) return nullptr;
        if (*stop == '"') {
            out = std::string_view(start, static_cast<std::size_t>(stop - start));
            return stop + 1;
        }
        return read_escaped(start, stop, out, scratch());
    }
    const char* read_escaped(const char* start, const char* stop, std::string_view& out, std::string& scratch);
    std::string& key_scratch(std::uint32_t level);

    const char* skip(const char* at);

    const char* begin_;
    const char* end_;
    bool failed_ = false;
    const char* last_start_ = nullptr;
    const char* last_end_ = nullptr;
    Number number_;
    std::string text_scratch_;
    std::vector<std::unique_ptr<std::string>> key_scratch_;  // by level; stable while in use
    std::string skip_stack_;
    std::vector<std::vector<ScratchSlot>> scratch_;  // by level
};

template <class F>
bool Stream::members(Cursor object, F&& visit) {
    // A table without names: every member is read by its name as it stands.
    static constexpr NameTable kNoNames{nullptr, nullptr, 0};
    return named_members(object, kNoNames, [&](std::size_t, std::string_view key, Cursor item) { return visit(key, item); });
}

template <class F>
bool Stream::named_members(Cursor object, const NameTable& table, F&& visit) {
    using stream_detail::space;
    const char* at = space(object.at() + 1);
    if (*at == '}') return complete(object.at(), at + 1);
    std::size_t expected = 0;
    while (true) {
        if (*at != '"') return fail();
        std::size_t index = expected;
        std::string_view key;
        if (expected < table.count && stream_detail::name_at(at + 1, table.padded[expected], table.names[expected].size())) {
            key = table.names[expected];
            at += key.size() + 2;
        } else {
            at = read_key(at, key, object.level());
            if (at == nullptr) return fail();
            index = table.find(key);
        }
        expected = index + 1;
        at = space(at);
        if (*at != ':') return fail();
        const Cursor item(this, space(at + 1), object.level() + 1);
        last_start_ = nullptr;
        if (!visit(index, key, item)) {
            // The decoder stopped here (a fault, or it found what it looked for): the object
            // does not count as read.
            last_start_ = nullptr;
            return false;
        }
        at = end_of(item);
        if (at == nullptr) return false;
        at = space(at);
        if (*at == '}') return complete(object.at(), at + 1);
        if (*at != ',') return fail();
        at = space(at + 1);
    }
}

template <class F>
bool Stream::elements(Cursor array, F&& visit) {
    using stream_detail::space;
    const char* at = space(array.at() + 1);
    if (*at == ']') return complete(array.at(), at + 1);
    while (true) {
        const Cursor item(this, at, array.level() + 1);
        last_start_ = nullptr;
        if (!visit(item)) {
            last_start_ = nullptr;
            return false;
        }
        at = end_of(item);
        if (at == nullptr) return false;
        at = space(at);
        if (*at == ']') return complete(array.at(), at + 1);
        if (*at != ',') return fail();
        at = space(at + 1);
    }
}

template <class T>
std::vector<T>& Stream::scratch(Cursor array) {
    if (scratch_.size() <= array.level()) scratch_.resize(array.level() + 1);
    std::vector<ScratchSlot>& slots = scratch_[array.level()];
    for (ScratchSlot& slot : slots) {
        if (slot.type == &kTypeTag<T>) return static_cast<Scratch<T>&>(*slot.holder).items;
    }
    auto holder = std::make_unique<Scratch<T>>();
    std::vector<T>& items = holder->items;
    slots.push_back(ScratchSlot{&kTypeTag<T>, std::move(holder)});
    return items;
}

template <>
struct NodeOps<Cursor> {
    using Node = Cursor;
    // The decoder learns an array's length only by reading it (see Codec<std::vector<T>>).
    static constexpr bool kOnePass = true;
    static Kind kind(Node node) { return node.stream->kind(node); }
    static bool boolean(Node node) { return node.stream->boolean(node); }
    static std::uint64_t unsigned_number(Node node) { return node.stream->unsigned_number(node); }
    static std::int64_t signed_number(Node node) { return node.stream->signed_number(node); }
    static double float_number(Node node) { return node.stream->float_number(node); }
    static std::string_view string(Node node) { return node.stream->string(node); }
    static std::size_t length(Node node) { return node.stream->length(node); }
    // Fault texts come from the strict reader, which places them itself.
    static std::size_t offset(Node) { return 0; }
    template <class F>
    static bool members(Node node, F&& visit) {
        return node.stream->members(node, std::forward<F>(visit));
    }
    template <class F>
    static bool named_members(Node node, const NameTable& table, F&& visit) {
        return node.stream->named_members(node, table, std::forward<F>(visit));
    }
    template <class F>
    static bool elements(Node node, F&& visit) {
        return node.stream->elements(node, std::forward<F>(visit));
    }
    template <class T>
    static std::vector<T>& scratch(Node node) {
        return node.stream->scratch<T>(node);
    }
};

}  // namespace json
