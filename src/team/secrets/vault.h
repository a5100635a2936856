// The process's memory of the personal numbers that reach the agent as numbered placeholders. One
// vault lives as long as the process: every copy of the handle shares its contents, so a number
// handed out in one tool call still means the same value in the next. Nothing of it is ever
// written to disk; a new process image starts with an empty vault.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace secrets {

// The kind of a masked value; its name is what a placeholder shows.
enum class Kind : std::uint8_t { Secret, Phone, Pesel, Nip, Iban, Card };

// One held value. Entries are only ever appended, so an entry's position among those of its kind
// is its number for the life of the process.
struct Entry {
    std::string normalised;  // the value reduced for comparison
    Kind kind = Kind::Secret;
    std::string value;       // exactly as first found
};

using Held = std::vector<Entry>;

// A shared handle to one `Held` behind a lock. A default-made vault is new and empty; copies of
// the handle share it. The operations on it (holding, restoring, sealing) come with the masking of
// ticket texts.
class Vault {
public:
    Vault() : shared_(std::make_shared<Guarded>()) {}

private:
    struct Guarded {
        std::mutex mutex;
        Held held;
    };
    std::shared_ptr<Guarded> shared_;
};

}  // namespace secrets
