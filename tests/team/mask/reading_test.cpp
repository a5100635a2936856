// A text as it reads: what drops out, what reads as something else, and how a find in the reading
// is cut out of the text as stored.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "team/mask/reading.h"

namespace team_mask_reading_test {

using mask::Reader;
using mask::Reading;
using mask::Stretch;

const std::string kLink(mask::kLinkStandInBytes);

TEST(Reading, WhatAReaderSees) {
    struct Case {
        std::string text;
        Reader reader;
        std::string read;
    };
    const std::vector<Case> cases = {
        {"plain text", Reader::Secrets, "plain text"},
        {"Kowal\u00ADski Kowal&shy;ski Kowal&#173;ski Kowal&#xAD;ski", Reader::Secrets, "Kowalski Kowalski Kowalski Kowalski"},
        {"a\u200Bb\u200Cc\u200Dd\u2060e\uFEFFf", Reader::Secrets, "abcdef"},
        {"Wój<strong>cik</strong>, <em>Kowal</em>ski, Kowal<span></span>ski", Reader::Secrets, "Wójcik, Kowalski, Kowalski"},
        // Tags that carry words and unknown tags are read as written; so is block markup for the name
        // matcher, which stops at a tag as at a line's end.
        {"a<br>b <p>c</p> <span title=\"Jan\">d</span> <x>", Reader::Secrets, "a\nb\nc\n <span title=\"Jan\">d <x>"},
        {"a<br>b <p>c</p> <span title=\"Jan\">d</span> <x>", Reader::Names, "a<br>b <p>c</p> <span title=\"Jan\">d <x>"},
        {"'password' =&gt; &quot;x&quot; &amp; &lt;b&gt; &nbsp; &bogus; &#0; &#x110000;", Reader::Secrets,
         "'password' => \"x\" & <b> \u00A0 &bogus; &#0; &#x110000;"},
        {"for <a href=\"https://vpn.example\" rel=\"noopener noreferrer\">the VPN</a>: x", Reader::Secrets, "for the VPN: x"},
        {"<img src=\"https://x/i.png\" alt=\"Anna\">", Reader::Secrets, "<img src=\"" + kLink + "\" alt=\"Anna\">"},
        {"see https://x.test/a?b=1: and (https://x.test/c).", Reader::Secrets, "see " + kLink + ": and (" + kLink + ")."},
        // A private-use character written in the text never passes for a link.
        {"x" + kLink + "y", Reader::Secrets, "x\uFFFDy"},
        {"Wój**cik** and *Kowal*ski, 2*3, a * b", Reader::Names, "Wójcik** and *Kowalski, 2*3, a * b"},
        {"Wój**cik**", Reader::Secrets, "Wój**cik**"},
    };
    for (const Case& c : cases) EXPECT_EQ(Reading(c.text, c.reader).text(), c.read) << c.text;
}

TEST(Reading, FindsMapBackToTheWholeStretch) {
    const std::string text = "Ask <em>Kowal</em>ski or Kowal&shy;ska, https://x.test/a then Nowak.";
    const Reading reading(text, Reader::Secrets);
    const std::string read(reading.text());
    ASSERT_EQ(read, "Ask Kowalski or Kowalska, " + kLink + " then Nowak.");
    const auto stretch_of = [&](std::string_view word) {
        const std::size_t at = read.find(word);
        const Stretch stretch = reading.source(at, at + word.size());
        return text.substr(stretch.start, stretch.end - stretch.start);
    };
    // The tag before the first letter and the one after the last stay outside.
    EXPECT_EQ(stretch_of("Kowalski"), "Kowal</em>ski");
    EXPECT_EQ(stretch_of("Kowalska"), "Kowal&shy;ska");
    EXPECT_EQ(stretch_of(kLink), "https://x.test/a");
    EXPECT_EQ(stretch_of("Nowak"), "Nowak");
    EXPECT_EQ(stretch_of("Ask"), "Ask");
    const std::size_t at = read.find("Kowalski");
    const Stretch stretch = reading.source(at, at + 8);
    EXPECT_EQ(reading.tags_within(stretch), (std::vector<Stretch>{{text.find("</em>"), text.find("</em>") + 5}}));
}

// Block markup reads as the layout it makes: a block's start and end, "<br>", a list item and a
// table row as a line break, the edge between two cells as a tab, with the white space that only
// formats the markup; a line's own indent stays.
TEST(Reading, BlockMarkupReadsAsTheLayoutItMakes) {
    struct Case {
        std::string text;
        std::string read;
    };
    const std::vector<Case> cases = {
        {"<pre>601234567\t/var/lib/mysql</pre>", "\n601234567\t/var/lib/mysql\n"},
        {"<p>Order ID:<br>  601234567</p>", "\nOrder ID:\n  601234567\n"},
        {"<p>Numer faktury</p>\n<p>601234567</p>", "\nNumer faktury\n601234567\n"},
        {"<pre>\n  indented\n</pre>", "\n  indented\n"},
        {"<ul>\n  <li>a</li>\n  <li>b</li>\n</ul>", "\na\nb\n"},
        {"<table><tr><th>Nr</th> <th>Kwota</th></tr>\n<tr><td>601234567</td><td>12</td></tr></table>",
         "\nNr\tKwota\n601234567\t12\n"},
        {"a<br/>b<BR />c<hr>d", "a\nb\nc\nd"},
        {"<pre class=\"language-bash\">x</pre>", "\nx\n"},
        {"<H2>Tytuł</H2><DIV>x</DIV>", "\nTytuł\nx\n"},
        // A tag whose attributes carry words is read as written, as is one never closed.
        {"<div title=\"Jan Kowalski\">x</div>", "<div title=\"Jan Kowalski\">x\n"},
        {"x <p", "x <p"},
    };
    for (const Case& c : cases) EXPECT_EQ(Reading(c.text, Reader::Secrets).text(), c.read) << c.text;
}

// What is found across the layout maps back to the stored bytes: a value to its own bytes only, and
// a stretch over a line break keeps the markup that made it.
TEST(Reading, FindsAcrossTheLayoutMapBackToTheStoredBytes) {
    const std::string text = "<p>Order ID:<br>  601234567</p>\n<table><tr><td>a</td><td>512345678</td></tr></table>";
    const Reading reading(text, Reader::Secrets);
    const std::string read(reading.text());
    ASSERT_EQ(read, "\nOrder ID:\n  601234567\na\t512345678\n");
    const auto stretch_of = [&](std::string_view found) {
        const std::size_t at = read.find(found);
        return reading.source(at, at + found.size());
    };
    const auto bytes = [&](Stretch stretch) { return text.substr(stretch.start, stretch.end - stretch.start); };
    EXPECT_EQ(bytes(stretch_of("601234567")), "601234567");
    EXPECT_EQ(bytes(stretch_of("512345678")), "512345678");
    const Stretch across = stretch_of("Order ID:\n  601234567");
    EXPECT_EQ(bytes(across), "Order ID:<br>  601234567");
    const std::size_t br = text.find("<br>");
    EXPECT_EQ(reading.tags_within(across), (std::vector<Stretch>{{br, br + 4}}));
    // Replaced line by line: the markup between and the next line's indent stay in place.
    std::vector<std::string> parts;
    for (const Stretch part : reading.apart_at_layout(across)) parts.push_back(bytes(part));
    EXPECT_EQ(parts, (std::vector<std::string>{"Order ID:", "601234567"}));
    const Stretch cells = stretch_of("a\t512345678");
    parts.clear();
    for (const Stretch part : reading.apart_at_layout(cells)) parts.push_back(bytes(part));
    EXPECT_EQ(parts, (std::vector<std::string>{"a", "512345678"}));
}

// The layers systems encode a text in read as the characters they stand for: for the name matcher
// JSON escapes, percent-escapes and a query's "+"; for both readers the named letters of HTML. What
// spells no character stays as written.
TEST(Reading, EscapesReadAsTheirCharacters) {
    struct Case {
        std::string text;
        Reader reader;
        std::string read;
    };
    const std::vector<Case> cases = {
        {R"({"lastname": "Wi\u015bniewska", "name": "Pawe\u0142 Zieli\u0144ski"})", Reader::Names,
         R"({"lastname": "Wiśniewska", "name": "Paweł Zieliński"})"},
        {R"(Wi\u015Bniewska \uD83D\uDE00 \u0041B)", Reader::Names, "Wiśniewska \U0001F600 AB"},
        // A lone surrogate, the character 0, a short escape and escaped backslashes, a longer run
        // of them read no deeper than JSON inside a JSON string writes them.
        {R"(\uD800x \uDC00 \u0000 \u15b \\\\u015b \\u15b)", Reader::Names,
         R"(\uD800x \uDC00 \u0000 \u15b \\\\u015b \\u15b)"},
        {"GET /api/users?lastname=Wi%C5%9Bniewska", Reader::Names, "GET /api/users?lastname=Wiśniewska"},
        {"smb://serwer/Dokumenty/Pawe%c5%82%20Zieli%C5%84ski/umowa.pdf", Reader::Names,
         "smb://serwer/Dokumenty/Paweł Zieliński/umowa.pdf"},
        {"100%zz, 5 %C5 %E2%82 %C0%AF %", Reader::Names, "100%zz, 5 %C5 %E2%82 %C0%AF %"},
        {"/users?q=Jan+Kowalski&x=Wi%C5%9Bniewska+Anna", Reader::Names, "/users?q=Jan Kowalski&x=Wiśniewska Anna"},
        {"C++ and 2+2, a+b; q=1 a+b", Reader::Names, "C++ and 2+2, a+b; q=1 a+b"},
        {"&#347; &#x15B; &sacute; &Sacute; &lstrok; &Lstrok; &oacute; &zdot; &Zdot; &aogon; &eogon; &nacute; &cacute;",
         Reader::Secrets, "ś ś ś Ś ł Ł ó ż Ż ą ę ń ć"},
        {"&ouml; &Ccaron; &szlig; &Xogon; &sacutex; &SACUTE;", Reader::Names, "ö Č ß &Xogon; &sacutex; &SACUTE;"},
        // The secret scanner reads the other layers as written.
        {"Wi\\u015bniewska Wi%C5%9Bniewska a+b?q=c+d", Reader::Secrets, "Wi\\u015bniewska Wi%C5%9Bniewska a+b?q=c+d"},
    };
    for (const Case& c : cases) EXPECT_EQ(Reading(c.text, c.reader).text(), c.read) << c.text;
}

// A text encoded twice (JSON inside a JSON string, a percent-escape escaped again, a reference
// whose "&" is a reference) holds a name's letters escaped twice: they read as the letters. Two
// layers and no more, and only letters and spaces: markup escaped twice is shown as markup.
TEST(Reading, LettersEscapedTwiceReadAsTheLetters) {
    struct Case {
        std::string text;
        Reader reader;
        std::string read;
    };
    const std::vector<Case> cases = {
        {R"({"body": "{\"lastname\": \"Wi\\u015bniewska\"}"})", Reader::Names,
         R"({"body": "{\"lastname\": \"Wiśniewska\"}"})"},
        {R"(Pawe\\u0142\\u0020Zieli\\u0144ski)", Reader::Names, "Paweł Zieliński"},
        {"?q=Wi%25C5%259Bniewska&n=Pawe%25c5%2582%2520Zieli%25C5%2584ski", Reader::Names,
         "?q=Wiśniewska&n=Paweł Zieliński"},
        {"?data=%7B%22name%22%3A%22Wi%5Cu015bniewska%22%7D", Reader::Names, "?data={\"name\":\"Wiśniewska\"}"},
        {"Pawe&amp;#322; Zieli&amp;#x144;ski, W&amp;oacute;jcik, Wi&#38;sacute;niewska", Reader::Names,
         "Paweł Zieliński, Wójcik, Wiśniewska"},
        // Markup, a third layer, a lone or broken inner escape.
        {"&amp;lt;b&amp;gt; &amp;amp;#322; &amp;#0; &amp;bogus; &amp;", Reader::Names,
         "&lt;b&gt; &amp;#322; &#0; &bogus; &"},
        {R"(\\u003c \\u0031 \\uD83D\\uDE00 \\u12)", Reader::Names, R"(\\u003c \\u0031 \\uD83D\\uDE00 \\u12)"},
        {"100%2525 %253C %2531 %25C5 %25C5%25 rabat 25%", Reader::Names, "100%25 %3C %31 %C5 %C5% rabat 25%"},
        {"%5Cu003c %5Cu12 %5Cx %5CuD83D%5CuDE00", Reader::Names, "\\u003c \\u12 \\x \\uD83D\\uDE00"},
        // The secret scanner reads one layer.
        {"Pawe&amp;#322; Wi\\\\u015bniewska Wi%25C5%259Bniewska", Reader::Secrets,
         "Pawe&#322; Wi\\\\u015bniewska Wi%25C5%259Bniewska"},
    };
    for (const Case& c : cases) EXPECT_EQ(Reading(c.text, c.reader).text(), c.read) << c.text;
}

