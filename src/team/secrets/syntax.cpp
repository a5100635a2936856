/*
 * Rewrites a pattern in one pass from left to right, copying what it reads unless a construct
 * means something else to the engine. It keeps track of being inside a character class, because
 * the same escape needs another spelling there.
 */
#include "team/secrets/syntax.h"

namespace secrets {

std::string engine_syntax(std::string_view pattern) {
    static constexpr std::string_view kAsciiBoundary = R"((?-u:\b))";
    std::string out;
    out.reserve(pattern.size() + 64);
    bool in_class = false;
    std::size_t i = 0;
    while (i < pattern.size()) {
        if (!in_class && pattern.substr(i).starts_with(kAsciiBoundary)) {
            out += R"(\b)";
            i += kAsciiBoundary.size();
            continue;
        }
        const char c = pattern[i];
        if (c == '\\' && i + 1 < pattern.size()) {
            const char escaped = pattern[i + 1];
            if (escaped == 's') {
                // Inside a class the members go in bare, since a nested "[" would itself be a
                // member: "[\s,]" keeps its one pair of brackets, while "\s+" gains a pair.
                out += in_class ? std::string(kWhiteSpaceClass) : "[" + std::string(kWhiteSpaceClass) + "]";
            } else if (escaped == 'S' && !in_class) {
                out += "[^" + std::string(kWhiteSpaceClass) + "]";
            } else {
                // The pair is copied as one, so an escaped backslash before an "s" is not taken
                // for "\s", and an escaped bracket neither opens nor closes a class.
                out += pattern.substr(i, 2);
            }
            i += 2;
            continue;
        }
        if (!in_class && c == '[') {
            in_class = true;
            out += c;
            ++i;
            // A "]" right after "[" or "[^" is a member, not the end of the class.
            if (i < pattern.size() && pattern[i] == '^') out += pattern[i++];
            if (i < pattern.size() && pattern[i] == ']') out += pattern[i++];
            continue;
        }
        if (in_class && c == ']') in_class = false;
        out += c;
        ++i;
    }
    return out;
}

}  // namespace secrets
