/*
 * Checks that the scenario reader accepts the default scenario and refuses damaged ones with a
 * ScenarioError that names file, path and reason. Each malformed case takes the default scenario
 * as JSON, damages one thing in it and hands the text back to the reader. The cases therefore
 * depend on the default scenario's contents: they reach into its lists by index and expect the
 * rest of it to be valid.
 */
#include "tools/localservices/ScenarioError.h"
#include "tools/localservices/ScenarioReader.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <ostream>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

namespace Vantrel::LocalServices
{
namespace
{

// Read from disk at each call, so a case damages a copy of its own. If the file cannot be opened,
// the parser meets an empty stream and throws, which fails the test.
nlohmann::json DefaultScenarioJson()
{
    std::ifstream in(VANTREL_LOCAL_SCENARIO);
    return nlohmann::json::parse(in);
}

TEST(ScenarioReader, ReadsTheDefaultScenario)
{
    const auto scenario = ScenarioReader::ReadFile(VANTREL_LOCAL_SCENARIO);
    ASSERT_FALSE(scenario.catalogue.empty());
    // The shop's conversion refuses a product without its sale window and restock duration.
    for (const auto& entry : scenario.catalogue)
    {
        EXPECT_TRUE(entry.product.has_start_time() && entry.product.has_end_time() &&
                    entry.product.has_restock_duration())
            << entry.product.product_id();
        // The product message lists reward ids and the entry holds the rewards themselves; the two
        // must have the same length, as the entries at index 0 below belong together.
        EXPECT_EQ(entry.product.reward_ids_size(), static_cast<int>(entry.rewards.size()));
    }
    const auto* gold = scenario.FindProduct("gold_1000");
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(gold->product.reward_ids(0), "rw_gold_1000");
    EXPECT_EQ(gold->rewards.at(0).contentId, "9001");
    EXPECT_EQ(scenario.startEquipped.size(), 6u);
    // The pool must be able to fill one day; the TooFewMissions case breaks this same rule.
    EXPECT_GE(static_cast<int>(scenario.missions.size()), scenario.dailyMissionCount);
    EXPECT_EQ(scenario.battlePass.season_id(), "season_1");
    EXPECT_FALSE(scenario.players.empty());
    EXPECT_FALSE(scenario.userLevels.empty());
}

struct MalformedScenarioCase
{
    const char* name;
    // Changes the parsed default scenario in place before it is turned back into text.
    std::function<void(nlohmann::json&)> damage;
    // A JSON Pointer to the place of the error, compared in full, with list positions counted from
    // 0.
    const char* path;
    const char* reason; // a part of the reason
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// struct. Without it a failing case would be printed as raw bytes.
void PrintTo(const MalformedScenarioCase& entry, std::ostream* out)
{
    *out << entry.name;
}

// Adds nothing to its base; it gives the suite its name and parameter type.
class ScenarioReaderRefuses : public ::testing::TestWithParam<MalformedScenarioCase>
{
};

TEST_P(ScenarioReaderRefuses, NamingTheFileThePathAndTheReason)
{
    auto document = DefaultScenarioJson();
    GetParam().damage(document);
    try
    {
        // The document goes in as text, so the reader's own parsing runs as well. The second
        // argument is only the name that errors should carry; no such file is opened.
        ScenarioReader::Parse(document.dump(), "world.json");
        // Reached only if nothing was thrown. An exception of another type is not caught here and
        // fails the test through GoogleTest.
        FAIL() << "the scenario was taken";
    }
    catch (const ScenarioError& error)
    {
        EXPECT_EQ(error.File(), "world.json");
        EXPECT_EQ(error.Path(), GetParam().path);
        EXPECT_NE(error.Reason().find(GetParam().reason), std::string::npos) << error.Reason();
        // The path must follow the file name directly, as in "world.json: /start/gold".
        EXPECT_NE(std::string(error.what()).find(std::string("world.json: ") + GetParam().path),
                  std::string::npos)
            << error.what();
    }
}

// The path names the value at fault: an unknown field itself, or the list when a rule concerns the
// whole list. DeckTooSmall changes deckSize to 2 but is reported at /startEquipped, whose six
// items no longer fit. KeyWithSlash shows the escaping of JSON Pointer: the key "a/b" becomes
// "a~1b", as a bare slash would read as another level. An index past the end of a list would not
// throw here: nlohmann fills the gap with nulls, and the reader could then complain about
// something else.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScenarioReaderRefuses,
    ::testing::Values(
        MalformedScenarioCase{"MissingRunners", [](nlohmann::json& j) { j.erase("runners"); }, "",
                              "missing field \"runners\""},
        MalformedScenarioCase{"UnknownTopField", [](nlohmann::json& j) { j["runnerz"] = 1; }, "/runnerz",
                              "unknown field"},
        MalformedScenarioCase{"RunnersNotAList", [](nlohmann::json& j) { j["runners"] = 3; }, "/runners",
                              "expected an array"},
        MalformedScenarioCase{"RunnerWithoutSkins",
                              [](nlohmann::json& j) { j["runners"][1]["skins"] = nlohmann::json::array(); },
                              "/runners/1/skins", "default skin"},
        MalformedScenarioCase{"DuplicateRunner", [](nlohmann::json& j) { j["runners"][2]["heroId"] = "1"; },
                              "/runners/2/heroId", "duplicate id \"1\""},
        MalformedScenarioCase{"NoRunnerOwned",
                              [](nlohmann::json& j)
                              {
                                  // The flag goes from all runners, so no single one is to blame
                                  // and the path stops at the list.
                                  for (auto& runner : j["runners"])
                                  {
                                      // Erasing a key that is absent does nothing, so runners
                                      // without the flag need no check.
                                      runner.erase("startOwned");
                                  }
                              },
                              "/runners", "at least one runner"},
        MalformedScenarioCase{"NegativeGold", [](nlohmann::json& j) { j["start"]["gold"] = -5; },
                              "/start/gold", "from 0 to"},
        MalformedScenarioCase{"PriceAsText", [](nlohmann::json& j) { j["catalogue"][0]["price"] = "10"; },
                              "/catalogue/0/price", "whole number"},
        MalformedScenarioCase{"UnknownCurrency",
                              [](nlohmann::json& j) { j["catalogue"][1]["currency"] = "Coins"; },
                              "/catalogue/1/currency", "unknown currency \"Coins\""},
        MalformedScenarioCase{"RewardOfUnknownRunner",
                              [](nlohmann::json& j) { j["catalogue"][3]["rewards"][0]["target"] = "99"; },
                              "/catalogue/3/rewards/0/target", "names no runner"},
        MalformedScenarioCase{"GoldRewardWithTarget",
                              [](nlohmann::json& j) { j["catalogue"][0]["rewards"][0]["target"] = "1"; },
                              "/catalogue/0/rewards/0/target", "only a runner or deck item"},
        MalformedScenarioCase{"UnknownGrant",
                              [](nlohmann::json& j) { j["tasks"][0]["rewards"][0]["grant"] = "love"; },
                              "/tasks/0/rewards/0/grant", "unknown grant \"love\""},
        MalformedScenarioCase{"EquippedNotOwned", [](nlohmann::json& j) { j["startEquipped"][0] = 20012; },
                              "/startEquipped/0", "does not own the deck item 20012"},
        MalformedScenarioCase{"DeckTooSmall", [](nlohmann::json& j) { j["deckSize"] = 2; }, "/startEquipped",
                              "deckSize"},
        MalformedScenarioCase{"UnknownMissionType",
                              [](nlohmann::json& j) { j["missions"]["pool"][0]["type"] = "Dance"; },
                              "/missions/pool/0/type", "unknown mission type \"Dance\""},
        MalformedScenarioCase{"TooFewMissions", [](nlohmann::json& j) { j["missions"]["daily"] = 5; },
                              "/missions/pool", "fewer missions"},
        MalformedScenarioCase{"SeasonEndNotATime",
                              [](nlohmann::json& j) { j["battlePass"]["seasonEnd"] = "next spring"; },
                              "/battlePass/seasonEnd", "expected a time"},
        MalformedScenarioCase{"TiersNotRising",
                              [](nlohmann::json& j) { j["rankTiers"][2]["minimumMmr"] = 100; },
                              "/rankTiers/2/minimumMmr", "must rise"},
        MalformedScenarioCase{"PlayerOfUnknownRunner",
                              [](nlohmann::json& j) { j["players"][0]["heroId"] = "0"; }, "/players/0/heroId",
                              "names no runner"},
        MalformedScenarioCase{"DuplicateRunnerTag",
                              [](nlohmann::json& j)
                              { j["players"][1]["runnerTag"] = j["players"][0]["runnerTag"]; },
                              "/players/1/runnerTag", "duplicate id"},
        MalformedScenarioCase{"KeyWithSlash", [](nlohmann::json& j) { j["start"]["a/b"] = 1; }, "/start/a~1b",
                              "unknown field"}),
    [](const ::testing::TestParamInfo<MalformedScenarioCase>& info) { return std::string(info.param.name); });

TEST(ScenarioReader, RefusesAFileThatIsNoJsonOrNoFile)
{
    try
    {
        // The text ends inside the array, so the parser fails before a scenario rule is looked at.
        ScenarioReader::Parse("{\"runners\": [", "cut.json");
        FAIL() << "a cut file was taken";
    }
    catch (const ScenarioError& error)
    {
        EXPECT_EQ(error.File(), "cut.json");
        EXPECT_EQ(error.Path(), "");
        EXPECT_NE(error.Reason().find("not JSON"), std::string::npos);
    }
    // A path that exists but is a folder, so the refusal comes from the kind of file and not from
    // its absence.
    const auto folder = std::filesystem::temp_directory_path();
    try
    {
        ScenarioReader::ReadFile(folder);
        FAIL() << "a folder was taken";
    }
    catch (const ScenarioError& error)
    {
        EXPECT_EQ(error.File(), folder.string());
        EXPECT_NE(error.Reason().find("regular file"), std::string::npos);
    }
}

} // namespace
} // namespace Vantrel::LocalServices
