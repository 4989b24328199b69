/*
 * Checks how option values are looked up in an argument list that the whole process shares. The
 * fixture saves that list before a test and restores it afterwards, so a test can replace it
 * through Given() and then query it. Lookups by name return one value, which a forced entry may
 * override, while lookups by prefix collect pairs of key and value.
 */
#include "framework/tools/CommandLineUtils.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Vantrel::Core::CommandLineUtils;

namespace
{

class CommandLineUtilsTest : public ::testing::Test
{
protected:
    void SetUp() override { _saved = CommandLineUtils::Args(); }
    void TearDown() override
    {
        CommandLineUtils::SetArgs(_saved);
        // Forced values are shared too and are not part of the saved list. Left in place, they
        // would override the arguments of later tests.
        CommandLineUtils::ArgsForced().clear();
    }
    static void Given(std::vector<std::string> args)
    {
        // The first argument of a process is its program path, so the lists in the tests leave it
        // out and it is added here. The list is taken by value, which keeps the case tables
        // unchanged.
        args.insert(args.begin(), "/opt/vantrel/vantrel-server");
        CommandLineUtils::SetArgs(std::move(args));
    }

private:
    std::vector<std::string> _saved;
};

} // namespace

TEST_F(CommandLineUtilsTest, ClientBuildIsNotHeadless)
{
    EXPECT_FALSE(CommandLineUtils::IsHeadlessMode());
}

// Holds in any test order, because the other tests' lists are undone by TearDown().
TEST_F(CommandLineUtilsTest, ReadsTheProcessCommandLineByDefault)
{
    // The test program's own path is the first argument read from the process.
    ASSERT_FALSE(CommandLineUtils::Args().empty());
    EXPECT_NE(CommandLineUtils::Args().front().find("tests_framework"), std::string::npos);
}

struct ArgCase
{
    // The value is what the output must hold even when nothing is found, which is an empty string.
    const char* label;
    std::vector<std::string> args;
    std::vector<std::string_view> names;
    bool found;
    std::string value;
};

TEST_F(CommandLineUtilsTest, TryGetArgRules)
{
    // Position on the command line outranks the order of the names: for "-b 2 -a 1" asked as -a,
    // -b, the answer is "2".
    const std::vector<ArgCase> cases = {
        {"earliest occurrence wins", {"-session", "s1", "-session", "s2"}, {"-session"}, true, "s1"},
        {"trailing option is absent", {"-stage", "dev", "-region"}, {"-region"}, false, ""},
        {"names are case-sensitive", {"-Session", "s1"}, {"-session"}, false, ""},
        {"earliest position among several names", {"-b", "2", "-a", "1"}, {"-a", "-b"}, true, "2"},
        {"value may look like an option", {"-mapName", "-x"}, {"-mapName"}, true, "-x"},
        {"program path is never a value", {}, {"/opt/vantrel/vantrel-server"}, false, ""},
    };
    for (const ArgCase& c : cases)
    {
        Given(c.args);
        // A leftover value shows that a failed lookup empties the output instead of leaving it
        // alone.
        std::string value = "stale";
        bool found = false;
        // The names are written out by hand for each count, so a case must have one or two of
        // them.
        if (c.names.size() == 1)
        {
            found = CommandLineUtils::TryGetArg(value, {c.names[0]});
        }
        else
        {
            found = CommandLineUtils::TryGetArg(value, {c.names[0], c.names[1]});
        }
        EXPECT_EQ(found, c.found) << c.label;
        EXPECT_EQ(value, c.value) << c.label;
    }
}

TEST_F(CommandLineUtilsTest, ForcedValueWinsOnlyForTheFirstName)
{
    Given({"-stage", "live", "-region", "eu"});
    CommandLineUtils::ArgsForced()["-stage"] = "dev";
    CommandLineUtils::ArgsForced()["-region"] = "asia";

    std::string value;
    EXPECT_TRUE(CommandLineUtils::TryGetArg(value, {"-stage"}));
    EXPECT_EQ(value, "dev");
    // "-region" is only the second name asked for, so the command line answers.
    EXPECT_TRUE(CommandLineUtils::TryGetArg(value, {"-session", "-region"}));
    EXPECT_EQ(value, "eu");
}

TEST_F(CommandLineUtilsTest, SessionPropertiesWithPrefix)
{
    using Pairs = std::vector<std::pair<std::string, std::string>>;
    // The scan moves on by one argument, not by a pair: in "-Pa -Pb 5", -Pb is the value of a and
    // then a key itself. The prefix is removed wherever it occurs in a key, so -Pa-Pb gives ab.
    // Keys are trimmed but values are not, a key without a value is dropped, and repeated keys are
    // all kept in order.
    const std::vector<std::pair<std::vector<std::string>, Pairs>> cases = {
        {{"-Pmode", "ranked"}, {{"mode", "ranked"}}},
        {{"-Pa", "-Pb", "5"}, {{"a", "-Pb"}, {"b", "5"}}},
        {{"-Pmode", "x", "-Pc"}, {{"mode", "x"}}},
        {{"-Pa-Pb", "x"}, {{"ab", "x"}}},
        {{"  -Pkey ", " spaced "}, {{"key", " spaced "}}},
        {{"-Pk", "1", "-Pk", "2"}, {{"k", "1"}, {"k", "2"}}},
        {{"-session", "s"}, {}},
    };
    for (const auto& [args, expected] : cases)
    {
        Given(args);
        EXPECT_EQ(CommandLineUtils::GetArgumentList("-P"), expected) << ::testing::PrintToString(args);
    }
}
