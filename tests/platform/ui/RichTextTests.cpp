/*
 * Checks how tagged text turns into styled runs, how tags are stripped or escaped, and how large
 * the resulting lines measure. Parse splits a string into runs that carry colour, emphasis,
 * monospace width and link, Strip gives the visible characters, and Escape makes a string that
 * reads back as its own characters. ParseInto is compared with Parse, so a mistake shared by both
 * has to show in the tests that spell out the expected runs. The last test hands Parse's runs to
 * TextMetrics::Measure. The tests share no state and can run in any order.
 */
#include "platform/ui/Font.h"
#include "platform/ui/RichText.h"
#include "platform/ui/TextMetrics.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

namespace Vantrel::Platform
{
namespace
{

TEST(RichTextTest, StripRemovesOnlyTheKnownTags)
{
    struct Case
    {
        const char* input;
        const char* plain;
    };
    // A tag is dropped when both its name and its value are understood. The colour #12 has too few
    // digits and size is not a known name, so those tags stay as text. A closing color tag goes
    // even when its opening tag was kept, or when nothing was open. In the doubled-bracket case
    // the first bracket is text, the inner b tag is dropped and the last bracket remains.
    const Case cases[] = {
        {"plain", "plain"},
        {"<color=red>Hot</color> deal", "Hot deal"},
        {"Name<color=#FFCC00>#TAG</color>", "Name#TAG"},
        {"<color=\"green\"><b>copied</color></b>\ncopied to clipboard", "copied\ncopied to clipboard"},
        {"[P1] <mspace=0.6em>120</mspace> ms", "[P1] 120 ms"},
        {"<mspace=12>x</mspace><mspace=8px>y</mspace>", "xy"},
        {"a < b > c", "a < b > c"},
        {"<size=20>big</size>", "<size=20>big</size>"},
        {"<color=notacolour>x</color>", "<color=notacolour>x"},
        {"<color=#12>x", "<color=#12>x"},
        {"<mspace=abc>x", "<mspace=abc>x"},
        {"</color>stray close", "stray close"},
        {"<b", "<b"},
        {"<<b>>", "<>"},
        {"unclosed <color=blue>tail", "unclosed tail"},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(RichText::Strip(c.input), c.plain) << c.input;
    }
}

TEST(RichTextTest, AnEscapedTextReadsBackAsItsOwnCharactersInTheSurroundingStyle)
{
    // Names and tags other players chose, placed between a line's own colour tags.
    const char* const inputs[] = {
        "Runner",
        "<color=red>Fake</color>",
        "</color>break out",
        "<b>bold</b><i>",
        "<link=https://example.invalid>tap</link>",
        "<noparse>x</noparse>",
        "</noparse><color=red>",
        "<<b>>",
        "a < b > c",
        "<",
        "",
    };
    for (const char* input : inputs)
    {
        // The green tag around the escaped input is the detector: if any part of the input still
        // worked as a tag, the run would split, change style, or let the closing tag match
        // something else.
        const std::string line = "<color=#00FF00>" + RichText::Escape(input) + "</color> tail";
        const auto runs = RichText::Parse(line);
        ASSERT_FALSE(runs.empty()) << input;
        // An empty input leaves nothing between the colour tags, and a stretch without characters
        // makes no run, so the tail is the single run.
        if (*input == '\0')
        {
            ASSERT_EQ(runs.size(), 1u);
            EXPECT_EQ(runs[0].text, " tail");
            continue;
        }
        ASSERT_EQ(runs.size(), 2u) << input;
        EXPECT_EQ(runs[0].text, input);
        EXPECT_TRUE(runs[0].hasColor) << input;
        EXPECT_EQ(runs[0].color, Color(0, 1, 0, 1)) << input;
        // A link number below 0 means the run belongs to no link.
        EXPECT_FALSE(runs[0].bold || runs[0].italic || runs[0].link >= 0) << input;
        EXPECT_EQ(runs[1].text, " tail") << input;
        EXPECT_FALSE(runs[1].hasColor) << input << ": the escaped text closed no tag of the line";
        // Strip undoes Escape, so whatever Escape adds must vanish again and leave the input
        // unchanged to the character.
        EXPECT_EQ(RichText::Strip(RichText::Escape(input)), input);
    }
}

TEST(RichTextTest, NoParseKeepsTagsAsTextUpToItsCloseOrTheEnd)
{
    struct Case
    {
        const char* input;
        const char* plain;
    };
    // Tag names match in any letter case. Without a close the rest of the text stays literal, and
    // a stray noparse close is kept as text, unlike a stray color close, which is dropped.
    const Case cases[] = {
        {"<noparse><b>x</b></noparse>y", "<b>x</b>y"},
        {"<NOPARSE><i></NoParse>z", "<i>z"},
        {"a<noparse><color=red>", "a<color=red>"},
        {"</noparse>stray", "</noparse>stray"},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(RichText::Strip(c.input), c.plain) << c.input;
    }
}

TEST(RichTextTest, RunsCarryColourMonospaceAndEmphasis)
{
    // Each change of style starts a new run, so the nested colours give A, B, C and D, and E
    // follows with the colour gone but spacing and bold set.
    const auto runs =
        RichText::Parse("A<color=#FF0000>B<color=blue>C</color>D</color><mspace=0.5em><b>E</b></mspace>");
    ASSERT_EQ(runs.size(), 5u);
    EXPECT_EQ(runs[0].text, "A");
    EXPECT_FALSE(runs[0].hasColor);
    EXPECT_EQ(runs[1].text, "B");
    EXPECT_TRUE(runs[1].hasColor);
    EXPECT_EQ(runs[1].color, Color(1, 0, 0, 1));
    EXPECT_EQ(runs[2].text, "C");
    EXPECT_EQ(runs[2].color, Color(0, 0, 1, 1));
    EXPECT_EQ(runs[3].text, "D") << "the inner close returns to the outer colour";
    EXPECT_EQ(runs[3].color, Color(1, 0, 0, 1));
    EXPECT_EQ(runs[4].text, "E");
    EXPECT_FALSE(runs[4].hasColor);
    EXPECT_TRUE(runs[4].bold);
    EXPECT_FLOAT_EQ(runs[4].monospace, 0.5f);
    EXPECT_TRUE(runs[4].monospaceInEm);
    // An advance given in em scales with the font size: 0.5 em at size 20 is 10 units.
    EXPECT_FLOAT_EQ(runs[4].MonospaceAdvance(20), 10.0f);
}

// Parsing over the runs an earlier text left (more runs, fewer, other styles and links) gives what a fresh
// parse gives: the reused runs keep no earlier style, link or text, and the runs beyond the text's go. Tags
// nested deeper than the parser keeps in place still close in order.
TEST(RichTextTest, AParseOverEarlierRunsGivesAFreshParsesRuns)
{
    // The entries at index 3 and 4 are read by position after the loops, so new texts belong at
    // the end.
    const char* const texts[] = {
        "Name<color=#FFCC00>#TAG</color>",
        "<link=a><b>one</b></link> two <i>three</i> <color=red>four</color>",
        "plain",
        "<color=red>1<color=green>2<color=blue>3<color=white>4<color=black>5<color=yellow>6</color>5</color>4"
        "</color>3</color>2</color>1</color>0",
        "<mspace=1em>a<mspace=2px>b<mspace=3>c<mspace=4em>d<mspace=5>e</mspace>d</mspace>c</mspace>b</"
        "mspace>a",
        "<color=nope>kept<b",
        "a<noparse><color=red></noparse>b",
        "",
        "<color=#00FF00>x</color>",
    };
    // Colour and link id are compared on their own as well, so the check does not hang on which
    // fields SameStyle covers.
    const auto same = [](const TextRun& a, const TextRun& b)
    { return a.text == b.text && a.SameStyle(b) && a.color == b.color && a.linkId == b.linkId; };
    for (const char* earlier : texts)
    {
        for (const char* text : texts)
        {
            // The earlier text is read as rich text each time; the flag varies for the text parsed
            // over it, so a plain parse over styled runs is covered too.
            for (const bool rich : {true, false})
            {
                SCOPED_TRACE(std::string("over \"") + earlier + "\": \"" + text + "\"" +
                             (rich ? "" : ", plain"));
                std::vector<TextRun> runs = RichText::Parse(earlier);
                // The vector still holds the earlier text's runs here, which is the point of the
                // test: ParseInto must overwrite or remove every one of them.
                RichText::ParseInto(text, rich, runs);
                const std::vector<TextRun> fresh = RichText::Parse(text, rich);
                ASSERT_EQ(runs.size(), fresh.size());
                for (std::size_t i = 0; i < runs.size(); ++i)
                {
                    EXPECT_TRUE(same(runs[i], fresh[i])) << "run " << i << ": \"" << runs[i].text << "\"";
                }
            }
        }
    }
    const auto deep = RichText::Parse(texts[3]);
    // Six openings and five closes around single characters give the runs 1 2 3 4 5 6 5 4 3 2 1 0,
    // so index 5 is the innermost and index 11 is outside all colours.
    ASSERT_EQ(deep.size(), 12u);
    EXPECT_EQ(deep[5].text, "6");
    EXPECT_EQ(deep[5].color, Color(1, 1, 0, 1));
    EXPECT_EQ(deep[6].text, "5");
    EXPECT_EQ(deep[6].color, Color(0, 0, 0, 1)) << "the fifth colour, held beyond the first four";
    EXPECT_EQ(deep[10].text, "1");
    EXPECT_EQ(deep[10].color, Color(1, 0, 0, 1));
    EXPECT_FALSE(deep[11].hasColor);
    const auto spaced = RichText::Parse(texts[4]);
    // Runs a b c d e d c b a: index 4 is the innermost at 5 units, and index 5 must return to 4
    // em, unit included.
    ASSERT_EQ(spaced.size(), 9u);
    EXPECT_FLOAT_EQ(spaced[4].monospace, 5.0f);
    EXPECT_FLOAT_EQ(spaced[5].monospace, 4.0f);
    EXPECT_TRUE(spaced[5].monospaceInEm);
}

TEST(RichTextTest, WithoutRichTextEverythingIsText)
{
    const auto runs = RichText::Parse("<color=red>x</color>", false);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].text, "<color=red>x</color>");
    // Empty text gives no runs at all, not one empty run, so callers cannot count on a first run.
    EXPECT_TRUE(RichText::Parse("", true).empty());
}

