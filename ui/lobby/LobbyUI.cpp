/*
 * Runs the lobby hub: it opens the other screens, shows the account, hero and mode, and follows
 * the player in and out of rooms and parties. Clicks arrive at OnClickEntry through one listener
 * per Entry; session events arrive at OnEvent, which switches the entries and the play button. The
 * session state and mode live in the launcher, not here, and are read again when needed. Several
 * paths turn buttons back on, so ContentOff has to run after them to keep closed contents hidden.
 * Work that outlives a call checks the _alive token before it touches the hub.
 */
#include "ui/lobby/LobbyUI.h"

#include "backend/account/UserDataManager.h"
#include "backend/auth/AuthManager.h"
#include "data/localization/LocalizationKey.h"
#include "data/localization/LocalizationManager.h"
#include "data/tables/DataManager.h"
#include "data/tables/EnumTraits.h"
#include "data/tables/HeroData.h"
#include "framework/debug/DebugPrint.h"
#include "framework/debugtools/RoomInfoEvent.h"
#include "framework/display/AtlasManager.h"
#include "framework/tools/CommandLineUtils.h"
#include "framework/tools/StringExtensions.h"
#include "framework/ui/UIManager.h"
#include "match/core/backend/IAuthManager.h"
#include "match/core/backend/IUserDataManager.h"
#include "match/core/backend/UserData.h"
#include "match/core/session/players/PlayerManager.h"
#include "match/core/ui/IGalleryController.h"
#include "match/core/ui/IGroupRunnerManager.h"
#include "match/core/ui/ITopFrameUI.h"
#include "match/core/ui/lobby/IMatchMakingScreen.h"
#include "platform/async/Waits.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/math/Random.h"
#include "platform/services/IAnalytics.h"
#include "platform/toolkit/EventBus.h"
#include "platform/ui/LayoutRebuilder.h"
#include "session/game/GameManager.h"
#include "session/launcher/GameLauncher.h"
#include "session/scenes/GameSceneManager.h"
#include "ui/AnnouncementUI.h"
#include "ui/lobby/IDailyPuzzleUI.h"
#include "ui/lobby/IGameSelectUI.h"
#include "ui/lobby/IPlayerInfoOnLobby.h"
#include "ui/lobby/JoinRoomPopupUI.h"
#include "ui/rewards/IBattlePassIndicator.h"
#include "ui/rewards/ITasksUI.h"
#include "ui/rewards/IWelcomeAttendanceUI.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace Vantrel::UI
{

namespace
{
using Engine::LobbySessionState;
using Engine::Data::ModeType;
using E = LobbySessionEvent::E;

Engine::GameLauncher* Launcher()
{
    return Engine::GameLauncher::Instance();
}

// Without a launcher the player counts as being in no session.
LobbySessionState LobbyState()
{
    const Engine::GameLauncher* launcher = Launcher();
    return launcher != nullptr ? launcher->LobbySessionState() : LobbySessionState::None;
}

ModeType LobbyModeType()
{
    const Engine::GameLauncher* launcher = Launcher();
    return launcher != nullptr ? launcher->LobbySessionModeType() : ModeType::Main;
}

// State and mode are written together so that a reset cannot leave the mode of an old room beside
// a None state.
void SetLobby(LobbySessionState state, ModeType mode)
{
    if (Engine::GameLauncher* launcher = Launcher())
    {
        launcher->SetLobbySessionState(state);
        launcher->SetLobbySessionModeType(mode);
    }
}

std::string Localized(std::string_view key)
{
    return Engine::Data::LocalizationManager::Instance().Get(key);
}

// One key serves as both the sprite name and the localization key: CrownChaser gives
// "mode_crownchaser". The unsigned char parameter keeps std::tolower defined for every byte.
std::string ModeKey(ModeType mode)
{
    std::string key = "mode_" + std::string(Engine::Data::EnumName(mode));
    std::transform(key.begin(), key.end(), key.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return key;
}

// Strips spaces and tabs only; text made of nothing else gives an empty string. For " Shop" first
// is 1 and last is 4, so substr(1, 4) returns "Shop".
std::string Trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
    {
        return {};
    }
    const auto last = text.find_last_not_of(" \t");
    return std::string(text.substr(first, last - first + 1));
}

// The screen class the name gives (typeid(void) when no such class is registered).
std::type_index ScreenIndex(const char* assemblyQualifiedName)
{
    const Tools::ClassTypeReference reference{std::string(assemblyQualifiedName)};
    return reference.Type() != nullptr ? reference.Type()->Index() : std::type_index(typeid(void));
}

// "open_" and the class name with its "::" as "_".
std::string OpenEventName(const Tools::SystemType& type)
{
    std::string name = type.FullName();
    // The search resumes one past the new underscore. "A::B::C" becomes "A_B::C" with at = 1, the
    // next find from 2 hits 3, and the result is "A_B_C".
    for (auto at = name.find("::"); at != std::string::npos; at = name.find("::", at + 1))
    {
        name.replace(at, 2, "_");
    }
    return "open_" + name;
}

// Unlike LobbyUI::OpenUI this logs neither an event nor a warning, so callers log their own event
// first. Without a screen manager it does nothing.
void OpenScreen(std::type_index screen)
{
    if (Core::UIManager::HasInstance())
    {
        (void)Core::UIManager::Instance().OpenUI(screen);
    }
}
} // namespace

// Copies the layer, the scene references and the analytics pointer. Listener ids, the wired flag,
// the life token and the running open are left out because they belong to one instance; a copy
// sharing the token would let the original's pending work look alive after the original is gone.
LobbyUI::LobbyUI(const LobbyUI& other)
    : Cloneable(other), Core::IBaseUI(other),
      ILobbyUI(other), Platform::EventListener<LobbySessionEvent>(other), _layerType(other._layerType),
      _objPlay(other._objPlay), _btnPlay(other._btnPlay), _textPlayButton(other._textPlayButton),
      _objMapModeIcon(other._objMapModeIcon), _objMapModeText(other._objMapModeText),
      _mmrIcon(other._mmrIcon), _accountInfoUI(other._accountInfoUI), _lobbySessionUI(other._lobbySessionUI),
      _dailyPuzzleUI(other._dailyPuzzleUI), _leftTabLayoutTransform(other._leftTabLayoutTransform),
      _rightTabLayoutTransform(other._rightTabLayoutTransform), _btnLeaderboard(other._btnLeaderboard),
      _btnShop(other._btnShop), _btnRunners(other._btnRunners), _btnPowerUps(other._btnPowerUps),
      _btnMyRoom(other._btnMyRoom), _btnBattlePass(other._btnBattlePass), _btnFriends(other._btnFriends),
      _btnTasks(other._btnTasks), _btnSocial(other._btnSocial), _btnJoin(other._btnJoin),
      _btnKalyxWorld(other._btnKalyxWorld), _btnParty(other._btnParty), _btnDiscord(other._btnDiscord),
      _btnServer(other._btnServer), _uiBoxTicket(other._uiBoxTicket), _alarmTasks(other._alarmTasks),
      _analytics(other._analytics)
{
}

LobbyUI::~LobbyUI()
{
    // OnDestroy does the same; this covers a hub destroyed without it. The comparison leaves the
    // slot alone when another hub has registered since.
    if (ILobbyUI::Instance() == this)
    {
        ILobbyUI::SetInstance(nullptr);
    }
}

// The one mapping from Entry to button, used for both adding and removing listeners. A new entry
// needs a case here and one in OnClickEntry. Count and unassigned buttons give null, which callers
// skip.
Platform::Button* LobbyUI::EntryButton(Entry entry) const
{
    switch (entry)
    {
    case Entry::Leaderboard:
        return _btnLeaderboard.Get();
    case Entry::Shop:
        return _btnShop.Get();
    case Entry::Runners:
        return _btnRunners.Get();
    case Entry::PowerUps:
        return _btnPowerUps.Get();
    case Entry::MyRoom:
        return _btnMyRoom.Get();
    case Entry::BattlePass:
        return _btnBattlePass.Get();
    case Entry::Friends:
        return _btnFriends.Get();
    case Entry::Tasks:
        return _btnTasks.Get();
    case Entry::Social:
        return _btnSocial.Get();
    case Entry::Join:
        return _btnJoin.Get();
    case Entry::KalyxWorld:
        return _btnKalyxWorld.Get();
    case Entry::Party:
        return _btnParty.Get();
    case Entry::Discord:
        return _btnDiscord.Get();
    case Entry::Server:
        return _btnServer.Get();
    case Entry::Play:
        return _btnPlay.Get();
    case Entry::Count:
        break;
    }
    return nullptr;
}

void LobbyUI::Awake()
{
    ILobbyUI::SetInstance(this);
    for (std::size_t i = 0; i < _listeners.size(); ++i)
    {
        // The index in _listeners is the entry's numeric value, and OnDestroy relies on the same
        // order. The click handler captures the entry by value because it runs long after the
        // loop.
        const auto entry = static_cast<Entry>(i);
        if (Platform::Button* button = EntryButton(entry))
        {
            _listeners[i] = button->OnClick().AddListener([this, entry] { OnClickEntry(entry); });
        }
    }
    _wired = true;
    // Closed entries are hidden before the columns are rebuilt, so the layout is computed for the
    // buttons that remain.
    ContentOff();
    RebuildColumns();
}

void LobbyUI::OnDestroy()
{
    // Without this flag a hub that never woke up would try to remove listeners it never added.
    if (_wired)
    {
        for (std::size_t i = 0; i < _listeners.size(); ++i)
        {
            if (Platform::Button* button = EntryButton(static_cast<Entry>(i)))
            {
                button->OnClick().RemoveListener(_listeners[i]);
            }
        }
        _wired = false;
    }
    if (ILobbyUI::Instance() == this)
    {
        ILobbyUI::SetInstance(nullptr);
    }
}

void LobbyUI::OnEnable()
{
    // While disabled the hub hears no session events; JoinRoomPopupUI calls OnSuccessMakeLobby
    // directly, which does not depend on this registration.
    Platform::EventBus::Register<LobbySessionEvent>(*this);
}

void LobbyUI::OnDisable()
{
    Platform::EventBus::Unregister<LobbySessionEvent>(*this);
}

void LobbyUI::RebuildColumns()
{
    for (Platform::RectTransform* column : {_leftTabLayoutTransform.Get(), _rightTabLayoutTransform.Get()})
    {
        if (column != nullptr)
        {
            // Rebuilt at once, so the columns already have their final layout when this method
            // returns.
            Platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*column);
        }
    }
}

