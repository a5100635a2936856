/*
 * Answers three questions about a single word from fixed tables: which first names are known,
 * whether a word is a full first name, and whether it is an everyday word as well. The pair table
 * and the plain list of names together feed both the full collection and the full-name test, so a
 * name added to either reaches both. The everyday words are a separate list that neither of those
 * consults. The tables never change, and the only state built at run time is the collection,
 * filled on its first request.
 */
#include "team/mask/nicknames.h"

#include <algorithm>
#include <iterator>

#include "core/utf8.h"

namespace mask {

using utf8::Chars;

// The size is written here and in the header's declaration, and the two must agree. Adding a row
// without raising it does not compile; raising it without a row leaves a pair of empty views,
// which first_names() would hand out as names. Several diminutives may share a full name, as Asia,
// Aśka and Joasia do with Joanna, but each diminutive has one row.
const std::array<std::pair<std::u32string_view, std::u32string_view>, 82> kNicknames = {{
    {U"Asia", U"Joanna"},       {U"Aśka", U"Joanna"},        {U"Joasia", U"Joanna"},     {U"Kuba", U"Jakub"},
    {U"Kubuś", U"Jakub"},       {U"Ania", U"Anna"},          {U"Anka", U"Anna"},         {U"Kasia", U"Katarzyna"},
    {U"Kaśka", U"Katarzyna"},   {U"Tomek", U"Tomasz"},       {U"Krzyś", U"Krzysztof"},   {U"Krzysiek", U"Krzysztof"},
    {U"Janek", U"Jan"},         {U"Jasiek", U"Jan"},         {U"Jaś", U"Jan"},           {U"Ola", U"Aleksandra"},
    {U"Olek", U"Aleksander"},   {U"Gosia", U"Małgorzata"},   {U"Małgosia", U"Małgorzata"}, {U"Basia", U"Barbara"},
    {U"Wojtek", U"Wojciech"},   {U"Bartek", U"Bartłomiej"},  {U"Maciek", U"Maciej"},     {U"Zosia", U"Zofia"},
    {U"Ela", U"Elżbieta"},      {U"Ewka", U"Ewa"},           {U"Kacperek", U"Kacper"},   {U"Pawełek", U"Paweł"},
    {U"Marta", U"Marta"},       {U"Magda", U"Magdalena"},    {U"Łukasz", U"Łukasz"},     {U"Grzesiek", U"Grzegorz"},
    {U"Grześ", U"Grzegorz"},    {U"Staś", U"Stanisław"},     {U"Stasiek", U"Stanisław"}, {U"Michałek", U"Michał"},
    {U"Piotrek", U"Piotr"},     {U"Aga", U"Agnieszka"},      {U"Dorotka", U"Dorota"},    {U"Iwonka", U"Iwona"},
    {U"Natalka", U"Natalia"},   {U"Karolinka", U"Karolina"}, {U"Wera", U"Weronika"},     {U"Justynka", U"Justyna"},
    {U"Emilka", U"Emilia"},     {U"Julka", U"Julia"},        {U"Zuzia", U"Zuzanna"},     {U"Zuza", U"Zuzanna"},
    {U"Agatka", U"Agata"},      {U"Jadzia", U"Jadwiga"},     {U"Krysia", U"Krystyna"},   {U"Danusia", U"Danuta"},
    {U"Adaś", U"Adam"},         {U"Jędrek", U"Andrzej"},     {U"Józek", U"Józef"},       {U"Zbyszek", U"Zbigniew"},
    {U"Rysiek", U"Ryszard"},    {U"Heniek", U"Henryk"},      {U"Kazik", U"Kazimierz"},   {U"Tadek", U"Tadeusz"},
    {U"Mirek", U"Mirosław"},    {U"Jarek", U"Jarosław"},     {U"Sławek", U"Sławomir"},   {U"Przemek", U"Przemysław"},
    {U"Radek", U"Radosław"},    {U"Władek", U"Władysław"},   {U"Antek", U"Antoni"},      {U"Szymek", U"Szymon"},
    {U"Darek", U"Dariusz"},     {U"Mateuszek", U"Mateusz"},  {U"Dawidek", U"Dawid"},     {U"Filipek", U"Filip"},
    {U"Marysia", U"Maria"},     {U"Hania", U"Hanna"},        {U"Jola", U"Jolanta"},      {U"Ala", U"Alicja"},
    {U"Arek", U"Arkadiusz"},    {U"Madzia", U"Magdalena"},   {U"Ula", U"Urszula"},       {U"Iza", U"Izabela"},
    {U"Staszek", U"Stanisław"}, {U"Gośka", U"Małgorzata"},
}};

// Independent of the name tables: none of these nine words stands in them, so "Maja" gives true
// here and false from full_first_name().
bool common(std::u32string_view word) {
    // Entries have to be lowercase, because the word is lowercased before the comparison and a
    // capital here could never match.
    static constexpr std::u32string_view kCommon[] = {U"maja",   U"wiara",  U"lilia",    U"róża",    U"kalina",
                                                      U"jagoda", U"malina", U"wiktoria", U"nadzieja"};
    const Chars lowered = utf8::lower(word);
    // Whole words are compared, so an inflected form such as "róży" is not found, and neither is
    // an empty word.
    return std::find(std::begin(kCommon), std::end(kCommon), lowered) != std::end(kCommon);
}

namespace {

// Common first names that have no diminutive above, Polish and English. Only a known first name
// tells a surname from it: a name with none has every word masked on its own, so without these
// "Marek" alone would be masked for a "Marek Wójcik" off the team, whose first name alone stays.
constexpr std::u32string_view kGivenNames[] = {
    U"Marek",     U"Marcin",    U"Robert",   U"Rafał",     U"Kamil",     U"Mariusz",   U"Sebastian", U"Artur",
    U"Damian",    U"Daniel",    U"Dominik",  U"Patryk",    U"Konrad",    U"Norbert",   U"Hubert",    U"Igor",
    U"Oskar",     U"Wiktor",    U"Błażej",   U"Leszek",    U"Krystian",  U"Marian",    U"Roman",     U"Zdzisław",
    U"Waldemar",  U"Witold",    U"Wiesław",  U"Czesław",   U"Edward",    U"Zenon",     U"Bogdan",    U"Jerzy",
    U"Janusz",    U"Jacek",     U"Adrian",   U"Karol",     U"Mikołaj",   U"Miłosz",    U"Julian",    U"Ignacy",
    U"Franciszek", U"Bartosz",  U"Cezary",   U"Emil",      U"Eryk",      U"Fabian",    U"Gabriel",   U"Jędrzej",
    U"Juliusz",   U"Kornel",    U"Leon",     U"Ludwik",    U"Maksymilian", U"Mieczysław", U"Nikodem", U"Oliwer",
    U"Remigiusz", U"Stefan",    U"Tobiasz",  U"Wacław",    U"Zygmunt",   U"Borys",     U"Albert",    U"Bogusław",
    U"Bronisław", U"Eugeniusz", U"Feliks",   U"Florian",   U"Tymon",     U"Tymoteusz", U"Ewelina",   U"Beata",
    U"Renata",    U"Monika",    U"Sylwia",   U"Paulina",   U"Kinga",     U"Klaudia",   U"Martyna",   U"Patrycja",
    U"Aneta",     U"Edyta",     U"Ilona",    U"Lucyna",    U"Grażyna",   U"Halina",    U"Teresa",    U"Irena",
    U"Bożena",    U"Wanda",     U"Marianna", U"Alina",     U"Aldona",    U"Amelia",    U"Angelika",  U"Anita",
    U"Antonina",  U"Celina",    U"Dagmara",  U"Daria",     U"Diana",     U"Dominika",  U"Eliza",     U"Gabriela",
    U"Helena",    U"Janina",    U"Kamila",   U"Karina",    U"Klara",     U"Laura",     U"Lena",      U"Lidia",
    U"Liliana",   U"Łucja",     U"Marlena",  U"Marzena",   U"Michalina", U"Milena",    U"Mariola",   U"Nikola",
    U"Oliwia",    U"Sabina",    U"Sandra",   U"Stefania",  U"Wioletta",  U"Żaneta",    U"Adrianna",  U"Marcelina",
    U"Bernadeta", U"Elwira",    U"Matylda",  U"John",      U"Michael",   U"David",     U"William",   U"Richard",
    U"Thomas",    U"Peter",     U"Steven",   U"Andrew",    U"George",    U"Christopher", U"Matthew", U"Anthony",
    U"Kevin",     U"Brian",     U"Jason",    U"Mary",      U"Patricia",  U"Jennifer",  U"Linda",     U"Elizabeth",
    U"Susan",     U"Jessica",   U"Sarah",    U"Karen",     U"Emily",     U"James",     U"Emma",      U"Olivia",
};

}  // namespace

// The order is that of the tables, and repeats are kept: Joanna comes three times, and Marta twice
// from her single row. A caller that needs distinct names has to remove the duplicates itself.
const std::vector<std::u32string_view>& first_names() {
    // Built once, on the first call, and the language makes that safe when threads arrive
    // together. The vector holds views of string literals, so copying an element out does not tie
    // it to the vector's lifetime.
    static const std::vector<std::u32string_view> all = [] {
        std::vector<std::u32string_view> out;
        for (const auto& [diminutive, full] : kNicknames) {
            // Each row gives two neighbouring entries, so the 82 rows fill the first 164 places
            // and the names without a diminutive follow.
            out.push_back(diminutive);
            out.push_back(full);
        }
        out.insert(out.end(), std::begin(kGivenNames), std::end(kGivenNames));
        return out;
    }();
    return all;
}

bool full_first_name(std::u32string_view word) {
    // Only the second column is searched, so "Katarzyna" passes and "Kasia" does not, though
    // first_names() holds both. "Marta" passes because her row repeats the name in that column.
    // Nothing is lowercased here, so "marta" fails.
    return std::any_of(kNicknames.begin(), kNicknames.end(), [&](const auto& row) { return row.second == word; }) ||
           std::find(std::begin(kGivenNames), std::end(kGivenNames), word) != std::end(kGivenNames);
}

}  // namespace mask
