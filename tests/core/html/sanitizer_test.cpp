// The sanitiser's configuration at work, and markup built to hurt a reader: deep nesting, stray
// end tags, foreign content.
#include "core/html/sanitizer.h"

#include <gtest/gtest.h>

#include <string>

namespace core_html_sanitizer_test {

TEST(Sanitizer, KeepsOnlyConfiguredTagsAndAttributes) {
    html::Config config;
    config.tags = {"p", "a", "br", "b"};
    config.generic_attributes = {"title"};
    config.tag_attributes = {{"a", {"href"}}};
    config.clean_content_tags = {"script"};
    config.separate_blocks = false;
    struct Case {
        const char* html;
        const char* cleaned;
    };
    const Case cases[] = {
        {"<p title=\"t\" class=\"c\">x</p>", "<p title=\"t\">x</p>"},
        {"<a href=\"u\" onclick=\"e()\">l</a><p href=\"no\">y</p>", "<a href=\"u\">l</a><p>y</p>"},
        {"<a href='a\"b&amp;c'>l</a>", "<a href=\"a&quot;b&amp;c\">l</a>"},
        {"one<br>two", "one<br>two"},
        {"<div><b>bold</b> <i>it</i></div>", "<b>bold</b> it"},
        {"<script>gone()</script>kept", "kept"},
        {"<p>a & b</p>", "<p>a &amp; b</p>"},
        {"<p>open", "<p>open</p>"},
        {"</p>stray", "<p></p>stray"},
        {"<svg><a href=\"x\">in svg</a></svg>", "in svg"},  // foreign elements are never kept
        {"<table><tr><td>cell</td></tr></table>", "cell"},
    };
    for (const Case& c : cases) EXPECT_EQ(html::clean(c.html, config), c.cleaned) << c.html;
}

TEST(Sanitizer, DeepNestingNeitherRecursesNorSlowsDown) {
    constexpr int kDepth = 100000;
    for (const char* tag : {"div", "b", "span", "li"}) {
        std::string deep;
        for (int i = 0; i < kDepth; ++i) deep += std::string("<") + tag + ">";
        deep += "x";
        for (int i = 0; i < kDepth; ++i) deep += std::string("</") + tag + ">";
        html::Config keep_all;
        keep_all.tags.emplace(tag);
        const std::string kept = html::clean(deep, keep_all);
        EXPECT_EQ(kept.find('x'), kept.rfind('x')) << tag;
        EXPECT_NE(html::clean(deep, html::Config{}).find('x'), std::string::npos) << tag;
    }
}

TEST(Sanitizer, MarkupBuiltToNestDeepStillEndsWithItsText) {
    // Each unit leaves the parser one level deeper than before, by ways a tag counter could miss.
    const char* units[] = {"<div><!-- x></div>-->", "<div><script></div></script>", "<table><td>", "<div/>",
                           "<b id=1><div>", "<div><b id=2></div>", "<math><mi><div>", "<template><div>", "<svg><g>",
                           "<div </div>", "<p><div>", "<li><p><div>", "<div><script><!--</script>-->"};
    for (const char* unit : units) {
        std::string markup;
        for (int i = 0; i < 20000; ++i) markup += unit;
        markup += "end";
        const std::string cleaned = html::clean(markup, html::Config{});
        EXPECT_TRUE(cleaned.ends_with("end")) << unit;
    }
}

}  // namespace
