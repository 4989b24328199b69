/*
 * Keeps the lobby's bar in step with the screen stack. Awake gathers the currency counters,
 * attaches the button listeners, subscribes to depth changes and claims the shared top frame slot,
 * and OnDestroy takes the last three back. Refresh is the meeting point: opening, showing, the
 * home button and depth events that are not ignored all end there. It sets the counters and
 * buttons at once but only notes the frame number for the layout, which Update picks up on a later
 * frame.
 */
#include "ui/lobby/TopFrameUI.h"

#include "framework/debug/DebugPrint.h"
#include "framework/ui/UIManager.h"
#include "platform/async/Waits.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/toolkit/EventBus.h"
#include "ui/CommonLoadingUI.h"
#include "ui/hud/InGameSettingUI.h"
#include "ui/shop/IRoomController.h"
#include "ui/shop/MoneyUI.h"

namespace Vantrel::UI
{

// Both classes are named here alone, so the header does not have to include them.
std::vector<Tools::ClassTypeReference> TopFrameUI::IgnoreTopFrameRefreshTypes::DefaultTypes()
{
    return {Tools::ClassTypeReference::Of<CommonLoadingUI>(),
            Tools::ClassTypeReference::Of<InGameSettingUI>()};
}

// Takes over the layer and the declared fields only. The counters, the ignore list, the listener
// ids, the wired flag and the pending layout request keep their defaults, because they belong to
// the other object's life; the copy's own Awake fills them.
TopFrameUI::TopFrameUI(const TopFrameUI& other)
    : Cloneable(other), Core::IBaseUI(other),
      ITopFrameUI(other), Platform::EventListener<Engine::UIDepthChangeEvent>(other),
      _layerType(other._layerType), _settingBtn(other._settingBtn), _homeBtn(other._homeBtn),
      _gridLayoutGroupRebuild(other._gridLayoutGroupRebuild),
      _resourceLayoutGroupRebuild(other._resourceLayoutGroupRebuild), _settingScreen(other._settingScreen)
{
}

// Repeats the check of OnDestroy, so the shared pointer does not dangle when the object goes
// without that call.
TopFrameUI::~TopFrameUI()
{
    if (ITopFrameUI::Instance() == this)
    {
        ITopFrameUI::SetInstance(nullptr);
    }
}

void TopFrameUI::Active(bool active)
{
    if (!Core::UIManager::HasInstance())
    {
        return;
    }
    if (TopFrameUI* frame = Core::UIManager::Instance().GetUI<TopFrameUI>())
    {
        frame->SetShown(active);
    }
}

void TopFrameUI::Awake()
{
    // Cleared first, so that running Awake again does not list a counter twice.
    _moneyUis.clear();
    for (MoneyUI* counter : gameObject().GetComponentsInChildren<MoneyUI>(true))
    {
        _moneyUis.emplace_back(counter);
    }
    if (Platform::Button* setting = _settingBtn.Get())
    {
        _settingListener = setting->OnClick().AddListener([this] { SettingOnClick(); });
    }
    if (Platform::Button* home = _homeBtn.Get())
    {
        _homeListener = home->OnClick().AddListener([this] { HomeOnClick(); });
    }
    _wired = true;
    Show(_settingBtn, true);
    Show(_homeBtn, false);
    // Filled before the registration below, so that no event is tested against an empty list.
    _ignoreRefreshTypes = IgnoreTopFrameRefreshTypes{}._ignoreTypes;
    if (!IsListening())
    {
        Platform::EventBus::Register<Engine::UIDepthChangeEvent>(*this);
    }
    if (ITopFrameUI::Instance() == nullptr)
    {
        ITopFrameUI::SetInstance(this);
    }
}

void TopFrameUI::Start()
{
    Refresh();
}

void TopFrameUI::OnDestroy()
{
    if (IsListening())
    {
        Platform::EventBus::Unregister<Engine::UIDepthChangeEvent>(*this);
    }
    // The listener ids mean something only after Awake has run; clearing the flag afterwards keeps
    // them from being removed twice.
    if (_wired)
    {
        if (Platform::Button* setting = _settingBtn.Get())
        {
            setting->OnClick().RemoveListener(_settingListener);
        }
        if (Platform::Button* home = _homeBtn.Get())
        {
            home->OnClick().RemoveListener(_homeListener);
        }
        _wired = false;
    }
    if (ITopFrameUI::Instance() == this)
    {
        ITopFrameUI::SetInstance(nullptr);
    }
}

Platform::Task<void> TopFrameUI::OnOpen()
{
    Refresh();
    Platform::Task<void> frame = Platform::NextFrame();
    co_await frame;
}

void TopFrameUI::Refresh()
{
    for (const Platform::Ref<MoneyUI>& counter : _moneyUis)
    {
        if (MoneyUI* money = counter.Get())
        {
            money->Refresh();
        }
    }
    // A missing manager counts as an empty stack, so the settings button is the one shown. The two
    // buttons get opposite values and are never both visible after this.
    const bool alone = !Core::UIManager::HasInstance() || Core::UIManager::Instance().EmptyUIList();
    Show(_settingBtn, alone);
    Show(_homeBtn, !alone);
    // Several refreshes within one frame leave one request. A refresh on frame 120 stores 120,
    // Update does nothing while the count is still 120, and on 121 it rebuilds.
    _layoutRequestFrame = Platform::Time::FrameCount();
}

void TopFrameUI::Update()
{
    // The first test catches -1, when nothing is asked; the second holds the request back during
    // the frame that made it.
    if (_layoutRequestFrame < 0 || Platform::Time::FrameCount() <= _layoutRequestFrame)
    {
        return;
    }
    // Reset before the rebuild, so that a request made while the groups are laid out is kept for a
    // later frame.
    _layoutRequestFrame = -1;
    for (Core::UILayoutGroupRebuild* group :
         {_resourceLayoutGroupRebuild.Get(), _gridLayoutGroupRebuild.Get()})
    {
        if (group != nullptr)
        {
            group->Rebuild();
        }
    }
}

// The refresh comes first, so the bar appears with current values. The layout request it leaves
// stays stored until Update next runs.
void TopFrameUI::SetShown(bool shown)
{
    Refresh();
    gameObject().SetActive(shown);
}

void TopFrameUI::HomeOnClick()
{
    if (Core::UIManager::HasInstance())
    {
        Core::UIManager::Instance().CloseAllUI();
    }
    // Called directly, so that the buttons are set even if there is no manager or the closing
    // raised no event.
    Refresh();
    if (IRoomController* room = IRoomController::Instance())
    {
        room->SetCameraVisibility(false);
        room->SetRoomVisibility(false);
    }
}

void TopFrameUI::SettingOnClick()
{
    if (!Core::UIManager::HasInstance())
    {
        return;
    }
    Core::UIManager& screens = Core::UIManager::Instance();
    // The screen is stored as a class name and resolved at each click. A name without a type and a
    // screen that does not open end in the same warning; the null test must stand before the index
    // is read.
    const Tools::ClassTypeReference setting(_settingScreen);
    if (setting.Type() == nullptr || screens.OpenUI(setting.Type()->Index()) == nullptr)
    {
        Core::DebugPrint::LogWarning(kLogTag, "the scene holds no settings screen " + _settingScreen);
    }
    screens.RefreshUI<TopFrameUI>();
}

void TopFrameUI::BackButtonOnClick()
{
    if (!Core::UIManager::HasInstance())
    {
        return;
    }
    Core::UIManager& screens = Core::UIManager::Instance();
    screens.CloseUI<TopFrameUI>();
    screens.RefreshUI<TopFrameUI>();
}

void TopFrameUI::OnEvent(const Engine::UIDepthChangeEvent& event)
{
    // An event without a current screen is never ignored and leads to a refresh.
    if (event.CurrentUI != nullptr && IsIgnored(*event.CurrentUI))
    {
        return;
    }
    Refresh();
}

// Compares exact class indexes, so a class derived from an ignored one still refreshes the bar.
// Entries whose type cannot be resolved are passed over.
bool TopFrameUI::IsIgnored(const Core::TypeUIInfo& top) const
{
    const std::type_index index = top.ClassIndex();
    for (const Tools::ClassTypeReference& ignored : _ignoreRefreshTypes)
    {
        if (ignored.Type() != nullptr && ignored.Type()->Index() == index)
        {
            return true;
        }
    }
    return false;
}

void TopFrameUI::Show(const Platform::Ref<Platform::Button>& button, bool shown)
{
    if (Platform::Button* b = button.Get())
    {
        b->gameObject().SetActive(shown);
    }
}

} // namespace Vantrel::UI
