// The fast front end for large data-directory files whose fault text is never shown (the cache
// above all): simdjson's DOM parser builds the tree and the same record declarations read it.
// Where simdjson refuses a document our own reader decides, so both front ends accept exactly the
// same documents. The parser and the file buffer are kept between calls: a fresh allocation of
// tens of megabytes costs more than the parse itself.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <type_traits>
#include <string_view>

#include <simdjson.h>

#include "core/json/decode.h"

namespace json {

template <>
struct NodeOps<simdjson::dom::element> {
    using Node = simdjson::dom::element;
    static Kind kind(Node node) {
        switch (node.type()) {
            case simdjson::dom::element_type::ARRAY: return Kind::Array;
            case simdjson::dom::element_type::OBJECT: return Kind::Object;
            case simdjson::dom::element_type::INT64: return node.get_int64().value_unsafe() < 0 ? Kind::Int : Kind::UInt;
            case simdjson::dom::element_type::UINT64: return Kind::UInt;
            case simdjson::dom::element_type::DOUBLE: return Kind::Float;
            case simdjson::dom::element_type::STRING: return Kind::String;
            case simdjson::dom::element_type::BOOL: return Kind::Bool;
            case simdjson::dom::element_type::NULL_VALUE: return Kind::Null;
        }
        return Kind::Null;
    }
    static bool boolean(Node node) { return node.get_bool().value_unsafe(); }
    static std::uint64_t unsigned_number(Node node) {
        if (node.type() == simdjson::dom::element_type::INT64) {
            return static_cast<std::uint64_t>(node.get_int64().value_unsafe());
        }
        return node.get_uint64().value_unsafe();
    }
    static std::int64_t signed_number(Node node) { return node.get_int64().value_unsafe(); }
    static double float_number(Node node) { return node.get_double().value_unsafe(); }
    static std::string_view string(Node node) { return node.get_string().value_unsafe(); }
    static std::size_t length(Node node) {
        const simdjson::dom::array array = node.get_array().value_unsafe();
        return array.size();
    }
    static std::size_t offset(Node) { return 0; }
    template <class F>
    static bool members(Node node, F&& visit) {
        const simdjson::dom::object object = node.get_object().value_unsafe();
        for (simdjson::dom::key_value_pair member : object) {
            if (!visit(member.key, member.value)) return false;
        }
        return true;
    }
    template <class F>
    static bool elements(Node node, F&& visit) {
        const simdjson::dom::array array = node.get_array().value_unsafe();
        for (simdjson::dom::element item : array) {
            if (!visit(item)) return false;
        }
        return true;
    }
};

enum class FileRead { Ok, Failed };

class FastReader {
public:
    FastReader();

    // Reads the whole file into the reader's buffer; false when it cannot be read.
    bool load_file(const std::filesystem::path& path);
    // Copies text into the buffer (tests, benchmarks, the fuzz target).
    void load_text(std::string_view text);
    std::string_view text() const { return {buffer_.get(), size_}; }

    // Parses the buffered text and reads a record from it.
    template <class T>
    core::Result<T, ReadError> read() {
        simdjson::dom::element root;
        if (!simd_parse(root)) return json::read<T>(text());
        T out{};
        Context context;
        if (!Codec<T>::decode(root, out, context)) {
            // A document simdjson builds deeper than our limit, or any other refusal: our own
            // reader words it, with the position.
            return json::read<T>(text());
        }
        return out;
    }

    // The same as read(), for a record whose file is one large object: each top-level value is
    // parsed on its own, and a map keyed by id entry by entry, so the parsed tree never holds
    // more than one entry (one ticket of the cache) and the memory of a read stays close to the
    // text plus the records built. Where the text is in any way unusual (an escape in a member
    // name, an array form, a fault) the whole document goes the way of read(), which decides.
    template <class T>
    core::Result<T, ReadError> read_in_pieces() {
        if constexpr (IsRecord<T>) {
            constexpr auto& declaration = RecordCodec<T>::declaration;
            if (declaration.rest.member == nullptr && declaration.tag.empty() && !declaration.refuse_unknown &&
                simd_safe()) {
                T out{};
                if (object_in_pieces(out)) return out;
            }
        }
        return read<T>();
    }

