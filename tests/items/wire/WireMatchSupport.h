#pragma once

// The wire in a whole match: the match fixture's peers, real runners from the shipped prefab on Bullet, the
// content set's tables, and a level file with a row of the theme's wire cells over a plain floor and a slope,
// built by the real level builder. One player's runner is steered by a scripted player in place of its input
// controller; every tick of its state authority and of its own (predicting) client is written down.

#include "hero/VTHeroController.h"
#include "hero/input/InputController.h"
#include "hero/movement/GameplayInput.h"
#include "hero/movement/HeroMovementController.h"
#include "items/wire/WireAbility.h"
#include "items/wire/WireAbilityNetworkState.h"
#include "items/wire/WireHook.h"
#include "level/TileSave.h"
#include "level/WireSave.h"
#include "platform/engine/Cloneable.h"
#include "platform/net/INetworkRunnerCallbacks.h"
#include "platform/net/NetworkBehaviour.h"
#include "platform/net/NetworkInput.h"
#include "platform/net/NetworkRunner.h"
#include "tests/support/match/MatchFixture.h"

#include <bit>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace Vantrel::Engine::Testing
{

using WireStates = Item::IWireAbility::WireState;

// Calls its hook after every tick its peer runs (forward or again); the newest run of a tick wins.
class WireMatchTickLog final : public Platform::Cloneable<WireMatchTickLog, Platform::Net::NetworkBehaviour>
{
public:
    std::function<void(Platform::Net::NetworkRunner&)> onTick;

protected:
    void NetworkAfterTick() override
    {
        if (onTick)
        {
            onTick(*Runner());
        }
    }
};

// What one peer's copy of the runner was after one run of a tick.
struct WireMatchTick
{
    WireStates state = WireStates::Ready;
    Item::WireAbilityData data;
    Platform::Vector3 hand;
    Platform::Vector3 position;
    Platform::Vector3 velocity;
    std::int32_t hookStartTick = 0;
    bool hookFlying = false;
    bool boost = false;
    std::int32_t jumpedCount = 0;
    bool resimulated = false;
    // The wire's and the movement's state words and the position's bits.
    std::vector<std::uint32_t> words;

    static WireMatchTick Of(Platform::Net::NetworkRunner& peer, VTHeroController& runner)
    {
        const Item::WireAbility& wire = *runner.GetComponent<Item::WireAbility>();
        const Item::WireAbilityNetworkState& network = *runner.GetComponent<Item::WireAbilityNetworkState>();
        const HeroMovementController& movement = *runner.NetworkCC();
        WireMatchTick tick;
        tick.state = wire.State();
        tick.data = wire.Data();
        tick.hand = wire.HandPosition();
        tick.position = runner.transform().Position();
        tick.velocity = movement.Velocity.Get();
        tick.hookStartTick = wire.HookStartTick();
        tick.hookFlying = wire.Hook() != nullptr && wire.Hook()->Flying();
        tick.boost = wire.ActiveWireBoost();
        tick.jumpedCount = movement.JumpedCount.Get();
        tick.resimulated = peer.IsResimulation();
        tick.words.assign(network.StateWords(), network.StateWords() + network.StateWordCount());
        tick.words.insert(tick.words.end(), movement.StateWords(),
                          movement.StateWords() + movement.StateWordCount());
        for (const float f : {tick.position.x, tick.position.y, tick.position.z})
        {
            tick.words.push_back(std::bit_cast<std::uint32_t>(f));
        }
        return tick;
    }
};

// The scripted player of one runner: steers along x by tick and holds the wire button from a tick on. With
// `releaseOnStrike` it lets go in the first record after its own copy of the hook struck a surface.
class WireMatchPlayer final : public Platform::Net::INetworkRunnerCallbacks
{
public:
    std::function<float(std::int32_t tick)> moveX = [](std::int32_t) { return 0.0f; };
    std::int32_t pressFrom = 0;
    // The first tick in which the button is up again (0: held on).
    std::int32_t pressUntil = 0;
    bool releaseOnStrike = false;
    VTHeroController* own = nullptr;

    void OnInput(Platform::Net::NetworkRunner& runner, Platform::Net::NetworkInput& input) override
    {
        const std::int32_t tick = runner.Tick().Raw;
        if (releaseOnStrike && own != nullptr && pressFrom != 0 && tick > pressFrom)
        {
            const Item::WireAbility& wire = *own->GetComponent<Item::WireAbility>();
            const bool struck =
                wire.State() == WireStates::HookedWire ||
                (wire.State() == WireStates::ShotWire && wire.Hook() != nullptr && !wire.Hook()->Flying());
            _released = _released || struck;
        }
        _input.MoveDirection = Platform::Vector2(moveX(tick), 0.0f);
        if (pressFrom != 0 && tick >= pressFrom && (pressUntil == 0 || tick < pressUntil) && !_released)
        {
            // A held button is a new press in every record made while it is down.
            _input.Press(GameplayAction::Wire, tick);
        }
        input.Set(_input);
    }

private:
    GameplayInput _input;
    bool _released = false;
};

// A flat run of block tiles with its top at y = 0, a row of the theme's wire cells whose underside is at
// y = kWireBottom over x in [kWireLeft, kWireRight), and a ramp far from the start.
struct WireMatchLevel
{
    static constexpr int kWireBottom = 5;
    static constexpr int kWireLeft = -25;
    static constexpr int kWireRight = 40;

    static std::shared_ptr<UserLevelEditor::UserLevelData> Make()
    {
        using namespace UserLevelEditor;
        std::shared_ptr<UserLevelData> level = MatchLevelFile::FlatRun();
        for (int x = kWireLeft; x < kWireRight; ++x)
        {
            level->WireSaves->push_back(WireSave{0, Grid(x, kWireBottom)});
        }
        TileSave ramp;
        ramp.ID = 1;
        ramp.Grid = Grid(80, 0);
        ramp.TileType = TileBlockType::RampRight;
        (*level->ChunkSaves)[static_cast<std::size_t>((80 + 30) / 25)].TileSaves->push_back(ramp);
        return level;
    }
};

} // namespace Vantrel::Engine::Testing
