// The skill information popup in the lobby: a skill's localised name and description and its video played
// into a texture of the popup's own, shown by the popup's picture; closing it gives the texture back and
// stops the video, and the next skill starts from a fresh texture.
#include "tests/support/ui/LobbyScreenFixture.h"

#include "data/localization/LocalizationManager.h"
#include "data/tables/DataManager.h"
#include "data/tables/SkillData.h"
#include "platform/render/VideoPlayer.h"
#include "platform/ui/RawImage.h"
#include "ui/shop/RunnerSkillInformationUI.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

namespace Vantrel::Testing
{
namespace
{

using UI::RunnerSkillInformationUI;

constexpr const char* kPanel = "Top/RunnerSkillInformationUI/Panel";

class RunnerSkillInformation : public LobbyScreenFixture
{
protected:
    void SetUp() override
    {
        EnterLobby();
        // A fatal assertion inside the helper returns from the helper alone; the wrapper turns it
        // into a stop of SetUp, so no test body runs on a lobby that is still syncing.
        ASSERT_NO_FATAL_FAILURE(AwaitDailyPuzzleSync());
    }

    static const Engine::Data::SkillData& Skill(std::int32_t id)
    {
        // Find returns a pointer to an entry that is itself a pointer, so a skill counts as found
        // when both are non-null.
        const auto* row = Engine::Data::DataManager::Instance().Skills().Find(id);
        EXPECT_TRUE(row != nullptr && *row != nullptr) << "skill " << id;
        return **row;
    }
    std::string PanelText(const char* child) { return Screens().Text(std::string(kPanel) + "/" + child); }
    Platform::VideoPlayer& Video()
    {
        return Screens().Get<Platform::VideoPlayer>(std::string(kPanel) + "/Video");
    }
    // The raw image sits on the same object as the player, hence the same path with another
    // component type.
    Platform::RawImage& Picture()
    {
        return Screens().Get<Platform::RawImage>(std::string(kPanel) + "/Video");
    }
};

TEST_F(RunnerSkillInformation, ShowsTheSkillAndPlaysItsVideoIntoItsOwnTextureUntilClosed)
{
    RunnerSkillInformationUI* popup = ScreenManager().OpenUI<RunnerSkillInformationUI>();
    ASSERT_NE(popup, nullptr) << "the lobby lists the popup";
    EXPECT_TRUE(ScreenManager().IsOpenedUI<RunnerSkillInformationUI>());
    const Engine::Data::SkillData& first = Skill(101);
    popup->SetSkillInfo(first);
    Step(2);
    EXPECT_EQ(PanelText("Name"), Engine::Data::LocalizationManager::Instance().Get(first.FullNameKey));
    EXPECT_NE(PanelText("Name"), first.FullNameKey) << "the localised text, not its key";
    EXPECT_EQ(PanelText("Desc"), Engine::Data::LocalizationManager::Instance().Get(first.DescKey));
    EXPECT_EQ(Video().ClipAddress(), first.VideoPath);
    // Holding a share keeps this texture object alive after the popup lets go of it, so the test
    // can still ask whether it is created and compare it with the next one without its address
    // being reused.
    const std::shared_ptr<Platform::RenderTexture> texture = popup->VideoTexture();
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(Video().TargetTexture(), texture);
    EXPECT_EQ(Picture().TargetTexture(), texture) << "the picture shows what the video plays into";
    EXPECT_EQ(Video().StillsShown(), 1);

    // Another skill while open plays into the same texture.
    const Engine::Data::SkillData& second = Skill(301);
    popup->SetSkillInfo(second);
    // No frame is stepped after the second SetSkillInfo, so the clip and the still have to change
    // within the call itself. The still count goes from 1 to 2 while the texture stays the one
    // held above.
    EXPECT_EQ(Video().ClipAddress(), second.VideoPath);
    EXPECT_EQ(popup->VideoTexture(), texture);
    EXPECT_EQ(Video().StillsShown(), 2);

    Screens().Click(std::string(kPanel) + "/CloseButton");
    ASSERT_TRUE(StepUntilTrue([&] { return !ScreenManager().IsOpenedUI<RunnerSkillInformationUI>(); }));
    // The popup is read through the old pointer after closing, so this check counts on the object
    // outliving its closing.
    EXPECT_EQ(popup->VideoTexture(), nullptr) << "the texture is given back";
    EXPECT_FALSE(texture->IsCreated());
    EXPECT_TRUE(Video().ClipAddress().empty()) << "the video is stopped and its clip let go";
    EXPECT_EQ(Video().TargetTexture(), nullptr);

    popup = ScreenManager().OpenUI<RunnerSkillInformationUI>();
    ASSERT_NE(popup, nullptr);
    popup->SetSkillInfo(first);
    // A null texture would also differ from the old one, so it is ruled out before the comparison.
    ASSERT_NE(popup->VideoTexture(), nullptr);
    EXPECT_NE(popup->VideoTexture(), texture) << "a fresh texture";
    EXPECT_TRUE(popup->VideoTexture()->IsCreated());
}

} // namespace
} // namespace Vantrel::Testing
