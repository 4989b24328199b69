// The ability base: its initialisation order, the animator parameters it registers with the model, its
// sounds through the toolkit's sound manager (the in-progress loop started and freed once) and its
// feedback players.

#include "match/core/levelobjects/model/Ability.h"
#include "match/core/levelobjects/model/VTObject.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/toolkit/Feedback.h"
#include "platform/toolkit/FeedbackPlayer.h"
#include "platform/toolkit/SfxManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace Vantrel::Engine
{
namespace
{

using Platform::AnimatorControllerParameterType;

// Registers one parameter for each outcome: one the animator has, one it lacks, and one it has
// under another type. The hashes are kept in fields so that a test can compare them with the set
// the model collected.
class ParameterAbility : public Ability
{
public:
    void InitializeAnimatorParameters() override
    {
        ++ParameterPasses;
        RegisterAnimatorParameter("Skill1", AnimatorControllerParameterType::Trigger, Skill);
        RegisterAnimatorParameter("Missing", AnimatorControllerParameterType::Bool, Missing);
        // The controller built in MakeAbility declares "Speed" as Float, so asking for a Bool
        // yields the hash but must not add the parameter to the model.
        RegisterAnimatorParameter("Speed", AnimatorControllerParameterType::Bool, WrongType);
    }
    int ParameterPasses = 0;
    int Skill = 0;
    int Missing = 0;
    int WrongType = 0;
};

// Records the position and intensity that a feedback player hands on, and counts stops. It is
// placed on the same object as its FeedbackPlayer.
class CountingFeedback : public Platform::Feedback
{
public:
    void PlayFeedback(const Platform::Vector3& position, float intensity) override
    {
        Positions.push_back(position);
        Intensities.push_back(intensity);
    }
    void StopFeedback() override { ++Stops; }
    std::vector<Platform::Vector3> Positions;
    std::vector<float> Intensities;
    int Stops = 0;
};

class AbilityTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The audio system is built on a reference to the engine, so the engine comes first here
        // and goes last in TearDown.
        _engine = std::make_unique<Platform::Engine>();
        _audio = std::make_unique<Platform::AudioSystem>(*_engine);
        _runner = &Platform::GameObject::Create("Runner");
        // A place away from the origin, so that a sound or feedback played at the ability can be
        // told from one left at a default position.
        _runner->transform().SetPosition(Platform::Vector3(2, 3, 0));
        _body = &Platform::GameObject::Create("Body", &_runner->transform());
    }
    void TearDown() override
    {
        _audio.reset();
        _engine.reset();
    }
    // The model with its animator below and the ability on the model's object, woken together as a
    // template's copy is.
    ParameterAbility& MakeAbility(bool withAnimator)
    {
        // A component added to an active object wakes at once. Keeping the runner inactive while
        // it is put together means the ability wakes only when the VTObject and the animator are
        // there to be bound.
        _runner->SetActive(false);
        if (withAnimator)
        {
            auto controller = std::make_shared<Platform::AnimatorController>("Runner");
            controller->AddParameter("Skill1", AnimatorControllerParameterType::Trigger);
            controller->AddParameter("Speed", AnimatorControllerParameterType::Float);
            _body->AddComponent<Platform::Animator>().SetController(controller);
        }
        ParameterAbility& ability = _runner->AddComponent<ParameterAbility>();
        _object = &_runner->AddComponent<VTObject>();
        _runner->SetActive(true);
        return ability;
    }

    std::unique_ptr<Platform::Engine> _engine;
    std::unique_ptr<Platform::AudioSystem> _audio;
    Platform::GameObject* _runner = nullptr;
    Platform::GameObject* _body = nullptr;
    VTObject* _object = nullptr;
};