// A name found in the reading is cut out of the text with every escape it was written in.
TEST(Reading, EscapedFindsMapBackToTheWholeEscape) {
    const std::string text = R"(x "Wi\u015bniewska" smb://s/Pawe%C5%82%20Zieli%C5%84ski/ ?n=Jan+Nowak Wi&sacute;niewska)";
    const Reading reading(text, Reader::Names);
    const std::string read(reading.text());
    const auto stretch_of = [&](std::string_view word) {
        const std::size_t at = read.find(word);
        const Stretch stretch = reading.source(at, at + word.size());
        return text.substr(stretch.start, stretch.end - stretch.start);
    };
    EXPECT_EQ(stretch_of("Wiśniewska\""), "Wi\\u015bniewska\"");
    EXPECT_EQ(stretch_of("Paweł Zieliński"), "Pawe%C5%82%20Zieli%C5%84ski");
    EXPECT_EQ(stretch_of("Jan Nowak"), "Jan+Nowak");
    EXPECT_EQ(stretch_of("Wiśniewska"), "Wi\\u015bniewska");
    EXPECT_EQ(stretch_of("ś"), "\\u015b");
    const std::size_t last = read.rfind("Wiśniewska");
    const Stretch stretch = reading.source(last, last + std::string("Wiśniewska").size());
    EXPECT_EQ(text.substr(stretch.start, stretch.end - stretch.start), "Wi&sacute;niewska");
    const std::string twice = R"(\"Wi\\u015bniewska\" Pawe&amp;#322; Wi%25C5%259B)";
    const Reading twice_reading(twice, Reader::Names);
    const std::string twice_read(twice_reading.text());
    const auto twice_stretch_of = [&](std::string_view word) {
        const std::size_t at = twice_read.rfind(word);
        const Stretch found = twice_reading.source(at, at + word.size());
        return twice.substr(found.start, found.end - found.start);
    };
    EXPECT_EQ(twice_stretch_of("Wiśniewska"), "Wi\\\\u015bniewska");
    EXPECT_EQ(twice_stretch_of("Paweł"), "Pawe&amp;#322;");
    EXPECT_EQ(twice_stretch_of("Wiś"), "Wi%25C5%259B");
}