    // Gives back the memory held for the last file (the parser's tape and the buffer).
    void release();

private:
    // The skeleton of an object read in pieces: white space, member names without escapes and
    // the extent of each value. The values themselves are checked by simdjson when parsed.
    struct Scanner {
        const char* at;
        const char* end;
        void skip_space();
        bool take(char c);                   // after white space
        bool name(std::string_view& out);    // a member name without escapes, valid UTF-8
        bool value(std::string_view& out);   // the extent of one value, trusting it is well-formed
        bool done();                         // only white space left
    };

    template <class T, std::size_t I = 0, class F>
    static bool with_field(std::size_t index, F&& visit) {
        if constexpr (I < RecordCodec<T>::count) {
            if (index == I) return visit(std::integral_constant<std::size_t, I>{});
            return with_field<T, I + 1>(index, visit);
        } else {
            return false;
        }
    }

    template <class M>
    struct IdMap : std::false_type {};
    template <class K, class V>
    struct IdMap<std::map<K, V>> : std::true_type {
        using Key = K;
        using Entry = V;
    };

    // Parses one value's text and reads it at the given depth of the document.
    template <class C, class M>
    bool piece(std::string_view text, M& out, std::size_t depth) {
        simdjson::dom::element root;
        if (!simd_parse(text, root)) return false;
        Context context;
        context.depth = depth;
        return C::decode(root, out, context);
    }

    template <class T>
    bool object_in_pieces(T& out) {
        using Codec = RecordCodec<T>;
        pad();
        Scanner scan{buffer_.get(), buffer_.get() + size_};
        if (!scan.take('{')) return false;
        std::uint64_t seen = 0;
        std::size_t expected = 0;
        if (!scan.take('}')) {
            do {
                std::string_view key;
                if (!scan.name(key) || !scan.take(':')) return false;
                scan.skip_space();
                const std::size_t index = Codec::find(key, expected);
                expected = index + 1;
                if (index == Codec::count) {
                    std::string_view skipped;
                    simdjson::dom::element root;
                    if (!scan.value(skipped) || !simd_parse(skipped, root)) return false;
                    continue;
                }
                const std::uint64_t bit = std::uint64_t{1} << index;
                if (seen & bit) return false;
                seen |= bit;
                if (!with_field<T>(index, [&](auto constant) { return field_in_pieces<T, decltype(constant)::value>(out, scan); })) {
                    return false;
                }
            } while (scan.take(','));
            if (!scan.take('}')) return false;
        }
        if (!scan.done()) return false;
        Context context;
        return Codec::check_missing(seen, 0, context);
    }

    template <class T, std::size_t I>
    bool field_in_pieces(T& out, Scanner& scan) {
        const auto& field = std::get<I>(RecordCodec<T>::declaration.fields);
        using Field = std::decay_t<decltype(field)>;
        using M = typename Field::Type;
        M& member = out.*(field.member);
        if constexpr (IdMap<M>::value && std::is_same_v<typename Field::Coder, Codec<M>>) {
            if (scan.at < scan.end && *scan.at == '{') return map_in_pieces(member, scan);
        }
        std::string_view text;
        return scan.value(text) && piece<typename Field::Coder>(text, member, 1);
    }

    // A map at the second level of the document (inside the record's object), entry by entry;
    // a repeated key starts again from a fresh value, as the whole-document reader does.
    template <class M>
    bool map_in_pieces(M& out, Scanner& scan) {
        using K = typename IdMap<M>::Key;
        using V = typename IdMap<M>::Entry;
        if (!scan.take('{')) return false;
        if (scan.take('}')) return true;
        Context context;
        do {
            std::string_view key_text;
            std::string_view text;
            K key{};
            if (!scan.name(key_text) || !scan.take(':') || !KeyCodec<K>::decode(key_text, key, context, 0)) return false;
            scan.skip_space();
            if (!scan.value(text)) return false;
            const std::size_t before = out.size();
            const auto entry = out.try_emplace(out.end(), std::move(key));
            if (out.size() == before) entry->second = V{};
            if (!piece<Codec<V>>(text, entry->second, 2)) return false;
        } while (scan.take(','));
        return scan.take('}');
    }

    bool simd_safe() const;
    void pad();
    bool simd_parse(simdjson::dom::element& root);
    bool simd_parse(std::string_view piece, simdjson::dom::element& root);
    void reserve(std::size_t size);

    simdjson::dom::parser parser_;
    std::unique_ptr<char[]> buffer_;
    std::size_t capacity_ = 0;
    std::size_t size_ = 0;
};

}  // namespace json
