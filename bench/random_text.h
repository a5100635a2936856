// Random text as a dump or a log holds it, for the benchmarks that show the guard's rule set
// costing the same per byte however varied a text is: base64 words, hex hashes and slot openers
// among random characters. Every stretch differs from every other, so an automaton built while it
// reads never meets a state twice.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace bench_text {

// One stretch and the blank after it; `random.next()` gives the benchmark's own random numbers,
// so that every run writes the same texts.
template <class Random>
std::string random_stretch(Random& random) {
    static constexpr std::string_view kBase64 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    static constexpr std::string_view kHex = "0123456789abcdef";
    static constexpr std::string_view kPrintable =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789!\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~ ";
    static constexpr std::array<std::string_view, 12> kOpeners = {
        "password: ", "token=", "pwd=", "secret: ", "api_key=", "Hasło: ", "Authorization: Bearer ", "passwd:",
        "client_secret=", "-p", "PIN: ", "login: "};
    static constexpr std::array<std::size_t, 3> kHashLengths = {32, 40, 64};
    std::string out;
    switch (random.next() % 4) {
        case 0:
            for (std::size_t i = 0, n = 8 + random.next() % 40; i < n; ++i) out += kBase64[random.next() % kBase64.size()];
            if (random.next() % 3 == 0) out += "==";
            break;
        case 1:
            for (std::size_t i = 0, n = kHashLengths[random.next() % kHashLengths.size()]; i < n; ++i)
                out += kHex[random.next() % kHex.size()];
            break;
        case 2: out += kOpeners[random.next() % kOpeners.size()]; break;
        default:
            for (std::size_t i = 0, n = 1 + random.next() % 8; i < n; ++i) out += kPrintable[random.next() % kPrintable.size()];
    }
    return out + (random.next() % 8 == 0 ? "\n" : " ");
}

}  // namespace bench_text