// Quoted-printable's letters and LDIF's base64 values read as what they spell, for the name
// matcher only; what spells no letter or no text reads as written.
TEST(Reading, QuotedPrintableAndLdifValuesReadAsWhatTheySpell) {
    struct Case {
        std::string text;
        Reader reader;
        std::string read;
    };
    const std::vector<Case> cases = {
        {"FN;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:Pawe=C5=82 Zieli=C5=84ski", Reader::Names,
         "FN;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:Paweł Zieliński"},
        {"Katarzyna Wi=c5=9bniewska", Reader::Names, "Katarzyna Wiśniewska"},
        // An ASCII byte, a space, a broken or cut sequence, a mark that is no letter.
        {"a=3Db =20 =C5 =C5=ZZ x=E2=80=94y", Reader::Names, "a=3Db =20 =C5 =C5=ZZ x=E2=80=94y"},
        {"dn: uid=kwisniewska\ndisplayName:: S2F0YXJ6eW5hIFdpxZtuaWV3c2th\ncn: x", Reader::Names,
         "dn: uid=kwisniewska\ndisplayName:: Katarzyna Wiśniewska\ncn: x"},
        {"<pre>cn:: UGF3ZcWCIFppZWxpxYRza2k=</pre>", Reader::Names, "<pre>cn:: Paweł Zieliński</pre>"},
        // Not at a line's start, binary, cut short, or read by the secret scanner: as written.
        {"x displayName:: S2F0YXJ6eW5h", Reader::Names, "x displayName:: S2F0YXJ6eW5h"},
        {"jpegPhoto:: /9j/4AAQSkZJRg==", Reader::Names, "jpegPhoto:: /9j/4AAQSkZJRg=="},
        {"cn:: S2F0YXJ", Reader::Names, "cn:: S2F0YXJ"},
        {"cn:: UGF3ZcWCIFppZWxpxYRza2k= Pawe=C5=82", Reader::Secrets, "cn:: UGF3ZcWCIFppZWxpxYRza2k= Pawe=C5=82"},
    };
    for (const Case& c : cases) EXPECT_EQ(Reading(c.text, c.reader).text(), c.read) << c.text;
    // A name found in the value stands for the whole of it.
    const std::string text = "displayName:: UGF3ZcWCIFppZWxpxYRza2k=\nFN:Zieli=C5=84ski";
    const Reading reading(text, Reader::Names);
    const std::string read(reading.text());
    const std::size_t at = read.find("Zieliński");
    const Stretch first = reading.source(at, at + std::string("Zieliński").size());
    EXPECT_EQ(text.substr(first.start, first.end - first.start), "UGF3ZcWCIFppZWxpxYRza2k=");
    const std::size_t last = read.rfind("Zieliński");
    const Stretch second = reading.source(last, last + std::string("Zieliński").size());
    EXPECT_EQ(text.substr(second.start, second.end - second.start), "Zieli=C5=84ski");
}

TEST(Reading, ATextWithNothingToDropReadsAsItself) {
    const std::string text = "Nothing here, 5 < 6 & 7 > 3";
    const Reading reading(text, Reader::Names);
    EXPECT_TRUE(reading.identity());
    EXPECT_EQ(reading.text().data(), text.data());
    EXPECT_EQ(reading.source(8, 12), (Stretch{8, 12}));
}

TEST(Reading, LinkRegions) {
    const std::string text = "a https://x.test/p?q=1, b <a href=\"/users/5\">c</a> xhttps://no (https://x.test/w_(b)) e";
    std::vector<std::string> links;
    for (const Stretch& link : mask::link_regions(text)) links.push_back(text.substr(link.start, link.end - link.start));
    EXPECT_EQ(links, (std::vector<std::string>{"https://x.test/p?q=1", "/users/5", "https://x.test/w_(b)"}));
}

}  // namespace
