#include "hero/movement/HeroMovementController.h"
#include "match/core/levelobjects/model/BotTriggerData.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "tests/hero/bots/BotSessionSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace Vantrel::Engine::Testing
{
namespace
{

// A straight course along x on a floor of level geometry, with the bots' volumes on the layer "TriggerBlock"
// as level building places them: a jump volume, a turn-back volume that rests for the whole race, a
// turn-right volume behind the start and the finish at x = 24. A bot runs right, jumps, turns back at x = 12,
// turns right again at x = -6, jumps again and passes the resting turn-back volume to the finish. The runners
// move by their own movement step, on the content set's constants.
class BotCourse : public BotSession
{
protected:
    static constexpr float kFinish = 24.0f;

    void SetUp() override
    {
        BotSession::SetUp();
        AddFloor(200.0f);
    }

    Platform::GameObject& Volume(const std::string& tag, float x, float cooldown,
                                 BotTriggerData** data = nullptr)
    {
        Platform::GameObject& volume = Platform::GameObject::Create(tag + "@" + std::to_string(x));
        volume.SetTag(tag);
        volume.SetLayer(Platform::LayerMask::NameToLayer("TriggerBlock"));
        volume.Transform().SetPosition({x, 1, 0});
        auto& box = volume.AddComponent<Platform::BoxCollider>();
        box.SetSize({1, 20, 20});
        box.SetIsTrigger(true);
        auto& hint = volume.AddComponent<BotTriggerData>();
        hint.Cooldown = cooldown;
        if (data != nullptr)
        {
            *data = &hint;
        }
        return volume;
    }

    void BuildCourse()
    {
        Volume("BotTriggerJump", 5.0f, 0.5f);
        Volume("BotTriggerLeft", 12.0f, 600.0f);
        Volume("BotTriggerRight", -6.0f, 600.0f);
    }

    struct Track
    {
        VTHeroController* runner;
        std::vector<float> turns; // x where the steering changed after the first record
        int jumps = 0;
        float top = 0.0f; // the highest the runner's feet rose above the floor
        bool finished = false;
    };

    // Runs the session until every runner has passed the finish, noting what each does. The runners move
    // only by their own movement step, steered by their bots' records.
    void Drive(std::vector<Track>& tracks, int frames)
    {
        std::vector<GameplayInput> last;
        for (const Track& t : tracks)
        {
            last.push_back(t.runner->Inputs.Get());
        }
        for (int frame = 0; frame < frames; ++frame)
        {
            Step();
            bool all = true;
            for (std::size_t i = 0; i < tracks.size(); ++i)
            {
                Track& t = tracks[i];
                const GameplayInput input = t.runner->Inputs.Get();
                const Platform::Vector3 at = t.runner->transform().Position();
                if (last[i].MoveDirection.x != 0.0f && input.MoveDirection.x != last[i].MoveDirection.x)
                {
                    t.turns.push_back(at.x);
                }
                t.jumps += input.Jump > last[i].Jump ? 1 : 0;
                t.top = std::max(t.top, at.y);
                last[i] = input;
                t.finished = t.finished || at.x >= kFinish;
                all = all && t.finished;
            }
            if (all)
            {
                return;
            }
        }
    }
};

TEST_F(BotCourse, ThreeBotsRunTheCourseByItsVolumesToTheFinish)
{
    BuildCourse();
    std::vector<Track> tracks;
    for (int i = 0; i < 3; ++i)
    {
        Bot& bot = SpawnBot(i + 1, "bot" + std::to_string(i), 1.0f - 0.3f * static_cast<float>(i));
        const float start = static_cast<float>(-i);
        tracks.push_back({&SpawnRunnerOf(bot, {start, 0.0f, 0.0f}, 30 + i)});
    }
    Drive(tracks, 60 * 60);
    for (const Track& t : tracks)
    {
        EXPECT_TRUE(t.finished);
        // Left at the turn-back volume, right behind the start; the resting volume is passed the second time.
        ASSERT_EQ(t.turns.size(), 2u) << ::testing::PrintToString(t.turns);
        EXPECT_NEAR(t.turns[0], 12.0f, 1.5f);
        EXPECT_NEAR(t.turns[1], -6.0f, 1.5f);
        // The jump volume is crossed three times (out, back, out again), and the jumps are runner-sized.
        EXPECT_EQ(t.jumps, 3);
        EXPECT_GT(t.top, 1.0f);
        EXPECT_LT(t.top, 10.0f);
    }
}

TEST_F(BotCourse, VolumesWithoutHintsOrWithUnknownTagsAreIgnoredWithAWarning)
{
    Platform::GameObject& bare = Volume("BotTriggerLeft", 4.0f, 0.0f);
    Platform::Object::Destroy(bare.GetComponent<BotTriggerData>());
    Volume("BotTriggerSlide", 6.0f, 0.0f);
    Bot& bot = SpawnBot(1, "bot");
    std::vector<Track> tracks{{&SpawnRunnerOf(bot, {0, 0, 0}, 3)}};
    Drive(tracks, 60 * 20);
    EXPECT_TRUE(tracks[0].finished);
    EXPECT_TRUE(tracks[0].turns.empty());
    EXPECT_TRUE(Logged(Platform::LogType::Warning, "BotTriggerData is null: " + bare.Name()));
    EXPECT_TRUE(Logged(Platform::LogType::Warning, "Unknown BotTrigger"));
}

} // namespace
} // namespace Vantrel::Engine::Testing
