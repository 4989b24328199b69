#include "skills/SkillsStartup.h"

#include "framework/core/VT.h"
#include "platform/engine/SceneManager.h"
#include "skills/SkillManager.h"
#include "skills/effects/EffectPoolManager.h"

namespace Vantrel::Engine
{

void SkillsStartup::Awake()
{
    SkillManager::Instance().Initialize();
    StatusEffect::IStatusEffectRegistry::SetInstance(&_statusEffects);
    EnterScenePools();
    _sceneLoaded = Platform::SceneManager::SceneLoaded().Subscribe(
        [](Platform::Scene, Platform::LoadSceneMode) { EnterScenePools(); });
    // A scene loaded beside the loading screen gets the pools made in the loading screen's scene; when that
    // scene goes, so do they, and the scene left active makes its own.
    _sceneUnloaded =
        Platform::SceneManager::SceneUnloaded().Subscribe([](Platform::Scene) { EnterScenePools(); });
}

void SkillsStartup::OnDestroy()
{
    if (_sceneLoaded != 0)
    {
        Platform::SceneManager::SceneLoaded().Unsubscribe(_sceneLoaded);
        _sceneLoaded = 0;
    }
    if (_sceneUnloaded != 0)
    {
        Platform::SceneManager::SceneUnloaded().Unsubscribe(_sceneUnloaded);
        _sceneUnloaded = 0;
    }
    if (StatusEffect::IStatusEffectRegistry::Instance() == &_statusEffects)
    {
        StatusEffect::IStatusEffectRegistry::SetInstance(nullptr);
    }
}

void SkillsStartup::EnterScenePools()
{
    Core::VT::SetEffectPoolManager(static_cast<Core::IEffectPoolManager*>(&EffectPoolManager::Instance()));
}

} // namespace Vantrel::Engine
