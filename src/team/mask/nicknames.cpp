#include "team/mask/nicknames.h"

#include <algorithm>

#include "core/utf8.h"

namespace mask {

using utf8::Chars;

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

bool common(std::u32string_view word) {
    static constexpr std::u32string_view kCommon[] = {U"maja",   U"wiara",  U"lilia",    U"róża",    U"kalina",
                                                      U"jagoda", U"malina", U"wiktoria", U"nadzieja"};
    const Chars lowered = utf8::lower(word);
    return std::find(std::begin(kCommon), std::end(kCommon), lowered) != std::end(kCommon);
}

bool full_first_name(std::u32string_view word) {
    return std::any_of(kNicknames.begin(), kNicknames.end(), [&](const auto& row) { return row.second == word; });
}

}  // namespace mask
