#pragma once

#include "match/core/backend/UserDataSyncEvent.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/toolkit/EventListener.h"
#include "ui/shop/LockerRoomCosmeticUI.h"
#include "ui/shop/LockerRoomEvent.h"
#include "ui/shop/LockerRoomFilterData.h"
#include "ui/shop/LockerRoomFilterType.h"
#include "ui/shop/LockerRoomOption.h"
#include "ui/shop/LockerRoomViewUIBase.h"

#include <cstdint>
#include <vector>

namespace Vantrel::UI
{

// The locker room's current filter (the kind of view, the runner, the skin and the tiers) and the views it
// drives: the view of the filter's kind is opened with it, the others are closed. Follows the locker room's
// event and every new account: a chosen skin also opens the skin's detail screen.
class LockerRoomFilterUI final : public Platform::Behaviour,
                                 public Platform::EventListener<LockerRoomEvent>,
                                 public Platform::EventListener<Engine::UserDataSyncEvent>
{
public:
    // Skins of the account's selected runner, every tier, every tier toggle on.
    void InitFilterData();
    void UpdateFilterData();
    void SetFilterData(LockerRoomFilterType filterType, std::int32_t runnerId, std::int32_t runnerSkinId,
                       LockerRoomOption option);
    void SetFilterOption(LockerRoomOption option);
    // Sets the kind, runner and skin; with detailEnable opens the detail screen on them first.
    void DetailFilterData(LockerRoomFilterType filterType, std::int32_t runnerId, std::int32_t runnerSkinId,
                          bool detailEnable);

    void OnEvent(const LockerRoomEvent& e) override;
    void OnEvent(const Engine::UserDataSyncEvent& e) override;

    LockerRoomFilterType FilterType() const { return _filterType; }
    LockerRoomOption FilterOption() const { return _filterOption; }
    std::int32_t FilterRunnerId() const { return _filterRunnerId; }
    std::int32_t FilterRunnerSkinId() const { return _filterRunnerSkinId; }
    const std::vector<LockerRoomFilterData>& FilterData() const { return _filterData; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void BuildFilterData();

    // The scene's views and, at the same places, the kind each shows.
    std::vector<Platform::Ref<LockerRoomViewUIBase>> _filterViews;
    VANTREL_FIELD(LockerRoomFilterUI, _filterViews);
    std::vector<LockerRoomFilterType> _filterTypes;
    VANTREL_FIELD(LockerRoomFilterUI, _filterTypes);
    Platform::Ref<LockerRoomCosmeticUI> _lockerRoomCosmeticUI;
    VANTREL_FIELD(LockerRoomFilterUI, _lockerRoomCosmeticUI);

    std::vector<LockerRoomFilterData> _filterData;
    LockerRoomFilterType _filterType = LockerRoomFilterType::Skin;
    LockerRoomOption _filterOption;
    std::int32_t _filterRunnerId = 0;
    std::int32_t _filterRunnerSkinId = 0;
    bool _listening = false;
};

} // namespace Vantrel::UI
