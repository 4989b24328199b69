// The runner's spawn-time look that depends on whose runner it is: the own runner's trail, the off-screen
// marker of the others' runners, and the own peer catching up after the application was in the background.
#include "hero/VTHeroController.h"

#include "framework/core/IEffectPoolManager.h"
#include "framework/core/VT.h"
#include "framework/tools/NetworkExtensions.h"
#include "hero/ui/IAfterimageTrail.h"
#include "hero/ui/IOffScreenCharacterIndicator.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/net/NetworkRunner.h"

namespace Vantrel::Engine
{

// A repeated call adds no second trail, because the pool is asked only while _trailEffect is
// empty. For a runner that is not the peer's own, a trail kept from an earlier spawn is switched
// off but not given up.
void VTHeroController::SetUpTrail(bool own)
{
    if (!own)
    {
        if (Platform::GameObject* trail = _trailEffect.Get())
        {
            trail->SetActive(false);
        }
        return;
    }
    Platform::Animator* animator = Animator();
    if (_trailEffect.Get() != nullptr || animator == nullptr)
    {
        return;
    }
    Core::IEffectPoolManager* pool = Core::VT::EffectPoolManager();
    Platform::GameObject* trail = pool != nullptr ? pool->Get(TrailEffectName) : nullptr;
    if (trail == nullptr)
    {
        return;
    }
    trail->SetName(TrailEffectName);
    trail->Transform().SetParent(&animator->transform(), false);
    // Position and scale are local to the animator, so they are set after the parenting: no
    // offset, half size.
    trail->Transform().SetLocalPosition(Platform::Vector3());
    trail->Transform().SetLocalScale(Platform::Vector3(0.5f, 0.5f, 0.5f));
    if (auto* afterimages = trail->GetComponent<IAfterimageTrail>())
    {
        afterimages->SetTrailTarget(animator->transform());
    }
    // Setting the trail up does not show it; it stays inactive here.
    trail->SetActive(false);
    _trailEffect = trail;
    // Rebinding comes after the parenting, so the animator's bindings take in the new child
    // object.
    animator->Rebind();
}

void VTHeroController::ShowOffScreenMarker(bool own)
{
    Platform::GameObject* marker = _offScreenIndicator.Get();
    if (marker == nullptr)
    {
        return;
    }
    // The icon is set whoever owns the runner, and before the marker can become active.
    if (auto* indicator = marker->GetComponent<IOffScreenCharacterIndicator>())
    {
        indicator->SetIcon(DataID.Get());
    }
    marker->SetActive(!own);
}

void VTHeroController::OnApplicationFocus(bool hasFocus)
{
    // Losing focus does nothing. The object is checked before ownership, as focus can change while
    // there is no network object.
    if (hasFocus && Object() != nullptr && IsOwnRunner())
    {
        Tools::NetworkExtensions::FastForward(Runner());
    }
}

} // namespace Vantrel::Engine