void LobbyUI::Show(const Platform::Ref<Platform::GameObject>& part, bool shown)
{
    if (Platform::GameObject* object = part.Get())
    {
        object->SetActive(shown);
    }
}

void LobbyUI::Show(Platform::Button* button, bool shown)
{
    if (button != nullptr)
    {
        button->gameObject().SetActive(shown);
    }
}

void LobbyUI::LogEvent(const std::string& name) const
{
    if (_analytics != nullptr)
    {
        _analytics->LogEvent(name);
    }
}

// ---- openers ----------------------------------------------------------------------------------------------

void LobbyUI::OpenUI(const Tools::ClassTypeReference& screen)
{
    const Tools::SystemType* type = screen.Type();
    // An unknown class or a missing screen manager ends here, before any analytics. A known class
    // that the scene does not hold is found only after its open event has been logged.
    if (type == nullptr || !Core::UIManager::HasInstance())
    {
        Core::DebugPrint::LogWarning(kLogTag, "no screen of the class " + screen.ClassRef() + " to open");
        return;
    }
    LogEvent(OpenEventName(*type));
    if (_analytics != nullptr)
    {
        const std::string hub = Tools::SystemType::Of<LobbyUI>().FullName();
        _analytics->LogScreenView(hub, hub);
    }
    if (Core::UIManager::Instance().OpenUI(type->Index()) == nullptr)
    {
        Core::DebugPrint::LogWarning(kLogTag, "the scene holds no screen " + type->FullName());
    }
}

