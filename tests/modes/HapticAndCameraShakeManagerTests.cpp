// The haptic and camera-shake manager: what each configured moment plays on a recording haptics backend and
// on the toolkit's camera shake, and the content asset loaded by its address.

#include "match/core/modes/IHapticAndCameraShakeManager.h"
#include "modes/HapticAndCameraShakeData.h"
#include "modes/HapticAndCameraShakeManager.h"
#include "platform/content/ContentSystem.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/services/RecordingHaptics.h"
#include "platform/toolkit/CameraShakeFeedback.h"
#include "platform/toolkit/FeedbackPlayer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace Vantrel::Engine
{
namespace
{

using Call = Platform::Services::RecordingHaptics::Call;
using Kind = Platform::Services::RecordingHaptics::Kind;
using Info = HapticAndCameraShakeData::Info;

// Gives each test its own engine, a tagged main camera for the shake to move, and a haptics
// backend that records calls instead of vibrating. Error messages are collected, so a test can
// demand an exact message or none.
class HapticAndCameraShakeManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Platform::GameObject& camera = Platform::GameObject::Create("Main Camera");
        camera.SetTag(Platform::Camera::kMainCameraTag);
        camera.AddComponent<Platform::Camera>();
        // Only errors are kept; other log types are dropped. The text arrives as a view and is
        // copied into a string, because it need not outlive the call.
        Platform::Debug::SetSink(
            [this](Platform::LogType type, std::string_view text)
            {
                if (type == Platform::LogType::Error)
                {
                    errors.emplace_back(text);
                }
            });
    }
    // The sink captures this fixture. It has to go before the members are destroyed, since errors
    // dies before engine and a message logged during the engine's shutdown would otherwise reach a
    // dead vector.
    void TearDown() override { Platform::Debug::SetSink({}); }

    // Puts the recording backend in place before handing out the manager, so nothing a test plays
    // can miss the record.
    HapticAndCameraShakeManager& Manager()
    {
        HapticAndCameraShakeManager& manager = HapticAndCameraShakeManager::Instance();
        manager.SetHaptics(haptics);
        return manager;
    }

    // Declared first and so destroyed last, after the recorder and the error list.
    Platform::Engine engine;
    std::shared_ptr<Platform::Services::RecordingHaptics> haptics =
        std::make_shared<Platform::Services::RecordingHaptics>();
    std::vector<std::string> errors;
};

TEST_F(HapticAndCameraShakeManagerTest, EachEntryPlaysItsVibrationAndItsShakeWhenAboveZero)
{
    // One configured entry with the exact haptic calls it should produce, in order, and whether
    // the camera should shake.
    struct Case
    {
        const char* Name;
        Info Entry;
        std::vector<Call> Calls;
        bool Shakes;
    };
    // The vibration's first number is its duration, the second its amplitude. Duration 0.3 gives a
    // constant vibration and duration 0 a single emphasis, each followed by a call that sets
    // looping, also when it is off. An amplitude of 0 or -1 produces no call at all, not even the
    // looping one. The shake is decided separately by its own amplitude: the last entry has
    // duration 0.2 and frequency 10, but amplitude 0 keeps the camera still.
    const std::vector<Case> cases{
        {"constant, looped, with shake",
         Info{{0.3f, 0.8f, 0.6f, true}, {0.4f, 0.2f, 25.0f}},
         {{Kind::Constant, 0.8f, 0.6f, 0.3f, false}, {Kind::Looping, 0.0f, 0.0f, 0.0f, true}},
         true},
        {"duration 0 is an emphasis",
         Info{{0.0f, 0.5f, 0.4f, false}, {0.0f, 0.0f, 0.0f}},
         {{Kind::Emphasis, 0.5f, 0.4f, 0.0f, false}, {Kind::Looping, 0.0f, 0.0f, 0.0f, false}},
         false},
        {"no vibration but a shake", Info{{0.3f, 0.0f, 0.6f, true}, {0.2f, 0.1f, 10.0f}}, {}, true},
        {"nothing at all", Info{{0.3f, -1.0f, 0.6f, false}, {0.2f, 0.0f, 10.0f}}, {}, false},
    };
    HapticAndCameraShakeManager& manager = Manager();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Name);
        auto data = std::make_shared<HapticAndCameraShakeData>();
        data->Data().Add(HapticTriggerEvent::OwnerDead, c.Entry);
        manager.SetData(data);
        Platform::CameraShakeFeedback* shake = manager.CameraShakeFeedback();
        ASSERT_NE(shake, nullptr);
        // Ends the shake of the previous case, as IsShaking could otherwise be true without this
        // case's doing. The shake count keeps rising across cases, so it is compared as a
        // difference, and the haptic record is cleared last so that it holds only what Execute
        // plays.
        shake->StopFeedback();
        const auto shakesBefore = shake->ShakeCount();
        haptics->Clear();

        manager.Execute(HapticTriggerEvent::OwnerDead);
        EXPECT_EQ(haptics->Calls(), c.Calls);
        EXPECT_EQ(shake->ShakeCount() - shakesBefore, c.Shakes ? 1u : 0u);
        if (c.Shakes)
        {
            // The entry's values are copied to the feedback when it plays, so they are compared
            // only for cases that shake.
            EXPECT_FLOAT_EQ(shake->Duration, c.Entry.CameraShake.Duration);
            EXPECT_FLOAT_EQ(shake->Amplitude, c.Entry.CameraShake.Amplitude);
            EXPECT_FLOAT_EQ(shake->Frequency, c.Entry.CameraShake.Frequency);
            EXPECT_EQ(shake->AxisAmplitudes.Magnitude(), 0.0f);
            EXPECT_TRUE(shake->IsShaking()) << "the main camera shakes";
        }
    }
    // An entry that is silent on purpose is not an error, unlike an event that has no entry.
    EXPECT_TRUE(errors.empty());
}

