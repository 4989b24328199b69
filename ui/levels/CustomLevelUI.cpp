/*
 * Drives a screen that shows level records from a shared store, filtered by tab and search text.
 * Awake wires the widgets and picks the starting tab; OnOpen and the refresh button drop stored
 * records and start a build, and the loaded event then hands the store's records to the list. A
 * tab installs a filter and a sort key on the list, while typed text runs a coroutine that
 * replaces the rows with search results. These coroutines can outlive the screen, so they check a
 * Ref before touching it again after an await.
 */
#include "ui/levels/CustomLevelUI.h"

#include "backend/grpc/RpcException.h"
#include "data/tables/DataManager.h"
#include "framework/debug/DebugPrint.h"
#include "framework/ui/UIManager.h"
#include "match/core/tutorial/ITutorialInvoker.h"
#include "match/core/ui/ITopFrameUI.h"
#include "platform/async/OperationCanceledException.h"
#include "platform/engine/GameObject.h"
#include "session/assets/MapDownloadManager.h"
#include "ui/levels/CreateLevelPopupUI.h"
#include "ui/levels/LevelDataContainer.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <string_view>
#include <utility>

namespace Vantrel::UI
{

namespace
{

// Works byte by byte; IsMatchingNameIgnoreCase folds both sides with it. The lambda takes unsigned
// char because std::tolower is undefined for negative values other than EOF, which bytes above 127
// become where char is signed.
std::string Folded(std::string_view text)
{
    std::string folded(text);
    std::transform(folded.begin(), folded.end(), folded.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return folded;
}

// Creating levels is unlocked while the level-creation tutorial plays or once it is done; without a
// tutorial runner no tutorial holds anything back.
bool IsCreateUnlocked()
{
    const Engine::ITutorialInvoker* tutorial = Engine::ITutorialInvoker::Instance();
    if (tutorial == nullptr)
    {
        return true;
    }
    return tutorial->IsPlayingTutorial({Engine::TutorialStep::CreateMap}) ||
           tutorial->IsCompleted(Engine::TutorialStep::CreateMap);
}

} // namespace

// Copies the layer type and widget references only. Listener ids, subscriptions, tasks, the token
// source and _wired keep their defaults, so a copy holds no registrations until its own Awake
// runs.
CustomLevelUI::CustomLevelUI(const CustomLevelUI& other)
    : Cloneable(other), Core::IBaseUI(other), _layerType(other._layerType), _btnClose(other._btnClose),
      _btnCreateLevel(other._btnCreateLevel), _btnRefresh(other._btnRefresh),
      _inputSearchMap(other._inputSearchMap), _scroll(other._scroll), _toggleFeatured(other._toggleFeatured),
      _toggleNew(other._toggleNew), _toggleOfficial(other._toggleOfficial),
      _toggleMyLevels(other._toggleMyLevels), _createMapInfo(other._createMapInfo),
      _toggleGroup(other._toggleGroup)
{
}

// The listeners capture this, so their ids are kept for OnDestroy to remove them. Each widget is
// optional: a missing one is skipped both here and there.
void CustomLevelUI::Awake()
{
    if (Platform::InputField* search = _inputSearchMap.Get())
    {
        _searchListener = search->OnValueChanged().AddListener([this](const std::string& text)
                                                               { OnSearchMapFieldChanged(text); });
    }
    if (Platform::Button* close = _btnClose.Get())
    {
        _closeListener = close->OnClick().AddListener([this] { OnClickClose(); });
    }
    if (Platform::Button* create = _btnCreateLevel.Get())
    {
        _createListener = create->OnClick().AddListener([this] { OnClickCreateLevel(); });
    }
    if (Platform::Button* refresh = _btnRefresh.Get())
    {
        _refreshListener = refresh->OnClick().AddListener([this] { OnClickRefresh(); });
    }
    if (Platform::Toggle* toggle = _toggleFeatured.Get())
    {
        _featuredListener = toggle->OnValueChanged().AddListener([this](bool on) { OnToggleOnFeatured(on); });
    }
    if (Platform::Toggle* toggle = _toggleNew.Get())
    {
        _newListener = toggle->OnValueChanged().AddListener([this](bool on) { OnToggleOnNew(on); });
    }
    if (Platform::Toggle* toggle = _toggleOfficial.Get())
    {
        _officialListener = toggle->OnValueChanged().AddListener([this](bool on) { OnToggleOnOfficial(on); });
    }
    if (Platform::Toggle* toggle = _toggleMyLevels.Get())
    {
        _myLevelsListener = toggle->OnValueChanged().AddListener([this](bool on) { OnToggleOnMyLevels(on); });
    }
    _wired = true;
    // The tab the screen asset turns on is the first one shown.
    const std::pair<Platform::Toggle*, Tab> tabs[] = {{_toggleFeatured.Get(), Tab::Featured},
                                                      {_toggleNew.Get(), Tab::New},
                                                      {_toggleOfficial.Get(), Tab::Official},
                                                      {_toggleMyLevels.Get(), Tab::MyLevels}};
    Tab first = Tab::None;
    for (const auto& [toggle, tab] : tabs)
    {
        if (toggle == nullptr)
        {
            continue;
        }
        toggle->SetGroup(_toggleGroup.Get());
        // If several toggles start on, the first in array order wins.
        if (toggle->IsOn() && first == Tab::None)
        {
            first = tab;
        }
    }
    if (first != Tab::None)
    {
        SetTab(first);
    }
    _cancellationTokenSource = std::make_unique<Platform::CancellationTokenSource>();
    SetLoadingPanelOnList();
    _clearedSubscription = Platform::EventSubscription<LevelDataClearedEvent>::To(
        [this](const LevelDataClearedEvent&) { SetLoadingPanelOnList(); });
    _loadedSubscription = Platform::EventSubscription<LevelDataLoadedEvent>::To(
        [this](const LevelDataLoadedEvent&) { SetDataToList(); });
    ContentOff();
    gameObject().SetActive(false);
}

// Subscriptions go first, so that no store event calls into a screen being torn down; cancelling
// then tells a running search to give up. If Awake never wired the widgets, there are no listeners
// to remove.
void CustomLevelUI::OnDestroy()
{
    _clearedSubscription.Reset();
    _loadedSubscription.Reset();
    if (_cancellationTokenSource != nullptr)
    {
        _cancellationTokenSource->Cancel();
    }
    if (!_wired)
    {
        return;
    }
    if (Platform::InputField* search = _inputSearchMap.Get())
    {
        search->OnValueChanged().RemoveListener(_searchListener);
    }
    if (Platform::Button* close = _btnClose.Get())
    {
        close->OnClick().RemoveListener(_closeListener);
    }
    if (Platform::Button* create = _btnCreateLevel.Get())
    {
        create->OnClick().RemoveListener(_createListener);
    }
    if (Platform::Button* refresh = _btnRefresh.Get())
    {
        refresh->OnClick().RemoveListener(_refreshListener);
    }
    if (Platform::Toggle* toggle = _toggleFeatured.Get())
    {
        toggle->OnValueChanged().RemoveListener(_featuredListener);
    }
    if (Platform::Toggle* toggle = _toggleNew.Get())
    {
        toggle->OnValueChanged().RemoveListener(_newListener);
    }
    if (Platform::Toggle* toggle = _toggleOfficial.Get())
    {
        toggle->OnValueChanged().RemoveListener(_officialListener);
    }
    if (Platform::Toggle* toggle = _toggleMyLevels.Get())
    {
        toggle->OnValueChanged().RemoveListener(_myLevelsListener);
    }
    _wired = false;
}

// ---- opening and closing ------------------------------------------------------------------------------

Platform::Task<void> CustomLevelUI::OnOpen()
{
    Platform::Ref<CustomLevelUI> self(this);
    if (CustomLevelListUI* list = _scroll.Get())
    {
        Platform::Task<void> template_ = list->LoadSlotUITemplate();
        co_await template_;
    }
    // The screen may have been destroyed while the template was loading, and the steps below write
    // to a member.
    if (self.Get() == nullptr)
    {
        co_return;
    }
    ITopFrameUI::Active(false);
    Engine::MapDownloadManager::Instance().Clear();
    LevelDataContainer::ClearMyLevelList(false);
    _buildTask = RunBuild();
    // Awaits a local copy, because a refresh can replace _buildTask, or the screen can take it
    // along when destroyed, while this coroutine is suspended.
    Platform::Task<void> build = _buildTask;
    co_await build;
}

void CustomLevelUI::OnClose()
{
    ITopFrameUI::Active(true);
}

// Static, so the coroutine holds no pointer to the screen and can finish after it is gone. The
// built container is ignored: the rows reach the list through the loaded event and SetDataToList.
Platform::Task<void> CustomLevelUI::RunBuild()
{
    Platform::Task<std::shared_ptr<LevelDataContainer>> build = LevelDataContainer::Build();
    (void)co_await build;
}

// ---- buttons and tabs ---------------------------------------------------------------------------------

void CustomLevelUI::OnClickClose()
{
    if (Core::UIManager* screens = Core::UIManager::Current())
    {
        (void)screens->CloseUI<CustomLevelUI>();
    }
}

void CustomLevelUI::OnClickCreateLevel()
{
    if (Core::UIManager* screens = Core::UIManager::Current())
    {
        (void)screens->OpenUI<CreateLevelPopupUI>();
    }
}

void CustomLevelUI::OnClickRefresh()
{
    // A press during a load is dropped, so the lists are not cleared under it and no second build
    // starts. Unlike OnOpen, a refresh clears all the lists.
    if (LevelDataContainer::IsLoading())
    {
        return;
    }
    Engine::MapDownloadManager::Instance().Clear();
    LevelDataContainer::ClearAllLevelList(false);
    _buildTask = RunBuild();
}

// A toggle reports being switched off as well as on. The off report is ignored here and in the
// three handlers below, so that leaving a tab does not select it again.
void CustomLevelUI::OnToggleOnFeatured(bool isOn)
{
    if (isOn)
    {
        SetTab(Tab::Featured);
    }
}

void CustomLevelUI::OnToggleOnNew(bool isOn)
{
    if (isOn)
    {
        SetTab(Tab::New);
    }
}

void CustomLevelUI::OnToggleOnOfficial(bool isOn)
{
    if (isOn)
    {
        SetTab(Tab::Official);
    }
}

void CustomLevelUI::OnToggleOnMyLevels(bool isOn)
{
    if (isOn)
    {
        SetTab(Tab::MyLevels);
    }
}

// Own levels pass only the MyLevels filter, as the other three reject IsMyMap. With an empty
// search field, another player's published and featured level shows under Featured but not under
// New. Without a list nothing changes, not even _tab.
void CustomLevelUI::SetTab(Tab tab)
{
    CustomLevelListUI* list = _scroll.Get();
    if (list == nullptr)
    {
        return;
    }
    _tab = tab;
    // The filters read the search text when the list is filled, not when the tab is chosen.
    const auto matches = [this](const LevelSlotData& level)
    { return IsMatchingNameIgnoreCase(level.MapName); };
    switch (tab)
    {
    case Tab::Featured:
        list->SetListCondition([matches](const LevelSlotData& level)
                               { return level.IsFeatured() && !level.IsMyMap && matches(level); },
                               [](const LevelSlotData& level) { return level.FeaturedDate; });
        break;
    case Tab::New:
        list->SetListCondition(
            [matches](const LevelSlotData& level)
            { return level.IsPublished() && !level.IsFeatured() && !level.IsMyMap && matches(level); },
            [](const LevelSlotData& level) { return level.PublishedDate; });
        break;
    case Tab::Official:
        list->SetListCondition([matches](const LevelSlotData& level)
                               { return level.IsOfficial() && !level.IsMyMap && matches(level); },
                               [](const LevelSlotData& level) { return level.PublishedDate; });
        break;
    case Tab::MyLevels:
        list->SetListCondition([matches](const LevelSlotData& level)
                               { return level.IsMyMap && matches(level); },
                               [](const LevelSlotData& level) { return level.CreatedDate; });
        break;
    case Tab::None:
        list->SetListCondition({}, {});
        break;
    }
    // The new condition has to be installed before this: if clearing the text raises a change,
    // SearchMapAsync gets an empty input and reapplies the condition the list holds by then.
    if (Platform::InputField* search = _inputSearchMap.Get())
    {
        search->SetText("");
    }
}

// ---- search -------------------------------------------------------------------------------------------

void CustomLevelUI::OnSearchMapFieldChanged(const std::string& text)
{
    _searchTask = SearchMapAsync(text);
}

// Takes the text by value, since the caller's string may be gone once the coroutine resumes. Each
// call first cancels the search before it, even for empty input: after "ca" and then "cas", the
// search for "ca" is told to stop.
Platform::Task<void> CustomLevelUI::SearchMapAsync(std::string input)
{
    if (_cancellationTokenSource != nullptr)
    {
        _cancellationTokenSource->Cancel();
    }
    _cancellationTokenSource = std::make_unique<Platform::CancellationTokenSource>();
    if (input.empty())
    {
        if (CustomLevelListUI* list = _scroll.Get())
        {
            list->ApplyCurrentPredicatedData();
        }
        RefreshCreateNewLevelButton();
        co_return;
    }
    // Both are taken before the await. Afterwards the screen may be gone, or
    // _cancellationTokenSource may already belong to a newer search.
    Platform::Ref<CustomLevelUI> self(this);
    const Platform::CancellationToken token = _cancellationTokenSource->Token();
    std::string failure;
    bool found = false;
    try
    {
        Platform::Task<bool> search = LevelDataContainer::SearchMap(input, token);
        found = co_await search;
    }
    catch (const Platform::OperationCanceledException&)
    {
        co_return;
    }
    catch (const Engine::RpcException& error)
    {
        // A cancelled search can surface as this status as well as the exception above. Both end
        // quietly and leave the list to whatever replaced the search.
        if (error.StatusCode() == grpc::StatusCode::CANCELLED)
        {
            co_return;
        }
        failure = error.what();
    }
    catch (const std::exception& error)
    {
        failure = error.what();
    }
    if (!failure.empty())
    {
        Core::DebugPrint::LogError(kLogTag, "SearchMapAsync: " + failure);
        co_return;
    }
    CustomLevelUI* screen = self.Get();
    if (!found || screen == nullptr)
    {
        co_return;
    }
    if (CustomLevelListUI* list = screen->_scroll.Get())
    {
        list->SetSearchData(LevelDataContainer::SearchResultList());
    }
    screen->RefreshCreateNewLevelButton();
}

// Reads the field at the time of the call, so an installed tab filter follows later edits. The
// text "cas" matches "Old Castle", being found at position 4 of "old castle". A missing field
// matches every name.
bool CustomLevelUI::IsMatchingNameIgnoreCase(const std::string& mapName) const
{
    const Platform::InputField* search = _inputSearchMap.Get();
    if (search == nullptr || search->GetText().empty())
    {
        return true;
    }
    return Folded(mapName).find(Folded(search->GetText())) != std::string::npos;
}

// ---- the store's events -------------------------------------------------------------------------------

void CustomLevelUI::SetDataToList()
{
    const LevelDataContainer::SlotList records = LevelDataContainer::LevelSlotList();
    Core::DebugPrint::Log(kLogTag, "SetDataToList: " + std::to_string(records.size()));
    if (CustomLevelListUI* list = _scroll.Get())
    {
        list->SetData(records);
    }
    RefreshCreateNewLevelButton();
}

// The create button hidden here comes back through RefreshCreateNewLevelButton, once records are
// loaded or a search delivers its results.
void CustomLevelUI::SetLoadingPanelOnList()
{
    if (CustomLevelListUI* list = _scroll.Get())
    {
        list->SetLoadingPanelState(true);
    }
    if (Platform::Button* create = _btnCreateLevel.Get())
    {
        create->gameObject().SetActive(false);
    }
}

// ---- the create button --------------------------------------------------------------------------------

void CustomLevelUI::RefreshCreateNewLevelButton()
{
    const bool unlocked = IsCreateUnlocked();
    if (Platform::Button* create = _btnCreateLevel.Get())
    {
        create->SetInteractable(unlocked);
    }
    if (Platform::Toggle* mine = _toggleMyLevels.Get())
    {
        mine->SetInteractable(unlocked);
    }
    if (Platform::RectTransform* info = _createMapInfo.Get())
    {
        info->gameObject().SetActive(!unlocked);
    }
    // Shown without asking the configuration, so ContentOff must come last to hide it again when
    // the map editor is closed.
    if (Platform::Button* create = _btnCreateLevel.Get())
    {
        create->gameObject().SetActive(true);
    }
    ContentOff();
}

// Only hides the button. With no data manager, no entry or no matching item it leaves the button
// as it was, so a caller that wants it visible activates it first.
void CustomLevelUI::ContentOff()
{
    if (!Engine::Data::DataManager::HasInstance())
    {
        return;
    }
    const std::string* closed =
        Engine::Data::DataManager::Instance().GameConfigData().Find(kClosedContentsKey);
    if (closed == nullptr || closed->empty())
    {
        return;
    }
    std::string_view rest = *closed;
    // Compares each comma-separated item whole and exactly. For "Shop,MapEditor" the comma is at
    // 4, "Shop" differs, five characters are dropped, and the remaining "MapEditor" matches. The
    // last item must return before remove_prefix: npos + 1 wraps to 0, nothing would be removed,
    // and the loop would never end.
    for (;;)
    {
        const auto comma = rest.find(',');
        if (rest.substr(0, comma) == kMapEditorContent)
        {
            if (Platform::Button* create = _btnCreateLevel.Get())
            {
                create->gameObject().SetActive(false);
            }
            return;
        }
        if (comma == std::string_view::npos)
        {
            return;
        }
        rest.remove_prefix(comma + 1);
    }
}

} // namespace Vantrel::UI
