// The nickname entry as the player meets it: the shipped screen under a real screen manager, typed through
// the input system, its calls over gRPC to the scripted frontend on 127.0.0.1.
#include "backend/account/UserDataManager.h"
#include "framework/ui/UIManager.h"
#include "match/core/backend/UserData.h"
#include "platform/engine/ComponentClassRegistry.h"
#include "platform/engine/PrefabLibrary.h"
#include "platform/engine/PrefabRegistry.h"
#include "platform/input/InputSystem.h"
#include "platform/input/KeyCode.h"
#include "platform/ui/InputField.h"
#include "platform/ui/UIComponentClasses.h"
#include "tests/backend/frontend/FrontendFixture.h"
#include "tests/support/backend/UserStateSamples.h"
#include "tests/support/ui/ScreenManagerRoot.h"
#include "tests/support/ui/WidgetDriver.h"
#include "ui/lobby/EnterNickNameUI.h"
#include "ui/lobby/FrontendNicknameBackend.h"
#include "ui/title/TitleComponentClasses.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace Vantrel::UI::Lobby
{
namespace
{

using namespace std::chrono_literals;
using Vantrel::Testing::CallScript;

// The same strings pick which scripted answer the server gives and check which call it recorded,
// so they have to match the gRPC service and method names exactly.
constexpr const char* kNicknameCallPath = "/frontend.UserData/UpdateNickname";
constexpr const char* kNicknameSyncPath = "/frontend.Sync/Sync";
// The screen is loaded under this name, and each widget path given to the driver starts with it.
constexpr const char* kNicknameScreenPath = "EnterNickNameUI";

// Reads the whole file into memory. If the file can't be opened, nothing is inserted into the
// stream and the result is an empty string, with no error raised at this point.
std::string ShippedNicknamePrefab()
{
    std::ifstream in(std::string(VANTREL_CONTENT_DIR) + "/prefabs/ui/lobby/EnterNickNameUI.json");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The frontend fixture's signed-in client, an account manager holding an account, a screen manager on a
// canvas with the shipped nickname screen registered on its top layer, and a driver over the screen.
class NicknameScreenFixture : public Engine::Testing::FrontendFixture
{
protected:
    // The order matters: the widget classes are registered before the library loads the prefab
    // that uses them, the screen is loaded before it can be given its backend, and the driver
    // comes last because it works on the layer that holds the screen.
    void SetUp() override
    {
        SignIn();
        accounts.SetUserData(std::make_shared<Engine::UserData>());

        auto classes = std::make_shared<Platform::ComponentClassRegistry>();
        Platform::UIComponentClasses::Register(*classes);
        TitleComponentClasses::Register(*classes);
        Platform::PrefabLoadOptions options;
        options.Classes = classes;
        Platform::PrefabLibrary library(options);
        library.Add("ui/lobby/EnterNickNameUI", "EnterNickNameUI.json", ShippedNicknamePrefab());
        library.LoadAndRegister();
        screen = &screens.Load<EnterNickNameUI>("ui/lobby/EnterNickNameUI", kNicknameScreenPath,
                                                Core::UILayerType::Top);
        screen->SetBackend(std::make_shared<FrontendNicknameBackend>(*client));
        // The callback lets the driver advance the engine by itself, one frame of 0.016 s at a
        // time.
        driver = std::make_unique<Vantrel::Testing::WidgetDriver>(
            engine, screens.Layer(Core::UILayerType::Top), [this] { engine.Step(0.016f); });
        engine.Step(0.016f);
    }

    void TearDown() override
    {
        // The screen's calls end before the client goes.
        StepUntilTrue(
            [this]
            {
                // A task that was never started is not valid and counts as finished, so tests that
                // never press Enter pass straight through. The null check covers a setup that
                // stopped before the screen was loaded.
                return !screen || ((!screen->EnterTask().IsValid() || screen->EnterTask().IsCompleted()) &&
                                   (!screen->SyncTask().IsValid() || screen->SyncTask().IsCompleted()));
            });
        driver.reset();
    }

    void OpenScreen()
    {
        // A failed ASSERT leaves only this helper, not the calling test. The check ties the
        // instance reached through the interface to the screen loaded in SetUp, which the tests
        // then inspect.
        ASSERT_EQ(IEnterNickNameUI::Instance(), screen);
        // Counting the callback's runs, rather than setting a flag, lets a test tell one close
        // from two.
        IEnterNickNameUI::Instance()->Open([this] { ++closes; });
        engine.Step(0.016f);
    }
    // Focuses the name field and types into it.
    void Type(std::string_view text)
    {
        // The text goes to the input system, not to a named widget, so the click has to come
        // first. The frame stepped afterwards lets the field take the characters before the caller
        // reads them.
        driver->Click(std::string(kNicknameScreenPath) + "/Panel/PlayerName");
        Platform::InputSystem::Of(engine).TypeText(text);
        engine.Step(0.016f);
    }
    std::string Typed()
    {
        return driver->Get<Platform::InputField>(std::string(kNicknameScreenPath) + "/Panel/PlayerName")
            .GetText();
    }
    bool EnterPressable()
    {
        return driver->Get<Platform::Button>(std::string(kNicknameScreenPath) + "/Panel/EnterButton")
            .IsInteractable();
    }
    bool ScreenShown() { return screen->gameObject().ActiveInHierarchy(); }
    void PressBack()
    {
        // The second frame gives a reaction that arrives one frame late time to show before the
        // caller checks the screen.
        Platform::InputSystem::Of(engine).TapKey(Platform::KeyCode::Escape);
        engine.Step(0.016f);
        engine.Step(0.016f);
    }
    // Reads the account manager and not the input field, so it shows what was stored rather than
    // what was typed.
    std::string Nickname() const { return accounts.UserData().Nickname(); }

    Engine::UserDataManager accounts;
    Vantrel::Testing::ScreenManagerRoot screens;
    // Points at the screen created through the screen manager root; the fixture does not own it.
    EnterNickNameUI* screen = nullptr;
    std::unique_ptr<Vantrel::Testing::WidgetDriver> driver;
    int closes = 0;
};

TEST_F(NicknameScreenFixture, TypingKeepsOnlyWhatANameMayHoldAndEnterFollowsTheRules)
{
    OpenScreen();
    // Filtering comes before the length rule: "Ab !#_1" loses the space, "!" and "#" and leaves 4
    // units, while the emoji row leaves only "x", 1 unit, too short for Enter. The unfinished
    // Hangul row has 2 units and is still refused, so length alone does not decide. At the upper
    // end 5 + 3 × 2 + 1 = 12 fits exactly, whereas 11 + 2 = 13 does not, and the pair is dropped
    // whole instead of being split.
    struct Case
    {
        const char* typed;
        const char* shown;
        bool pressable;
    };
    // The shipped screen takes names of 2 to 12 UTF-16 units.
    const Case cases[] = {
        {"a", "a", false},
        {"Ab !#_1", "Ab_1", true},
        {"\xF0\x9F\x98\x80"
         "x",
         "x", false},                                                    // the emoji goes
        {"\xED\x95\x9C\xE3\x84\xB1", "\xED\x95\x9C\xE3\x84\xB1", false}, // 한ㄱ: unfinished
        {"\xED\x95\x9C\xEA\xB8\x80", "\xED\x95\x9C\xEA\xB8\x80", true},  // 한글
        {"abcdefghijklmn", "abcdefghijkl", true},                        // the field stops at 12
        {"abcde\xF0\xA0\x80\x80\xF0\xA0\x80\x80\xF0\xA0\x80\x80z",       // 5 + 3 × 2 units, then z
         "abcde\xF0\xA0\x80\x80\xF0\xA0\x80\x80\xF0\xA0\x80\x80z", true},
        {"abcdefghijk\xF0\xA0\x80\x80", "abcdefghijk", true}, // a pair past the limit
    };
    for (const Case& c : cases)
    {
        // The rows share one open screen, so the previous row's text is cleared before typing.
        driver->Get<Platform::InputField>(std::string(kNicknameScreenPath) + "/Panel/PlayerName").SetText("");
        Type(c.typed);
        EXPECT_EQ(Typed(), c.shown) << c.typed;
        EXPECT_EQ(EnterPressable(), c.pressable) << c.typed;
    }
}

TEST_F(NicknameScreenFixture, EnterSendsTheNameStoresItClosesThenSyncs)
{
    server.SetDefault(kNicknameCallPath, CallScript().Answer(frontend::UpdateNicknameResponse()));
    frontend::SyncResponse synced;
    *synced.mutable_userstate() = Vantrel::Testing::UserStateSamples::Accepted();
    // The delay holds the refresh open while the checks after the close run. Without it the answer
    // could replace "NewRunner" with the backend's name before the stored name is read.
    server.SetDefault(kNicknameSyncPath, CallScript().Delay(300ms).Answer(synced));
    OpenScreen();
    Type("NewRunner");
    driver->Click(std::string(kNicknameScreenPath) + "/Panel/EnterButton");
    // Waits for the close and not for the refresh, because the screen closes while the second call
    // is still pending.
    ASSERT_TRUE(StepUntilTrue([&] { return closes == 1; }));
    EXPECT_FALSE(ScreenShown());
    EXPECT_EQ(Nickname(), "NewRunner") << "stored before the account refresh answers";

    ASSERT_TRUE(StepUntilTrue([&] { return screen->SyncTask().IsCompleted(); }));
    EXPECT_TRUE(screen->SyncTask().IsCompletedSuccessfully());
    const auto calls = server.Calls();
    // Exactly two calls means the rename was sent once and the refresh once; the checks below fix
    // their order.
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].Method(), kNicknameCallPath);
    EXPECT_EQ(calls[0].Request<frontend::UpdateNicknameRequest>().nickname(), "NewRunner");
    EXPECT_EQ(calls[1].Method(), kNicknameSyncPath);
    EXPECT_EQ(Nickname(), "Runner One") << "the refresh brings the backend's name";
    // Checked again after the refresh has ended, to show that its completion does not run the
    // close callback a second time.
    EXPECT_EQ(closes, 1);
}

TEST_F(NicknameScreenFixture, AFailedCallStillStoresTheNameAndCloses)
{
    // With both calls failing, no answer can supply a name, so the one found afterwards can only
    // come from what was typed.
    server.SetDefault(kNicknameCallPath, CallScript().ReadAll().Fail(grpc::StatusCode::UNAVAILABLE, "down"));
    server.SetDefault(kNicknameSyncPath, CallScript().ReadAll().Fail(grpc::StatusCode::UNAVAILABLE, "down"));
    OpenScreen();
    Type("Offline_1");
    driver->Click(std::string(kNicknameScreenPath) + "/Panel/EnterButton");
    ASSERT_TRUE(StepUntilTrue([&] { return closes == 1; }));
    EXPECT_EQ(Nickname(), "Offline_1");
    EXPECT_TRUE(Logged("UpdateNickname Error: "));
    ASSERT_TRUE(StepUntilTrue([&] { return screen->SyncTask().IsCompleted(); }));
    EXPECT_NE(screen->SyncTask().Exception(), nullptr) << "the refresh's failure ends its own task";
    // The refresh is attempted even after the rename failed. Only its presence is checked, not how
    // many attempts were made.
    EXPECT_FALSE(server.Calls(kNicknameSyncPath).empty());
}

TEST_F(NicknameScreenFixture, CancelIsForARenameAndTheBackKeyIsLockedEitherWay)
{
    struct Case
    {
        const char* name;
        const char* heldNickname;
        bool cancelShown;
    };
    const Case cases[] = {
        {"a first-time player", "", false},
        {"a rename", "OldName", true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The held name is set before the screen opens: an empty one stands for a first-time
        // player and hides Cancel, a filled one makes it a rename.
        accounts.HeldUserData()->SetNickname(c.heldNickname);
        // Both rows use the same fixture, so the count starts again for each.
        closes = 0;
        OpenScreen();
        ASSERT_TRUE(ScreenShown());
        EXPECT_EQ(driver->Shown(std::string(kNicknameScreenPath) + "/Panel/CancelButton"), c.cancelShown);
        PressBack();
        EXPECT_TRUE(ScreenShown()) << "the back key does nothing while the screen is shown";
        EXPECT_EQ(closes, 0);
        if (c.cancelShown)
        {
            driver->Click(std::string(kNicknameScreenPath) + "/Panel/CancelButton");
            EXPECT_FALSE(ScreenShown());
            EXPECT_EQ(closes, 1);
            EXPECT_EQ(Nickname(), c.heldNickname);
            EXPECT_FALSE(screens.Manager().IsEscapeLocked()) << "hiding unlocks the back key";
        }
        else
        {
            // Cancel is hidden for a first-time player, so the manager closes the screen and the
            // next row starts from a closed one.
            screens.Manager().CloseUI<EnterNickNameUI>();
            engine.Step(0.016f);
        }
    }
    // Opening, pressing back, cancelling and closing through the manager all leave the server
    // uncalled.
    EXPECT_TRUE(server.Calls().empty());
}

} // namespace
} // namespace Vantrel::UI::Lobby
