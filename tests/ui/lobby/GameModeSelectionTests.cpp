// The game-mode choice in the lobby: the selection screen's slots with their markers, the help popup with its
// preview, the saved choice and the lobby button that shows it, as the lobby scene loads them.
#include "tests/support/ui/LobbyScreenFixture.h"

#include "backend/account/GameOptionSaveData.h"
#include "data/tables/GameModeSelectionData.h"
#include "platform/toolkit/EventSubscription.h"
#include "ui/lobby/GameModeSelectionButtonEvent.h"
#include "ui/lobby/GameModeSelectionHelperUI.h"
#include "ui/lobby/GameModeSelectionSlotUI.h"
#include "ui/lobby/GameModeSelectionUI.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Vantrel::Testing
{
namespace
{

constexpr const char* kModeButtonTitle = "Bottom/LobbyUI/Play/GameModeButton/Title";
constexpr const char* kModeScreen = "Center/GameModeSelectionUI";
constexpr const char* kModeHelp = "Center/GameModeSelectionHelperUI";

// Slots are numbered from 0, and the tests use 0 to 3.
std::string ModeSlot(int i)
{
    return "Center/GameModeSelectionUI/Slots/Slot" + std::to_string(i);
}

// Table rows are keyed from 1 while modes count from 0, so mode 0 reads row 1 and mode 3 reads row
// 4. The found row is dereferenced unchecked, so idx must have one.
std::string ModeTitle(int idx)
{
    return Engine::Data::DataManager::Instance().GameModeSelectionData().Find(idx + 1)->get()->Title();
}

class GameModeChoice : public LobbyScreenFixture
{
protected:
    // The account is synced and its options loaded before the mode is written, and the lobby is
    // entered last, so that its button finds the saved mode when it first appears.
    void EnterWithSavedMode(int saved)
    {
        SyncAccount();
        auto* accounts = dynamic_cast<Engine::UserDataManager*>(Engine::IUserDataManager::Instance());
        ASSERT_NE(accounts, nullptr);
        accounts->LoadGameOptionData();
        accounts->GameOptions()->SetSelectedGameMode(saved);
        EnterLobby();
        Step(2);
    }
    // Relies on EnterWithSavedMode having run, since neither the manager nor its options are
    // checked here.
    int Saved() const
    {
        auto* accounts = dynamic_cast<Engine::UserDataManager*>(Engine::IUserDataManager::Instance());
        return accounts->GameOptions()->SelectedGameMode();
    }
    void OpenChoice()
    {
        ASSERT_NE(ScreenManager().OpenUI<UI::Lobby::GameModeSelectionUI>(), nullptr);
        Step(2);
    }
    // Position i in the result belongs to slot i. ActiveSelf reads the marker's own flag, whatever
    // the state of its parents.
    std::vector<bool> Markers()
    {
        std::vector<bool> shown;
        for (int i = 0; i < 4; ++i)
        {
            shown.push_back(Screens().Find(ModeSlot(i) + "/Selected").ActiveSelf());
        }
        return shown;
    }
    // Declared before the subscription, so the list exists before the first event can arrive and
    // outlives the callback that writes to it.
    std::vector<int> announced;
    // Listening starts when the fixture is built, before the lobby is entered. A test that expects
    // exactly one entry therefore also shows that entering with a saved mode announces nothing.
    Platform::EventSubscription<UI::Lobby::GameModeSelectionButtonEvent> watch =
        Platform::EventSubscription<UI::Lobby::GameModeSelectionButtonEvent>::To(
            [this](const UI::Lobby::GameModeSelectionButtonEvent& e)
            { announced.push_back(e.SelectedGameModeIdx); });
};

TEST_F(GameModeChoice, TheLobbyButtonShowsTheSavedModeAndTheSlotsMarkIt)
{
    EnterWithSavedMode(3);
    EXPECT_EQ(Screens().Text(kModeButtonTitle), ModeTitle(3));
    OpenChoice();
    EXPECT_EQ(Markers(), (std::vector<bool>{false, false, false, true}));
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_EQ(Screens().Text(ModeSlot(i) + "/Title"), ModeTitle(i));
    }
}

TEST_F(GameModeChoice, ChoosingASlotSavesAnnouncesAndClosesTheScreen)
{
    EnterWithSavedMode(0);
    OpenChoice();
    Screens().Click(ModeSlot(2));
    Step(2);
    EXPECT_EQ(Saved(), 2);
    EXPECT_EQ(announced, (std::vector<int>{2}));
    EXPECT_FALSE(ScreenManager().IsOpenedUI<UI::Lobby::GameModeSelectionUI>());
    EXPECT_EQ(Screens().Text(kModeButtonTitle), ModeTitle(2));
}

TEST_F(GameModeChoice, ChoosingInTheHelpKeepsTheScreenMovesTheMarkerAndReleasesThePreview)
{
    EnterWithSavedMode(0);
    OpenChoice();
    // The help button sits inside the slot, yet pressing it must not choose the mode: the single
    // announcement checked below comes from the popup's select button.
    Screens().Click(ModeSlot(1) + "/HelpButton");
    Step(2);
    auto* help = ScreenManager().GetUI<UI::Lobby::GameModeSelectionHelperUI>();
    ASSERT_NE(help, nullptr);
    ASSERT_TRUE(ScreenManager().IsOpenedUI<UI::Lobby::GameModeSelectionHelperUI>());
    EXPECT_EQ(Screens().Text(std::string(kModeHelp) + "/Panel/Title"), ModeTitle(1));
    ASSERT_NE(help->VideoTexture(), nullptr);
    EXPECT_TRUE(help->VideoTexture()->IsCreated()) << "the preview draws into its texture";
    // A weak pointer watches the texture without keeping it alive; a shared one would stop it from
    // ever expiring in this test.
    const std::weak_ptr<Platform::RenderTexture> preview = help->VideoTexture();

    Screens().Click(std::string(kModeHelp) + "/Panel/SelectButton");
    Step(2);
    EXPECT_FALSE(Screens().Find(kModeHelp).ActiveSelf());
    EXPECT_TRUE(ScreenManager().IsOpenedUI<UI::Lobby::GameModeSelectionUI>()) << "the selection stays open";
    EXPECT_EQ(Markers(), (std::vector<bool>{false, true, false, false}));
    EXPECT_EQ(Saved(), 1);
    EXPECT_EQ(announced, (std::vector<int>{1}));
    EXPECT_EQ(Screens().Text(kModeButtonTitle), ModeTitle(1));
    // The null result shows that the popup let go of its reference, and the expired pointer below
    // that nothing else still holds the texture.
    EXPECT_EQ(help->VideoTexture(), nullptr);
    EXPECT_TRUE(preview.expired()) << "hiding the popup released its render texture";
}

TEST_F(GameModeChoice, AModeWithoutARowLeavesTheWidgetsAsTheyWere)
{
    EnterWithSavedMode(0);
    OpenChoice();
    auto& slot = Screens().Get<UI::Lobby::GameModeSelectionSlotUI>(ModeSlot(2));
    // Mode 9 would need row 10, which the table lacks. The slot takes the id but keeps the title
    // of mode 2, so its id and its text now disagree.
    slot.Set(9);
    EXPECT_EQ(slot.Id(), 9);
    EXPECT_EQ(Screens().Text(ModeSlot(2) + "/Title"), ModeTitle(2));
    Screens().Click(ModeSlot(2));
    Step(2);
    // The click still announces 9, because the slot sends its id whether or not a row exists; the
    // button finds no title for it and stays on mode 0.
    EXPECT_EQ(announced, (std::vector<int>{9}));
    EXPECT_EQ(Screens().Text(kModeButtonTitle), ModeTitle(0)) << "the button keeps its mode";
}

} // namespace
} // namespace Vantrel::Testing
