// The checksum is a BCH code over the readable part and the data, read once: linear in the token,
// which is bounded by the format's own length limit.
#include "team/secrets/credentials/bech32.h"

#include <array>
#include <cstdint>

namespace secrets {
namespace {

constexpr std::string_view kCharset = "qpzry9x8gf2tvdw0s3jn54khce6mua7l";
constexpr std::uint32_t kBech32 = 1;
constexpr std::uint32_t kBech32m = 0x2bc830a3;
constexpr std::size_t kMostLength = 90;
constexpr std::size_t kChecksumLength = 6;

std::uint32_t step(std::uint32_t check, std::uint32_t value) {
    static constexpr std::array<std::uint32_t, 5> kGenerator = {0x3b6a57b2, 0x26508e6d, 0x1ea119fa, 0x3d4233dd,
                                                                0x2a1462b3};
    const std::uint32_t top = check >> 25;
    check = ((check & 0x1ffffff) << 5) ^ value;
    for (std::size_t i = 0; i < kGenerator.size(); ++i)
        if ((top >> i) & 1) check ^= kGenerator[i];
    return check;
}

}  // namespace

bool public_bech32(std::string_view token) {
    if (token.size() > kMostLength) return false;
    const std::size_t separator = token.rfind('1');
    if (separator == std::string_view::npos || separator == 0 || token.size() - separator - 1 < kChecksumLength)
        return false;
    const std::string_view readable = token.substr(0, separator);
    for (const char c : readable)
        if (c < 'a' || c > 'z') return false;
    // A key that decrypts or signs says so in its readable part.
    if (readable.find("sec") != std::string_view::npos || readable.find("priv") != std::string_view::npos)
        return false;
    std::uint32_t check = 1;
    for (const char c : readable) check = step(check, static_cast<std::uint32_t>(c) >> 5);
    check = step(check, 0);
    for (const char c : readable) check = step(check, static_cast<std::uint32_t>(c) & 31);
    for (const char c : token.substr(separator + 1)) {
        const std::size_t value = kCharset.find(c);
        if (value == std::string_view::npos) return false;
        check = step(check, static_cast<std::uint32_t>(value));
    }
    return check == kBech32 || check == kBech32m;
}

}  // namespace secrets
