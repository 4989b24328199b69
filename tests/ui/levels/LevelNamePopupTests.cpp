// The level name popups in the lobby: the name kept within the rule while typed, confirm by the trimmed
// name, the new level's taken-name test on a built store, the hand-off preferences and the editor room, and
// the copy popup's hand-over of the name.
#include "tests/support/ui/LevelStoreFixture.h"

#include "data/localization/LocalizationKey.h"
#include "data/localization/LocalizationManager.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/services/RecordingAnalytics.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "session/launcher/GameLauncher.h"
#include "ui/CommonLoadingUI.h"
#include "ui/levels/CopyLevelPopupUI.h"
#include "ui/levels/CreateLevelPopupUI.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace Vantrel::Testing
{
namespace
{

constexpr const char* kCreatePopup = "Center/CreateLevelPopupUI";
constexpr const char* kCreateName = "Center/CreateLevelPopupUI/Panel/LevelName";
constexpr const char* kCreateConfirm = "Center/CreateLevelPopupUI/Panel/ConfirmButton";
constexpr const char* kCreateClose = "Center/CreateLevelPopupUI/Panel/CloseButton";
constexpr const char* kCopyPopup = "Center/CopyLevelPopupUI";
constexpr const char* kCopyName = "Center/CopyLevelPopupUI/Panel/LevelName";
constexpr const char* kCopyConfirm = "Center/CopyLevelPopupUI/Panel/ConfirmButton";
// Both refusals, the taken name and the failed list build, are read from this one message widget,
// so a test that provokes them in turn has to tell them apart by their text.
constexpr const char* kNamePopupNotice = "Top/AnnouncementUI/Panel/Message";

// The helpers drive the create popup the way a player does, through widget paths, and each steps
// the engine before it returns, so a check that follows reads the popup after at least one frame
// has handled the change.
class LevelNamePopupFixture : public LevelStoreFixture
{
protected:
    void OpenCreate()
    {
        ScreenManager().OpenUI<UI::CreateLevelPopupUI>();
        Step(2);
    }

    // Sets the whole text in one go rather than key by key, so the field has to apply its rule to
    // a complete string, as with a paste. It works for any field path, but callers must have that
    // popup's widgets loaded.
    void Type(const char* field, const std::string& text)
    {
        Screens().Get<Platform::InputField>(field).SetText(text);
        Step();
    }

    bool ConfirmPressable(const char* button)
    {
        return Screens().Get<Platform::Button>(button).Interactable();
    }

    // Dereferences the manager's popup without a check. It works before OpenCreate as well,
    // because the popup is loaded with the lobby, but it must not be called once another scene has
    // replaced the lobby.
    UI::CreateLevelPopupUI& CreatePopup() { return *ScreenManager().GetUI<UI::CreateLevelPopupUI>(); }
};

// One text put into the field and what must come of it. The shown text is the field's own content,
// so it can still end in blanks that the confirm test ignores.
struct TypedCase
{
    // Becomes the suffix of the generated test's name, so it must be unique in the list and hold
    // only letters, digits and underscores.
    std::string name;
    std::string typed;
    std::string shown;
    bool confirmable;
};

// GoogleTest finds this overload by argument type and prints the case's name in its messages
// instead of the raw bytes of the struct.
void PrintTo(const TypedCase& typed, std::ostream* out)
{
    *out << typed.name;
}

class LevelNameFieldTest : public LevelNamePopupFixture, public ::testing::WithParamInterface<TypedCase>
{
protected:
    void SetUp() override { EnterLobby(false); }
};

TEST_P(LevelNameFieldTest, TheFieldKeepsTheRuleAndConfirmFollowsTheTrimmedName)
{
    OpenCreate();
    EXPECT_EQ(Screens().Text("Center/CreateLevelPopupUI/Panel/LevelName/Placeholder"),
              UI::LevelNamePopupUIBase::kPlaceholderText);
    EXPECT_FALSE(ConfirmPressable(kCreateConfirm));
    Type(kCreateName, GetParam().typed);
    // Read from the field itself, before any trimming at confirm: typing "abc " must leave "abc "
    // here, with its last blank.
    EXPECT_EQ(Screens().Get<Platform::InputField>(kCreateName).GetText(), GetParam().shown);
    EXPECT_EQ(ConfirmPressable(kCreateConfirm), GetParam().confirmable);

    // Every opening starts empty, with confirm off.
    Screens().Click(kCreateClose);
    EXPECT_FALSE(ScreenManager().IsOpenedUI<UI::CreateLevelPopupUI>());
    OpenCreate();
    EXPECT_EQ(Screens().Get<Platform::InputField>(kCreateName).GetText(), "");
    EXPECT_FALSE(ConfirmPressable(kCreateConfirm));
}

// Two rules meet in these rows. The field drops a leading dot or blank, accented letters and
// symbols, and cuts at 20 characters, so 21 letters end at "t". Confirm then counts the trimmed
// text and needs three characters: "abc " trims to three and passes, while "ab  " is four
// characters long but trims to two and fails.
INSTANTIATE_TEST_SUITE_P(
    Typed, LevelNameFieldTest,
    ::testing::Values(TypedCase{"Plain", "Hills", "Hills", true},
                      TypedCase{"LeadingDot", ".abc", "abc", true},
                      TypedCase{"LeadingBlank", " abc", "abc", true},
                      TypedCase{"TooShort", "ab", "ab", false},
                      TypedCase{"TrailingBlank", "abc ", "abc ", true},
                      TypedCase{"ShortOnceTrimmed", "ab  ", "ab  ", false},
                      TypedCase{"Accents", "h\xC3\xA9llo w\xC3\xB6rld", "hllo wrld", true},
                      TypedCase{"Symbols", "a$b%c", "abc", true}, TypedCase{"Blanks", "   ", "", false},
                      TypedCase{"TwentyOne", "abcdefghijklmnopqrstu", "abcdefghijklmnopqrst", true},
                      TypedCase{"InnerDotsAndDigits", "v1.2 b", "v1.2 b", true}),
    [](const ::testing::TestParamInfo<TypedCase>& info) { return info.param.name; });

class CreateLevelPopupTest : public LevelNamePopupFixture
{
protected:
    // The order matters: the launcher object is created before the lobby is entered, and the
    // recorder can be handed over only after that, because the popup it goes to comes with the
    // lobby.
    void SetUp() override
    {
        launcher = &Platform::GameObject::Create("GameLauncher").AddComponent<Engine::GameLauncher>();
        Step();
        SyncAccount();
        EnterLobby(false);
        CreatePopup().SetAnalytics(analytics);
    }

    // A failed assertion in here ends only this helper, so the calling test carries on. The popup
    // must already be open, and the name must be one that passes the field's rule.
    void Confirm(const std::string& name)
    {
        Type(kCreateName, name);
        ASSERT_TRUE(ConfirmPressable(kCreateConfirm));
        Screens().Click(kCreateConfirm);
    }

    // Not owned here: the component belongs to the game object created in SetUp.
    Engine::GameLauncher* launcher = nullptr;
    std::shared_ptr<Platform::Services::RecordingAnalytics> analytics =
        std::make_shared<Platform::Services::RecordingAnalytics>();
};

TEST_F(CreateLevelPopupTest, AnOwnLevelsExactNameIsRefusedAndWritesNothing)
{
    ServeLists({}, {}, {Entry("me", "Hills")});
    // Built before confirm, so the name is tested against a list that is already there. The next
    // test covers the store that is not built yet.
    ASSERT_NE(BuildStore(), nullptr);
    OpenCreate();
    Confirm("Hills");
    ASSERT_TRUE(Finish(CreatePopup().ConfirmTask()));
    // The open check comes first in the condition, so the message is read only while the notice is
    // open.
    EXPECT_TRUE(StepUntilTrue(
        [&]
        {
            return ScreenManager().IsOpenedUI<UI::AnnouncementUI>() &&
                   Screens().Text(kNamePopupNotice) == UI::LevelNamePopupUIBase::kNameTakenText;
        }));
    EXPECT_TRUE(ScreenManager().IsOpenedUI<UI::CreateLevelPopupUI>());
    EXPECT_FALSE(ScreenManager().IsOpenedUI<UI::CommonLoadingUI>());
    // These four preferences are the whole hand-off to the editor room. A refused name must leave
    // none of them behind, or a later visit to the editor could pick up a level that was never
    // created.
    for (const char* key :
         {"CustomLevelName", "CustomLevelCreatorId", "CustomLevelCreatorTag", "IsCreateNewMap"})
    {
        EXPECT_FALSE(Platform::PlayerPrefs::HasKey(key)) << key;
    }
    // The event is recorded for the press on confirm, not for success: a refused name still counts
    // once.
    ASSERT_EQ(analytics->Entries().size(), 1u);
    EXPECT_EQ(analytics->Entries()[0].name, UI::CreateLevelPopupUI::kCreateEvent);
}

TEST_F(CreateLevelPopupTest, ANameIsTestedOnAStoreBuiltFirstAndAFailedBuildRefusesIt)
{
    // Not built yet: confirm builds it, and the own list then holds the name.
    ServeLists({}, {}, {Entry("me", "Hills")});
    OpenCreate();
    Confirm("Hills");
    ASSERT_TRUE(Finish(CreatePopup().ConfirmTask()));
    // The test never calls BuildStore, so this single request for the own list can only come from
    // the confirm.
    EXPECT_EQ(server.Calls(kListMine).size(), 1u);
    EXPECT_TRUE(StepUntilTrue(
        [&] { return Screens().Text(kNamePopupNotice) == UI::LevelNamePopupUIBase::kNameTakenText; }));
    // Closed so that the open check further down proves a second notice and not this one left
    // standing.
    ScreenManager().CloseUI<UI::AnnouncementUI>();

    // A build that fails shows the level list error and refuses any name.
    UI::LevelDataContainer::ClearAllLevelList(true);
    // The list was emptied just before, so the next confirm has to ask the server again, and this
    // default now fails each such request.
    server.SetDefault(kListMine, CallScript().Fail(grpc::StatusCode::PERMISSION_DENIED, "no"));
    // No new opening is needed, because a refusal leaves the popup open. "Fresh" is in no served
    // list, so only the failed build can be the reason for refusing it.
    Confirm("Fresh");
    const std::string listError = Engine::Data::LocalizationManager::Instance().Get(
        Engine::Data::LocalizationKey::ERROR_KALYX_WORLD_LEVELS);
    ASSERT_TRUE(StepUntilTrue(
        [&]
        {
            return ScreenManager().IsOpenedUI<UI::AnnouncementUI>() &&
                   Screens().Text(kNamePopupNotice) == listError;
        }));
    // Closing the notice before waiting for the task lets the wait succeed whether or not the task
    // holds until the notice is gone.
    ScreenManager().CloseUI<UI::AnnouncementUI>();
    ASSERT_TRUE(Finish(CreatePopup().ConfirmTask()));
    EXPECT_FALSE(Platform::PlayerPrefs::HasKey("CustomLevelName"));
    EXPECT_FALSE(ScreenManager().IsOpenedUI<UI::CommonLoadingUI>());
    EXPECT_TRUE(ScreenManager().IsOpenedUI<UI::CreateLevelPopupUI>());
}

TEST_F(CreateLevelPopupTest, ConfirmHandsTheTrimmedNameToTheEditorRoom)
{
    ServeLists({}, {}, {Entry("me", "Hills")});
    ASSERT_NE(BuildStore(), nullptr);
    OpenCreate();
    // Another capitalisation of an own level's name is free; the trailing blank goes at confirm.
    Confirm("hills ");
    // The editor scene replaces the lobby and its popups: hold the task, not the popup.
    const Platform::Task<void> confirm = CreatePopup().ConfirmTask();
    // Waits for the name alone and then reads the creator id and tag without another step, so the
    // three must have been written by the same frame.
    ASSERT_TRUE(StepUntilTrue([&] { return Platform::PlayerPrefs::HasKey("CustomLevelName"); }));
    // A copy: a later account sync replaces the manager's account object.
    const Engine::UserData account = Engine::IUserDataManager::Instance()->UserData();
    EXPECT_EQ(Platform::PlayerPrefs::GetString("CustomLevelName"), "hills");
    EXPECT_EQ(Platform::PlayerPrefs::GetString("CustomLevelCreatorId"), account.UserId());
    EXPECT_EQ(Platform::PlayerPrefs::GetString("CustomLevelCreatorTag"), account.RunnerTag());
    // Two empty ids would also satisfy the comparison above, so this rules that case out.
    EXPECT_FALSE(account.UserId().empty());
    EXPECT_EQ(launcher->NetworkGameMode(), Platform::Net::GameMode::Single);
    ASSERT_TRUE(Finish(confirm));
    // A task can finish by failing, so completion alone would not show that the hand-off worked.
    EXPECT_FALSE(confirm.IsFaulted());
    ASSERT_TRUE(StepUntilTrue([&] { return sceneManager->SceneType() == Engine::SceneType::LEVEL_EDITOR; }));
    // The editor scene takes the new-level flag (and deletes it).
    EXPECT_TRUE(StepUntilTrue([&] { return !Platform::PlayerPrefs::HasKey("IsCreateNewMap"); }));
}

// Built on the store fixture directly, so it opens the popup and types by hand. The callback
// stands in for the real copy and records what the popup passes on.
TEST_F(LevelStoreFixture, TheCopyPopupClosesAndHandsOverTheTrimmedName)
{
    EnterLobby(false);
    auto* popup = ScreenManager().OpenUI<UI::CopyLevelPopupUI>();
    ASSERT_NE(popup, nullptr);
    Step(2);
    // Captured by reference in the callback, so it has to outlive the confirm task, which is
    // finished further down in this test.
    std::vector<std::string> copied;
    popup->SetOnConfirm(
        [&copied](std::string name) -> Platform::Task<void>
        {
            copied.push_back(std::move(name));
            // An already completed task gives the popup nothing to wait for, so its own closing is
            // what the test sees.
            return Platform::Task<void>::CompletedTask();
        });
    Screens().Get<Platform::InputField>(kCopyName).SetText("My copy  ");
    Step();
    ASSERT_TRUE(Screens().Get<Platform::Button>(kCopyConfirm).Interactable());
    Screens().Click(kCopyConfirm);
    ASSERT_TRUE(Finish(popup->ConfirmTask()));
    // Comparing the whole list checks two things at once: "My copy  " lost its two trailing
    // blanks, and the callback ran exactly once.
    EXPECT_EQ(copied, (std::vector<std::string>{"My copy"}));
    EXPECT_FALSE(ScreenManager().IsOpenedUI<UI::CopyLevelPopupUI>());
    EXPECT_FALSE(Screens().Shown(kCopyPopup));
}

} // namespace
} // namespace Vantrel::Testing
