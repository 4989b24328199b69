/*
 * Plays whole matches to check the wire from its outer ends: a built level file that supplies the
 * cells, and keyboard keys that fire it. Both tests start a match, wait for the Running phase and
 * then step until the wire reaches an expected state, with a limit that turns a stall into a
 * failure. In the first, a scripted player takes the place of the runner's input controller; in
 * the second, the controllers stay and keys are pressed on the engine's input system.
 */
#include "platform/input/InputSystem.h"
#include "platform/input/KeyCode.h"
#include "tests/items/wire/WireMatchSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace Vantrel::Engine::Testing
{
namespace
{

using Item::WireAbility;
using Platform::Vector3;

// The official level with wire cells: the theme's wire asset holds the hook where the level placed it.
class WireOfficialLevelTest : public MatchFixture
{
};

TEST_F(WireOfficialLevelTest, AClientsHookLatchesUnderMeadowDashsWireRow)
{
    levelData = MatchLevelFile::Read(std::filesystem::path(VANTREL_BUILT_LEVELS) / "meadow_dash.km");
    // Guards the front() below, which is undefined on an empty list; the pointer is tested first.
    ASSERT_TRUE(levelData->WireSaves && !levelData->WireSaves->empty());
    const UserLevelEditor::WireSave& first = levelData->WireSaves->front();
    // A cell's grid Y serves directly as the world height of its underside, the height the hook is
    // checked against at the end.
    const float bottom = static_cast<float>(first.Grid->Y);
    levelObjectManagers = true;
    StartMatch(GameMode::Server, 2, 0, Data::ModeType::Main);
    LoadAndStart();
    ASSERT_GE(StepUntilEntered(GamePhase::Running, 60 * 30), 0);
    const PlayerRef player = _clients.front()->LocalPlayer();
    ASSERT_GE(StepUntil([&] { return AgentManager::Get(player) != nullptr; }), 0);
    auto& runner = dynamic_cast<VTHeroController&>(*AgentManager::Get(player));
    // The network id finds the same runner's copy on each peer.
    const Platform::Net::NetworkId id = runner.Object()->Id();
    ASSERT_GE(StepUntil([&] { return On<VTHeroController>(*_clients.front(), id) != nullptr; }), 0);
    for (NetworkRunner* peer : Peers())
    {
        // With the controller gone, the scripted player registered below is what steers this
        // runner.
        Platform::Object::Destroy(On<VTHeroController>(*peer, id)->GetComponent<InputController>());
    }
    WireMatchPlayer scripted;
    // The 40 ticks of delay leave time for the teleport to take effect before the shot. pressUntil
    // stays 0, so the button is held on, and the default moveX keeps the runner from steering.
    scripted.pressFrom = _clients.front()->Tick().Raw + 40;
    _clients.front()->AddCallbacks(scripted);
    // On the tiles' top face under the first wire cell, a little behind it for the upward shot.
    runner.NetworkCC()->Teleport(Vector3(static_cast<float>(first.Grid->X) - 1.0f, 1.05f, 0.0f));
    const WireAbility& wire = *runner.GetComponent<WireAbility>();
    // The result is kept and asserted only after RemoveCallbacks: a failed ASSERT returns at once,
    // and the local scripted player would be destroyed while still registered.
    const int latched = StepUntil([&] { return wire.State() == WireStates::HookedWire; }, 240);
    _clients.front()->RemoveCallbacks(scripted);
    ASSERT_GE(latched, 0) << "the hook held on the wire row";
    EXPECT_NEAR(wire.Data().HookedPosition.y, bottom, 0.002f) << "on the underside of the wire cells";
}

// The window game's keys: every human player's own input controller reads the one keyboard of this process.
class WireKeyTest : public MatchFixture
{
};

TEST_F(WireKeyTest, HoldingTheWireKeyShootsEveryHumanRunnersWireAndLettingGoLetsItGo)
{
    levelData = WireMatchLevel::Make();
    StartMatch(GameMode::Host, 2, 1, Data::ModeType::Main);
    LoadAndStart();
    ASSERT_GE(StepUntilEntered(GamePhase::Running, 60 * 30), 0);
    const std::vector<PlayerRef> humans = HumanRefs();
    // Two clients and the host's own player; the bot is not counted.
    ASSERT_EQ(humans.size(), 3u);
    auto wireOf = [](PlayerRef player)
    { return dynamic_cast<VTHeroController&>(*AgentManager::Get(player)).GetComponent<WireAbility>(); };
    IAgent* bot = nullptr;
    for (IAgent* agent : AgentManager::AllAgents())
    {
        if (std::find(humans.begin(), humans.end(), agent->PlayerRef()) == humans.end())
        {
            bot = agent;
        }
    }
    ASSERT_NE(bot, nullptr);
    const Platform::KeyCode keys[] = {Platform::KeyCode::C, Platform::KeyCode::Slash};
    for (const Platform::KeyCode key : keys)
    {
        SCOPED_TRACE("key " + std::to_string(static_cast<int>(key)));
        // Collects runners over several steps, since their wires need not leave Ready in the same
        // one.
        std::set<PlayerRef> shot;
        Platform::InputSystem::Of(*_engine).PressKey(key);
        ASSERT_GE(StepUntil(
                      [&]
                      {
                          for (PlayerRef player : humans)
                          {
                              if (wireOf(player)->State() != WireStates::Ready)
                              {
                                  shot.insert(player);
                              }
                          }
                          return shot.size() == humans.size();
                      },
                      120),
                  0)
            << shot.size() << " of the human runners shot";
        // The held key must not reach the bot, which has no human player behind it.
        EXPECT_EQ(dynamic_cast<VTHeroController&>(*bot).GetComponent<WireAbility>()->State(),
                  WireStates::Ready);
        Platform::InputSystem::Of(*_engine).ReleaseKey(key);
        // Unlike the shots, this must hold for all the human runners in one and the same step.
        ASSERT_GE(StepUntil(
                      [&]
                      {
                          return std::all_of(humans.begin(), humans.end(),
                                             [&](PlayerRef player)
                                             { return wireOf(player)->State() == WireStates::Ready; });
                      },
                      120),
                  0)
            << "let go, every wire is ready again";
        Step(10);
    }
}

} // namespace
} // namespace Vantrel::Engine::Testing