TEST_F(HapticAndCameraShakeManagerTest, AnEventWithoutEntryLogsAndPlaysNothing)
{
    HapticAndCameraShakeManager& manager = Manager();
    EXPECT_EQ(IHapticAndCameraShakeManager::Instance(), &manager) << "the match finds the one instance";
    auto data = std::make_shared<HapticAndCameraShakeData>();
    // The entry present would both vibrate and shake, so silence below means that it was not used
    // in place of the absent one.
    data->Data().Add(HapticTriggerEvent::OwnerDead, Info{{0.0f, 1.0f, 1.0f, false}, {0.1f, 1.0f, 1.0f}});
    manager.SetData(data);

    IHapticAndCameraShakeManager::Instance()->Execute(HapticTriggerEvent::TargetHitSkill);
    EXPECT_TRUE(haptics->Calls().empty());
    EXPECT_EQ(manager.CameraShakeFeedback()->ShakeCount(), 0u);
    // Comparing the whole list also rules out a second message.
    EXPECT_EQ(errors, std::vector<std::string>{"Invalid TriggerEvent : TargetHitSkill"});
}

TEST_F(HapticAndCameraShakeManagerTest, TheShippedAssetLoadsByAddressAndASecondLoadAddsNoFeedback)
{
    // A random suffix keeps runs on the same machine from sharing a folder.
    const auto root = std::filesystem::temp_directory_path() /
                      ("vantrel-haptics-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(root / "Android/data");
    std::filesystem::copy_file(std::filesystem::path(VANTREL_CONTENT_DIR) /
                                   "data/HapticAndCameraShakeData.json",
                               root / "Android/data/HapticAndCameraShakeData.json");
    // The catalog maps the address to a path relative to its own platform folder, where the asset
    // was just copied. The stream is a temporary, so the file is flushed and closed at the end of
    // this statement, before the content system reads it.
    std::ofstream(root / "Android/catalog_vantrel.json")
        << R"({"locations":[{"address":"HapticAndCameraShakeData",)"
        << R"("internalId":"data/HapticAndCameraShakeData.json"}]})";
    {
        // The content system lives in this inner block, so it is destroyed before the folder
        // holding its cache is removed.
        Platform::Content::ContentSettings settings;
        settings.RuntimePath = root.string();
        settings.CacheFolder = (root / "cache").string();
        Platform::Content::ContentSystem content(settings);

        HapticAndCameraShakeManager& manager = Manager();
        ASSERT_TRUE(manager.LoadData());
        ASSERT_NE(manager.Data(), nullptr);
        // Every moment the match raises has an entry; the runner's death vibrates and shakes.
        for (HapticTriggerEvent raised :
             {HapticTriggerEvent::TargetDead, HapticTriggerEvent::OwnerDead, HapticTriggerEvent::WireBoost})
        {
            EXPECT_TRUE(manager.Data()->Data().ContainsKey(raised))
                << HapticAndCameraShakeData::NameOf(raised);
        }
        manager.Execute(HapticTriggerEvent::OwnerDead);
        EXPECT_FALSE(haptics->Calls().empty());
        EXPECT_EQ(manager.CameraShakeFeedback()->ShakeCount(), 1u);

        const auto first = manager.Data();
        // Loading again must reuse the components on the manager's object; a second shake
        // component would show up in the counts below.
        ASSERT_TRUE(manager.LoadData());
        EXPECT_EQ(manager.gameObject().GetComponents<Platform::FeedbackPlayer>().size(), 1u);
        EXPECT_EQ(manager.gameObject().GetComponents<Platform::CameraShakeFeedback>().size(), 1u);
        EXPECT_TRUE(errors.empty());
    }
    std::filesystem::remove_all(root);
}

TEST(HapticAndCameraShakeDataTest, MalformedAssetsAreRefused)
{
    // The texts fail in turn by a root that is no object, entries that are no list, an unknown
    // event name, the same event twice, and a text where a number belongs.
    for (const char* text :
         {"[]", R"({"_data": 3})", R"({"_data": [{"Key": "Nobody"}]})",
          R"({"_data": [{"Key": "OwnerDead"}, {"Key": "OwnerDead"}]})",
          R"({"_data": [{"Key": "OwnerDead", "Value": {"Haptic": {"Amplitude": "loud"}}}]})"})
    {
        EXPECT_THROW(HapticAndCameraShakeData::Parse(text), std::exception) << text;
    }
    const auto data = HapticAndCameraShakeData::Parse(
        R"({"_data": [{"Key": "WireBoost", "Value": {"Haptic": {"Amplitude": 0.5, "Loop": true}}}]})");
    // The entry gives no duration and no camera shake at all, yet it is accepted.
    const Info* info = data->Data().Find(HapticTriggerEvent::WireBoost);
    ASSERT_NE(info, nullptr);
    EXPECT_FLOAT_EQ(info->Haptic.Amplitude, 0.5f);
    EXPECT_TRUE(info->Haptic.Loop);
    EXPECT_EQ(info->CameraShake.Amplitude, 0.0f) << "missing fields stay 0";
}

} // namespace
} // namespace Vantrel::Engine
