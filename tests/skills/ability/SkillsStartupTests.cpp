// The start-up's skills component: the skill manager and the status-effect kinds are registered while it
// lives, and every scene that loads has its effect pools in the service locator.

#include "framework/core/VT.h"
#include "match/core/skills/ISkillManager.h"
#include "match/core/skills/status/IStatusEffectRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneManager.h"
#include "skills/SkillManager.h"
#include "skills/SkillsStartup.h"
#include "skills/effects/EffectPoolManager.h"

#include <gtest/gtest.h>

namespace Vantrel::Engine
{
namespace
{

TEST(SkillsStartupTest, RegistersTheSkillsServicesAndEachScenesEffectPools)
{
    Platform::Engine engine;
    Platform::GameObject& launcher = Platform::GameObject::Create("Launcher");
    Platform::Object::DontDestroyOnLoad(&launcher);
    SkillsStartup& startup = launcher.AddComponent<SkillsStartup>();

    EXPECT_EQ(ISkillManager::Instance(), &SkillManager::Instance());
    EXPECT_EQ(StatusEffect::IStatusEffectRegistry::Instance(), &startup.StatusEffects());
    Core::IEffectPoolManager* first = Core::VT::EffectPoolManager();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, static_cast<Core::IEffectPoolManager*>(EffectPoolManager::Current()));

    Platform::SceneManager::RegisterScene("Match", [](Platform::Scene) {});
    Platform::SceneManager::LoadScene("Match");
    engine.Step(0.016f);
    engine.Step(0.016f);
    Core::IEffectPoolManager* second = Core::VT::EffectPoolManager();
    ASSERT_NE(second, nullptr) << "the new scene has pools of its own";
    EXPECT_EQ(second, static_cast<Core::IEffectPoolManager*>(EffectPoolManager::Current()));
    EXPECT_EQ(ISkillManager::Instance(), &SkillManager::Instance()) << "the skill manager persists";

    Platform::Object::Destroy(&launcher);
    engine.Step(0.016f);
    EXPECT_EQ(StatusEffect::IStatusEffectRegistry::Instance(), nullptr);
}

// As a screen change runs: the next scene loads beside the loading screen's, which is active then, and the
// loading screen's scene unloads once it stands. The pools made while the loading screen was active go with
// it, so the scene that stays needs pools of its own in the locator.
TEST(SkillsStartupTest, ASceneLoadedBesideTheActiveLoadingSceneHasPoolsOnceThatSceneUnloads)
{
    Platform::Engine engine;
    Platform::GameObject& launcher = Platform::GameObject::Create("Launcher");
    Platform::Object::DontDestroyOnLoad(&launcher);
    launcher.AddComponent<SkillsStartup>();
    Platform::SceneManager::RegisterScene("Loading", [](Platform::Scene) {});
    Platform::SceneManager::RegisterScene("Lobby", [](Platform::Scene) {});
    Platform::SceneManager::LoadScene("Loading");
    engine.Step(0.016f);
    Platform::SceneManager::LoadScene("Lobby", Platform::LoadSceneMode::Additive);
    engine.Step(0.016f);
    ASSERT_EQ(Platform::SceneManager::GetActiveScene().Name(), "Loading");

    Platform::SceneManager::SetActiveScene(Platform::SceneManager::GetSceneByName("Lobby"));
    Platform::SceneManager::UnloadSceneAsync("Loading");
    engine.Step(0.016f);
    engine.Step(0.016f);
    Core::IEffectPoolManager* pools = Core::VT::EffectPoolManager();
    ASSERT_NE(pools, nullptr) << "the lobby's effects find pools";
    const EffectPoolManager* current = EffectPoolManager::Current();
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(pools, static_cast<const Core::IEffectPoolManager*>(current));
    EXPECT_EQ(current->gameObject().GetScene().Name(), "Lobby");
    Platform::Object::Destroy(&launcher);
    engine.Step(0.016f);
}

} // namespace
} // namespace Vantrel::Engine
