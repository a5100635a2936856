// What the judges of a value said of it, kept for the scan of one text. Several readers come to
// the same value ("pw: x" is a label's value and a key's), and each asks the same judges; here each
// judge is asked of a value once, so a text of many short labelled values costs one judging per
// value, not one per reader. A value is told by where it stands in the text: one Verdicts serves
// one text, and must not outlive it (nor the keys it was asked with).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <unordered_map>

#include "team/secrets/credentials/credential_shape.h"

namespace secrets {

class Verdicts {
public:
    // stands_for_none (credential_key.h), once per value, key and quoting.
    bool stands_for_none(std::string_view value, std::string_view key, bool quoted);
    // credential (credential_shape.h), once per value, family, place and standing alone.
    bool credential(std::string_view word, Family family, Place place, bool alone);

private:
    // A text holds no more values than this is read in a call; past it, judges are asked afresh.
    static constexpr std::size_t kMostKept = std::size_t{1} << 16;

    struct Asked {
        const char* value;
        std::size_t size;
        std::string_view key;  // empty for credential
        std::uint8_t judge;
        std::uint8_t flags;
        bool operator==(const Asked&) const = default;
    };
    struct AskedHash {
        std::size_t operator()(const Asked& asked) const;
    };

    template <typename Judge>
    bool once(const Asked& asked, Judge judge);

    std::unordered_map<Asked, bool, AskedHash> said_;
};

}  // namespace secrets
