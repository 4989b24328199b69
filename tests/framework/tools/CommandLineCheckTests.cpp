// The check of a program's command line against the options it knows.

#include "framework/tools/CommandLineCheck.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using Vantrel::Core::CommandLineCheck;
using Action = CommandLineCheck::Verdict::Action;
using Form = CommandLineCheck::ValueForm;

// Builds a new checker for each call, with one option of each value form. The tests call the
// checker's method of the same name on the result, hence Check().Check(...).
CommandLineCheck Check()
{
    // The last list holds prefixes, not whole names: "-Pmode" is known because it starts with
    // "-P", and it takes the next argument as its value.
    return CommandLineCheck("prog", "A program.",
                            {{"-name", Form::Text, "a name"},
                             {"-path", Form::NonEmptyText, "a path"},
                             {"-rate", Form::Number, "a rate"},
                             {"-wait", Form::Seconds, "a wait"},
                             {"-bots", Form::TrueOrFalse, "bots or not"},
                             {"--quiet", Form::Flag, "no output"}},
                            {"-P"});
}

struct Case
{
    std::vector<std::string> arguments;
    Action action;
    // Only the number of warnings; their wording is checked in the next test.
    std::size_t warnings;
};

TEST(CommandLineCheck, ActionsAndWarningsOfCommandLines)
{
    // Arguments are read from left to right, and the first refusal, help or version request
    // decides. A known option takes the next argument whatever it looks like, so "-name --help"
    // runs. An unknown option takes the next one only if it does not look like an option: in "-odd
    // -other value stray", "-odd" stands alone, "-other" takes "value" and "stray" is left over,
    // which makes three warnings. "-odd" given three times still makes one.
    const std::vector<Case> cases = {
        {{}, Action::Run, 0},
        {{"-name", "x", "-rate", "2.5", "-path", "/tmp/a"}, Action::Run, 0},
        {{"-rate", "-1e3"}, Action::Run, 0},
        {{"-name", ""}, Action::Run, 0},
        {{"-rate"}, Action::Run, 1}, // in last place: absent, with a warning
        {{"-name", "x", "-path"}, Action::Run, 1},
        {{"-wait", "0"}, Action::Run, 0},
        {{"-wait", "2.5"}, Action::Run, 0},
        {{"-wait", "-3"}, Action::Refuse, 0},
        {{"-wait", "soon"}, Action::Refuse, 0},
        {{"-bots", "TRUE", "-bots", "false"}, Action::Run, 0},
        {{"-bots", "maybe"}, Action::Refuse, 0},
        {{"-bots", ""}, Action::Refuse, 0},
        {{"--quiet"}, Action::Run, 0}, // a flag takes no value, in last place too
        {{"--quiet", "-rate", "2"}, Action::Run, 0},
        {{"-name", "-rate"}, Action::Run, 0}, // the value of -name, even though it looks like an option
        {{"-rate", "abc"}, Action::Refuse, 0},
        {{"-rate", ""}, Action::Refuse, 0},
        {{"-rate", "1.5x"}, Action::Refuse, 0},
        {{"-rate", "nan"}, Action::Refuse, 0},
        {{"-rate", "1e999"}, Action::Refuse, 0},
        {{"-rate", "1,5"}, Action::Refuse, 0},
        {{"-path", ""}, Action::Refuse, 0},
        {{"-Pmode", "3", "-P", "x"}, Action::Run, 0},
        {{"-Pmode"}, Action::Run, 0},
        {{"-odd", "1", "-odd", "2", "-odd"}, Action::Run, 1},   // one warning per unknown option
        {{"-odd", "-other", "value", "stray"}, Action::Run, 3}, // an unknown option takes a value along
        {{"-rate", "abc", "--help"}, Action::Refuse, 0},        // checked in order
        {{"-name", "x", "--help"}, Action::ShowHelp, 0},
        {{"--version", "-rate", "abc"}, Action::ShowVersion, 0},
        {{"-name", "--help"}, Action::Run, 0}, // a value, not a request for help
    };
    for (const Case& c : cases)
    {
        // The brackets make empty arguments visible in a failure message: "-name" with an empty
        // value shows as [-name][].
        std::string shown;
        for (const auto& a : c.arguments)
        {
            shown += "[" + a + "]";
        }
        SCOPED_TRACE(shown);
        const auto verdict = Check().Check(c.arguments);
        EXPECT_EQ(verdict.What, c.action);
        EXPECT_EQ(verdict.Warnings.size(), c.warnings);
        // An error text is present exactly when the command line is refused.
        EXPECT_EQ(verdict.Error.empty(), c.action != Action::Refuse) << verdict.Error;
    }
}

TEST(CommandLineCheck, MessagesNameTheOptionAndEscapeTheValue)
{
    // The control character comes back as the visible text \x1B, so a message cannot send control
    // sequences to the terminal. The hex escape in the literal ends before the bracket, which is
    // not a hex digit.
    const auto refused = Check().Check({"-rate", "1\x1b[2J"});
    EXPECT_EQ(refused.Error, "prog: -rate takes a number, not \"1\\x1B[2J\"");
    const auto warned = Check().Check({"-\x07odd"});
    ASSERT_EQ(warned.Warnings.size(), 1u);
    EXPECT_EQ(warned.Warnings[0], "prog: ignoring unknown option \"-\\x07odd\" (see --help)");
    EXPECT_EQ(Check().Check({"-bots", "maybe"}).Error, "prog: -bots takes true or false, not \"maybe\"");
    // -3 is a valid number but below the allowed range, so the message states the limit as well.
    EXPECT_EQ(Check().Check({"-wait", "-3"}).Error,
              "prog: -wait takes a number of seconds of at least 0, not \"-3\"");
    const auto trailing = Check().Check({"-name", "x", "-wait"});
    ASSERT_EQ(trailing.Warnings.size(), 1u);
    EXPECT_EQ(trailing.Warnings[0], "prog: -wait in last place has no value and is taken as absent");

    const std::string usage = Check().Usage();
    EXPECT_TRUE(usage.starts_with("usage: prog ")) << usage;
    // The trailing space in most of these pieces makes sure that the option's whole form is
    // matched and not just the start of a longer one.
    for (const char* line : {"  -rate <number> ", "  -wait <seconds> ", "  -bots <true|false> ", "  --quiet ",
                             "  -P<name> <value> ", "  --help ", "  --version ", "in last place"})
    {
        EXPECT_NE(usage.find(line), std::string::npos) << line;
    }
}

} // namespace
