#pragma once

#include "data/tables/RarityType.h"
#include "framework/ui/VTScrollListUIBase.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "ui/shop/LockerRoomOption.h"
#include "ui/shop/LockerRoomTier.h"
#include "ui/shop/LockerRoomViewUIBase.h"

#include <cstdint>

namespace Vantrel::UI
{

// The locker room's skin view: the skins of one runner within the filter's tiers, the owned ones first.
class LockerRoomSkinUI final : public LockerRoomViewUIBase
{
public:
    // Shows the view and fills it.
    void OnOpen(std::int32_t runnerId, std::int32_t runnerSkinId, LockerRoomOption option) override;
    // Hides the view.
    void OnClose() override;
    void UpdateSkinData(std::int32_t runnerId, std::int32_t runnerSkinId, LockerRoomOption option);

    // The tier flag of a skin rarity; a rarity outside the five is in every tier.
    static LockerRoomTier TierOf(Engine::Data::RarityType rarity);
    // Every tier is shown, or every bit of the skin's tier is among the shown ones.
    static bool Shows(LockerRoomOption option, LockerRoomTier tier);

    Core::UI::VTScrollListUIBase* SkinScroll() const { return _skinScroll.Get(); }

protected:
    void Awake() override;

private:
    Platform::Ref<Core::UI::VTScrollListUIBase> _skinScroll;
    VANTREL_FIELD(LockerRoomSkinUI, _skinScroll);
    bool _skinInitialized = true;
    VANTREL_FIELD(LockerRoomSkinUI, _skinInitialized);
    bool _filterDecided = false;
};

} // namespace Vantrel::UI
