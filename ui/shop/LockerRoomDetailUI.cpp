/*
 * Brings up the detail screen for one skin and closes it again. The static entry finds the screen
 * through the current UIManager, hands the runner, skin and filter to its two child components and
 * then opens it. The close button's listener lives from Awake to OnDestroy, with a flag recording
 * whether it was added.
 */
#include "ui/shop/LockerRoomDetailUI.h"

#include "framework/ui/UIManager.h"
#include "platform/engine/GameObject.h"

namespace Vantrel::UI
{

void LockerRoomDetailUI::Open(LockerRoomFilterType filterType, std::int32_t runnerId,
                              std::int32_t runnerSkinId, LockerRoomOption option)
{
    Core::UIManager* screens = Core::UIManager::Current();
    if (screens == nullptr)
    {
        return;
    }
    LockerRoomDetailUI* detail = screens->GetUI<LockerRoomDetailUI>();
    if (detail == nullptr)
    {
        return;
    }
    // Filled before it is opened, so the first frame already shows the requested skin. The
    // children may not have woken yet; LockerRoomFilterUI::UpdateFilterData builds its entries on
    // demand for that case.
    detail->Initialize(filterType, runnerId, runnerSkinId, option);
    screens->OpenUI<LockerRoomDetailUI>();
}

void LockerRoomDetailUI::Awake()
{
    if (Platform::Button* close = _detailClose.Get())
    {
        _closeListener = close->OnClick().AddListener([this] { OnClickClose(); });
        _wired = true;
    }
    gameObject().SetActive(false);
}

void LockerRoomDetailUI::OnDestroy()
{
    if (Platform::Button* close = _detailClose.Get(); close != nullptr && _wired)
    {
        close->OnClick().RemoveListener(_closeListener);
    }
    _wired = false;
}

void LockerRoomDetailUI::Initialize(LockerRoomFilterType filterType, std::int32_t runnerId,
                                    std::int32_t runnerSkinId, LockerRoomOption option)
{
    if (LockerRoomFilterUI* filter = _detailFilter.Get())
    {
        filter->SetFilterData(filterType, runnerId, runnerSkinId, option);
    }
    if (LockerRoomModelUI* model = _detailModel.Get())
    {
        model->SetModelData(runnerId, runnerSkinId);
    }
}

void LockerRoomDetailUI::OnClickClose()
{
    if (Core::UIManager* screens = Core::UIManager::Current())
    {
        (void)screens->CloseUI<LockerRoomDetailUI>();
    }
}

} // namespace Vantrel::UI