void LobbyUI::OpenUIWithTransition(const Tools::ClassTypeReference& screen)
{
    const Tools::SystemType* type = screen.Type();
    if (type == nullptr || !Core::UIManager::HasInstance())
    {
        Core::DebugPrint::LogWarning(kLogTag, "no screen of the class " + screen.ClassRef() + " to open");
        return;
    }
    LogEvent(OpenEventName(*type));
    // Under the transition the screen opens through the hub's direct opener, with its own open event and
    // screen view; a hub destroyed meanwhile opens nothing.
    const std::weak_ptr<int> alive = _alive;
    // The reference is captured by value because OnClickEntry passes a temporary that is gone by
    // the time a transition runs this. The token is captured weakly, so waiting for the transition
    // does not itself keep the hub looking alive.
    auto open = [this, alive, screen]
    {
        if (!alive.expired())
        {
            OpenUI(screen);
        }
        // Runs even when the hub is gone: the top frame was hidden outside the hub, and skipping
        // this would leave it hidden.
        ITopFrameUI::Active(true);
    };
    // Must come before the transition starts or open() is called, since open() ends by switching
    // the frame back on.
    ITopFrameUI::Active(false);
    Core::UIManager& screens = Core::UIManager::Instance();
    if (screens.HasScreenTransitionUI())
    {
        screens.StartTransition(std::move(open));
    }
    else
    {
        // With no transition screen the opening happens inside this call, so the top frame is
        // already back on when the method returns.
        open();
    }
}

