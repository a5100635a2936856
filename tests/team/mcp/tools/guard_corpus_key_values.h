// The guard's corpus for a key that names a credential and the value after it, whatever the value's
// letters: a word of the language, a name, words run together, in a key's ":", "-" or "=", in the
// cell beside the key's cell and between quotes; a Hugging Face token whose tail reads as words.
// And the text that only looks like them: prose after the key, a word that tells the password's
// state, a placeholder of documentation, "hasło" as a phrase searched for or a dictionary's entry,
// a table's header row, a selector of code after the token's prefix.
// The values are made up; none is a live credential.
#pragma once

#include <string>
#include <vector>

#include "team/mcp/tools/guard_corpus.h"

namespace guard_corpus {

inline constexpr PositiveRow key_values_positives_rows[] = {
        {"key values", "Hasło: KotekMruczekZielony", {"KotekMruczekZielony"}, "Hasło: [password]"},
        {"key values", "password: zimowyWieczorPrzyKominku", {"zimowyWieczorPrzyKominku"}, "password: [password]"},
        {"key values", "Hasło: Słoneczko", {"Słoneczko"}, "Hasło: [password]"},
        {"key values", "Hasło: Czekolada", {"Czekolada"}, "Hasło: [password]"},
        {"key values", "password: Butterfly", {"Butterfly"}, "password: [password]"},
        {"key values", "Hasło: Krakow", {"Krakow"}, "Hasło: [password]"},
        {"key values", "Konto magazyn, hasło: tajne", {"tajne"}, "hasło: [password]"},
        {"key values", "Hasło - Piekarnia", {"Piekarnia"}, "Hasło - [password]"},
        {"key values", "Login: kasa2, hasło: Pomarańcza, serwer: 10.0.0.5", {"Pomarańcza"}, "hasło: [password], serwer"},
        {"key values", "<table><tr><td>hasło</td><td>kotekmruczek</td></tr></table>", {"kotekmruczek"}, "[password]"},
        {"key values", "<table><tr><td>Hasło</td><td>zimowywieczor</td></tr></table>", {"zimowywieczor"}, "[password]"},
        {"key values", "<table><tr><td>Hasło</td><td>\"tajne_haslo_kadry\"</td></tr></table>", {"tajne_haslo_kadry"},
         "[password]"},
        {"key values", "<table><tr><td>db_password</td><td>\"moje_tajne_haslo_produkcja\"</td></tr></table>",
         {"moje_tajne_haslo_produkcja"}, "[password]"},
        {"key values", "<table><tr><td>passphrase</td><td>zielony kon biega po lace</td></tr></table>",
         {"zielony kon biega"}, "[password]"},
        {"key values", "<table><tr><td>Login</td><td>kadry</td></tr><tr><td>Hasło</td><td>Jesienny</td></tr></table>",
         {"Jesienny"}, "[password]"},
        {"key values", "Model pobieramy tokenem hf_AbcdefghijkLmnopqrstuVwxyzabcdEfgh z konta firmy.",
         {"hf_AbcdefghijkLmnopqrstuVwxyzabcdEfgh"}, "[secret: Hugging Face token]"},
        {"key values", "<pre>export HF_TOKEN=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</pre>", {"ktzoKdEyLnUpXyqsUvHbBNwuxHfzkJAknb"},
         "HF_TOKEN=[⟨*⟩]"},
};

inline constexpr LookalikeRow key_values_lookalikes_rows[] = {
        // Prose after the key, and a word that tells the password's state.
        {"key values", "Hasło: zmienione, klient może się logować"},
        {"key values", "password: see the vault"},
        {"key values", "Hasło: nie działa"},
        {"key values", "Hasło: wygasło"},
        {"key values", "Password: expired"},
        // Placeholders of documentation.
        {"key values", "<pre>password: changeme</pre>"},
        {"key values", "<pre>password3: ~</pre>"},
        {"key values", "<pre>db_password: secret</pre>"},
        // "Hasło" as a phrase searched for or a dictionary's entry.
        {"key values", "Po wpisaniu hasła faktura2024 wyszukiwarka zwraca 0 wyników"},
        {"key values", "W encyklopedii firmowej brakuje hasła Kontrahent2024."},
        {"key values", "Hasło „faktura” w słowniku pojęć jest opisane błędnie."},
        // A table's header row: the key's cell is not the row's first.
        {"key values", "<table><tbody><tr><th>Login</th><th>Hasło</th><th>Uwagi</th></tr></tbody></table>"},
        // A selector of code after the token's prefix.
        {"key values", "<pre>[self hf_configureCellsForSectionWithPath:path];</pre>"},
};

inline std::vector<Positive> key_values_positives() { return owned(key_values_positives_rows); }
inline std::vector<Lookalike> key_values_lookalikes() { return owned(key_values_lookalikes_rows); }

}  // namespace guard_corpus
