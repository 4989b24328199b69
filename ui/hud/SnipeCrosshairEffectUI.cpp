/*
 * Activates the marker, binds it to a target and moves it to that target's overhead screen point
 * in every late update. Disabling drops the target, so the same object can be shown again for
 * another one.
 */
#include "ui/hud/SnipeCrosshairEffectUI.h"

#include "data/tables/EffectUIData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace Vantrel::UI
{

SnipeCrosshairEffectUI::SnipeCrosshairEffectUI(const SnipeCrosshairEffectUI& other)
    : Cloneable(other), ISnipeCrosshairEffectUI(), _particles(other._particles)
{
}

void SnipeCrosshairEffectUI::OnCloned(const Platform::CloneMap& map)
{
    EffectUIObject::OnCloned(map);
    for (Platform::Ref<Platform::ParticleSystem>& particle : _particles)
    {
        // The copied references still name the source's particle systems; without this a clone
        // would change the speed of the original's.
        particle = map.Map(particle);
    }
}

void SnipeCrosshairEffectUI::Show(Engine::IAgent& target)
{
    // Activation runs the shared enable step with the row the snipe set: the particle scale and the removal.
    gameObject().SetActive(true);
    _targetAgent.Set(&target);
    const Engine::Data::EffectUIData* data = EffectUIData();
    if (data != nullptr && data->LifeTime > 0.0f)
    {
        for (const Platform::Ref<Platform::ParticleSystem>& ref : _particles)
        {
            if (Platform::ParticleSystem* particle = ref.Get())
            {
                // Duration over life: a 2 s system in a 0.5 s effect runs at speed 4.
                particle->SetSimulationSpeed(particle->Duration() / data->LifeTime);
            }
        }
    }
    // Placed at once, so it does not wait at its old position for the next late update.
    LateUpdate();
}

void SnipeCrosshairEffectUI::OnDisable()
{
    EffectUIObject::OnDisable();
    _targetAgent.Clear();
}

void SnipeCrosshairEffectUI::LateUpdate()
{
    if (!_targetAgent.Alive())
    {
        return;
    }
    if (const std::optional<Platform::Vector3> over = _targetAgent.OverheadPoint())
    {
        transform().SetPosition(GetScreenPosition(*over));
    }
}

} // namespace Vantrel::UI
