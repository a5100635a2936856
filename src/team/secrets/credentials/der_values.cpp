#include "team/secrets/credentials/der_values.h"

namespace secrets {

// "MII" and two characters are the outer SEQUENCE with two length bytes; characters 5 to 7 then
// hold the first member's tag and length: "[DTjz]C[BC]" a SEQUENCE of one or two length bytes,
// "[AQgw]K[BC]" an INTEGER of one or two (an RSA modulus), "[AQgw]IB" an INTEGER of one byte (the
// version a private key or a keystore starts with).
bool published_der(std::string_view base64) {
    if (!base64.starts_with("MII") || base64.size() < 8) return false;
    const std::string_view member = base64.substr(5, 3);
    const auto one_of = [](char c, std::string_view set) { return set.find(c) != std::string_view::npos; };
    const bool sequence = one_of(member[0], "DTjz");
    const bool integer = one_of(member[0], "AQgw");
    if (sequence && member[1] == 'C' && one_of(member[2], "BC")) return true;
    if (integer && member[1] == 'K' && one_of(member[2], "BC")) return true;
    // An RSA key's SubjectPublicKeyInfo: the algorithm, then the key as a BIT STRING.
    return sequence && base64.substr(6).starts_with("ANBgkqhkiG9w0BAQEFAAO");
}

}  // namespace secrets
