// Formatting left open is carried into a few blocks only, so that cleaned markup stays within a
// small multiple of what was stored; markup that closes what it opens, or leaves it open for a
// block or two, cleans as it always did.
#include "core/html/carried.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <fmt/format.h>

#include "core/html/sanitizer.h"
#include "core/sanitize.h"

namespace core_html_carried_test {

std::string repeated(std::string_view unit, std::size_t count) {
    std::string out;
    for (std::size_t i = 0; i < count; ++i) out += unit;
    return out;
}

// Italics with titles all different, so that the parser keeps every one listed, left open by a
// paragraph and followed by paragraphs up to `size` bytes.
std::string many_left_open(std::size_t italics, std::size_t size, std::string_view first = "<p>") {
    std::string out(first);
    for (std::size_t k = 0; k < italics; ++k) out += fmt::format(R"(<i title="j{}">)", k);
    while (out.size() < size) out += "<p>x</p>";
    return out;
}

std::size_t count(std::string_view text, std::string_view what) {
    std::size_t n = 0;
    for (std::size_t at = text.find(what); at != std::string_view::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

TEST(CarriedFormatting, OrdinaryMarkupCleansAsBefore) {
    const std::vector<std::string> unchanged = {
        "<p>plain <b>bold</b> and <i>italic</i></p><p>next</p>",
        repeated("<p>a <strong>b</strong></p><div><em>x</em><br></div>", 200),
        "<ul><li><b>one<li>two</ul><p>three</p>",
        "<table><tr><td><b>cell</td><td>next</td></tr></table><p>after</p>",
        "<b><p>one</p><p>two</p><p>three</p><p>four</p><p>five</p></b>",  // open around the blocks, not left open
        "<p><b>bold</p>\n<p>a</p>\n<p>b</p>\n<p>c</p>\n<p>d</p>",          // opened again between the blocks, once
        "<script>if (a < b) { x = '<p><i>'; }</script><p>x</p>",
    };
    std::string storage;
    for (const std::string& markup : unchanged) EXPECT_EQ(html::carried_formatting(markup, storage), markup) << markup;
    // Left open by a paragraph, still bold in the next two.
    EXPECT_EQ(html::clean("<p><b>bold</p><p>a</p><p>b</p>", sanitize::default_config()),
              "<p><b>bold</b></p><p><b>a</b></p><p><b>b</b></p>");
}

TEST(CarriedFormatting, LeftOpenIsCarriedIntoAFewBlocksOnly) {
    // Bold left open reaches three more paragraphs, then is closed.
    EXPECT_EQ(html::clean("<p><b>x</p><p>1</p><p>2</p><p>3</p><p>4</p><p>5</p>", sanitize::default_config()),
              "<p><b>x</b></p><p><b>1</b></p><p><b>2</b></p><p><b>3</b></p><p>4</p><p>5</p>");
    // Of many left open, the outermost few are carried.
    const std::string cleaned = html::clean(many_left_open(20, 0) + "<p>y</p>", sanitize::default_config());
    EXPECT_EQ(count(cleaned, "<i "), 20 + html::kMostCarried);
    EXPECT_NE(cleaned.find(R"(<p><i title="j0">)"), std::string::npos);
}

TEST(CarriedFormatting, CleanedMarkupStaysASmallMultipleOfTheInput) {
    for (const std::size_t size : {2000u, 50000u}) {
        for (const std::string_view first : {"<p>", "", "<div>"}) {
            const std::string markup = many_left_open(500, size, first);
            const std::string cleaned = sanitize::sanitize(markup, "https://tickets.example.com");
            EXPECT_LE(cleaned.size(), 2 * markup.size()) << size << " " << first;
            EXPECT_EQ(count(cleaned, ">x<"), count(markup, ">x<"));  // no text lost
        }
    }
}

// Should markup grow another way, the cleaning writes only text past a bound: here every empty
// link gains a long "rel".
TEST(CarriedFormatting, PastTheBoundOnlyTextIsWritten) {
    html::Config config;
    config.tags = {"a"};
    config.link_rel = std::string(200, 'r');
    const std::string markup = repeated("<a>x</a>", 1000);
    const std::string cleaned = html::clean(markup, config);
    EXPECT_LE(cleaned.size(), 16 * markup.size() + 4096 + 1300);  // one more link, then the rest of the text
    EXPECT_GT(count(cleaned, "<a rel"), 100u);
    EXPECT_EQ(count(cleaned, "x"), 1000u);
    EXPECT_EQ(count(cleaned, "<a "), count(cleaned, "</a>"));
}

}  // namespace core_html_carried_test