// Entries take one of three routes: OpenUIWithTransition or OpenUI, which log an event named after
// the class, or a special case that logs a fixed event name and opens its target itself. Play and
// Server open nothing here but hand over to their own methods.
void LobbyUI::OnClickEntry(Entry entry)
{
    switch (entry)
    {
    case Entry::Shop:
        OpenUIWithTransition(Tools::ClassTypeReference(std::string(kShopUI)));
        break;
    case Entry::Runners:
        OpenUIWithTransition(Tools::ClassTypeReference(std::string(kRunnersUI)));
        break;
    case Entry::PowerUps:
        OpenUIWithTransition(Tools::ClassTypeReference(std::string(kDeckUI)));
        break;
    case Entry::MyRoom:
        OpenUI(Tools::ClassTypeReference(std::string(kRoomUI)));
        break;
    case Entry::BattlePass:
        OpenUIWithTransition(Tools::ClassTypeReference(std::string(kBattlePassUI)));
        break;
    case Entry::Friends:
        LogEvent("open_friends");
        OpenScreen(ScreenIndex(kGroupRunnerUI));
        break;
    case Entry::Tasks:
        LogEvent("open_tasks");
        if (Rewards::ITasksUI* tasks = Rewards::ITasksUI::Instance())
        {
            tasks->Open(Rewards::TasksTab::Attendance);
        }
        break;
    case Entry::Social:
    // Both buttons lead to the same link and log the same event.
    case Entry::Discord:
        LogEvent("open_social");
        (void)Platform::Application::OpenURL(kCommunityLink);
        break;
    case Entry::Join:
        LogEvent("open_join");
        OpenScreen(std::type_index(typeid(Lobby::JoinRoomPopupUI)));
        break;
    case Entry::KalyxWorld:
        OpenUI(Tools::ClassTypeReference(std::string(kCustomLevelUI)));
        break;
    case Entry::Leaderboard:
        OpenUIWithTransition(Tools::ClassTypeReference(std::string(kRankLeaderboardUI)));
        break;
    case Entry::Party:
        LogEvent("open_party");
        OpenScreen(ScreenIndex(kGroupRunnerPartyUI));
        break;
    case Entry::Server:
        SetGameMode(Platform::Net::GameMode::Server);
        break;
    case Entry::Play:
        OnClickPlay();
        break;
    case Entry::Count:
        break;
    }
}

// ---- open and refresh -------------------------------------------------------------------------------------

void LobbyUI::Open()
{
    if (Core::UIManager::HasInstance())
    {
        (void)Core::UIManager::Instance().OpenUI<LobbyUI>();
    }
}

Platform::Task<void> LobbyUI::OnOpen()
{
    // The hub keeps its own handle to the task it returns, so the open that is under way stays
    // reachable through _opening.
    _opening = OpenAsync();
    return _opening;
}

