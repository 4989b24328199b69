// The nickname entry as the lobby scene loads it from its screen list, entered from the title through the
// real loading sequence, over the common loading overlay, with its calls (handed to it by the start-up as it
// is made) over gRPC to the scripted server.
#include "tests/support/ui/LobbyScreenFixture.h"

#include "app/startup/FrontScreenServices.h"

#include "platform/input/InputSystem.h"
#include "platform/input/KeyCode.h"
#include "platform/ui/InputField.h"
#include "ui/lobby/EnterNickNameUI.h"

#include <gtest/gtest.h>

namespace Vantrel::Testing
{
namespace
{

using namespace std::chrono_literals;

constexpr const char* kLobbyNickname = "Top/EnterNickNameUI";
constexpr const char* kLobbyNicknameField = "Top/EnterNickNameUI/Panel/PlayerName";
constexpr const char* kLobbyNicknameEnter = "Top/EnterNickNameUI/Panel/EnterButton";
constexpr const char* kLobbyOverlay = "Top/CommonLoadingUI";
constexpr const char* kLobbyNicknameCall = "/frontend.UserData/UpdateNickname";
constexpr const char* kLobbySyncCall = "/frontend.Sync/Sync";

class NicknameInLobby : public LobbyScreenFixture
{
protected:
    Engine::FrontScreenServices frontScreens{*auth, *client, nullptr};
};

TEST_F(NicknameInLobby, TheLobbysNicknameEntryOpensOverTheLobbyAndEntersOverTheLoadingOverlay)
{
    EnterLobby();
    // The hub's daily puzzle check of the load syncs the account: the nickname's own sync is counted after
    // it.
    ASSERT_NO_FATAL_FAILURE(AwaitDailyPuzzleSync());
    auto* nickname = dynamic_cast<UI::Lobby::EnterNickNameUI*>(UI::IEnterNickNameUI::Instance());
    ASSERT_NE(nickname, nullptr) << "the lobby's screen list holds the nickname entry";
    server.SetDefault(kLobbyNicknameCall,
                      CallScript().Delay(300ms).Answer(frontend::UpdateNicknameResponse()));
    const std::size_t syncsBefore = server.Calls(kLobbySyncCall).size();

    int closes = 0;
    UI::IEnterNickNameUI::Instance()->Open([&] { ++closes; });
    Step();
    ASSERT_TRUE(Screens().Shown(kLobbyNickname));
    Platform::InputSystem::Of(engine).TapKey(Platform::KeyCode::Escape);
    Step(2);
    EXPECT_TRUE(Screens().Shown(kLobbyNickname)) << "the back key is locked while it is shown";

    Screens().Click(kLobbyNicknameField);
    Platform::InputSystem::Of(engine).TypeText("Lobby Runner!");
    Step();
    EXPECT_EQ(Screens().Get<Platform::InputField>(kLobbyNicknameField).GetText(), "LobbyRunner");
    Screens().Click(kLobbyNicknameEnter);
    EXPECT_TRUE(Screens().Shown(kLobbyOverlay)) << "the overlay covers the call";

    ASSERT_TRUE(StepUntilTrue([&] { return closes == 1; }));
    EXPECT_FALSE(Screens().Shown(kLobbyNickname));
    EXPECT_FALSE(Screens().Shown(kLobbyOverlay));
    ASSERT_TRUE(StepUntilTrue([&] { return nickname->SyncTask().IsCompleted(); }));
    const auto calls = server.Calls(kLobbyNicknameCall);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].Request<frontend::UpdateNicknameRequest>().nickname(), "LobbyRunner");
    EXPECT_EQ(server.Calls(kLobbySyncCall).size(), syncsBefore + 1);
}

} // namespace
} // namespace Vantrel::Testing