TEST(RichTextTest, ColourNamesAndHexForms)
{
    Color c;
    EXPECT_TRUE(RichText::TryParseColor("Yellow", c));
    EXPECT_EQ(c, Color(1, 1, 0, 1));
    EXPECT_TRUE(RichText::TryParseColor("#00FF0080", c));
    // Eight hex digits carry alpha in the last pair: 80 is 128 of 255, about 0.502.
    EXPECT_NEAR(c.a, 128.0f / 255.0f, 1e-6f);
    EXPECT_FALSE(RichText::TryParseColor("#GG0000", c));
    EXPECT_FALSE(RichText::TryParseColor("", c));
}

TEST(RichTextTest, LinkRunsNumberTheirLinksAndKeepTheirIds)
{
    const auto runs = RichText::Parse("Read <link=\"https://example.test/tos\">the <b>terms</b></link> and "
                                      "<link=privacy>policy</link><link=privacy>again</link>; <link=>x");
    struct Expected
    {
        const char* text;
        int link;
        const char* id;
    };
    // Links are numbered from 0 by opening tag, not by id, so the two neighbouring privacy links
    // stay apart as 1 and 2. The bold tag splits link 0 into two runs with the same number. A link
    // without an id is no tag and joins the text before it.
    const Expected expected[] = {
        {"Read ", -1, ""},
        {"the ", 0, "https://example.test/tos"},
        {"terms", 0, "https://example.test/tos"},
        {" and ", -1, ""},
        {"policy", 1, "privacy"},
        {"again", 2, "privacy"},
        {"; <link=>x", -1, ""},
    };
    ASSERT_EQ(runs.size(), std::size(expected));
    for (std::size_t i = 0; i < runs.size(); ++i)
    {
        EXPECT_EQ(runs[i].text, expected[i].text) << i;
        EXPECT_EQ(runs[i].link, expected[i].link) << i;
        EXPECT_EQ(runs[i].linkId, expected[i].id) << i;
    }
    EXPECT_TRUE(runs[2].bold);
    EXPECT_EQ(RichText::Strip("<link=a>one</link></link> two"), "one two") << "a stray close is dropped";
}