Platform::Task<void> LobbyUI::OpenAsync()
{
    // The hub can be destroyed during any co_await. After each one the token is checked before a
    // member is touched; a new await needs the same check.
    const std::weak_ptr<int> alive = _alive;
    for (;;)
    {
        const auto* auth = dynamic_cast<const Engine::AuthManager*>(Engine::IAuthManager::Instance());
        // Waits frame by frame until the account is ready, as the refresh below reads it. With no
        // auth manager, or one of another class, there is nothing to wait for and the open goes on
        // at once.
        if (auth == nullptr || auth->UserInitialized())
        {
            break;
        }
        Platform::Task<void> next = Platform::NextFrame();
        co_await next;
        if (alive.expired())
        {
            co_return;
        }
    }
    // Called directly because Refresh leaves the hero out while the runners screen is open; an
    // opening hub sets it in either case.
    UpdateHero();
    Refresh();
    Platform::Task<void> end = Platform::Yield(Platform::FrameStage::EndOfFrame);
    co_await end;
    if (alive.expired())
    {
        co_return;
    }
    if (IGalleryController* gallery = IGalleryController::Instance())
    {
        gallery->ResetGalleryControlData();
    }
    if (Lobby::IDailyPuzzleUI* puzzle = Lobby::IDailyPuzzleUI::Instance())
    {
        puzzle->SetInitUI();
    }
    // Hidden on each open. ShowRoomEntries does not cover this button, so leaving a room does not
    // bring it back.
    Show(_btnDiscord.Get(), false);
    ContentOff();
}

void LobbyUI::Refresh()
{
    // While the runners screen is open the gallery keeps the hero it shows; updating here would
    // replace it with the selected one.
    if (!Core::UIManager::HasInstance() || !Core::UIManager::Instance().IsOpenedUI(ScreenIndex(kRunnersUI)))
    {
        UpdateHero();
    }
    UpdateAccount();
    UpdateTasks();
    VTDebug::RoomInfoEvent::Trigger(VTDebug::RoomInfoEvent::E::ClearRoom);
    // The local player's card is redrawn only outside rooms and parties.
    if (LobbyState() == LobbySessionState::None)
    {
        if (Lobby::IPlayerInfoOnLobby* card = Lobby::IPlayerInfoOnLobby::Instance())
        {
            card->RefreshLocalPlayerInfo();
        }
    }
}

// Puts the selected hero into the gallery. If none is selected (id 0) it picks a random one among
// the owned, playable heroes and stores it with its default skin, so later calls find a selection
// and do not pick again.
void LobbyUI::UpdateHero()
{
    Engine::IUserDataManager* accounts = Engine::IUserDataManager::Instance();
    if (accounts == nullptr)
    {
        return;
    }
    std::int32_t heroId = accounts->UserData().SelectedHeroId();
    if (heroId == 0)
    {
        const Engine::Data::DataManager& tables = Engine::Data::DataManager::Instance();
        std::vector<std::int32_t> playable;
        for (const Engine::UserHero& hero : accounts->UserData().Heroes)
        {
            const Engine::Data::HeroData* row = tables.GetHero(hero.HeroId);
            // An owned hero without a table row is left out, which is what makes the
            // GetHero(heroId)->DefaultSkin below valid.
            if (row != nullptr && row->Playable)
            {
                playable.push_back(hero.HeroId);
            }
        }
        // With nothing to pick from, the player gets an announcement and the gallery is left as it
        // was.
        if (playable.empty())
        {
            AnnouncementUI::Open(Engine::Data::LocalizationManager::Instance().Get(
                                     Engine::Data::LocalizationKey::SERVER_ANNOUNCEMENT))
                .Forget();
            return;
        }
        Platform::Engine* engine = Platform::Engine::Current();
        // The pick is used as an index: with three playable heroes it has to be 0, 1 or 2. Without
        // a current engine there is no random source and the first hero is taken.
        const int pick =
            engine != nullptr ? Platform::Random::Of(*engine).Range(0, static_cast<int>(playable.size())) : 0;
        heroId = playable[static_cast<std::size_t>(pick)];
        auto* held = dynamic_cast<Engine::UserDataManager*>(accounts);
        // Only an account manager that holds its user data can store the pick. Otherwise the hero
        // is shown this time, and the next call picks again.
        if (held != nullptr && held->HeldUserData())
        {
            held->HeldUserData()->SetSelectedHeroId(heroId);
            held->HeldUserData()->SetSelectedSkinId(tables.GetHero(heroId)->DefaultSkin);
            held->SaveUserData();
        }
    }
    if (IGalleryController* gallery = IGalleryController::Instance())
    {
        // The equipped skin is asked for after a new pick has been stored, so the question comes
        // once the selection is up to date.
        gallery->SetHero(heroId, accounts->GetHeroEquippedSkin(heroId));
    }
}

