// What a masked value is. The name is the word a placeholder shows ("[phone 2]", "[iban]"), so it
// must never change: agents copy placeholders back, and stored proposals carry the names.
#pragma once

#include <cstdint>
#include <string_view>

namespace secrets {

// A credential (always shown through a fixed label) or one kind of personal number.
enum class Kind : std::uint8_t { Secret, Phone, Pesel, Nip, Iban, Card };

constexpr std::string_view name(Kind kind) {
    switch (kind) {
        case Kind::Secret: return "secret";
        case Kind::Phone: return "phone";
        case Kind::Pesel: return "pesel";
        case Kind::Nip: return "nip";
        case Kind::Iban: return "iban";
        case Kind::Card: return "card";
    }
    return "secret";
}

}  // namespace secrets
