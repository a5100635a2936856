// The order is what a first call meets: every call masks text, so the rule sets and what reading a
// text builds come first; then the Polish dictionary, which the search's stemmer and the test of
// plain words after a password label both read; then what only some calls reach.
#include "team/mcp/warm_up.h"

#include <exception>
#include <string_view>
#include <system_error>
#include <thread>

#include "core/sanitize.h"
#include "core/url.h"
#include "team/dictionaries.h"
#include "team/mask/nicknames.h"
#include "team/mask/mask.h"
#include "team/meetings/stemmer.h"
#include "team/secrets/plain_words.h"
#include "team/secrets/scanner.h"

namespace mcp {

namespace {

// A text that takes the reading of a ticket through its main passes: markup, a link with a
// password and a token, a labelled password whose value is a plain word written without its
// Polish marks, a phone number, an address and a key-value pair.
constexpr std::string_view kSample =
    "<p>Dzie\xC5\x84 dobry, has\xC5\x82o: dziala, tel. +48 601 234 567, "
    "<a href=\"https://jan:tajne@example.com/a?token=abc123\">link</a> jan.kowalski@example.com</p>\n"
    "password = \"Zx9!qwerty\" api_key: sk_live_4eC39HqLyjWDarjtT1zdp7dc Mari\xC3\xB3w\xCC\x81 Ko\xC5\x9B";

}  // namespace

void warm_up() {
    (void)secrets::Scanner::get();
    // A Mask with no people in its tables numbers nobody, and with a vault of its own keeps nothing.
    mask::Mask reader;
    reader.level = mask::Level::NoPeople;
    reader.polish = true;
    (void)reader.probe(kSample);
    (void)team::dictionary("pl_PL");
    (void)meetings::has_dictionary();
    (void)team::dictionary("en_US");
    (void)secrets::has_word_list();
    (void)mask::first_names();
    (void)sanitize::sanitize(kSample, "https://example.com/");
    (void)url::parse_http("https://example.com/");
}

void start_warm_up() {
    try {
        std::thread([] {
            try {
                warm_up();
            } catch (const std::exception&) {
                // Whatever failed here fails again, and is answered, in the call that needs it.
            }
        }).detach();
    } catch (const std::system_error&) {
    }
}

}  // namespace mcp