void LobbyUI::UpdateAccount()
{
    if (Lobby::AccountInfoUI* account = _accountInfoUI.Get())
    {
        account->RefreshAccountInfo();
    }
    const Engine::IUserDataManager* accounts = Engine::IUserDataManager::Instance();
    const bool ranked = accounts != nullptr && accounts->UserData().Ranked();
    // The icon gets its values before it is shown or hidden below. An unranked player sees neither
    // the tier icon nor the leaderboard entry; a missing account manager counts as unranked.
    if (MmrTierIcon* tier = _mmrIcon.Get(); tier != nullptr && accounts != nullptr)
    {
        tier->RefreshTierIcon(accounts->UserData().Mmr(), ranked);
        tier->RefreshTrophies(accounts->UserData().Trophies());
    }
    if (Rewards::IBattlePassIndicator* battlePass = Rewards::IBattlePassIndicator::Instance())
    {
        battlePass->ShowProgress();
    }
    if (MmrTierIcon* tier = _mmrIcon.Get())
    {
        tier->gameObject().SetActive(ranked);
    }
    Show(_btnLeaderboard.Get(), ranked);
}

void LobbyUI::UpdateTasks()
{
    const Rewards::IWelcomeAttendanceUI* attendance = Rewards::IWelcomeAttendanceUI::Instance();
    // The alarm goes off as well when there is no attendance screen to ask.
    Show(_alarmTasks, attendance != nullptr && attendance->HasClaimableReward());
}

// ---- closed contents --------------------------------------------------------------------------------------

void LobbyUI::ContentOff()
{
    // Hides the entries that the game configuration lists as closed. It only ever hides, so an
    // entry taken off the list is shown again by other code, and any code that shows these buttons
    // needs this call after it. A missing or empty value closes nothing.
    const auto& config = Engine::Data::DataManager::Instance().GameConfigData();
    const std::string* closed = config.Find(kClosedContentsKey);
    if (closed == nullptr || closed->empty())
    {
        return;
    }
    std::string_view rest = *closed;
    for (;;)
    {
        // For "Shop, Social" the first comma is at 4: the item is "Shop" and five characters are
        // dropped. In " Social" no comma is found, so substr takes the rest, Trimmed removes the
        // space and the loop ends. Names match by exact case; unknown or empty items are ignored.
        const auto comma = rest.find(',');
        const std::string item = Trimmed(rest.substr(0, comma));
        if (item == "Shop")
        {
            Show(_btnShop.Get(), false);
        }
        else if (item == "MyRoom")
        {
            Show(_btnMyRoom.Get(), false);
        }
        else if (item == "Social")
        {
            Show(_btnSocial.Get(), false);
        }
        else if (item == "BattlePass")
        {
            Show(_btnBattlePass.Get(), false);
        }
        if (comma == std::string_view::npos)
        {
            break;
        }
        rest.remove_prefix(comma + 1);
    }
}

// ---- play ------------------------------------------------------------------------------------------------

void LobbyUI::SetPlayButtonState(bool state)
{
    Core::DebugPrint::Log(kLogTag, std::string("SetPlayButtonState: ") + (state ? "True" : "False"));
    if (Platform::Button* play = _btnPlay.Get())
    {
        // Interactability and label change together, so a disabled button always reads as waiting.
        play->SetInteractable(state);
    }
    if (Platform::Text* label = _textPlayButton.Get())
    {
        label->SetText(Engine::Data::LocalizationManager::Instance().Get(
            state ? Engine::Data::LocalizationKey::LOBBYUI_PLAY_BUTTON
                  : Engine::Data::LocalizationKey::LOBBYUI_PLAY_BUTTON_WAITING));
    }
}

void LobbyUI::SetGameMode(Platform::Net::GameMode gameMode)
{
    // The callback may be unset, and calling an empty std::function would throw.
    if (_onGameModeUpdated)
    {
        _onGameModeUpdated(gameMode);
    }
}