TEST_F(AbilityTest, BindsItsModelAndAnimatorAndRegistersOnlyTheParametersTheAnimatorHas)
{
    ParameterAbility& ability = MakeAbility(true);
    EXPECT_EQ(ability.Owner(), _object);
    EXPECT_FALSE(ability.AbilityInitialized());
    // Binding happens twice by design of the start-up: once when the runner is activated, and once
    // more in the first engine step, which also sets AbilityInitialized. Registering must
    // therefore bear being repeated, and the set checked below still holds a single entry.
    EXPECT_EQ(ability.ParameterPasses, 1) << "bound at creation";
    _engine->Step(0.016f);
    EXPECT_TRUE(ability.AbilityInitialized());
    EXPECT_EQ(ability.ParameterPasses, 2) << "bound again before the first frame";
    EXPECT_EQ(ability.BoundAnimator(), _body->GetComponent<Platform::Animator>());
    EXPECT_EQ(ability.Model(), _body);

    EXPECT_EQ(ability.Skill, Platform::Animator::StringToHash("Skill1"));
    EXPECT_EQ(ability.Missing, Platform::Animator::StringToHash("Missing")) << "the hash is given always";
    EXPECT_EQ(ability.WrongType, Platform::Animator::StringToHash("Speed"));
    // Only "Skill1" passes both tests, name and type. A filled hash is thus no proof that the
    // animator knows the parameter; the model's set is what tells.
    EXPECT_EQ(_object->AnimatorParameters(), (std::set<int>{ability.Skill}));
}

TEST_F(AbilityTest, WithoutAnAnimatorRegistersNothingAndTheModelIsTheOwnersObject)
{
    ParameterAbility& ability = MakeAbility(false);
    _engine->Step(0.016f);
    // Without an animator the registration pass is not even called, hence 0 and not 2 after the
    // step.
    EXPECT_EQ(ability.ParameterPasses, 0);
    EXPECT_EQ(ability.BoundAnimator(), nullptr);
    // Model falls back to the object that carries the VTObject; with an animator it is the
    // animator's object, here the body.
    EXPECT_EQ(ability.Model(), _runner);
    int hash = 0;
    ability.RegisterAnimatorParameter("Skill1", AnimatorControllerParameterType::Trigger, hash);
    EXPECT_EQ(hash, Platform::Animator::StringToHash("Skill1"));
    EXPECT_TRUE(_object->AnimatorParameters().empty());
}

TEST_F(AbilityTest, TheInProgressSoundLoopsOnceAndIsFreedOnce)
{
    ParameterAbility& ability = MakeAbility(false);
    // Every operation without its clip does nothing.
    ability.PlayAbilityStartSfx();
    ability.PlayAbilityUsedSfx();
    ability.StopAbilityUsedSfx();
    ability.PlayAbilityStopSfx();
    EXPECT_EQ(Platform::SfxManager::Instance().PlayRequests(), 0u);

    std::shared_ptr<Platform::AudioClip> clip = Platform::AudioClip::Create("hum", 100, 1, 1000);
    // Both sounds share one clip, so the loop and the start sound are told apart by the source
    // pointer and the counts, not by their clip.
    ability.AbilityInProgressSfx = clip;
    ability.AbilityStartSfx = clip;
    ability.PlayAbilityUsedSfx();
    Platform::AudioSource* loop = ability.InProgressSfx();
    ASSERT_NE(loop, nullptr);
    // While the loop source is held, the call returns without asking the sound manager for
    // anything. The total at the end shows it: one request for the loop, one for the start sound,
    // 2 in all.
    ability.PlayAbilityUsedSfx();
    EXPECT_EQ(ability.InProgressSfx(), loop) << "a second call while it plays starts nothing";
    EXPECT_TRUE(loop->Loop());
    EXPECT_EQ(loop->transform().Position(), Platform::Vector3(2, 3, 0));

    ability.PlayAbilityStartSfx();
    Platform::SfxManager& sounds = Platform::SfxManager::Instance();
    EXPECT_EQ(sounds.ActiveSounds(), 2u);
    ability.StopAbilityUsedSfx();
    EXPECT_EQ(ability.InProgressSfx(), nullptr);
    EXPECT_EQ(sounds.ActiveSounds(), 1u);
    // The first stop already cleared the held source, so this one finds nothing to free and the
    // active count stays at 1.
    ability.StopAbilityUsedSfx();
    EXPECT_EQ(sounds.ActiveSounds(), 1u) << "the start sound still plays";
    EXPECT_EQ(sounds.PlayRequests(), 2u);
}

