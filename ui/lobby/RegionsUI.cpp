/*
 * Drives the region choice from opening to confirmation. Open goes through UIManager, and OnOpen
 * resets the last choice and builds the rows once. A row turned on answers with RegionSelectEvent,
 * which OnEvent turns into a stored key and a live confirm button; OnRegionSelect then saves that
 * key, closes the screen and runs the caller's action. OnEnable and OnDisable register and
 * unregister the event listener, so the screen follows rows while it is enabled.
 */
#include "ui/lobby/RegionsUI.h"

#include "backend/account/GameOptionSaveData.h"
#include "backend/account/UserDataManager.h"
#include "data/tables/DataManager.h"
#include "framework/debug/DebugPrint.h"
#include "framework/ui/UIManager.h"
#include "match/core/backend/IUserDataManager.h"
#include "match/core/ui/ITopFrameUI.h"
#include "platform/async/Waits.h"
#include "platform/engine/GameObject.h"
#include "platform/toolkit/EventBus.h"
#include "ui/lobby/RegionSlotUI.h"
#include "ui/lobby/SettingUI.h"

namespace Vantrel::UI::Lobby
{

namespace
{
constexpr const char* kRegionsLogTag = "RegionsUI";

// The pieces between the commas, empty ones included.
std::vector<std::string> RegionKeys(const std::string& openRegions)
{
    // For "eu,us," the commas at 2 and 5 give "eu" and "us", then start is 6, the string's length,
    // and the last piece is "": three keys. Blanks around a key are kept. An empty string would
    // give one empty key, which is why OnOpen tests for that first.
    std::vector<std::string> keys;
    std::size_t start = 0;
    for (;;)
    {
        const std::size_t comma = openRegions.find(',', start);
        keys.push_back(
            openRegions.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos)
        {
            return keys;
        }
        start = comma + 1;
    }
}
} // namespace

// Copies only the layer type and the widget references. The close action, the row data, the built
// flag and the listener id start fresh, so a clone adds its own button listener in Awake and
// builds its own list at its first opening.
RegionsUI::RegionsUI(const RegionsUI& other)
    : Cloneable(other), Core::IBaseUI(other), IRegionsUI(other), Platform::EventListener<RegionSelectEvent>(),
      _layerType(other._layerType), _regionListUI(other._regionListUI), _btnSelect(other._btnSelect),
      _toggleGroup(other._toggleGroup)
{
}

void RegionsUI::Awake()
{
    _rect = Platform::Ref<Platform::RectTransform>(gameObject().GetComponent<Platform::RectTransform>());
    gameObject().SetActive(false);
    if (Platform::Button* select = _btnSelect.Get())
    {
        _selectListener = select->OnClick().AddListener([this] { OnRegionSelect(); });
        select->SetInteractable(false);
    }
    if (Platform::ToggleGroup* group = _toggleGroup.Get())
    {
        group->SetAllowSwitchOff(true);
    }
    IRegionsUI::SetInstance(this);
}

void RegionsUI::OnEnable()
{
    if (!Platform::EventBus::IsRegistered<RegionSelectEvent>(*this))
    {
        Platform::EventBus::Register<RegionSelectEvent>(*this);
    }
    if (Platform::RectTransform* rect = _rect.Get())
    {
        rect->SetOffsetMin(Platform::Vector2(0.0f, 0.0f));
        rect->SetOffsetMax(Platform::Vector2(0.0f, 0.0f));
        rect->SetAnchorMin(Platform::Vector2(0.0f, 0.0f));
        rect->SetAnchorMax(Platform::Vector2(1.0f, 1.0f));
        rect->SetSizeDelta(Platform::Vector2(0.0f, 0.0f));
        rect->SetLocalScale(Platform::Vector3(1.0f, 1.0f, 1.0f));
    }
}

void RegionsUI::OnDisable()
{
    if (Platform::EventBus::IsRegistered<RegionSelectEvent>(*this))
    {
        Platform::EventBus::Unregister<RegionSelectEvent>(*this);
    }
    // The lock taken in OnOpen is released here and not in CloseScreen, so the back key comes back
    // however the object gets disabled. The manager may already be gone by then, hence the test.
    if (Core::UIManager::HasInstance())
    {
        Core::UIManager::Instance().SetIsEscapeLocked(false);
    }
}

void RegionsUI::OnDestroy()
{
    if (Platform::Button* select = _btnSelect.Get())
    {
        select->OnClick().RemoveListener(_selectListener);
    }
    // Another copy may have put itself in as the instance since, and that one must stay.
    if (IRegionsUI::Instance() == this)
    {
        IRegionsUI::SetInstance(nullptr);
    }
}

void RegionsUI::Open(std::function<void()> closeCallBack)
{
    if (!Core::UIManager::HasInstance() || Core::UIManager::Instance().OpenUI<RegionsUI>() == nullptr)
    {
        Core::DebugPrint::LogError(kRegionsLogTag, "the scene holds no region choice to open");
        return;
    }
    _closeCallBack = std::move(closeCallBack);
}

Platform::Task<void> RegionsUI::OnOpen()
{
    if (Core::UIManager::HasInstance())
    {
        Core::UIManager::Instance().SetIsEscapeLocked(true);
    }
    ITopFrameUI::Active(false);
    gameObject().SetActive(true);
    // Drops an action left from an opening that was closed without confirming. This has to stay
    // ahead of the first await: run later, it would wipe the action Open stores after OpenUI
    // returns.
    _closeCallBack = nullptr;
    // Places count from 0, so at -1 no row refilled during this opening matches until one is
    // chosen.
    RegionSlotUI::ClearSelection();

    // The flag is set only after keys were found, so an opening that failed for lack of regions
    // reads the configuration again next time. Once built, the list no longer follows changes to
    // the configuration.
    if (!_listBuilt)
    {
        const std::string* openRegions =
            Engine::Data::DataManager::Instance().GameConfigData().Find(kOpenRegionsKey);
        if (openRegions == nullptr || openRegions->empty())
        {
            Core::DebugPrint::LogError(kRegionsLogTag, std::string("No region is listed under \"") +
                                                           kOpenRegionsKey +
                                                           "\" in the game configuration: nothing to choose");
            // Closed once the manager holds the opening, so the back key is not left locked.
            Platform::Task<void> opened = Platform::NextFrame();
            co_await opened;
            CloseScreen();
            co_return;
        }
        const std::vector<std::string> keys = RegionKeys(*openRegions);
        for (std::size_t i = 0; i < keys.size(); ++i)
        {
            _regionDataList.push_back(
                std::make_shared<RegionData>(keys[i], static_cast<std::int32_t>(i), _toggleGroup.Get()));
        }
        _listBuilt = true;
        if (Core::UI::VTScrollListUIBase* list = _regionListUI.Get())
        {
            // The copied pointers share the row objects with _regionDataList; only their type
            // changes to the base the list takes.
            list->AddData(std::vector<std::shared_ptr<Core::UI::ISlotUIData>>(_regionDataList.begin(),
                                                                              _regionDataList.end()));
        }
    }

    // The cached rows may still be on from the last opening. Turning a row off raises no
    // RegionSelectEvent, so this cannot wake the confirm button, which is put to sleep next.
    if (Platform::ToggleGroup* group = _toggleGroup.Get())
    {
        group->SetAllTogglesOff(true);
    }
    if (Platform::Button* select = _btnSelect.Get())
    {
        select->SetInteractable(false);
    }
    Platform::Task<void> frame = Platform::NextFrame();
    co_await frame;
}

void RegionsUI::OnEvent(const RegionSelectEvent& e)
{
    if (e.EventType != RegionSelectEvent::E::SelectRegion)
    {
        return;
    }
    if (Platform::Button* select = _btnSelect.Get())
    {
        select->SetInteractable(true);
    }
    _selectedRegion = e.RegionKey;
}

void RegionsUI::CloseScreen()
{
    if (Core::UIManager::HasInstance())
    {
        Core::UIManager::Instance().CloseUI<RegionsUI>();
    }
    ITopFrameUI::Active(true);
}

void RegionsUI::OnRegionSelect()
{
    auto* accounts = dynamic_cast<Engine::UserDataManager*>(Engine::IUserDataManager::Instance());
    // The options are loaded on first need. If there are still none, the choice is logged as not
    // kept, but the screen closes and the action runs all the same.
    if (accounts != nullptr && accounts->GameOptions() == nullptr)
    {
        accounts->LoadGameOptionData();
    }
    if (Engine::GameOptionSaveData* options = accounts != nullptr ? accounts->GameOptions() : nullptr)
    {
        options->SetSelectedRegion(_selectedRegion);
    }
    else
    {
        Core::DebugPrint::LogError(kRegionsLogTag, "no saved options to keep the region " + _selectedRegion);
    }
    CloseScreen();
    if (Core::UIManager::HasInstance())
    {
        Core::UIManager::Instance().RefreshUI<SettingUI>();
    }
    // Moved to a local and cleared before the call, so it runs once and may itself open this
    // screen again with a new action without that being overwritten afterwards. The explicit null
    // is needed because a moved-from std::function has no specified content.
    std::function<void()> callBack = std::move(_closeCallBack);
    _closeCallBack = nullptr;
    if (callBack)
    {
        callBack();
    }
}

} // namespace Vantrel::UI::Lobby