void LobbyUI::OnSelectHostMode()
{
    if (Lobby::IGameSelectUI* select = Lobby::IGameSelectUI::Instance())
    {
        select->Open();
        select->SetLobbyOpenState(Lobby::GameSelectOpenState::MakeLobby);
    }
}

// A host starts the match for the room; in any other state the button opens matchmaking. The state
// is read once at the top, so the leader check at the end uses the state at the moment of the
// click, even if opening the screen changed it.
void LobbyUI::OnClickPlay()
{
    const LobbySessionState state = LobbyState();
    if (state == LobbySessionState::HostInLobby)
    {
        const ModeType mode = LobbyModeType();
        // These three modes cannot be started alone: a host with a TotalPlayers size of 1 gets the
        // announcement and nothing starts. The other modes start with any number.
        const bool needsCompany =
            mode == ModeType::Main || mode == ModeType::CrownChaser || mode == ModeType::FallingSky;
        if (needsCompany && Engine::PlayerManager::TotalPlayers().size() < 2)
        {
            AnnouncementUI::Open(Localized(kPlayerCountErrorKey)).Forget();
            return;
        }
        LobbySessionEvent::Trigger(E::PlayGame);
        if (Engine::GameSceneManager* scenes = Engine::GameSceneManager::Current())
        {
            scenes->SetGameScene(Engine::SceneType::IN_GAME, "");
        }
        return;
    }
    // A headless run still goes on to matchmaking but is kept out of the analytics.
    if (!Core::CommandLineUtils::IsHeadlessMode())
    {
        LogEvent("matchmake");
    }
    if (IMatchMakingScreen* matchmaking = IMatchMakingScreen::Instance())
    {
        matchmaking->Open();
    }
    // Only a group leader passes the start on through the game manager; a solo player or a member
    // just opens the screen.
    if (state == LobbySessionState::GroupLeaderInLobby)
    {
        if (Engine::GameManager* game = Engine::GameManager::Instance())
        {
            game->RPC_OnMatchMaking();
        }
    }
}

// ---- room -------------------------------------------------------------------------------------------------

void LobbyUI::OnUpdateModeIconAndText(ModeType modeType)
{
    const std::string key = ModeKey(modeType);
    if (Platform::Image* icon = _objMapModeIcon.Get())
    {
        icon->SetSprite(Core::AtlasManager::Instance().GetSprite(key));
    }
    if (Platform::Text* text = _objMapModeText.Get())
    {
        text->SetText(Localized(key));
    }
}

// Shop and battle pass may be closed by configuration, so a call with true must be followed by
// ContentOff, as OnEvent does at its end.
void LobbyUI::ShowRoomEntries(bool shown)
{
    Show(_btnJoin.Get(), shown);
    Show(_btnBattlePass.Get(), shown);
    Show(_btnKalyxWorld.Get(), shown);
    Show(_btnShop.Get(), shown);
}

void LobbyUI::OnSuccessMakeLobby()
{
    ShowRoomEntries(false);
    Show(_dailyPuzzleUI, false);
    OnUpdateRoomInfo();
    const LobbySessionState state = LobbyState();
    // Only the one who leads the room or party may press play; clients and members see the waiting
    // label.
    SetPlayButtonState(state == LobbySessionState::HostInLobby ||
                       state == LobbySessionState::GroupLeaderInLobby);
}

void LobbyUI::OnUpdateRoomInfo()
{
    const LobbySessionState state = LobbyState();
    // Stays a default record when there is no game manager, and the panel and mode icon are then
    // filled from those defaults.
    Engine::NetworkRoomInfo room;
    if (const Engine::GameManager* game = Engine::GameManager::Instance())
    {
        room = game->RoomInfo.Get();
    }
    if (Lobby::LobbyRoomCodeUI* panel = _lobbySessionUI.Get())
    {
        panel->UpdateUI(state == LobbySessionState::HostInLobby ||
                        state == LobbySessionState::GroupLeaderInLobby);
        panel->SetMapName(room.MapName.ToString());
        panel->SetRoomCode(room.RoomName.ToString());
        panel->SetMapMode(room.Mode);
    }
    OnUpdateModeIconAndText(room.Mode);
    Show(_objPlay, true);
    // Being in a party counts as being in a room here. The tickets are the exception: a custom
    // room's host or client loses shop, level world and tickets, a party member loses only the
    // first two, and a player in no room keeps all three.
    const bool inParty =
        state == LobbySessionState::GroupLeaderInLobby || state == LobbySessionState::GroupMemberInLobby;
    const bool inRoom =
        inParty || state == LobbySessionState::HostInLobby || state == LobbySessionState::ClientInLobby;
    Show(_btnKalyxWorld.Get(), !inRoom);
    Show(_btnShop.Get(), !inRoom);
    Show(_uiBoxTicket, !inRoom || inParty);
}

