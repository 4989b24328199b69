#pragma once

// Bots in a single-player session: the bot's record spawned by the state authority from a template, its
// runner spawned by the hero spawner from the shipped prefab (which carries the bot controller).

#include "framework/core/VT.h"
#include "hero/bots/Bot.h"
#include "hero/bots/BotController.h"
#include "match/core/session/players/PlayerManager.h"
#include "platform/engine/math/Random.h"
#include "platform/net/NetworkObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "tests/hero/runner/RunnerSessionSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace Vantrel::Engine::Testing
{

class BotSession : public RunnerSession
{
protected:
    void SetUp() override
    {
        RunnerSession::SetUp();
        Core::VT::SetPlayerManager(_players);
        peer = &StartRunner(Platform::Net::GameMode::Single, true);
        Platform::GameObject& object = Platform::GameObject::Create("Bot");
        object.SetActive(false);
        _botTemplate = &object.AddComponent<Platform::Net::NetworkObject>("Bot");
        object.AddComponent<Bot>();
        _templates.Register(*_botTemplate);
        spawner = &SpawnSpawner(*peer);
    }

    void TearDown() override
    {
        RunnerSession::TearDown();
        Core::VT::SetPlayerManager(static_cast<Core::IPlayerManager*>(nullptr));
    }

    // A floor of level geometry ("Ground") `length` long along x, its top at y 0, centred on x 0.
    static Platform::BoxCollider& AddFloor(float length)
    {
        Platform::GameObject& floor = Platform::GameObject::Create("Ground");
        floor.SetLayer(Platform::LayerMask::NameToLayer("Ground"));
        floor.Transform().SetPosition({0.0f, -0.5f, 0.0f});
        Platform::BoxCollider& box = floor.AddComponent<Platform::BoxCollider>();
        box.SetSize({length, 1.0f, 10.0f});
        return box;
    }

    // A bot's record as the game launcher spawns it, with its own seeded draws.
    Bot& SpawnBot(std::int32_t playerId, const std::string& name, float accuracy = 1.0f,
                  BotDifficultyType difficulty = BotDifficultyType::All, float skipChance = 0.0f)
    {
        const auto ref = Platform::Net::PlayerRef::FromPlayerId(playerId);
        Platform::Net::NetworkObject* object =
            peer->Spawn(*_botTemplate, std::nullopt, std::nullopt, Platform::Net::PlayerRef::None(),
                        [&](Platform::Net::NetworkRunner&, Platform::Net::NetworkObject& spawned)
                        {
                            Bot& bot = *spawned.GetComponent<Bot>();
                            bot.SetPlayerRef(ref);
                            bot.SetPlayerName(name);
                            bot.SetHeroID(1);
                            bot.SetSkinID(101);
                            bot.SetHeroLevel(3);
                            bot.Profile.DeckItems.Set(0, DeckItemNetworkStruct{101, true, 2, 1, 0});
                            bot.Accuracy = accuracy;
                            bot.Difficulty = difficulty;
                            bot.ButtonSkipChance = skipChance;
                            bot.SetRandom(std::make_shared<Platform::Random>(playerId + 100));
                        });
        EXPECT_NE(object, nullptr);
        return *object->GetComponent<Bot>();
    }

    // The bot's runner, spawned through the bot at its spawn point; its controller draws from its own seed.
    VTHeroController& SpawnRunnerOf(Bot& bot, const Platform::Vector3& at, int seed)
    {
        Platform::Transform& point = SpawnPointFor(bot.PlayerRef());
        point.SetPosition(at);
        _level.points[bot.PlayerRef().PlayerId()] = &point;
        bot.SpawnAgent();
        EXPECT_GE(StepUntil([&] { return RunnerOf(*peer, bot.PlayerRef()) != nullptr; }), 0);
        VTHeroController* runner = RunnerOf(*peer, bot.PlayerRef());
        if (runner == nullptr)
        {
            throw std::runtime_error("the bot's runner was not spawned");
        }
        runner->GetComponent<BotController>()->SetRandom(std::make_shared<Platform::Random>(seed));
        // The race start hands over the control.
        runner->SetControllable(true);
        return *runner;
    }

    Platform::Net::NetworkRunner* peer = nullptr;
    VTHeroSpawner* spawner = nullptr;
    std::shared_ptr<PlayerManager> _players = std::make_shared<PlayerManager>();

private:
    Platform::Net::NetworkObject* _botTemplate = nullptr;
};

} // namespace Vantrel::Engine::Testing
