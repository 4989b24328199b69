/*
 * Runs a shop screen of five tabs, each tied to a toggle and a page by its position. Awake wires
 * the buttons and toggles and keeps the listener ids that OnDestroy later hands back. A tab opens
 * from OnOpen or from its toggle's handler, and both ways end in OpenTab, which sets the toggle,
 * shows one page and refreshes the tab's list if it has one.
 */
#include "ui/shop/ShopUIOld.h"

#include "framework/debug/DebugPrint.h"
#include "framework/ui/UIManager.h"
#include "match/core/ui/ITopFrameUI.h"
#include "platform/async/Waits.h"
#include "ui/shop/ShopUI.h"

#include <cstddef>
#include <functional>
#include <utility>

namespace Vantrel::UI
{

namespace
{
// Must match the number of ShopTabType values: it sizes the handler table and bounds the loops
// that add and remove listeners.
constexpr std::size_t kTabCount = 5;

// The enum values double as positions in the toggle and page lists, so Skins = 2 means the third
// entry of each.
std::size_t TabIndex(ShopUIOld::ShopTabType tab)
{
    return static_cast<std::size_t>(tab);
}
} // namespace

void ShopUIOld::Awake()
{
    gameObject().SetActive(false);
    if (Platform::Button* back = _btnBack.Get())
    {
        _backListener = back->OnClick().AddListener([this] { BackButtonOnClick(); });
    }
    if (Platform::Button* link = _btnProbLink.Get())
    {
        _probLinkListener = link->OnClick().AddListener([this] { OnClickProbLink(); });
    }
    // Ordered by enum value, since the loop below pairs handler i with toggle i: handlers[3] opens
    // Gem because Gem = 3.
    const std::function<void(bool)> handlers[kTabCount] = {
        [this](bool isOn) { OpenRecommended(isOn); }, [this](bool isOn) { OpenLootBox(isOn); },
        [this](bool isOn) { OpenSkins(isOn); },       [this](bool isOn) { OpenGem(isOn); },
        [this](bool isOn) { OpenGold(isOn); },
    };
    // Every tab starts switched off; opening the screen switches the loot-box tab on.
    Platform::ToggleGroup* group = _tabToggleGroup.Get();
    if (group != nullptr)
    {
        group->SetAllowSwitchOff(true);
    }
    _tabListeners.clear();
    for (std::size_t i = 0; i < _leftTabToggles.size(); ++i)
    {
        Platform::Toggle* toggle = _leftTabToggles[i].Get();
        if (toggle == nullptr)
        {
            // An empty id holds the place of a missing toggle. With toggle 1 absent, toggle 2's id
            // still lands at index 2, where OnDestroy looks for it.
            _tabListeners.emplace_back();
            continue;
        }
        toggle->SetIsOnWithoutNotify(false);
        toggle->SetGroup(group);
        // A sixth toggle (i = 5) joins the group but gets an empty id, as there is no handler to
        // read at that index.
        _tabListeners.push_back(i < kTabCount ? toggle->OnValueChanged().AddListener(handlers[i])
                                              : Platform::UIEvent<bool>::ListenerId{});
    }
    for (const Platform::Ref<Platform::GameObject>& page : _tabPages)
    {
        if (Platform::GameObject* object = page.Get())
        {
            object->SetActive(false);
        }
    }
    // Set last, so OnDestroy removes listeners only after the wiring has run to its end.
    _wired = true;
}

void ShopUIOld::OnDestroy()
{
    if (!_wired)
    {
        return;
    }
    if (Platform::Button* back = _btnBack.Get())
    {
        back->OnClick().RemoveListener(_backListener);
    }
    if (Platform::Button* link = _btnProbLink.Get())
    {
        link->OnClick().RemoveListener(_probLinkListener);
    }
    for (std::size_t i = 0; i < _leftTabToggles.size() && i < _tabListeners.size() && i < kTabCount; ++i)
    {
        if (Platform::Toggle* toggle = _leftTabToggles[i].Get())
        {
            toggle->OnValueChanged().RemoveListener(_tabListeners[i]);
        }
    }
    _tabListeners.clear();
    _wired = false;
}

Platform::Task<void> ShopUIOld::OnOpen()
{
    OpenTab(ShopTabType::LootBox);
    Platform::Task<void> endOfFrame = Platform::Yield(Platform::FrameStage::EndOfFrame);
    co_await endOfFrame;
}

const Platform::Toggle* ShopUIOld::TabToggle(ShopTabType tab) const
{
    const std::size_t index = TabIndex(tab);
    return index < _leftTabToggles.size() ? _leftTabToggles[index].Get() : nullptr;
}

void ShopUIOld::OpenTab(ShopTabType tab)
{
    const std::size_t index = TabIndex(tab);
    if (index < _leftTabToggles.size())
    {
        if (Platform::Toggle* toggle = _leftTabToggles[index].Get())
        {
            // Silently: the toggle's own handler would open the tab a second time.
            toggle->SetIsOnWithoutNotify(true);
        }
    }
    // Exactly the page at the tab's index stays active; if the list is too short to have one,
    // every page is hidden.
    for (std::size_t i = 0; i < _tabPages.size(); ++i)
    {
        if (Platform::GameObject* page = _tabPages[i].Get())
        {
            page->SetActive(i == index);
        }
    }
    ShopSlotListUIBase* list = nullptr;
    switch (tab)
    {
    case ShopTabType::Recommended:
        list = _recommendedList.Get();
        break;
    case ShopTabType::Skins:
        list = _skinList.Get();
        break;
    case ShopTabType::Gem:
        list = _gemList.Get();
        break;
    case ShopTabType::Gold:
        list = _goldList.Get();
        break;
    case ShopTabType::LootBox:
        break;
    }
    // Null for the loot-box tab, and also for a list that is not set.
    if (list != nullptr)
    {
        list->Refresh();
    }
}

// The five handlers ignore false. Going from Gem to Gold, Gem's toggle reports false and must not
// reopen its own page over Gold's.
void ShopUIOld::OpenRecommended(bool isOn)
{
    if (isOn)
    {
        OpenTab(ShopTabType::Recommended);
    }
}

void ShopUIOld::OpenLootBox(bool isOn)
{
    if (isOn)
    {
        OpenTab(ShopTabType::LootBox);
    }
}

void ShopUIOld::OpenSkins(bool isOn)
{
    if (isOn)
    {
        OpenTab(ShopTabType::Skins);
    }
}

void ShopUIOld::OpenGem(bool isOn)
{
    if (isOn)
    {
        OpenTab(ShopTabType::Gem);
    }
}

void ShopUIOld::OpenGold(bool isOn)
{
    if (isOn)
    {
        OpenTab(ShopTabType::Gold);
    }
}

void ShopUIOld::BackButtonOnClick()
{
    ITopFrameUI::Active(false);
    // Captures nothing, so it does not depend on this screen still existing when a transition runs
    // it. The manager is checked again inside, and the top frame comes back even without one.
    auto close = []
    {
        if (Core::UIManager::HasInstance())
        {
            Core::UIManager::Instance().CloseUI<ShopUIOld>();
        }
        ITopFrameUI::Active(true);
    };
    if (Core::UIManager::HasInstance() && Core::UIManager::Instance().HasScreenTransitionUI())
    {
        Core::UIManager::Instance().StartTransition(std::move(close));
        // Leaves here because close has been moved from; the direct call below is for when no
        // transition is available.
        return;
    }
    close();
}

void ShopUIOld::OnClickProbLink()
{
    ShopUI::OpenProbLinkPage();
}

} // namespace Vantrel::UI