void LobbyUI::OnHostMapChanged(ModeType modeType)
{
    // The event may reach clients as well; only the host's launcher and play button follow it.
    if (LobbyState() != LobbySessionState::HostInLobby)
    {
        return;
    }
    if (Engine::GameLauncher* launcher = Launcher())
    {
        launcher->SetLobbySessionModeType(modeType);
    }
    if (modeType != ModeType::TimeAttack)
    {
        // Every mode but TimeAttack needs a second player before the host can press play: one
        // player disables the button, two enable it.
        SetPlayButtonState(Engine::PlayerManager::TotalPlayers().size() > 1);
        return;
    }
    const Lobby::LobbyRoomCodeUI* panel = _lobbySessionUI.Get();
    // TimeAttack can be played alone, so the player count does not matter, but the button is
    // enabled only while the room panel is really on screen. Otherwise it keeps its state.
    if (panel != nullptr && panel->gameObject().ActiveInHierarchy())
    {
        SetPlayButtonState(true);
    }
}

void LobbyUI::OnEvent(const LobbySessionEvent& event)
{
    // A headless run has no hub to redraw, and skipping everything also means that it does not
    // reset the launcher's state or the group here.
    if (Core::CommandLineUtils::IsHeadlessMode())
    {
        return;
    }
    switch (event.EventType)
    {
    case E::MakeLobby:
        ShowRoomEntries(false);
        Show(_dailyPuzzleUI, false);
        break;
    case E::SuccessMakeLobby:
    case E::MakeGroupSucceeded:
        OnSuccessMakeLobby();
        break;
    case E::MakeLobbyFailed:
    case E::MakeGroupFailed:
        // Undoes what MakeLobby did to the entries, and clears the session state so that the next
        // press on play does not take the player for a host.
        SetPlayButtonState(true);
        ShowRoomEntries(true);
        SetLobby(LobbySessionState::None, ModeType::TimeAttack);
        break;
    case E::JoinLobby:
    case E::JoinGroupSucceeded:
        SetPlayButtonState(false);
        ShowRoomEntries(false);
        Show(_dailyPuzzleUI, false);
        // The panel is filled from the event and not from the game manager's room. For a join by
        // code, that record holds the upper-case code and an empty map name; UpdateRoomInfo later
        // brings the full data.
        if (Lobby::LobbyRoomCodeUI* panel = _lobbySessionUI.Get())
        {
            panel->SetMapName(event.RoomInfo.MapName.ToString());
            panel->SetRoomCode(event.RoomInfo.RoomName.ToString());
            panel->SetMapMode(event.RoomInfo.Mode);
        }
        break;
    case E::ExitRoom:
        SetPlayButtonState(true);
        ShowRoomEntries(true);
        Show(_dailyPuzzleUI, true);
        Show(_uiBoxTicket, true);
        OnUpdateModeIconAndText(ModeType::Main);
        // The room panel's leave button has already cancelled the group before sending this event;
        // here the party's own state is reset for every way of leaving.
        if (IGroupRunnerManager* party = IGroupRunnerManager::Instance())
        {
            party->ResetGroup();
        }
        SetLobby(LobbySessionState::None, ModeType::Main);
        break;
    case E::UpdateRoomInfo:
        OnUpdateRoomInfo();
        break;
    case E::HostMapChanged:
        OnHostMapChanged(event.ModeType);
        break;
    default:
        break;
    }
    // Runs after every handled event because ShowRoomEntries(true) and OnUpdateRoomInfo can switch
    // closed entries such as the shop back on.
    ContentOff();
}

} // namespace Vantrel::UI
