/*
 * Hides its own object when the UI element under a held press has no tip among its parents, or
 * finds a different one there.
 */
#include "ui/rewards/BattlePassExtraTrackTip.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/PointerRaycast.h"

namespace Vantrel::UI::Lobby::BattlePass
{

void BattlePassExtraTrackTip::LateUpdate()
{
    const Platform::GameObject* hit = Platform::PointerRaycast::FirstHitWhileHeld();
    if (hit == nullptr)
    {
        return;
    }
    if (hit->GetComponentInParent<BattlePassExtraTrackTip>(true) != this)
    {
        gameObject().SetActive(false);
    }
}

} // namespace Vantrel::UI::Lobby::BattlePass
