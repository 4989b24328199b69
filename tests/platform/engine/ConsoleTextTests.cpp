// Log lines on the console: colour markup as terminal colours or plain text, control characters escaped.

#include "platform/engine/ConsoleText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using Vantrel::Platform::ConsoleText;

struct Case
{
    const char* line;
    const char* plain;
    const char* terminal;
};

TEST(ConsoleText, MarkupBecomesColoursOnATerminalAndGoesOtherwise)
{
    const std::vector<Case> cases = {
        {"<color=yellow>[ui]\topened</color>", "[ui]\topened", "\x1b[0m\x1b[93m[ui]\topened\x1b[0m"},
        {"<color=#FF8000>orange</color> after", "orange after",
         "\x1b[0m\x1b[38;2;255;128;0morange\x1b[0m after"},
        // Nested colours: closing the inner one returns to the outer one.
        {"<color=red>a<color=green>b</color>c</color>", "abc",
         "\x1b[0m\x1b[91ma\x1b[0m\x1b[92mb\x1b[0m\x1b[91mc\x1b[0m"},
        // An unclosed colour is reset at the end of the line.
        {"<color=blue>left open", "left open", "\x1b[0m\x1b[94mleft open\x1b[0m"},
        {"<color=clear>x</color>", "x", "\x1b[0mx\x1b[0m"},
        // Not markup: unknown colours, a close without an open, other tags.
        {"<color=nope>x</color>", "<color=nope>x</color>", "<color=nope>x</color>"},
        {"a < b </color> <b>bold</b>", "a < b </color> <b>bold</b>", "a < b </color> <b>bold</b>"},
        {"plain", "plain", "plain"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(ConsoleText::Render(c.line, false), c.plain);
        EXPECT_EQ(ConsoleText::Render(c.line, true), c.terminal);
    }
}

TEST(ConsoleText, ControlCharactersOfTheLineAreEscaped)
{
    // A logged value carrying a terminal sequence, a bell, a carriage return, DEL or a line feed can neither
    // act on the terminal nor start a line of its own; the tab that separates a line's fields stays.
    const std::string hostile = std::string("name\x1b]0;owned\x07\r\x7f\tnext\nline") + '\0' + "end";
    const std::string expected = "name\\x1B]0;owned\\x07\\x0D\\x7F\tnext\\x0Aline\\x00end";
    EXPECT_EQ(ConsoleText::Render(hostile, false), expected);
    EXPECT_EQ(ConsoleText::Render(hostile, true), expected);
    EXPECT_EQ(ConsoleText::Render("<color=red>\x1b[2J</color>", true), "\x1b[0m\x1b[91m\\x1B[2J\x1b[0m");
    // UTF-8 text is not touched.
    EXPECT_EQ(ConsoleText::Render("다시 시작 – ok", false), "다시 시작 – ok");
}

TEST(ConsoleText, AValueHasEveryControlCharacterEscaped)
{
    struct ValueCase
    {
        std::string value;
        const char* shown;
    };
    const std::vector<ValueCase> cases = {
        // A user id that would forge a well-formed log line of its own.
        {"alice\n[Warning] NetworkRunner: dropping [Player:0]",
         "alice\\x0A[Warning] NetworkRunner: dropping [Player:0]"},
        {"a\tb", "a\\x09b"},
        {"a\r\nb", "a\\x0D\\x0Ab"},
        {std::string("a") + '\0' + "\x1b\x7f", "a\\x00\\x1B\\x7F"},
        {"plain ünïcode", "plain ünïcode"},
    };
    for (const ValueCase& c : cases)
    {
        SCOPED_TRACE(c.shown);
        EXPECT_EQ(ConsoleText::EscapeControls(c.value), c.shown);
        // Shown inside a log line, the value still cannot break it.
        EXPECT_EQ(ConsoleText::Render("uid " + c.value, false).find('\n'), std::string::npos);
    }
}

} // namespace
