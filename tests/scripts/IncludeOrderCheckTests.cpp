// The check that refuses an include against the order of the layers, run on small source trees.

#include "ScriptRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace
{

namespace fs = std::filesystem;

using Result = Vantrel::Testing::ScriptRun;

// Builds a small source tree for each test. The tests write files with Write, list excused
// includes with Baseline and then run the script through Check, which sees whatever the tree holds
// at that moment.
class IncludeOrderCheckTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        _root =
            fs::temp_directory_path() / ("vantrel-includecheck-" + std::to_string(std::random_device()()));
        // The folder exists even when a test writes no baseline, so the script also runs on trees
        // without that file.
        fs::create_directories(_root / "scripts");
    }
    void TearDown() override
    {
        std::error_code ignored;
        fs::remove_all(_root, ignored);
    }
    // Takes a path relative to the root, creates its folders and replaces any earlier content. The
    // stream closes at the end of the statement, so a following Check reads the complete file.
    void Write(const std::string& path, const std::string& text) const
    {
        fs::create_directories((_root / path).parent_path());
        std::ofstream(_root / path) << text;
    }
    void Baseline(const std::string& lines) const
    {
        Write("scripts/include-order-baseline.txt", "# still to go\n" + lines);
    }
    Result Check() const { return Result::Of(VANTREL_INCLUDE_ORDER_CHECK, _root.string()); }

    fs::path _root;
};

TEST_F(IncludeOrderCheckTest, AFolderIncludesItsOwnLayerAndTheLayersBelowItOnly)
{
    struct Case
    {
        const char* file;
        const char* included;
        bool refused;
    };
    // Several pairs test both directions of one relation: platform/net may include platform/engine
    // but not the reverse, and hero may include match/core while match/core may not include hero.
    // The order also holds between subfolders, not only between top-level ones.
    const std::vector<Case> cases = {
        {"hero/VTHero.cpp", "match/core/hero/IAgent.h", false},
        {"hero/VTHero.cpp", "hero/movement/HeroMovementController.h", false},
        {"items/ItemManager.cpp", "levelobjects/blocks/TouchDropBlock.h", false},
        {"match/core/hero/IAgent.h", "level/BotDifficultyType.h", false},
        {"match/core/backend/IFrontendServiceClient.h", "definition/common.pb.h", false},
        {"platform/net/NetworkRunner.h", "platform/engine/Object.h", false},
        {"app/Main.cpp", "session/launcher/GameLauncher.h", false},
        {"hero/VTHero.cpp", "skills/SkillAbility.h", true},
        {"levelobjects/crown/VTCrown.cpp", "modes/GameModeManager.h", true},
        {"match/core/levelobjects/model/VTObject.cpp", "hero/VTHero.h", true},
        {"level/LevelSpawner.cpp", "match/core/hero/IAgent.h", true},
        {"session/players/Player.cpp", "ui/hud/RestartUI.h", true},
        {"framework/core/VT.h", "data/tables/DataManager.h", true},
        {"platform/engine/Object.h", "platform/net/NetworkRunner.h", true},
        {"data/tables/HeroData.h", "definition/common.pb.h", true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.file) + " -> " + c.included);
        // Starts each case from an empty tree. A refused file left over from an earlier case would
        // make a later permitted one fail.
        fs::remove_all(_root);
        fs::create_directories(_root / "scripts");
        Write(c.file, std::string("#pragma once\n\n#include \"") + c.included + "\"\n#include <vector>\n");
        const Result result = Check();
        EXPECT_EQ(result.status, c.refused ? 1 : 0) << result.output;
        if (c.refused)
        {
            EXPECT_NE(result.output.find(std::string(c.file) + ":3: includes \"" + c.included + "\""),
                      std::string::npos)
                << result.output;
        }
    }
}

TEST_F(IncludeOrderCheckTest, TestsAndBenchmarksStandOutsideTheOrder)
{
    Write("tests/hero/VTHeroTests.cpp", "#include \"app/race/RaceSession.h\"\n");
    Write("bench/items/ItemsBench.cpp", "#include \"session/launcher/StartupPrefabs.h\"\n");
    EXPECT_EQ(Check().status, 0);
}

// The three steps share one tree and one baseline. Only the source file is rewritten between them,
// so each result comes from that change alone.
TEST_F(IncludeOrderCheckTest, TheBaselineExcusesTheIncludesItListsAndMayOnlyShrink)
{
    Write("hero/VTHero.cpp", "#include \"skills/SkillAbility.h\"\n#include \"skills/SkillTrigger.h\"\n");
    Baseline("hero/VTHero.cpp -> skills/SkillAbility.h\nhero/VTHero.cpp -> skills/SkillTrigger.h\n");
    const Result listed = Check();
    EXPECT_EQ(listed.status, 0) << listed.output;
    EXPECT_NE(listed.output.find("2 listed still to go"), std::string::npos) << listed.output;

    // A new include against the order is refused although others are listed.
    Write("hero/VTHero.cpp", "#include \"skills/SkillAbility.h\"\n#include \"skills/SkillTrigger.h\"\n"
                             "#include \"modes/GameModeManager.h\"\n");
    const Result added = Check();
    EXPECT_EQ(added.status, 1);
    // Only the third include is unlisted, so it is the one reported, at its own line.
    EXPECT_NE(added.output.find("hero/VTHero.cpp:3: includes \"modes/GameModeManager.h\""), std::string::npos)
        << added.output;

    // A listed include that has gone must leave the list too.
    Write("hero/VTHero.cpp", "#include \"skills/SkillAbility.h\"\n");
    const Result stale = Check();
    EXPECT_EQ(stale.status, 1);
    EXPECT_NE(stale.output.find("include-order-baseline.txt:3: hero/VTHero.cpp no longer includes "
                                "\"skills/SkillTrigger.h\""),
              std::string::npos)
        << stale.output;
}

TEST_F(IncludeOrderCheckTest, AMalformedBaselineLineIsNamed)
{
    // This include follows the order, so a failure can come only from the baseline.
    Write("hero/VTHero.cpp", "#include \"match/core/hero/IAgent.h\"\n");
    Baseline("hero/VTHero.cpp includes skills/SkillAbility.h\n");
    const Result result = Check();
    // Accepts any failing status; the message is what proves the cause.
    EXPECT_NE(result.status, 0);
    EXPECT_NE(result.output.find("include-order-baseline.txt:2: expected 'file -> included'"),
              std::string::npos)
        << result.output;
}

} // namespace
