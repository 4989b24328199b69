#pragma once

#include "data/tables/ModeType.h"
#include "framework/tools/ClassTypeReference.h"
#include "framework/ui/IBaseUI.h"
#include "match/core/ui/lobby/ILobbyUI.h"
#include "match/core/ui/lobby/LobbySessionEvent.h"
#include "platform/async/Task.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/toolkit/EventListener.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/MmrTierIcon.h"
#include "ui/lobby/AccountInfoUI.h"
#include "ui/lobby/LobbyRoomCodeUI.h"

#include <array>
#include <memory>
#include <string>

namespace Vantrel::Platform::Services
{
class IAnalytics;
}

namespace Vantrel::UI
{

// The lobby's main screen: the account summary, the play button, the lobby's mode and the entry buttons to
// the other lobby screens. It mirrors the launcher's lobby state (hosting or joining a room, leading or
// sitting in a party's lobby) into which entries are shown, the room-code panel and what play does; the
// closed contents of the game configuration ("outgame_closed_contents") win over every event. It is the
// process's lobby screen while it lives.
class LobbyUI final : public Platform::Cloneable<LobbyUI>,
                      public Core::IBaseUI,
                      public ILobbyUI,
                      public Platform::EventListener<LobbySessionEvent>
{
public:
    static constexpr const char* kLogTag = "LobbyUI";
    static constexpr const char* kClosedContentsKey = "outgame_closed_contents";
    static constexpr const char* kPlayerCountErrorKey = "social_ui_error_player_count";
    // The game's community invite, opened by the community buttons.
    static constexpr const char* kCommunityLink = "https://discord.gg/vantrel";
    // The screens the entries open, by class name: a screen not registered in the scene opens nothing.
    static constexpr const char* kShopUI = "Vantrel::UI::ShopUI, Vantrel";
    static constexpr const char* kRunnersUI = "Vantrel::UI::RunnersUI, Vantrel";
    static constexpr const char* kDeckUI = "Vantrel::UI::DeckUI, Vantrel";
    static constexpr const char* kRoomUI = "Vantrel::UI::RoomUI, Vantrel";
    static constexpr const char* kBattlePassUI = "Vantrel::UI::Lobby::BattlePass::BattlePassUI, Vantrel";
    static constexpr const char* kGroupRunnerUI = "Vantrel::UI::Lobby::GroupRunnerUI, Vantrel";
    static constexpr const char* kGroupRunnerPartyUI = "Vantrel::UI::Lobby::GroupRunnerPartyUI, Vantrel";
    static constexpr const char* kCustomLevelUI = "Vantrel::UI::CustomLevelUI, Vantrel";
    static constexpr const char* kRankLeaderboardUI = "Vantrel::UI::RankLeaderboardUI, Vantrel";

    LobbyUI() = default;
    LobbyUI(const LobbyUI& other);
    ~LobbyUI() override;

    // ILobbyUI
    void Open() override;
    void Refresh() override;
    void SetOnGameModeUpdated(GameModeCallback callback) override
    {
        _onGameModeUpdated = std::move(callback);
    }

    Core::UILayerType LayerType() const override { return _layerType; }
    void SetLayerType(Core::UILayerType layerType) override { _layerType = layerType; }
    Platform::Task<void> OnOpen() override;

    // The two openers of the hub. Both log "open_" and the screen's class name (its "::" as "_": the
    // analytics names take letters, digits and '_' only). The direct one also logs the hub's screen view;
    // the other hides the top bar, opens the screen under the screen transition (at once without one) and
    // shows the bar again. A class the scene does not hold opens nothing and logs.
    void OpenUI(const Tools::ClassTypeReference& screen);
    void OpenUIWithTransition(const Tools::ClassTypeReference& screen);
    template <class T> void OpenUI() { OpenUI(Tools::ClassTypeReference::Of<T>()); }
    template <class T> void OpenUIWithTransition()
    {
        OpenUIWithTransition(Tools::ClassTypeReference::Of<T>());
    }

    void SetPlayButtonState(bool state);
    void SetGameMode(Platform::Net::GameMode gameMode);
    void OnSelectHostMode();
    void OnSuccessMakeLobby();
    void OnClickPlay();
    void UpdateHero();
    void UpdateAccount();
    void UpdateTasks();
    void OnUpdateModeIconAndText(Engine::Data::ModeType modeType);
    void ContentOff();
    void OnEvent(const LobbySessionEvent& event) override;

    // Where the hub's analytics go (none: not sent).
    void SetAnalytics(std::shared_ptr<Platform::Services::IAnalytics> analytics)
    {
        _analytics = std::move(analytics);
    }
    // The running open, for those who wait for it.
    const Platform::Task<void>& OpenTask() const { return _opening; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    enum class Entry
    {
        Leaderboard,
        Shop,
        Runners,
        PowerUps,
        MyRoom,
        BattlePass,
        Friends,
        Tasks,
        Social,
        Join,
        KalyxWorld,
        Party,
        Discord,
        Server,
        Play,
        Count,
    };

    Platform::Task<void> OpenAsync();
    void OnClickEntry(Entry entry);
    void OnUpdateRoomInfo();
    void OnHostMapChanged(Engine::Data::ModeType modeType);
    // The entries a room hides, shown again (with the ones each caller adds) when the room ends.
    void ShowRoomEntries(bool shown);
    void LogEvent(const std::string& name) const;
    Platform::Button* EntryButton(Entry entry) const;
    static void Show(const Platform::Ref<Platform::GameObject>& part, bool shown);
    static void Show(Platform::Button* button, bool shown);
    void RebuildColumns();

    Core::UILayerType _layerType{};
    Platform::Ref<Platform::GameObject> _objPlay;
    VANTREL_FIELD(LobbyUI, _objPlay);
    Platform::Ref<Platform::Button> _btnPlay;
    VANTREL_FIELD(LobbyUI, _btnPlay);
    Platform::Ref<Platform::Text> _textPlayButton;
    VANTREL_FIELD(LobbyUI, _textPlayButton);
    Platform::Ref<Platform::Image> _objMapModeIcon;
    VANTREL_FIELD(LobbyUI, _objMapModeIcon);
    Platform::Ref<Platform::Text> _objMapModeText;
    VANTREL_FIELD(LobbyUI, _objMapModeText);
    Platform::Ref<MmrTierIcon> _mmrIcon;
    VANTREL_FIELD(LobbyUI, _mmrIcon);
    Platform::Ref<Lobby::AccountInfoUI> _accountInfoUI;
    VANTREL_FIELD(LobbyUI, _accountInfoUI);
    Platform::Ref<Lobby::LobbyRoomCodeUI> _lobbySessionUI;
    VANTREL_FIELD(LobbyUI, _lobbySessionUI);
    Platform::Ref<Platform::GameObject> _dailyPuzzleUI;
    VANTREL_FIELD(LobbyUI, _dailyPuzzleUI);
    Platform::Ref<Platform::RectTransform> _leftTabLayoutTransform;
    VANTREL_FIELD(LobbyUI, _leftTabLayoutTransform);
    Platform::Ref<Platform::RectTransform> _rightTabLayoutTransform;
    VANTREL_FIELD(LobbyUI, _rightTabLayoutTransform);
    Platform::Ref<Platform::Button> _btnLeaderboard;
    VANTREL_FIELD(LobbyUI, _btnLeaderboard);
    Platform::Ref<Platform::Button> _btnShop;
    VANTREL_FIELD(LobbyUI, _btnShop);
    Platform::Ref<Platform::Button> _btnRunners;
    VANTREL_FIELD(LobbyUI, _btnRunners);
    Platform::Ref<Platform::Button> _btnPowerUps;
    VANTREL_FIELD(LobbyUI, _btnPowerUps);
    Platform::Ref<Platform::Button> _btnMyRoom;
    VANTREL_FIELD(LobbyUI, _btnMyRoom);
    Platform::Ref<Platform::Button> _btnBattlePass;
    VANTREL_FIELD(LobbyUI, _btnBattlePass);
    Platform::Ref<Platform::Button> _btnFriends;
    VANTREL_FIELD(LobbyUI, _btnFriends);
    Platform::Ref<Platform::Button> _btnTasks;
    VANTREL_FIELD(LobbyUI, _btnTasks);
    Platform::Ref<Platform::Button> _btnSocial;
    VANTREL_FIELD(LobbyUI, _btnSocial);
    Platform::Ref<Platform::Button> _btnJoin;
    VANTREL_FIELD(LobbyUI, _btnJoin);
    Platform::Ref<Platform::Button> _btnKalyxWorld;
    VANTREL_FIELD(LobbyUI, _btnKalyxWorld);
    Platform::Ref<Platform::Button> _btnParty;
    VANTREL_FIELD(LobbyUI, _btnParty);
    Platform::Ref<Platform::Button> _btnDiscord;
    VANTREL_FIELD(LobbyUI, _btnDiscord);
    Platform::Ref<Platform::Button> _btnServer;
    VANTREL_FIELD(LobbyUI, _btnServer);
    Platform::Ref<Platform::GameObject> _uiBoxTicket;
    VANTREL_FIELD(LobbyUI, _uiBoxTicket);
    Platform::Ref<Platform::GameObject> _alarmTasks;
    VANTREL_FIELD(LobbyUI, _alarmTasks);

    GameModeCallback _onGameModeUpdated;
    std::shared_ptr<Platform::Services::IAnalytics> _analytics;
    std::array<Platform::UIEvent<>::ListenerId, static_cast<std::size_t>(Entry::Count)> _listeners{};
    bool _wired = false;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
    Platform::Task<void> _opening;
};

} // namespace Vantrel::UI
