// Nesting past the limit loses its tags and keeps its text; markup within it passes untouched.
#include "core/html/depth.h"

#include <gtest/gtest.h>

#include <string>

namespace core_html_depth_test {

std::string repeated(std::string_view unit, int count) {
    std::string out;
    for (int i = 0; i < count; ++i) out += unit;
    return out;
}

TEST(CappedDepth, ShallowMarkupIsLeftAlone) {
    const std::string many_paragraphs = repeated("<p>a</p><div><b>x</b><br></div>", 400);
    std::string storage;
    EXPECT_EQ(html::capped_depth(many_paragraphs, storage, 8), many_paragraphs);
    const std::string sloppy = repeated("<p>one<p>two<li>three<li>four", 300);
    EXPECT_EQ(html::capped_depth(sloppy, storage, 8), sloppy);
}

TEST(CappedDepth, DeepTagsGoTheirTextStays) {
    struct Case {
        std::string markup;
        std::string capped;
    };
    const Case cases[] = {
        {repeated("<div>", 5) + "x" + repeated("</div>", 5), "<div><div><div>x</div></div></div>"},
        {"<i><i><i><i>a</i>b</i>c</i>d</i>e", "<i><i><i>ab</i>c</i>d</i>e"},
        // Scripts are never cut up, however deep.
        {"<i><i><script>x</script><i><script>if (a<b) go()</script>t</i></i></i>",
         "<i><i><script>x</script><i><script>if (a</script>t</i></i></i>"},
        // A comment hides its tags; an end tag inside one closes nothing.
        {"<u><!-- <u><u><u> --></u><u><u><u>z", "<u><!-- <u><u><u> --></u><u><u><u>z"},
        {"<u><!-- </u> --><u><u><u>z", "<u><!-- </u> --><u><u>z"},
    };
    for (const Case& c : cases) {
        std::string storage;
        EXPECT_EQ(html::capped_depth(c.markup, storage, 3), c.capped) << c.markup;
    }
}

// A tag runs to the next ">"; past the limit, tags without one (a megabyte of "<a" after deep
// markup) are each read once, not each to the end of the text.
TEST(CappedDepth, TagsWithoutTheirEndPastTheLimitInLinearTime) {
    const std::string deep = repeated("<div>", 600);
    struct Case {
        std::string tail;
    };
    const Case cases[] = {
        {repeated("<a", 1 << 19)},
        {repeated("</a", 1 << 19)},
        {repeated("<a ", 1 << 19)},
    };
    for (const Case& c : cases) {
        std::string storage;
        const std::string markup = deep + c.tail;
        const std::string_view capped = html::capped_depth(markup, storage);
        EXPECT_EQ(capped.substr(0, 512 * 5), deep.substr(0, 512 * 5));
        EXPECT_LE(capped.size(), markup.size());
    }
}

}  // namespace
