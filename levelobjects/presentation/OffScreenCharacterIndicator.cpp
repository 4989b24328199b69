/*
 * Adapts the shared off-screen indicator to a character by filling a portrait image and overriding
 * two hooks. The base class's LateUpdate calls those hooks, so they decide whether the arrow moves
 * and how far out it sits.
 */
#include "levelobjects/presentation/OffScreenCharacterIndicator.h"

#include "data/tables/DataManager.h"
#include "data/tables/HeroData.h"
#include "framework/display/AtlasManager.h"
#include "match/core/hero/IAgent.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Image.h"

namespace Vantrel::Engine
{

OffScreenCharacterIndicator::OffScreenCharacterIndicator(const OffScreenCharacterIndicator& other)
    : Cloneable(other), IOffScreenCharacterIndicator(other), _icon(other._icon)
{
}

void OffScreenCharacterIndicator::Awake()
{
    OffScreenIndicator::Awake();
    // An icon that is already set is kept; the search under the indicator is only a fallback.
    if (_icon.Get() == nullptr && Indicator.Get() != nullptr)
    {
        _icon = Indicator->GetComponentInChildren<Platform::Image>(true);
    }
}

void OffScreenCharacterIndicator::SetIcon(std::int32_t heroId)
{
    Platform::Image* icon = _icon.Get();
    if (icon == nullptr)
    {
        return;
    }
    const Data::HeroData* hero = Data::DataManager::Instance().GetHero(heroId);
    if (hero == nullptr)
    {
        // Without this the previous hero's portrait would stay on screen.
        icon->SetSprite(nullptr);
        return;
    }
    icon->SetSprite(Core::AtlasManager::Instance().GetSprite(hero->IngameRacePosition_PortraitPath));
}

IAgent* OffScreenCharacterIndicator::UsableLocalAgent(Platform::Net::NetworkRunner& runner) const
{
    IAgent* agent = OffScreenIndicator::UsableLocalAgent(runner);
    // Returning null makes LateUpdate stop early, so the arrow keeps its last position.
    return agent != nullptr && agent->IsActivated() ? agent : nullptr;
}

Platform::Vector2 OffScreenCharacterIndicator::EdgeScale() const
{
    if (Platform::GameObject* canvas = Canvas())
    {
        // With a canvas scale of 2, a 1600 pixel width gives a half-width of 400 units.
        const Platform::Vector3& scale = canvas->transform().LocalScale();
        return {scale.x, scale.y};
    }
    return {1.0f, 1.0f};
}

} // namespace Vantrel::Engine
