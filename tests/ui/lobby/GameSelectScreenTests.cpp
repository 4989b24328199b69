// The game select screen as the lobby scene loads it from its screen list: the hostable levels of the local
// level folders, the text and mode filters through its own widgets, rows kept across openings, and a host's
// two choices over the loopback: making a lobby from the hub's host action, then changing its level from the
// room panel.
#include "tests/support/ui/LobbyScreenFixture.h"

#include "app/startup/WorldPrefabs.h"
#include "level/UserLevelMetaData.h"
#include "level/UserLevelSerializer.h"
#include "match/core/ui/ITopFrameUI.h"
#include "match/core/ui/lobby/ILobbyUI.h"
#include "platform/engine/Application.h"
#include "platform/net/LoopbackNetwork.h"
#include "platform/net/NetworkPrefabTable.h"
#include "platform/toolkit/EventSubscription.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "session/game/GameManager.h"
#include "session/launcher/GameLauncher.h"
#include "session/launcher/NetworkConnectionSettings.h"
#include "ui/lobby/GameSelectSlot.h"
#include "ui/lobby/GameSelectUI.h"
#include "ui/lobby/LobbyUI.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace Vantrel::Testing
{
namespace
{

using Engine::LobbySessionState;
using Engine::Data::ModeType;
using Engine::UserLevelEditor::UserLevelDataFlag;
using SelectEvent = UI::LobbySessionEvent::E;

// Object paths inside the loaded lobby, handed to Screens() to fetch or click a widget. They
// follow the scene hierarchy, so renaming or moving an object there means changing the path here
// too.
constexpr const char* kSelectSearch = "Center/GameSelectUI/Panel/Search";
constexpr const char* kSelectClear = "Center/GameSelectUI/Panel/ClearSearchButton";
constexpr const char* kSelectSearchType = "Center/GameSelectUI/Panel/SearchType";
constexpr const char* kSelectGameMode = "Center/GameSelectUI/Panel/GameMode";
constexpr const char* kSelectBack = "Center/GameSelectUI/Panel/BackButton";
constexpr const char* kSelectChangeMap = "Bottom/LobbyUI/RoomCode/ChangeMapButton";
// Serves both as the id of the synced account and as the creator id of the player's own levels.
// The two must agree, or Cabin and Goal Rush would not be listed.
constexpr const char* kSelectUserId = "select-host";

// Stands in for the top frame and records each SetShown call, so a test can ask what the screen
// requested last.
class SelectTopFrame final : public UI::ITopFrameUI
{
public:
    void Refresh() override {}
    void SetShown(bool shown) override { shows.push_back(shown); }
    std::vector<bool> shows;
};

// A session event as it was raised, with whether the game select screen was open at that moment.
struct SelectSeenEvent
{
    SelectEvent type;
    bool screenOpen;
    // Held by value, so the record keeps the room as it was when the event was raised, even if the
    // game changes its own room later.
    Engine::NetworkRoomInfo room;
    ModeType mode;
};

// Runs the screen inside a loaded lobby. A test writes its level files, calls EnterWithAccount to
// sync the account, load the lobby and start recording session events, and then opens the screen
// through the hub or directly. The files have to be there before the screen opens. Results are
// read from the rows, the recorded events and the top frame calls.
class GameSelectScreen : public LobbyScreenFixture
{
protected:
    GameSelectScreen() { UI::ITopFrameUI::SetInstance(&topFrame); }
    // The order matters. Recording stops first, so the ExitRoom raised here is not added to
    // events. The room is left next, and only then are the connection settings reset, which may
    // still point to the table member. Last, the global top frame pointer is cleared, because
    // topFrame is destroyed with the fixture.
    ~GameSelectScreen() override
    {
        _events.Reset();
        // Only a test that started a launcher and got as far as a running game has a room to
        // leave.
        if (launcher != nullptr && Engine::GameManager::Instance() != nullptr)
        {
            UI::LobbySessionEvent::Trigger(SelectEvent::ExitRoom);
        }
        Engine::NetworkConnectionSettings::Instance().Reset();
        UI::ITopFrameUI::SetInstance(nullptr);
    }

    static void WriteLevel(const char* folder, const std::string& file, const std::string& name,
                           const std::string& creatorId, UserLevelDataFlag flags, ModeType mode)
    {
        Engine::UserLevelEditor::UserLevelMetaData meta;
        meta.Name = name;
        meta.CreatorId = creatorId;
        // Compares text, since one side is a std::string. The player's levels get "Builder#0042"
        // and those of everyone else "Vantrel#0000", so a tag search for "builder" finds exactly
        // the player's own.
        meta.CreatorTag = creatorId == kSelectUserId ? "Builder#0042" : "Vantrel#0000";
        meta.FlagData = flags;
        meta.ModeType = mode;
        const std::vector<std::uint8_t> bytes = Engine::UserLevelEditor::UserLevelSerializer::Serialize(meta);
        // Writes to the application's persistent data path, where the screen looks, rather than to
        // a folder passed in by the test.
        const std::filesystem::path dir =
            std::filesystem::path(Platform::Application::PersistentDataPath()) / folder;
        std::filesystem::create_directories(dir);
        // The stream is a temporary that closes at the end of this statement, so the bytes are on
        // disk before the screen reads the folder.
        std::ofstream(dir / (file + ".kmmeta"), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    // Two official levels, two of the player's own and one of another player's, across both folders.
    static void WriteLevels()
    {
        // The stems a to e set the order, not the names: "first-steps" comes before "Abyss Run",
        // which sorting by name would reverse.
        WriteLevel("OfficialLevels", "a", "first-steps", "Vantrel", UserLevelDataFlag::Official,
                   ModeType::Main);
        WriteLevel("OfficialLevels", "b", "Abyss Run", "Vantrel", UserLevelDataFlag::Official,
                   ModeType::FallingSky);
        WriteLevel("CustomLevels", "c", "Cabin", kSelectUserId, UserLevelDataFlag::None,
                   ModeType::TimeAttack);
        WriteLevel("CustomLevels", "d", "Goal Rush", kSelectUserId, UserLevelDataFlag::None, ModeType::Goal);
        // "Abba" contains "ab", so if this foreign level slipped into the list, the text search
        // for "AB" would reveal it as well.
        WriteLevel("CustomLevels", "e", "Abba", "someone-else", UserLevelDataFlag::None, ModeType::Main);
    }

    // Prepares everything up to a fully opened hub, in a fixed order: launcher if wanted, account,
    // lobby, hub, screen, and last the event subscription.
    void EnterWithAccount(bool withLauncher)
    {
        if (withLauncher)
        {
            launcher = &Platform::GameObject::Create("GameLauncher").AddComponent<Engine::GameLauncher>();
            Step();
        }
        // The server's account is the player's: every sync of it, the lobby load's own included, keeps
        // the player's id.
        frontend::SyncResponse synced;
        *synced.mutable_userstate() = UserStateSamples::Accepted();
        // Has to follow the assignment above, which replaces the whole user state and would
        // overwrite an id set earlier.
        synced.mutable_userstate()->mutable_userdata()->set_userid(kSelectUserId);
        server.SetDefault(kSyncCall, CallScript().Answer(synced));
        SyncAccount();
        // Which levels count as the player's own depends on this id, so a failed sync is caught
        // here rather than as a puzzling level list later.
        ASSERT_EQ(dynamic_cast<Engine::UserDataManager*>(Engine::IUserDataManager::Instance())
                      ->HeldUserData()
                      ->UserId(),
                  kSelectUserId);
        EnterLobby();
        hub = dynamic_cast<UI::LobbyUI*>(UI::ILobbyUI::Instance());
        ASSERT_NE(hub, nullptr);
        // The hub opens asynchronously; the tests act on it straight after this helper, so its
        // opening must have finished.
        ASSERT_TRUE(StepUntilTrue([&] { return hub->OpenTask().IsCompleted(); }));
        screen = ScreenManager().GetUI<UI::Lobby::GameSelectUI>();
        ASSERT_NE(screen, nullptr) << "the lobby's screen list holds the game select screen";
        // Subscribed only once the lobby is open, which keeps events raised while entering it out
        // of the record.
        _events = Platform::EventSubscription<UI::LobbySessionEvent>::To(
            [this](const UI::LobbySessionEvent& e)
            {
                // The open state is read inside the handler, at the moment of the event. Reading
                // it after the step would lose whether the screen closed before or after the
                // event.
                events.push_back({e.EventType, ScreenManager().IsOpenedUI<UI::Lobby::GameSelectUI>(),
                                  e.RoomInfo, e.ModeType});
            });
        Step();
    }

    // The names of the listed rows that are shown.
    std::vector<std::string> ShownLevels() const
    {
        std::vector<std::string> names;
        // Row i shows Infos()[i]. A filter hides rows without removing them, so the two lists stay
        // aligned and the active flag tells which levels are visible.
        for (std::size_t i = 0; i < screen->SlotCount(); ++i)
        {
            if (screen->SlotAt(i)->gameObject().ActiveSelf())
            {
                names.push_back(screen->Infos()[i].MapName);
            }
        }
        return names;
    }

    // Returns the position among all listed levels, including those a filter hides, or -1 if the
    // name is not listed. Check for -1 before converting to std::size_t, where it would become a
    // huge index.
    int RowOf(const std::string& name) const
    {
        const auto& infos = screen->Infos();
        const auto it =
            std::find_if(infos.begin(), infos.end(), [&](const auto& i) { return i.MapName == name; });
        return it == infos.end() ? -1 : static_cast<int>(it - infos.begin());
    }

    // Returns the first event of that type, or null. The pointer leads into the events vector, so
    // clearing it or recording another event can invalidate it; look it up again after stepping.
    const SelectSeenEvent* Seen(SelectEvent type) const
    {
        const auto it =
            std::find_if(events.begin(), events.end(), [&](const auto& e) { return e.type == type; });
        return it == events.end() ? nullptr : &*it;
    }

    SelectTopFrame topFrame;
    // Stays null unless EnterWithAccount was asked for a launcher; the destructor uses that to
    // tell whether there may be a room to leave.
    Engine::GameLauncher* launcher = nullptr;
    UI::LobbyUI* hub = nullptr;
    UI::Lobby::GameSelectUI* screen = nullptr;
    std::vector<SelectSeenEvent> events;
    // Owned by the fixture because the connection settings are given only its address.
    Platform::Net::NetworkPrefabTable table;

private:
    Platform::EventSubscription<UI::LobbySessionEvent> _events;
};

TEST_F(GameSelectScreen, ListsTheHostableLevelsAndFiltersThemByTextAndMode)
{
    WriteLevels();
    EnterWithAccount(false);
    hub->OnSelectHostMode();
    Step(2);
    ASSERT_TRUE(ScreenManager().IsOpenedUI<UI::Lobby::GameSelectUI>());
    EXPECT_EQ(screen->LobbyOpenState(), UI::Lobby::GameSelectOpenState::MakeLobby);
    // Guards the back() call below, which is undefined on an empty vector.
    ASSERT_FALSE(topFrame.shows.empty());
    EXPECT_FALSE(topFrame.shows.back()) << "the top frame is hidden while the list is shown";
    EXPECT_EQ(ShownLevels(), (std::vector<std::string>{"first-steps", "Abyss Run", "Cabin", "Goal Rush"}))
        << "official folder first; another player's level is not listed";

    auto& search = Screens().Get<Platform::InputField>(kSelectSearch);
    auto& searchType = Screens().Get<Platform::Dropdown>(kSelectSearchType);
    auto& gameMode = Screens().Get<Platform::Dropdown>(kSelectGameMode);
    search.SetText("AB");
    EXPECT_EQ(ShownLevels(), (std::vector<std::string>{"Abyss Run", "Cabin"})) << "names, any letter case";
    // Both filters apply together: "AB" leaves Abyss Run and Cabin, and of these only Abyss Run is
    // a FallingSky level.
    gameMode.SetValue(3);
    EXPECT_EQ(ShownLevels(), (std::vector<std::string>{"Abyss Run"}))
        << "the fourth mode entry is FallingSky";
    searchType.SetValue(1);
    // Two levels carry the Builder tag, Cabin (TimeAttack) and Goal Rush (Goal). The mode filter
    // still stands at FallingSky, so nothing is left until it returns to the first entry.
    search.SetText("builder");
    EXPECT_EQ(ShownLevels(), std::vector<std::string>{}) << "the player's tag matches, but not the mode";
    gameMode.SetValue(0);
    EXPECT_EQ(ShownLevels(), (std::vector<std::string>{"Cabin", "Goal Rush"})) << "creator tags";
    gameMode.SetValue(1);
    Screens().Click(kSelectClear);
    EXPECT_EQ(search.GetText(), "");
    EXPECT_EQ(ShownLevels(), (std::vector<std::string>{"first-steps"}))
        << "clearing keeps the mode filter; a Goal level passes only the first entry";

    Screens().Click(kSelectBack);
    Step();
    EXPECT_FALSE(ScreenManager().IsOpenedUI<UI::Lobby::GameSelectUI>());
    EXPECT_TRUE(topFrame.shows.back()) << "closing shows the top frame again";
    // Closing takes the rows out of the list and sets them aside: four listed levels become zero
    // slots and four ready ones.
    EXPECT_EQ(screen->SlotCount(), 0u);
    EXPECT_EQ(screen->ReadySlotCount(), 4u) << "rows are kept for the next opening";

    // The next opening starts from a reset search and reuses the rows.
    screen->Open();
    Step(2);
    // The four levels take up all four rows that were set aside, so none is left over.
    EXPECT_EQ(screen->ReadySlotCount(), 0u);
    EXPECT_EQ(ShownLevels(), (std::vector<std::string>{"first-steps", "Abyss Run", "Cabin", "Goal Rush"}));
    // The screen was closed with CreatorTag and Main selected. Both the stored filters and the
    // dropdowns have to return to their first choice, or the widgets would show something other
    // than what is applied.
    EXPECT_EQ(screen->SearchType(), UI::Lobby::GameSelectSearchType::MapName);
    EXPECT_EQ(screen->ModeFilter(), ModeType::All);
    EXPECT_EQ(searchType.Value(), 0);
    EXPECT_EQ(gameMode.Value(), 0);
}

// More levels than the list shows: the wheel over the list brings the last level into it and goes back to
// the first; the list never moves past its ends.
TEST_F(GameSelectScreen, TheWheelScrollsTheLevelListBetweenItsEnds)
{
    // Numbering starts at 10 to keep two digits throughout, l10 to l23, so file-name order equals
    // number order; "l9" would sort after "l10". Row 0 is then Level 10 and row 13 is Level 23.
    for (int i = 0; i < 14; ++i)
    {
        const std::string name = "Level " + std::to_string(10 + i);
        WriteLevel("OfficialLevels", "l" + std::to_string(10 + i), name, "Vantrel",
                   UserLevelDataFlag::Official, ModeType::Main);
    }
    EnterWithAccount(false);
    hub->OnSelectHostMode();
    Step(2);
    ASSERT_TRUE(ScreenManager().IsOpenedUI<UI::Lobby::GameSelectUI>());
    ASSERT_EQ(ShownLevels().size(), 14u);
    constexpr const char* list = "Center/GameSelectUI/Panel/List";
    auto& content = Screens().Get<Platform::RectTransform>("Center/GameSelectUI/Panel/List/Content");
    // A row counts as in view only if it lies entirely within the list: its bottom corner (0) not
    // below the list's and its top corner (1) not above it, with half a unit of tolerance for
    // rounding.
    const auto inList = [&](Platform::Component& row)
    {
        // Brings the layout up to date first, so the corners reflect the latest scroll position.
        Platform::Canvas::ForceUpdateCanvases();
        std::array<Platform::Vector3, 4> view{};
        std::array<Platform::Vector3, 4> corners{};
        Screens().Get<Platform::RectTransform>(list).GetWorldCorners(view);
        dynamic_cast<Platform::RectTransform&>(row.transform()).GetWorldCorners(corners);
        return corners[0].y >= view[0].y - 0.5f && corners[1].y <= view[1].y + 0.5f;
    };
    Platform::Component& first = *screen->SlotAt(0);
    Platform::Component& last = *screen->SlotAt(13);
    EXPECT_TRUE(inList(first));
    EXPECT_FALSE(inList(last));

    // Far more wheel movement than 14 rows need, so the list has to stop at its end by itself. A
    // negative amount moves towards the last level, which raises the content's y position.
    Screens().Scroll(list, -200);
    Step();
    EXPECT_GT(content.AnchoredPosition().y, 0.0f);
    EXPECT_TRUE(inList(last)) << "the last level is in view";
    EXPECT_FALSE(inList(first));
    // Remembers the end position, so the further scroll of -5 can be shown to change nothing.
    const float bottom = content.AnchoredPosition().y;
    Screens().Scroll(list, -5);
    EXPECT_FLOAT_EQ(content.AnchoredPosition().y, bottom) << "not past the last level";

    Screens().Scroll(list, 200);
    Step();
    EXPECT_FLOAT_EQ(content.AnchoredPosition().y, 0.0f) << "back at the first level, not past it";
    EXPECT_TRUE(inList(first));
}

TEST_F(GameSelectScreen, AHostMakesALobbyFromTheListAndChangesItsLevelFromTheRoomPanel)
{
    WriteLevels();
    EnterWithAccount(true);
    // Registering fills the table and returns the world templates for the launcher. This, the
    // loopback network and the table address are all in place before the row click that starts
    // hosting.
    launcher->SetWorldTemplates(Engine::WorldPrefabs::Register(table, VANTREL_CONTENT_DIR));
    Engine::NetworkConnectionSettings::Instance().SetLoopback(Platform::Net::LoopbackNetwork::Create());
    Engine::NetworkConnectionSettings::Instance().SetTemplates(&table);

    hub->OnSelectHostMode();
    Step(2);
    const int firstSteps = RowOf("first-steps");
    ASSERT_GE(firstSteps, 0);
    screen->SlotAt(static_cast<std::size_t>(firstSteps))->OnSlotClicked();
    // Waits for either outcome, so a failed attempt ends the wait at once; the check for
    // SuccessMakeLobby further down tells which of the two happened.
    ASSERT_TRUE(StepUntilTrue(
        [&] {
            return Seen(SelectEvent::SuccessMakeLobby) != nullptr ||
                   Seen(SelectEvent::MakeLobbyFailed) != nullptr;
        }));
    const SelectSeenEvent* made = Seen(SelectEvent::MakeLobby);
    ASSERT_NE(made, nullptr);
    EXPECT_FALSE(made->screenOpen) << "the screen closes before the lobby event";
    EXPECT_EQ(made->room.MapName.ToString(), "first-steps");
    EXPECT_EQ(made->room.MapCreatorId.ToString(), "Vantrel");
    EXPECT_EQ(made->room.Mode, ModeType::Main);
    EXPECT_EQ(made->room.MatchType, Engine::MatchType::HostJoin);
    EXPECT_EQ(made->room.LobbySessionState, LobbySessionState::HostInLobby);
    const std::string roomName = made->room.RoomName.ToString();
    EXPECT_EQ(roomName.size(), 5u);
    // The parameter is unsigned char because std::isdigit is undefined for negative char values.
    EXPECT_TRUE(
        std::all_of(roomName.begin(), roomName.end(), [](unsigned char c) { return std::isdigit(c); }));
    EXPECT_TRUE(made->room.MatchmakeId.ToString().empty());
    ASSERT_NE(Seen(SelectEvent::SuccessMakeLobby), nullptr) << "the launcher hosted the lobby";
    ASSERT_NE(Engine::GameManager::Instance(), nullptr);
    Step(2);

    // Drops the events of the first half; otherwise the later check that no MakeLobby was raised
    // would find the old one. The pointer made is not usable from here on.
    events.clear();
    Screens().Click(kSelectChangeMap);
    Step(2);
    ASSERT_TRUE(ScreenManager().IsOpenedUI<UI::Lobby::GameSelectUI>());
    EXPECT_EQ(screen->LobbyOpenState(), UI::Lobby::GameSelectOpenState::ChangeMap);
    const int cabin = RowOf("Cabin");
    ASSERT_GE(cabin, 0);
    // The same click as before, but the screen was opened for a level change, so it leads to
    // HostMapChanged instead of MakeLobby.
    screen->SlotAt(static_cast<std::size_t>(cabin))->OnSlotClicked();
    Step(2);
    const SelectSeenEvent* changed = Seen(SelectEvent::HostMapChanged);
    ASSERT_NE(changed, nullptr);
    EXPECT_TRUE(changed->screenOpen) << "the lobby hears of the new mode before the screen closes";
    EXPECT_EQ(changed->mode, ModeType::TimeAttack);
    EXPECT_EQ(Seen(SelectEvent::MakeLobby), nullptr) << "a level change makes no new lobby";
    EXPECT_FALSE(ScreenManager().IsOpenedUI<UI::Lobby::GameSelectUI>());
    // Read from the running game rather than from the event, which shows that the change reached
    // the hosted room itself.
    const Engine::NetworkRoomInfo room = Engine::GameManager::Instance()->Room();
    EXPECT_EQ(room.MapName.ToString(), "Cabin");
    EXPECT_EQ(room.MapCreatorId.ToString(), kSelectUserId);
    EXPECT_EQ(launcher->LobbySessionModeType(), ModeType::TimeAttack)
        << "the room plays by the new level's mode";
}

// Covers both guards in turn: a valid row while the open state is None, then a valid state with
// indices on either side of the four listed rows. None of them may raise an event or close the
// screen.
TEST_F(GameSelectScreen, AChoiceWithoutAnOpenStateOrARowDoesNothing)
{
    WriteLevels();
    EnterWithAccount(false);
    screen->SetLobbyOpenState(UI::Lobby::GameSelectOpenState::None);
    screen->Open();
    Step(2);
    // Forgets anything raised while opening, so the final check concerns the three presses alone.
    events.clear();
    screen->OnSelectLevelPressed(0);
    screen->SetLobbyOpenState(UI::Lobby::GameSelectOpenState::MakeLobby);
    screen->OnSelectLevelPressed(99);
    screen->OnSelectLevelPressed(-1);
    Step();
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(ScreenManager().IsOpenedUI<UI::Lobby::GameSelectUI>());
}

} // namespace
} // namespace Vantrel::Testing
