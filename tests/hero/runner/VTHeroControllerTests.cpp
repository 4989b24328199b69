/*
 * Checks the hero runner's controller in a single-player session with two runners, the local
 * player's and another's. The fixture spawns both for each test; the tests then call the
 * controller directly or step frames, and read the result from its state, from events kept by
 * EventLog or from small fakes. Waiting times are counted at sixty frames a second. Presses,
 * effects and delays depend on the current tick or frame, so moving a Step changes what a test
 * proves. The crowns and the mission record fake are locals, and are detached before they go out
 * of scope.
 */
#include "data/tables/BuffData.h"
#include "data/tables/DataManager.h"
#include "data/tables/SystemConstData.h"
#include "hero/IBotController.h"
#include "hero/IVTCrown.h"
#include "hero/RunnerLook.h"
#include "hero/VTHeroController.h"
#include "hero/bots/BotController.h"
#include "hero/movement/HeroMovementController.h"
#include "match/core/modes/IGamePlayDataManager.h"
#include "match/core/modes/MissionRecord.h"
#include "match/core/session/spawn/VTHeroSpawnEvent.h"
#include "match/core/ui/hud/RoundTimerUIEvent.h"
#include "match/core/ui/hud/WorldEffectTextUIEvent.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Cloneable.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Material.h"
#include "platform/toolkit/EventBus.h"
#include "platform/toolkit/EventListener.h"
#include "tests/hero/runner/RunnerSessionSupport.h"
#include "ui/hud/HpBarUI.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Vantrel::Engine::Testing
{
namespace
{

using Platform::Net::GameMode;
using Platform::Net::PlayerRef;

// Keeps every event of type T raised while it lives.
template <class T> class EventLog final : public Platform::EventListener<T>
{
public:
    // Registration lasts exactly as long as the object, so a log declared in a test leaves no
    // listener behind on the bus, even when an ASSERT returns early.
    EventLog() { Platform::EventBus::Register<T>(*this); }
    ~EventLog() override { Platform::EventBus::Unregister<T>(*this); }
    void OnEvent(const T& event) override { events.push_back(event); }
    std::vector<T> events;
};

// Only counts and records. It does not tell the carrier to let go, so a null VtCrown() after a
// drop is the runner's own doing.
class FakeCrown final : public IVTCrown
{
public:
    int drops = 0;
    std::vector<IAgent*> touched;
    void DropByHit() override { ++drops; }
    void OnCollisionWithCharacter(IAgent& other) override { touched.push_back(&other); }
};

// A bot's steering that records when the runner asks it and presses jump once.
class RecordingBot final : public Platform::Cloneable<RecordingBot, Platform::Behaviour>,
                           public IBotController
{
public:
    // Has to be set before the runner is stepped, as OnInput uses it unchecked.
    std::vector<std::string>* log = nullptr;
    // Handed over whole at each request and kept until the test edits it, so a press in it returns
    // with the same tick stamp.
    GameplayInput next;
    bool OnInput(GameplayInput& input) override
    {
        log->push_back("input");
        input = next;
        return true;
    }
};

// A status effect that records its ticks in the log.
class RecordingEffect final : public StatusEffect::IStatusEffect
{
public:
    // letsMove is the answer of ShouldMove; false holds the runner still and thereby keeps its
    // input away.
    RecordingEffect(std::vector<std::string>& log, bool letsMove) : _log(log), _letsMove(letsMove) {}
    void Init(Platform::Net::NetworkRunner&, const ObjectActionLocalData& data) override { _data = data; }
    void Activate() override {}
    void Deactivate() override {}
    // Stays live until it is removed explicitly or its action's end tick is reached.
    bool Expired() const override { return false; }
    bool ShouldMove() const override { return _letsMove; }
    bool IsBlockStatusEffect(const Data::BuffData&) const override { return false; }
    bool IsBlockDamage() const override { return false; }
    void OnBlockStatusOrDamage() override {}
    void FixedUpdateNetwork() override { _log.push_back("status"); }
    const ObjectActionLocalData& Data() const override { return _data; }

private:
    std::vector<std::string>& _log;
    bool _letsMove;
    ObjectActionLocalData _data;
};

// Keeps the records in the order they arrive and ignores which player they are for.
class FakeGamePlayData final : public IGamePlayDataManager
{
public:
    std::vector<std::pair<Data::MissionType, MissionRecord>> records;
    void UpdateGamePlayData(PlayerRef, Data::MissionType type, const MissionRecord& record) override
    {
        records.emplace_back(type, record);
    }
};

// A single-player session: the local player's runner and a runner of another (remote) player, both on the
// state authority.
class VTHeroControllerTest : public RunnerSession
{
protected:
    void SetUp() override
    {
        RunnerSession::SetUp();
        peer = &StartRunner(GameMode::Single, true);
        own = PlayerRef::FromPlayerId(0);
        other = PlayerRef::FromPlayerId(1);
        ASSERT_EQ(peer->LocalPlayer(), own);
        // Only the local player gets a registry entry. The other runner has none, which the name
        // test relies on; a test that needs one adds it itself.
        AddPlayer(own, 1, 101, 1).name = "Mina";
        VTHeroSpawner& spawner = SpawnSpawner(*peer);
        spawner.SpawnHero(1, 101, own, &SpawnPointFor(own));
        spawner.SpawnHero(2, 201, other, &SpawnPointFor(other));
        // Spawning completes in a later step, so both runners must exist before they are looked
        // up.
        ASSERT_GE(StepUntil([&] { return Runners(*peer).size() == 2; }), 0);
        mine = RunnerOf(*peer, own);
        theirs = RunnerOf(*peer, other);
        ASSERT_NE(mine, nullptr);
        ASSERT_NE(theirs, nullptr);
        Step();
    }

    // The first buff row of the type in the content set.
    static const Data::BuffData& BuffOf(Data::BuffType type)
    {
        // Returns the first match in the table's iteration order; tests should depend on the type
        // only, not on a particular row.
        for (const auto& [id, buff] : Data::DataManager::Instance().Buffs())
        {
            if (buff->Type == type)
            {
                return *buff;
            }
        }
        // The function returns a reference and so has no null to give back; the exception makes
        // the running test fail with this message.
        throw std::runtime_error("no buff of the type in the content set");
    }

    // The target is also the owner, as if the runner had caused the effect itself. The end tick
    // counts from the moment of the call: at tick 100 with 4 ticks it is 104, and steps taken
    // before the effect is applied use up part of that.
    ObjectActionData ActionOn(VTHeroController& target, const Data::BuffData& buff, int ticks) const
    {
        ObjectActionData action;
        action.OwnerId = target.Object()->Id();
        action.TargetId = target.Object()->Id();
        action.BuffId = buff.ID;
        action.StartTick = peer->Tick();
        action.EndTick = Platform::Net::Tick{peer->Tick().Raw + ticks};
        return action;
    }

    // A status-effect double initialised with the action, as the agent's ApplyEffects does.
    std::unique_ptr<StatusEffect::IStatusEffect> MakeEffect(Data::BuffType type,
                                                            const ObjectActionData& action)
    {
        std::unique_ptr<StatusEffect::IStatusEffect> effect = _effects.Create(type);
        effect->Init(*peer, action.ToLocalData(*peer));
        return effect;
    }

    // These pointers do not own what they refer to; SetUp finds the runners anew for each test.
    Platform::Net::NetworkRunner* peer = nullptr;
    PlayerRef own, other;
    VTHeroController* mine = nullptr;
    VTHeroController* theirs = nullptr;
};

TEST_F(VTHeroControllerTest, TheOwnRunnerAndAnotherGetTheirMaterialValues)
{
    struct Row
    {
        std::string_view property;
        float own, other;
    };
    // Rows with two equal values hold for any runner here; the others are what tells the own
    // runner from another one.
    const Row rows[] = {
        {RunnerLook::UseMyCharacterOutlineColor, 1, 0},
        {RunnerLook::Stencil, 1, 1},
        {RunnerLook::StencilComp, 8, 6},
        {RunnerLook::StencilPass, 2, 0},
        {RunnerLook::StencilFail, 0, 0},
        {RunnerLook::StencilZFail, 2, 0},
        {RunnerLook::IsOtherPlayer, 0, 1},
        {RunnerLook::IsMyCharacter, 1, 0},
        {RunnerLook::HitBlink, 0, 0},
        {RunnerLook::GetLifeOrb, 0, 0},
        {RunnerLook::GetManaOrb, 0, 0},
    };
    for (const bool isOwn : {true, false})
    {
        // The fixed size checked next guards the front() calls further down and shows that no part
        // of the model was left out.
        const std::vector<Platform::Material*> materials = (isOwn ? mine : theirs)->Look()->Materials();
        ASSERT_EQ(materials.size(), 2u) << "body and head";
        for (const Platform::Material* material : materials)
        {
            SCOPED_TRACE(std::string(isOwn ? "own " : "other ") + material->Name());
            for (const Row& row : rows)
            {
                EXPECT_EQ(material->GetFloat(row.property), isOwn ? row.own : row.other) << row.property;
            }
            // Own and other runners differ in render queue and keyword too, which the float table
            // cannot express.
            EXPECT_EQ(material->RenderQueue(), isOwn ? 2501 : 2502);
            EXPECT_EQ(material->IsKeywordEnabled(RunnerLook::UseDotTexKeyword), !isOwn);
        }
    }
    // Each runner owns its material copies.
    EXPECT_NE(mine->Look()->Materials().front(), theirs->Look()->Materials().front());

    // Several buffs are switched in one call here and a single one below, so both ways of setting
    // the look are covered.
    mine->SetBuffsMaterial(true, {Data::BuffType::Stealth, Data::BuffType::SuperArmor, Data::BuffType::Stun});
    // A reference to the runner's own copy, so each later read sees the latest change without
    // another lookup.
    const Platform::Material& body = *mine->Look()->Materials().front();
    EXPECT_EQ(body.GetFloat(RunnerLook::Stealth), 1.0f);
    EXPECT_EQ(body.GetFloat(RunnerLook::Candy), 1.0f);
    mine->SetBuffMaterial(Data::BuffType::Stealth, false);
    EXPECT_EQ(body.GetFloat(RunnerLook::Stealth), 0.0f);
    // Candy is on for the own runner at this point; 0 on the other one shows that the change
    // stayed within the own copies.
    EXPECT_EQ(theirs->Look()->Materials().front()->GetFloat(RunnerLook::Candy), 0.0f);
}

// Player id 1 was not registered by SetUp, so its name is put together from "P" and the id, giving
// "P1".
TEST_F(VTHeroControllerTest, TheNameFallsBackToPAndThePlayerIdAndTheBarsAreColouredByOwner)
{
    EXPECT_EQ(mine->DisplayedName(), "Mina");
    EXPECT_EQ(theirs->DisplayedName(), "P1") << "a runner without a registry player";
    auto* ownBar = dynamic_cast<UI::HpBarUI*>(mine->HpBar());
    auto* otherBar = dynamic_cast<UI::HpBarUI*>(theirs->HpBar());
    // The cast yields null for a bar of another class, and the assertion stops the test before the
    // bar is used.
    ASSERT_NE(ownBar, nullptr);
    ASSERT_NE(otherBar, nullptr);
    EXPECT_TRUE(ownBar->IsMyHero());
    EXPECT_FALSE(otherBar->IsMyHero());
}

// A damage text is the amount cut to a whole number with a minus sign, so 7.9 shows "-7". Damage
// of 1 or less shows none: 1.0 would cut to "-1", yet no text is expected. The hit points still
// lose the full fraction in each case.
TEST_F(VTHeroControllerTest, DamageAndRecoveryShowTheirTextsAndMoveTheBar)
{
    EventLog<UI::WorldEffectTextUIEvent> texts;
    const float maxHp = mine->Stats()->GetValue(Data::StatType::MaxHp);
    ASSERT_GT(maxHp, 10.0f);
    struct Case
    {
        float damage;
        bool showText;
        const char* text; // nullptr: no text
    };
    for (const Case& c : {Case{1.0f, true, nullptr}, Case{0.5f, true, nullptr}, Case{1.5f, true, "-1"},
                          Case{7.9f, true, "-7"}, Case{5.0f, false, nullptr}})
    {
        SCOPED_TRACE(c.damage);
        texts.events.clear();
        // Read again for each case, since the damage of the earlier ones is not undone.
        const float before = mine->CurrentHp();
        mine->ApplyDamage(other, c.damage, c.showText);
        EXPECT_FLOAT_EQ(mine->CurrentHp(), before - c.damage);
        // An ASSERT, because the lines below index the first event.
        ASSERT_EQ(texts.events.size(), c.text != nullptr ? 1u : 0u);
        if (c.text != nullptr)
        {
            EXPECT_EQ(texts.events[0].Text, c.text);
            EXPECT_EQ(texts.events[0].Colour, Platform::Color(1, 0, 0, 1));
            EXPECT_FLOAT_EQ(texts.events[0].WorldPosition.y, mine->transform().Position().y + 5.0f);
            EXPECT_FLOAT_EQ(texts.events[0].Duration, 1.0f);
        }
    }
    auto* bar = dynamic_cast<UI::HpBarUI*>(mine->HpBar());
    EXPECT_FLOAT_EQ(bar->BarValue(), mine->CurrentHp() / maxHp);

    // Three times the maximum is more than the runner can have left, so the result shows the floor
    // at 0.
    mine->ApplyDamage(other, maxHp * 3.0f, false);
    EXPECT_EQ(mine->CurrentHp(), 0.0f) << "hit points never go below 0";
    texts.events.clear();
    // Recovery starts from 0, so the sum equals the amount recovered. With a maximum of 100, 112.7
    // is recovered, the text is "112" without a plus sign, and the bar stops at 1 though the hit
    // points exceed the maximum.
    mine->RecoveryHp(maxHp + 12.7f);
    EXPECT_FLOAT_EQ(mine->CurrentHp(), maxHp + 12.7f) << "recovery may lift them above the maximum";
    ASSERT_EQ(texts.events.size(), 1u);
    EXPECT_EQ(texts.events[0].Text, std::to_string(static_cast<int>(maxHp + 12.7f)));
    EXPECT_EQ(texts.events[0].Colour, Platform::Color(0, 1, 0, 1));
    EXPECT_FLOAT_EQ(bar->BarValue(), 1.0f);
}

// The first blink starts in frame 1 and would end around frame 16. The second is requested after
// frame 10, so at frame 18 the first one's time is over while the second is still running. A value
// of 1 there proves that the cancelled blink left the shared property alone.
TEST_F(VTHeroControllerTest, ACancelledBlinkLeavesItsPropertyToTheNewerOne)
{
    const Platform::Material& body = *mine->Look()->Materials().front();
    Platform::Task<void> first = mine->HitEffect();
    EXPECT_EQ(body.GetFloat(RunnerLook::HitBlink), 0.0f) << "the blink starts one frame later";
    Step();
    EXPECT_EQ(body.GetFloat(RunnerLook::HitBlink), 1.0f);
    Step(9); // 10 of the 15 frames of 0.25 s
    Platform::Task<void> second = mine->HitEffect();
    Step(8); // the first blink's end has passed, but it was cancelled
    // Cancelling still completes the task, so a caller waiting for the first blink is not left
    // hanging.
    EXPECT_TRUE(first.IsCompleted());
    EXPECT_EQ(body.GetFloat(RunnerLook::HitBlink), 1.0f) << "a cancelled blink does not switch off";
    ASSERT_GE(StepUntil([&] { return second.IsCompleted(); }, 60), 0);
    EXPECT_EQ(body.GetFloat(RunnerLook::HitBlink), 0.0f) << "the newer blink switches off";

    // Unlike the hit blink, the orb effects set their property within the call, without waiting
    // for a frame.
    mine->LifeOrbAcquisitionEffect();
    EXPECT_EQ(body.GetFloat(RunnerLook::GetLifeOrb), 1.0f);
    // Short enough that the life orb effect is still on, so the 0 that follows comes from the mana
    // orb and not from its own end.
    Step(5);
    mine->ManaOrbAcquisitionEffect();
    EXPECT_EQ(body.GetFloat(RunnerLook::GetLifeOrb), 0.0f) << "a mana orb switches the life orb off";
    EXPECT_EQ(body.GetFloat(RunnerLook::GetManaOrb), 1.0f);
    // Long enough for the mana orb effect to run out by itself.
    Step(20);
    EXPECT_EQ(body.GetFloat(RunnerLook::GetManaOrb), 0.0f);
}

// The drop happens inside ApplyStatusEffect, so no step is taken between applying the effect and
// counting. The three cases with 0 show that merely receiving an effect does not cost the crown.
TEST_F(VTHeroControllerTest, AStunElectricityOrAirborneEffectDropsTheCrown)
{
    struct Case
    {
        Data::BuffType type;
        int drops;
    };
    for (const Case& c : {Case{Data::BuffType::Stun, 1}, Case{Data::BuffType::Electricity, 1},
                          Case{Data::BuffType::Airborne, 1}, Case{Data::BuffType::Stumble, 0},
                          Case{Data::BuffType::Shield, 0}, Case{Data::BuffType::SuperArmor, 0}})
    {
        SCOPED_TRACE(static_cast<int>(c.type));
        // A new crown for each case, so the drop count starts at 0.
        FakeCrown crown;
        mine->SetCrown(&crown);
        const Data::BuffData& buff = BuffOf(c.type);
        const ObjectActionData action = ActionOn(*mine, buff, 5);
        mine->ApplyStatusEffect(action, MakeEffect(c.type, action));
        EXPECT_EQ(crown.drops, c.drops);
        EXPECT_EQ(mine->VtCrown(), c.drops > 0 ? nullptr : &crown) << "a dropped crown is no longer carried";
        // The crown ends with this pass of the loop; where it was not dropped, the runner would
        // still point to it.
        mine->SetCrown(nullptr);
        // Removed so that the next case meets a runner without the effect of this one.
        mine->RemoveStatusEffect(buff.ID);
    }
}

// Changes one condition at a time: no crown, wrong layer, own volume. The final call meets all of
// them and is the only one that may reach the crown.
TEST_F(VTHeroControllerTest, ACrownCarrierHandsTouchesOfAnotherRunnersPlayerVolumeToTheCrown)
{
    FakeCrown crown;
    // The collider sits on a child object, so the controller has to find the touched runner
    // through the volume's parents.
    Platform::GameObject& volume = Platform::GameObject::Create("Volume", &theirs->transform());
    auto& sphere = volume.AddComponent<Platform::SphereCollider>();
    sphere.SetIsTrigger(true);
    Platform::GameObject& ownVolume = Platform::GameObject::Create("OwnVolume", &mine->transform());
    auto& ownSphere = ownVolume.AddComponent<Platform::SphereCollider>();
    const int onlyPlayer = Platform::LayerMask::NameToLayer("OnlyPlayer");

    // Called once before and once after the layer change, so that without a crown neither layer
    // has an effect.
    mine->OnTriggerEnter(sphere);
    volume.SetLayer(onlyPlayer);
    mine->OnTriggerEnter(sphere);
    EXPECT_TRUE(crown.touched.empty()) << "without a crown nothing happens";
    mine->SetCrown(&crown);
    volume.SetLayer(0);
    mine->OnTriggerEnter(sphere);
    EXPECT_TRUE(crown.touched.empty()) << "only the OnlyPlayer layer counts";
    volume.SetLayer(onlyPlayer);
    // The own volume gets the right layer too, leaving ownership as the only reason to ignore it.
    ownVolume.SetLayer(onlyPlayer);
    mine->OnTriggerEnter(ownSphere);
    EXPECT_TRUE(crown.touched.empty()) << "the carrier's own volume does not count";
    mine->OnTriggerEnter(sphere);
    ASSERT_EQ(crown.touched.size(), 1u);
    // Compared as IAgent pointers because the crown receives the runner through that interface.
    EXPECT_EQ(crown.touched[0], static_cast<IAgent*>(theirs));
    // The crown is a local and must not stay referenced by the runner.
    mine->SetCrown(nullptr);
}

// The action covers 4 ticks from tick T. The first step runs T+1, and three more reach T+4, the
// end tick, where the effect leaves both the networked table and the live ones; hence 3 counted
// frames.
TEST_F(VTHeroControllerTest, TheTickRunsLiveStatusEffectsAndRemovesThemWhenExpired)
{
    const Data::BuffData& stun = BuffOf(Data::BuffType::Stun);
    const ObjectActionData action = ActionOn(*mine, stun, 4);
    std::unique_ptr<StatusEffect::IStatusEffect> made = MakeEffect(Data::BuffType::Stun, action);
    // Ownership passes to the runner below, so this pointer is good only while the effect is live
    // and is not used after the loop.
    auto* effect = static_cast<TickStatusEffect*>(made.get());
    mine->ApplyStatusEffect(action, std::move(made));
    ASSERT_EQ(mine->_networkStatusEffects.Count(), 1u);
    ASSERT_EQ(mine->GetStatusEffect(stun.ID), effect);
    Step();
    EXPECT_EQ(effect->ticks, 1) << "each tick runs the live effect";
    int frames = 0;
    // The limit of 30 frames ends the loop even if the effect is not removed; the count check then
    // fails.
    while (mine->_networkStatusEffects.Count() == 1u && frames < 30)
    {
        Step();
        ++frames;
    }
    EXPECT_EQ(mine->_networkStatusEffects.Count(), 0u) << "the expired effect left the table";
    EXPECT_EQ(mine->LiveStatusEffectCount(), 0u);
    EXPECT_EQ(frames, 3) << "removed in the tick that reaches its end tick";
}

// A press counts when its tick stamp is new and the action's two-tick timer has run out. Pressed
// in tick N it acts, in N+1 it is held back, and in N+2 it acts again. That also shows that the
// ignored press does not restart the timer.
TEST_F(VTHeroControllerTest, PressesCountOncePerTickStampAndTheTwoTickTimersHoldRepeats)
{
    HeroMovementController& cc = *mine->NetworkCC();
    FakePlayer& player = *static_cast<FakePlayer*>(PlayerManager::Get(own));
    cc.AutoRunDirection = Platform::Vector2(1.0f, 0.0f);
    GameplayInput prev;
    prev.ResetActions(peer->Tick().Raw);
    Step(); // a press in the reset's tick would not count
    // Each press starts from the last processed input, stamps one action with the current tick and
    // becomes the previous input in turn. Only the pressed action therefore differs between the
    // two records.
    auto press = [&](GameplayAction action)
    {
        GameplayInput next = prev;
        next.Press(action, peer->Tick().Raw);
        mine->PreprocessInput(next, prev);
        prev = next;
    };
    const float startX = cc.AutoRunDirection.x;
    const bool startReady = player.ready;

    press(GameplayAction::SwitchDirection);
    // Both actions are pressed in the same tick and both count, so one does not block the other.
    press(GameplayAction::ToggleReady);
    EXPECT_EQ(cc.AutoRunDirection.x, -startX) << "a new press turns the auto-run direction";
    EXPECT_NE(player.ready, startReady);
    mine->PreprocessInput(prev, prev); // the same stamps again: no new press
    EXPECT_EQ(cc.AutoRunDirection.x, -startX);

    Step(); // one tick later: the timers still hold
    press(GameplayAction::SwitchDirection);
    press(GameplayAction::ToggleReady);
    EXPECT_EQ(cc.AutoRunDirection.x, -startX) << "two presses one tick apart count once";
    EXPECT_NE(player.ready, startReady);

    // Two ticks after the press that counted, but only one after the press that was ignored.
    Step();
    press(GameplayAction::SwitchDirection);
    press(GameplayAction::ToggleReady);
    // The second turn brings the direction back to its starting value, and the ready flag
    // likewise.
    EXPECT_EQ(cc.AutoRunDirection.x, startX) << "two ticks later a press counts again";
    EXPECT_EQ(player.ready, startReady);
}

// The shared log shows both whether the input is asked for and that it comes after the status
// effects. These tick in all cases; the input needs a controllable runner and no effect that holds
// it still.
TEST_F(VTHeroControllerTest, StatusEffectsTickBeforeTheInputWhichWaitsForControlAndFreedom)
{
    // SetUp leaves this runner without a registry player, so one marked as a bot is added here.
    FakePlayer& bot = AddPlayer(other, 2, 201, 1);
    bot.bot = true;
    std::vector<std::string> log;
    // The runner's own bot controller gives way to the recording one.
    Platform::Object::Destroy(theirs->GetComponent<BotController>());
    // Gives the destruction a frame to take effect before the recording controller takes its
    // place.
    Step();
    RecordingBot& steering = theirs->gameObject().AddComponent<RecordingBot>();
    steering.log = &log;
    const Data::BuffData& slow = BuffOf(Data::BuffType::Slow);
    const ObjectActionData action = ActionOn(*theirs, slow, 1000);
    auto effect = std::make_unique<RecordingEffect>(log, true);
    RecordingEffect* live = effect.get();
    live->Init(*peer, action.ToLocalData(*peer));
    theirs->ApplyStatusEffect(action, std::move(effect));

    struct Case
    {
        bool controllable;
        std::vector<std::string> expected;
    };
    for (const Case& c : {Case{false, {"status"}}, Case{true, {"status", "input"}}})
    {
        theirs->SetControllable(c.controllable);
        log.clear();
        Step();
        EXPECT_EQ(log, c.expected) << (c.controllable ? "controllable" : "not controllable");
    }

    // The bot's input becomes the runner's input record.
    steering.next.MoveDirection = Platform::Vector2(1, 0);
    // Stamped with the coming tick, the one the next step runs, so that it is a new press there.
    steering.next.Press(GameplayAction::Jump, peer->Tick().Raw + 1);
    Step();
    EXPECT_EQ(theirs->Inputs.Get().Jump, steering.next.Jump);

    // An effect that holds the runner still keeps the input away.
    theirs->RemoveStatusEffect(slow.ID);
    // The slow effect has been removed above, as it would add a second "status" to the log.
    const Data::BuffData& stun = BuffOf(Data::BuffType::Stun);
    const ObjectActionData still = ActionOn(*theirs, stun, 1000);
    auto holding = std::make_unique<RecordingEffect>(log, false);
    holding->Init(*peer, still.ToLocalData(*peer));
    theirs->ApplyStatusEffect(still, std::move(holding));
    log.clear();
    Step();
    // The runner is still controllable from the last case, so only the holding effect can have
    // kept the input away.
    EXPECT_EQ(log, std::vector<std::string>{"status"});
}

// A record is written when a rank ends, not when it begins. Going from 2 to 1 yields one record
// that names rank 2, and rank 1 stays open without one.
TEST_F(VTHeroControllerTest, TheKeepRankMissionMeasuresEachRankHeld)
{
    FakeGamePlayData records;
    IGamePlayDataManager::SetInstance(&records);
    mine->SetRank(2);
    Step(2);
    EXPECT_TRUE(records.records.empty()) << "the first rank starts the recording";
    mine->SetRank(1);
    // The change is noticed while the session steps, not within SetRank.
    Step(2);
    ASSERT_EQ(records.records.size(), 1u);
    EXPECT_EQ(records.records[0].first, Data::MissionType::KeepRank);
    EXPECT_EQ(records.records[0].second.MeasureType, Data::MissionMeasureType::Time);
    // Only a lower bound, so the check does not depend on how many ticks the rank was held.
    EXPECT_GE(records.records[0].second.MeasureValue, 0.0f);
    ASSERT_EQ(records.records[0].second.Properties.size(), 1u);
    EXPECT_EQ(records.records[0].second.Properties[0],
              std::make_pair(Data::MissionPropertyType::Rank, std::int32_t{2}))
        << "the record names the rank that was held";
    mine->SetCheckPointIndex(4); // the standing changed, the rank did not
    Step(2);
    EXPECT_EQ(records.records.size(), 1u);
    // The instance is global and the fake is a local, so it has to be withdrawn before the test
    // returns.
    IGamePlayDataManager::SetInstance(nullptr);
}

// The checks lie five frames either side of the delay, so a frame of rounding does not matter.
// With a delay of 3 s, which is 180 frames, fever is still off after 175 and on after 185.
TEST_F(VTHeroControllerTest, FeverTimeBeginsAfterItsDelayOnTheVirtualClockAndASpawnCancelsIt)
{
    const float delay = Data::DataManager::Instance().SystemConsts()->FeverTimeDelay;
    ASSERT_GT(delay, 0.0f);
    const int delayFrames = static_cast<int>(delay * 60.0f);
    UI::FeverTimeEvent::Trigger(UI::FeverTimeEvent::E::On);
    Step(delayFrames - 5);
    EXPECT_FALSE(mine->FeverTime());
    EXPECT_FALSE(theirs->FeverTime());
    Step(10);
    EXPECT_TRUE(mine->FeverTime()) << "every runner gets fever time after the delay";
    EXPECT_TRUE(theirs->FeverTime());

    UI::FeverTimeEvent::Trigger(UI::FeverTimeEvent::E::On);
    Step(5);
    // Called directly on the living runner, so only its own wait is cancelled while the other
    // runner's goes on.
    mine->Spawned(); // a new spawn of the runner cancels the pending fever
    Step(delayFrames + 10);
    // The first fever had set this flag, so false means both that it was cleared and that the
    // pending fever did not set it again.
    EXPECT_FALSE(mine->FeverTime());
    EXPECT_TRUE(theirs->FeverTime());
}

// One second is 60 frames and 1.1 s is 66. After 55 frames nothing has been asked for; after 65
// the spawn event is out but control has not yet returned, so the two moments are told apart.
TEST_F(VTHeroControllerTest, TheTimeAttackRespawnAsksForARunnerAfterASecondAndFreesItATenthLater)
{
    EventLog<VTHeroSpawnEvent> spawns;
    EventLog<UI::RoundTimerUIEvent> timers;
    // Control is taken away first, so that the true at the end must come from the respawn.
    theirs->SetControllable(false);
    Platform::Task<void> respawn = VTHeroController::DelayRespawned(other, 2, 201, 1.0f);
    Step(55);
    EXPECT_TRUE(spawns.events.empty());
    Step(10);
    ASSERT_EQ(spawns.events.size(), 1u) << "one second after the death";
    EXPECT_EQ(spawns.events[0].EventType, VTHeroSpawnEvent::E::Spawn);
    EXPECT_EQ(spawns.events[0].HeroId, 2);
    EXPECT_EQ(spawns.events[0].SkinId, 201);
    EXPECT_EQ(spawns.events[0].PlayerRef, other);
    EXPECT_FALSE(theirs->Controllable()) << "not before 1.1 s";
    ASSERT_GE(StepUntil([&] { return respawn.IsCompleted(); }, 30), 0);
    EXPECT_TRUE(theirs->Controllable());
    ASSERT_FALSE(timers.events.empty());
    // Only the last timer event is checked; others may come before it.
    EXPECT_EQ(timers.events.back().EventType, UI::RoundTimerUIEvent::E::StartIncreaseTimer);
}

} // namespace
} // namespace Vantrel::Engine::Testing
