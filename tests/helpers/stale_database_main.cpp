// A program built with a rule database made from other patterns than its own, as a stale build
// would embed: it defines the database itself, so the build's is never linked in. It asks the
// process's scanner twice and scans a text, so that a test can count what it says on stderr;
// on stdout it prints how many secrets the scan found.
#include <cstdio>
#include <string>
#include <vector>

#include "team/secrets/rule_database.h"
#include "team/secrets/scan.h"
#include "team/secrets/scanner.h"

std::string_view secrets::built_rule_database() {
    static const std::string other = [] {
        const core::Result<std::string> made = secrets::make_rule_database(std::vector<std::string>{"abc"});
        return made ? *made : std::string();
    }();
    return other;
}

int main() {
    (void)secrets::Scanner::get();
    const std::vector<secrets::Hit> found = secrets::scan("password: Zima2024", secrets::Source::Text, {});
    std::printf("%zu\n", found.size());
    return secrets::Scanner::get().engine() == secrets::RuleEngine::Set ? 0 : 1;
}
