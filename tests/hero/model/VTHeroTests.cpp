// The runner's object model: the hero's skill chain is registered one skill per frame within its time limit,
// the first skill's sounds are preloaded through the sound manager, and the combo advances and falls back
// (the skill manager is a double; the rows are the content set's, with a longer chain added where needed).

#include "data/tables/EffectData.h"
#include "data/tables/HeroData.h"
#include "data/tables/SoundData.h"
#include "framework/sound/SoundManager.h"
#include "framework/sound/StoreSoundTable.h"
#include "match/core/ui/hud/ActiveSkillUIEvent.h"
#include "platform/async/AsyncScheduler.h"
#include "platform/async/TimeoutException.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "tests/hero/model/ContentTables.h"
#include "tests/hero/model/HeroModelTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Vantrel::Engine
{
namespace
{

using Testing::RecordingSkillAbility;
using Testing::RecordingSkillManager;
using Testing::TestHero;

// Heroes added by AddTestHeroes, with their first skills: 90 starts at 9001, 91 at 9101, 92 at
// 9201 and 93 at 9301.
constexpr int kChainHero = 90;
constexpr int kCyclicHero = 91;
constexpr int kBrokenHero = 92;
constexpr int kAutoHero = 93;

// next is the id of the following step, and 0 ends the chain. Fields not set here keep the
// defaults of SkillData.
std::shared_ptr<const Data::SkillData> Skill(int id, int next, Data::SkillStateType type, bool autoUse,
                                             std::vector<int32_t> effects)
{
    auto skill = std::make_shared<Data::SkillData>();
    skill->ID = id;
    skill->NextId = next;
    skill->StateType = type;
    skill->CooldownDoneAutoUse = autoUse;
    skill->EffectIds = std::move(effects);
    return skill;
}

// Extra heroes beside the content set's: a chain of three, a chain that loops, a chain that names a skill
// that does not exist, and a combo whose next step fires by itself.
void AddTestHeroes(Data::GameDataAsset& data)
{
    const auto combo = Data::SkillStateType::Combo;
    data.Skills.Set(9001, Skill(9001, 9002, combo, false, {101}));
    data.Skills.Set(9002, Skill(9002, 9003, combo, false, {102}));
    data.Skills.Set(9003, Skill(9003, 0, combo, false, {}));
    // These two name each other, so following the chain never reaches 0.
    data.Skills.Set(9101, Skill(9101, 9102, combo, false, {}));
    data.Skills.Set(9102, Skill(9102, 9101, combo, false, {}));
    // No row is added for 4040, so the chain breaks at its second step.
    data.Skills.Set(9201, Skill(9201, 4040, combo, false, {}));
    data.Skills.Set(9301, Skill(9301, 9302, combo, false, {}));
    // The flag sits on the second step: it is the step about to fire that decides whether it does
    // so by itself, not the one whose cool-down ends.
    data.Skills.Set(9302, Skill(9302, 0, combo, true, {}));
    for (const auto& [heroId, skillId] : std::vector<std::pair<int, int>>{
             {kChainHero, 9001}, {kCyclicHero, 9101}, {kBrokenHero, 9201}, {kAutoHero, 9301}})
    {
        // A copy of hero 1's row; changing the shared row in place would alter hero 1 as well.
        auto hero = std::make_shared<Data::HeroData>(*data.Heroes[1]);
        hero->ID = heroId;
        hero->SkillId = skillId;
        data.Heroes.Set(heroId, hero);
    }
}

// Sets up the content tables, the skill manager double and the sound manager around a running
// engine. The double and the event listener are registered globally although they belong to one
// test, so TearDown has to withdraw both before the members are destroyed.
class VTHeroTest : public ::testing::Test, public Platform::EventListener<UI::ActiveSkillUIEvent>
{
protected:
    void SetUp() override
    {
        // The engine member already exists when SetUp runs, which the store needs because it is a
        // component.
        Testing::LoadContentTables(AddTestHeroes);
        ISkillManager::SetInstance(&skills);
        Platform::AsyncScheduler::Current().SetUnobservedFailureHandler([this](std::exception_ptr failure)
                                                                        { unobserved.push_back(failure); });
        Platform::EventBus::Register<UI::ActiveSkillUIEvent>(*this);

        Core::SoundManager& sounds = Core::SoundManager::Instance();
        // The table gets a function instead of a store reference, so it asks for the current store
        // when it needs one.
        sounds.SetSoundTable(std::make_shared<Core::StoreSoundTable<Data::DataManager>>(
            [] { return Data::DataManager::Current(); }));
        // Returns a task that is already complete, so preloading needs no real sound files and no
        // extra frames.
        sounds.SetClipLoader(
            [this](const std::string& key) -> Platform::Task<std::shared_ptr<Platform::AudioClip>>
            {
                clipLoads.insert(key);
                return Platform::Task<std::shared_ptr<Platform::AudioClip>>::FromResult(
                    Platform::AudioClip::Create(key, 100, 1, 1000));
            });
    }
    void TearDown() override
    {
        Platform::EventBus::Unregister<UI::ActiveSkillUIEvent>(*this);
        ISkillManager::SetInstance(nullptr);
    }
    void OnEvent(const UI::ActiveSkillUIEvent& event) override { uiEvents.push_back(event.EventType); }

    // A runner with a networked object (or without), and below it the model with its skill ability and
    // skill trigger.
    TestHero& MakeHero(bool networked = true)
    {
        Platform::GameObject& runner = Platform::GameObject::Create("Runner");
        if (networked)
        {
            runner.AddComponent<Platform::Net::NetworkObject>();
            runner.AddComponent<Testing::NetworkedOwner>();
        }
        // The model hangs below the runner, and the networked parts stay on the runner. The hero
        // is added last, so the ability and the trigger are already on its object. Both member
        // pointers refer to the most recently made hero.
        Platform::GameObject& model = Platform::GameObject::Create("Model", &runner.transform());
        ability = &model.AddComponent<RecordingSkillAbility>();
        trigger = &model.AddComponent<Testing::TestSkillTrigger>();
        TestHero& hero = model.AddComponent<TestHero>();
        // This player is the source of the text "[Player:0]" that the trigger is connected under.
        hero.SetPlayerRef(Platform::Net::PlayerRef::FromPlayerId(0));
        return hero;
    }

    // Steps frames, noting on which frame each skill was registered.
    std::vector<int> FramesOfRegistration(int frames)
    {
        std::vector<int> registeredAt;
        // Starts from what is already registered, so skills added before the call are not reported
        // again.
        std::size_t seen = skills.added.size();
        for (int i = 0; i < frames; ++i)
        {
            engine.Step(0.1f);
            // Catches up with the list after the step. Two skills registered in one frame would
            // yield the same number twice, which is how a test can tell them from skills on
            // successive frames.
            for (; seen < skills.added.size(); ++seen)
            {
                registeredAt.push_back(Platform::Time::FrameCount());
            }
        }
        return registeredAt;
    }

    // Before the engine, so that it outlives it: the engine's scheduler abandons the waits still open when it
    // stops, and reports them here.
    std::vector<std::exception_ptr> unobserved;
    Platform::Engine engine;
    // Destroyed before the engine, which is harmless to the engine's shutdown because TearDown has
    // already cleared the instance.
    RecordingSkillManager skills;
    RecordingSkillAbility* ability = nullptr;
    Testing::TestSkillTrigger* trigger = nullptr;
    std::vector<UI::ActiveSkillUIEvent::E> uiEvents;
    std::set<std::string> clipLoads;
};

// InitData connects the trigger and binds the first skill before it returns, while the chain is
// registered by a task that goes on over later frames. That is why the list is still empty right
// after the call and full after ten steps.
TEST_F(VTHeroTest, InitDataConnectsTheTriggerBindsTheSkillAndRegistersItsChainOneSkillPerFrame)
{
    TestHero& hero = MakeHero();
    hero.InitData(kChainHero);
    EXPECT_EQ(skills.trigger, trigger);
    // The trigger is connected ahead of any AddSkill call.
    EXPECT_EQ(skills.calls.front(), "ConnectTrigger [Player:0]");
    ASSERT_NE(hero.BoundSkill(GameplayAction::UseSkill), nullptr);
    EXPECT_EQ(hero.BoundSkill(GameplayAction::UseSkill)->ID, 9001);
    EXPECT_EQ(hero.OriginalSkillData()->ID, 9001);
    EXPECT_TRUE(skills.added.empty()) << "registration starts on the next frame";
    EXPECT_EQ(uiEvents, std::vector<UI::ActiveSkillUIEvent::E>{UI::ActiveSkillUIEvent::E::ClearSkillData});

    const std::vector<int> frames = FramesOfRegistration(10);
    EXPECT_EQ(skills.added, (std::vector<int>{9001, 9002, 9003}));
    // Has to stop the test on a wrong size, since the next lines index the list. Frame numbers are
    // absolute, so only their distance is compared.
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(frames[1], frames[0] + 1);
    EXPECT_EQ(frames[2], frames[1] + 1);
    EXPECT_EQ(hero.loadedEffects, (std::vector<int>{101, 102})) << "each skill's effects, without waiting";
    EXPECT_TRUE(unobserved.empty());
}

TEST_F(VTHeroTest, AChainOfOneEndsOnItsFirstStepAndPreloadsTheFirstSkillsSoundsThroughTheSoundManager)
{
    TestHero& hero = MakeHero();
    // Called directly instead of through InitData, so the test holds the task and can read how it
    // ended.
    Platform::Task<void> task = hero.CreateSkills(101);
    FramesOfRegistration(5);
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(skills.added, std::vector<int>{101});

    const Data::DataManager& store = Data::DataManager::Instance();
    int checked = 0;
    for (const int effectId : store.Skills().At(101)->EffectIds)
    {
        const Data::EffectData& effect = *store.EffectData().At(effectId);
        for (const int soundId :
             {effect.StartSoundId, effect.HitSoundId, effect.EndSoundId, effect.IdleSoundId})
        {
            // An effect may carry a sound id that has no row in the table; such ids are passed
            // over.
            if (store.Sounds().ContainsKey(soundId))
            {
                EXPECT_NE(Core::SoundManager::Instance().GetSoundInfo(soundId), nullptr)
                    << "sound " << soundId;
                ++checked;
            }
        }
    }
    // Without this the test would pass even if the loops found nothing to check.
    EXPECT_GT(checked, 0) << "the first skill's effects name sounds of the table";
}

// Going on to the next step needs the networked object. Without one, the first skill is still
// registered and the task ends normally: 9001 is added, 9002 is not, and nothing is thrown.
TEST_F(VTHeroTest, WithoutANetworkedObjectTheChainStopsAfterItsFirstSkill)
{
    TestHero& hero = MakeHero(false);
    Platform::Task<void> task = hero.CreateSkills(9001);
    FramesOfRegistration(5);
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(skills.added, std::vector<int>{9001});
}

TEST_F(VTHeroTest, AChainThatNeverEndsFailsAfterItsFiveSecondLimitAndAMissingSkillFailsAtOnce)
{
    TestHero& hero = MakeHero();
    Platform::Task<void> looping = hero.CreateSkills(9101);
    int frames = 0;
    // The bound of 200 frames, four times the expected 50, keeps a chain that never times out from
    // hanging the test.
    while (!looping.IsCompleted() && frames < 200)
    {
        engine.Step(0.1f);
        ++frames;
    }
    ASSERT_TRUE(looping.IsFaulted());
    // Reading the result throws the exception the task failed with.
    EXPECT_THROW(looping.GetResult(), Platform::TimeoutException);
    EXPECT_NEAR(frames, 50, 2) << "5 seconds of game time at 0.1 s per frame";

    // The looping chain has filled the list by now; emptied, it shows just the broken chain.
    skills.added.clear();
    Platform::Task<void> broken = hero.CreateSkills(9201);
    FramesOfRegistration(3);
    ASSERT_TRUE(broken.IsFaulted());
    EXPECT_THROW(broken.GetResult(), std::out_of_range);
    // 4040 is in the list because a skill is registered before its row is looked up; the lookup
    // then throws std::out_of_range.
    EXPECT_EQ(skills.added, (std::vector<int>{9201, 4040}));

    // Started by InitData, the failure goes to the unobserved-failure report and nothing else happens.
    TestHero& other = MakeHero();
    other.InitData(kBrokenHero);
    FramesOfRegistration(3);
    // InitData hands no task back, so nobody can read the failure and the handler gets it. The two
    // failures above were read through GetResult and are not counted here.
    EXPECT_EQ(unobserved.size(), 1u);
}

// Without a hero row InitData stops before it touches the skill manager: not even the trigger is
// connected. A later action finds no bound skill and returns false.
TEST_F(VTHeroTest, AHeroWithoutARowBindsNoSkill)
{
    TestHero& hero = MakeHero();
    hero.InitData(4242);
    FramesOfRegistration(3);
    EXPECT_FALSE(hero.SkillAction(GameplayAction::UseSkill));
    EXPECT_TRUE(skills.calls.empty());
    EXPECT_TRUE(ability->uses.empty());
}

// SkillAction asks the manager to start the cool-down first and uses the ability only if that
// succeeds, so a short gauge or a running cool-down leads to no use and a false result.
TEST_F(VTHeroTest, ANormalSkillIsUsedOnlyWhenItsCooldownStarts)
{
    TestHero& hero = MakeHero();
    hero.InitData(1);
    const int skillId = Data::DataManager::Instance().GetHero(1)->SkillId;

    skills.gaugeFull = false;
    EXPECT_FALSE(hero.SkillAction(GameplayAction::UseSkill)) << "the gauge is short";
    EXPECT_TRUE(ability->uses.empty());
    skills.gaugeFull = true;
    EXPECT_TRUE(hero.SkillAction(GameplayAction::UseSkill));
    EXPECT_EQ(ability->uses, (std::vector<std::pair<int, float>>{{skillId, 0.0f}}));
    EXPECT_FALSE(hero.SkillAction(GameplayAction::UseSkill)) << "its cool-down runs";
    EXPECT_FALSE(hero.SkillAction(GameplayAction::Jump)) << "no skill on another action";
}

// A refused start of the bound step is what advances the combo. The first use starts 301 and
// leaves it bound; the second finds 301 still running, moves to 302, starts and uses that, then
// resets the parent skills' cool-downs. Once 302 has run out, the next EveryFrame binds 301 again.
TEST_F(VTHeroTest, TheComboAdvancesWithinTheStepsCooldownAndFallsBackOnceItExpires)
{
    // Hero 3 of the content set: combo skill 301, then 302.
    TestHero& hero = MakeHero();
    hero.InitData(3);
    // Drops the trigger connection made by InitData, so that the call list compared below begins
    // with the first use.
    skills.calls.clear();
    auto bound = [&] { return hero.BoundSkill(GameplayAction::UseSkill)->ID; };

    ASSERT_TRUE(hero.SkillAction(GameplayAction::UseSkill));
    EXPECT_EQ(bound(), 301) << "the first step is used and stays bound";
    // Called by hand, so the cool-down check runs without stepping the engine.
    hero.EveryFrame();
    EXPECT_EQ(bound(), 301) << "nothing while its cool-down runs";

    ASSERT_TRUE(hero.SkillAction(GameplayAction::UseSkill)) << "used again within the cool-down";
    EXPECT_EQ(bound(), 302);
    EXPECT_EQ(ability->uses, (std::vector<std::pair<int, float>>{{301, 0.0f}, {302, 0.0f}}));
    EXPECT_EQ(skills.calls,
              (std::vector<std::string>{"StartComboCooldown 301", "StartComboCooldown 301",
                                        "StartComboCooldown 302", "ResetCooldownParentSkillAll 302"}));

    hero.EveryFrame();
    EXPECT_EQ(bound(), 302);
    // Ends 302 only. The flag of 301 is still set, and the combo falls back all the same, so the
    // cool-down of the bound step is the one that counts.
    skills.running[302] = false;
    hero.EveryFrame();
    EXPECT_EQ(bound(), 301) << "back to the first step once the step's cool-down is over";
    EXPECT_FALSE(hero.IsSkillAction());

    // The first step used and left to expire: the chain's last cool-down starts, the first step stays bound.
    skills.running.clear();
    skills.calls.clear();
    ASSERT_TRUE(hero.SkillAction(GameplayAction::UseSkill));
    skills.running[301] = false;
    hero.EveryFrame();
    EXPECT_EQ(bound(), 301);
    EXPECT_EQ(skills.calls.back(), "StartLastSkillCooldown");
    // 301, 302 and 301 again: the expiry itself uses no skill, because 302 does not fire by
    // itself.
    EXPECT_EQ(ability->uses.size(), 3u);
}

// When 9301 runs out, EveryFrame finds that the next step, 9302, has the automatic flag, and binds
// and uses it with no further player action. The chain's last cool-down is started afterwards.
TEST_F(VTHeroTest, ANextStepThatFiresByItselfIsUsedWhenTheFirstStepsCooldownEnds)
{
    TestHero& hero = MakeHero();
    hero.InitData(kAutoHero);
    ASSERT_TRUE(hero.SkillAction(GameplayAction::UseSkill));
    skills.running[9301] = false;
    hero.EveryFrame();
    EXPECT_EQ(hero.BoundSkill(GameplayAction::UseSkill)->ID, 9302);
    EXPECT_EQ(ability->uses, (std::vector<std::pair<int, float>>{{9301, 0.0f}, {9302, 0.0f}}));
    EXPECT_EQ(skills.calls.back(), "StartLastSkillCooldown");
}

// With the gauge short both steps refuse to start, so the combo would pass from 9101 to 9102 and
// back without end. It gives up with one logged error. The action still returns true although no
// skill was used, so the result alone does not prove a use.
TEST_F(VTHeroTest, AComboChainLeadingBackToItselfStopsWhenNoStepStarts)
{
    std::vector<std::string> errors;
    // The sink refers to the local list, so it must be taken out again before the test ends. The
    // checks in between are EXPECTs, which go on after a failure and let that line run.
    Platform::Debug::SetSink(
        [&errors](Platform::LogType type, std::string_view message)
        {
            if (type == Platform::LogType::Error)
            {
                errors.emplace_back(message);
            }
        });
    TestHero& hero = MakeHero();
    hero.InitData(kCyclicHero);
    skills.gaugeFull = false;
    EXPECT_TRUE(hero.SkillAction(GameplayAction::UseSkill));
    EXPECT_TRUE(ability->uses.empty());
    EXPECT_EQ(errors.size(), 1u);
    Platform::Debug::SetSink(nullptr);
}

// SkillComboAction moves the combo on only while the bound step's cool-down runs. Right after
// InitData nothing runs and 301 stays bound; after one use the same call binds 302 and uses it at
// once.
TEST_F(VTHeroTest, AnItemUseAdvancesTheComboOnlyAfterAUseWithinTheCooldown)
{
    TestHero& hero = MakeHero();
    hero.InitData(3);
    hero.SkillComboAction();
    EXPECT_EQ(hero.BoundSkill(GameplayAction::UseSkill)->ID, 301) << "no skill used yet";

    ASSERT_TRUE(hero.SkillAction(GameplayAction::UseSkill));
    hero.SkillComboAction();
    EXPECT_EQ(hero.BoundSkill(GameplayAction::UseSkill)->ID, 302);
    EXPECT_EQ(ability->uses.back().first, 302);
}

} // namespace
} // namespace Vantrel::Engine