TEST(TextMetricsTest, MeasuresLinesWithTheFontAndMonospaceRuns)
{
    const Font& font = *Font::Default(); // 0.5 em per character, 1.2 em lines
    auto size = TextMetrics::Measure(RichText::Parse("abcd\nab"), font, 20, 1, 0);
    EXPECT_FLOAT_EQ(size.width, 40.0f);
    EXPECT_EQ(size.lineCount, 2);
    EXPECT_FLOAT_EQ(size.height, 48.0f);

    // The monospace pair advances 1 em, 20 units each, and the other two characters 10 each: 40 +
    // 20 = 60.
    size = TextMetrics::Measure(RichText::Parse("<mspace=1em>ab</mspace>cd"), font, 20, 1, 0);
    EXPECT_FLOAT_EQ(size.width, 60.0f);

    // Wrapping at 50 units (5 characters): "aa bb" fits exactly, "cc" goes down.
    size = TextMetrics::Measure(RichText::Parse("aa bb cc"), font, 20, 1.5f, 50);
    EXPECT_EQ(size.lineCount, 2);
    EXPECT_FLOAT_EQ(size.height, 2 * 24.0f * 1.5f);
    EXPECT_FLOAT_EQ(size.width, 50.0f);
    // At 40 units every word gets its own line; the blanks where it broke do not count.
    size = TextMetrics::Measure(RichText::Parse("aa bb cc"), font, 20, 1, 40);
    EXPECT_EQ(size.lineCount, 3);
    EXPECT_FLOAT_EQ(size.width, 20.0f);
    // A word longer than the line breaks inside it.
    size = TextMetrics::Measure(RichText::Parse("abcdefghij"), font, 20, 1, 45);
    // 45 units hold four characters of 10, so ten characters split into 4, 4 and 2.
    EXPECT_EQ(size.lineCount, 3);
    // No runs measure as no height, not as one empty line.
    EXPECT_FLOAT_EQ(TextMetrics::Measure({}, font, 20, 1, 0).height, 0.0f);
}

} // namespace
} // namespace Vantrel::Platform