TEST_F(AbilityTest, FeedbacksPlayAtTheAbilityAndDeathStopsTheLoopAndTheStartFeedbacks)
{
    ParameterAbility& ability = MakeAbility(false);
    Platform::GameObject& start = Platform::GameObject::Create("Start", &_runner->transform());
    // The offset puts this child at (2, 8, 0) in the world while the ability is at (2, 3, 0). The
    // recorded position thus shows which of the two places was used.
    start.transform().SetLocalPosition(Platform::Vector3(0, 5, 0));
    Platform::FeedbackPlayer& startPlayer = start.AddComponent<Platform::FeedbackPlayer>();
    // A long duration keeps the start feedbacks playing until OnDeath, so that there is something
    // left to stop.
    startPlayer.SetDuration(10.0f);
    CountingFeedback& startFeedback = start.AddComponent<CountingFeedback>();
    Platform::GameObject& stop = Platform::GameObject::Create("Stop", &_runner->transform());
    stop.transform().SetLocalPosition(Platform::Vector3(0, 5, 0));
    stop.AddComponent<Platform::FeedbackPlayer>();
    CountingFeedback& stopFeedback = stop.AddComponent<CountingFeedback>();

    ability.PlayAbilityStartFeedbacks();
    ability.PlayAbilityStopFeedbacks();
    EXPECT_TRUE(startFeedback.Positions.empty()) << "no players set";
    ability.AbilityStartFeedbacks = &startPlayer;
    ability.AbilityStopFeedbacks = stop.GetComponent<Platform::FeedbackPlayer>();
    ability.PlayAbilityStartFeedbacks();
    ability.PlayAbilityStopFeedbacks();
    // The start feedbacks are given the ability's own position and intensity 1, so they play at
    // (2, 3, 0) even though their player sits five units higher. The stop feedbacks below get no
    // position and play where their player is.
    EXPECT_EQ(startFeedback.Positions, std::vector<Platform::Vector3>{Platform::Vector3(2, 3, 0)});
    EXPECT_EQ(startFeedback.Intensities, std::vector<float>{1.0f});
    EXPECT_EQ(stopFeedback.Positions, std::vector<Platform::Vector3>{Platform::Vector3(2, 8, 0)})
        << "the stop feedbacks play with their own defaults";

    ability.AbilityInProgressSfx = Platform::AudioClip::Create("hum", 100, 1, 1000);
    ability.PlayAbilityUsedSfx();
    // Death has to end both things that would otherwise run on: the looping sound, which has no
    // end of its own, and the start feedbacks, which are stopped exactly once.
    ability.OnDeath();
    EXPECT_EQ(ability.InProgressSfx(), nullptr);
    EXPECT_EQ(Platform::SfxManager::Instance().ActiveSounds(), 0u);
    EXPECT_EQ(startFeedback.Stops, 1);
    EXPECT_FALSE(startPlayer.IsPlaying());
}

TEST_F(AbilityTest, ThePermissionSwitchTurnsAuthorisationOff)
{
    ParameterAbility& ability = MakeAbility(false);
    EXPECT_TRUE(ability.AbilityAuthorized());
    // The switch is reversible and takes effect at once, without an engine step. A new ability
    // starts out permitted.
    ability.PermitAbility(false);
    EXPECT_FALSE(ability.AbilityAuthorized());
    ability.PermitAbility(true);
    EXPECT_TRUE(ability.AbilityAuthorized());
    EXPECT_TRUE(ability.HelpBoxText().empty());
}

} // namespace
} // namespace Vantrel::Engine
