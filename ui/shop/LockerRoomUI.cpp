/*
 * Runs the screen's opening in order, the runner list first and the filter after it, and closes
 * the screen through the screen manager.
 */
#include "ui/shop/LockerRoomUI.h"

#include "framework/ui/UIManager.h"
#include "platform/engine/GameObject.h"

namespace Vantrel::UI
{

void LockerRoomUI::Awake()
{
    if (Platform::Button* close = _lockerRoomClose.Get())
    {
        _closeListener = close->OnClick().AddListener([this] { OnClickClose(); });
        _wired = true;
    }
    gameObject().SetActive(false);
}

void LockerRoomUI::OnDestroy()
{
    if (Platform::Button* close = _lockerRoomClose.Get(); close != nullptr && _wired)
    {
        close->OnClick().RemoveListener(_closeListener);
    }
    _wired = false;
}

Platform::Task<void> LockerRoomUI::OnOpen()
{
    // Copied into a local because the screen can be destroyed during the wait: the code after
    // co_await then reads no member of it, and a filter that is gone is skipped.
    const Platform::Ref<LockerRoomFilterUI> filter = _lockerRoomFilter;
    if (LockerRoomRunnerUI* runners = _lockerRoomRunner.Get())
    {
        Platform::Task<void> listed = runners->InitRunnerData();
        co_await listed;
    }
    if (LockerRoomFilterUI* shown = filter.Get())
    {
        shown->InitFilterData();
    }
}

void LockerRoomUI::OnClickClose()
{
    if (Core::UIManager* screens = Core::UIManager::Current())
    {
        (void)screens->CloseUI<LockerRoomUI>();
    }
}

} // namespace Vantrel::UI
