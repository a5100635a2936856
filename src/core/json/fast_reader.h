// The fast front end for large data-directory files whose fault text is never shown (the cache
// above all): simdjson's DOM parser builds the tree and the same record declarations read it.
// Where simdjson refuses a document our own reader decides, so both front ends accept exactly the
// same documents. The parser and the file buffer are kept between calls: a fresh allocation of
// tens of megabytes costs more than the parse itself.
#pragma once

#include <filesystem>
#include <memory>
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

    // Gives back the memory held for the last file (the parser's tape and the buffer).
    void release();

private:
    bool simd_parse(simdjson::dom::element& root);
    void reserve(std::size_t size);

    simdjson::dom::parser parser_;
    std::unique_ptr<char[]> buffer_;
    std::size_t capacity_ = 0;
    std::size_t size_ = 0;
};

}  // namespace json
