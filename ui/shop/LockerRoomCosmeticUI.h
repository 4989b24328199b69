#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UIEvent.h"
#include "ui/shop/LockerRoomCosmeticTierFilterInfo.h"
#include "ui/shop/LockerRoomTier.h"

#include <vector>

namespace Vantrel::UI
{

// The locker room's tier toggles, one per tier: any change sends the union of the tiers switched on as the
// new filter option. Switching the last one off switches every one on again, so the list is never empty.
class LockerRoomCosmeticUI final : public Platform::Behaviour
{
public:
    void OnClickTier(bool isOn);
    // Every toggle on, without a word (the filter takes every tier itself).
    void SwitchAllOn();
    // The union of the tiers switched on.
    LockerRoomTier SelectedTiers() const;

    const std::vector<LockerRoomCosmeticTierFilterInfo>& TierFilterInfos() const
    {
        return _cosmeticTierFilterInfos;
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void BuildTierFilterInfos();

    // The scene's toggles and, at the same places, the tier of each.
    std::vector<Platform::Ref<Platform::Toggle>> _tierToggles;
    VANTREL_FIELD(LockerRoomCosmeticUI, _tierToggles);
    std::vector<LockerRoomTier> _tierFilters;
    VANTREL_FIELD(LockerRoomCosmeticUI, _tierFilters);

    std::vector<LockerRoomCosmeticTierFilterInfo> _cosmeticTierFilterInfos;
    std::vector<Platform::UIEvent<bool>::ListenerId> _listeners;
};

} // namespace Vantrel::UI
