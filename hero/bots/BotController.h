#pragma once

#include "hero/IBotController.h"
#include "hero/bots/BotInputAction.h"
#include "hero/bots/BotTriggerAction.h"
#include "hero/bots/BotTriggerRules.h"
#include "hero/movement/GameplayInput.h"
#include "match/core/items/ItemManagerEvent.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/Ref.h"
#include "platform/engine/math/Vector2.h"
#include "platform/net/NetworkBehaviour.h"
#include "platform/physics/ITriggerHandler.h"
#include "platform/toolkit/EventListener.h"

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>

namespace Vantrel::Platform
{
class Collider;
class Random;
} // namespace Vantrel::Platform

namespace Vantrel::Engine
{

class Bot;
class BotTriggerData;
class IAgent;

// Drives a bot's runner on the state authority: it keeps running in the last direction a left or right
// trigger volume gave (right at spawn), presses jump where a jump volume says so, tries the skill at random
// intervals of 1 to 5 seconds and uses a ready item after 3 to 13 seconds. Trigger reactions and item waits
// run as frame-based tasks that only set the direction or a press, which the next tick's input reads. On a
// runner that is not a bot's the component disables itself; elsewhere than on the state authority it
// answers no input. Every draw comes from the controller's random source (the engine's seeded source unless
// one is given).
class BotController final : public Platform::Cloneable<BotController, Platform::Net::NetworkBehaviour>,
                            public IBotController,
                            public Platform::ITriggerHandler,
                            public Platform::EventListener<Item::ItemManagerEvent>
{
public:
    static constexpr float kSkillChance = 0.3f;
    static constexpr float kSkillIntervalSpread = 5.0f;
    static constexpr float kItemWait = 3.0f;
    static constexpr float kItemWaitSpread = 10.0f;
    static constexpr float kBrokenButtonThreshold = 0.3f;

    BotController() = default;
    BotController(const BotController& other);

    void SetRandom(std::shared_ptr<Platform::Random> random) { _random = std::move(random); }

    // IBotController: fills the tick's record and answers true when the bot may act.
    bool OnInput(GameplayInput& input) override;

    void Left();
    void Right();
    void Jump();
    // True with probability 0.7.
    bool UnluckyBrokenButton(BotInputAction action);

    const Platform::Vector2& MoveDirection() const { return _moveDirection; }
    std::int32_t NextSkillTick() const { return _nextSkillTick; }
    bool IsPressPending(BotInputAction action) const { return _actionStartedCache[Index(action)]; }

    void OnTriggerStay(Platform::Collider& other) override;
    void OnEvent(const Item::ItemManagerEvent& event) override;

    void Spawned() override;
    void Despawned(Platform::Net::NetworkRunner& runner, bool hasState) override;

private:
    static constexpr std::size_t Index(BotInputAction action) { return static_cast<std::size_t>(action); }

    bool MayAct() const;
    bool PressCached(BotInputAction action);
    void Press(BotInputAction action);
    void Run(BotTriggerAction action);
    const BotTriggerData* TriggerDataOf(Platform::Collider& volume);
    Platform::Random& RandomSource();

    float _accuracy = 1.0f;
    IAgent* _agent = nullptr;
    Platform::Ref<Bot> _bot;
    GameplayInput _frameworkInput;
    Platform::Vector2 _moveDirection{1.0f, 0.0f};
    // Present while the bot's actions exist (from the state authority's spawn to the despawn).
    bool _hasActions = false;
    std::array<bool, kBotInputActionCount> _actionStartedCache{};
    BotTriggerRules _triggerRules;
    std::unordered_map<std::int32_t, Platform::Ref<BotTriggerData>> _triggerDataCache;
    std::int32_t _nextSkillTick = 0;
    std::shared_ptr<Platform::Random> _random;
};

} // namespace Vantrel::Engine
