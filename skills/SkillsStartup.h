#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/Event.h"
#include "platform/engine/LoadSceneMode.h"
#include "platform/engine/Scene.h"
#include "skills/status/StatusEffectRegistry.h"

namespace Vantrel::Engine
{

// What skills and effects need from the start-up, placed on the launcher's persistent object: the
// persistent skill manager (registered as the skill-manager instance), the status-effect kinds (registered
// for as long as this component lives) and, in every scene that loads, the scene's effect pools, created when
// the scene has none and entered in the service locator (again when a scene unloads, since pools made in a
// scene that goes go with it).
class SkillsStartup final : public Platform::Cloneable<SkillsStartup>
{
public:
    SkillsStartup() = default;
    SkillsStartup(const SkillsStartup& other) : Cloneable(other) {}

    StatusEffect::StatusEffectRegistry& StatusEffects() { return _statusEffects; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static void EnterScenePools();

    StatusEffect::StatusEffectRegistry _statusEffects;
    Platform::Event<Platform::Scene, Platform::LoadSceneMode>::SubscriptionId _sceneLoaded = 0;
    Platform::Event<Platform::Scene>::SubscriptionId _sceneUnloaded = 0;
};

} // namespace Vantrel::Engine
