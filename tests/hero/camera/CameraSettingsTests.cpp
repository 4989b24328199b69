/*
 * Checks how the camera and dead zone settings read their constants from the content set.
 * LoadConstants loads that set with one row edited or removed, then a newly built settings object
 * reads it and its fields are compared. The fixture collects log messages meanwhile, so a test can
 * also ask whether an error named the missing key.
 */
#include "hero/camera/CameraFollowerSettings.h"
#include "hero/world/DeadZoneSettings.h"
#include "platform/engine/Debug.h"
#include "tests/session/spawn/SpawnTestSupport.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace Vantrel::Engine::Testing
{
namespace
{

// The content set's constants with one value changed or one key removed.
void LoadConstants(const std::string& key, const std::optional<float>& value)
{
    LoadContentSetData(
        [&](nlohmann::json& document)
        {
            nlohmann::json& rows = document["GamePlayConsts"];
            // The first row with the key is edited and the search ends there. The return matters
            // after erase, which invalidates the iterator the loop would advance next.
            for (auto row = rows.begin(); row != rows.end(); ++row)
            {
                if ((*row)["Key"] == key)
                {
                    if (value)
                    {
                        (*row)["Value"] = *value;
                    }
                    else
                    {
                        rows.erase(row);
                    }
                    return;
                }
            }
        });
}

class RaceSettingsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The sink captures the fixture, so TearDown must replace it before the fixture is
        // destroyed. The message arrives as a view and is copied to outlast the call.
        Platform::Debug::SetSink([this](Platform::LogType type, std::string_view message)
                                 { logs.emplace_back(type, std::string(message)); });
    }
    void TearDown() override { Platform::Debug::SetSink({}); }

    bool LoggedError(const std::string& text) const
    {
        for (const auto& [type, line] : logs)
        {
            if (type == Platform::LogType::Error && line.find(text) != std::string::npos)
            {
                return true;
            }
        }
        return false;
    }

    Platform::Engine engine;
    std::vector<std::pair<Platform::LogType, std::string>> logs;
};

TEST_F(RaceSettingsTest, TheContentSetGivesEveryConstant)
{
    LoadConstants("", std::nullopt);
    CameraFollowerSettings camera;
    EXPECT_TRUE(camera.ReadGamePlayConstants());
    EXPECT_FLOAT_EQ(camera.PersonalCamMinimumZoomDistance, 15.0f);
    EXPECT_FLOAT_EQ(camera.PlayerScreenYLerpSpeed, 2.0f);
    DeadZoneSettings zone;
    EXPECT_TRUE(zone.ReadGamePlayConstants());
    EXPECT_FLOAT_EQ(zone.StartTime, 15.0f);
    EXPECT_FLOAT_EQ(zone.MarginHeight, 120.0f);
    EXPECT_FLOAT_EQ(zone.DamageHpPercent, 0.2f);
}

TEST_F(RaceSettingsTest, AMinimumScreenYAboveTheMaximumIsSwapped)
{
    // The content's maximum is 0.55, so a minimum of 0.7 puts the pair in the wrong order. Reading
    // still succeeds, with the two values exchanged.
    LoadConstants("minimum_player_screen_y", 0.7f);
    CameraFollowerSettings camera;
    ASSERT_TRUE(camera.ReadGamePlayConstants());
    EXPECT_FLOAT_EQ(camera.MinimumPlayerScreenY, 0.55f);
    EXPECT_FLOAT_EQ(camera.MaximumPlayerScreenY, 0.7f);
}

TEST_F(RaceSettingsTest, AMissingKeyIsLoggedByNameAndKeepsTheSetting)
{
    struct Case
    {
        const char* key;
        bool camera;
    };
    const Case cases[] = {{"maximum_zoom_distance", true}, {"dead_zone_damage_hp_percent", false}};
    for (const Case& c : cases)
    {
        // Cleared before loading, so an error from the previous row cannot satisfy this one.
        logs.clear();
        LoadConstants(c.key, std::nullopt);
        if (c.camera)
        {
            CameraFollowerSettings camera;
            EXPECT_FALSE(camera.ReadGamePlayConstants());
            EXPECT_FLOAT_EQ(camera.MaximumZoomDistance, 27.5f);
        }
        else
        {
            DeadZoneSettings zone;
            EXPECT_FALSE(zone.ReadGamePlayConstants());
            // The content set gives 0.2 for this constant, so 0 shows that the initial value was
            // kept.
            EXPECT_FLOAT_EQ(zone.DamageHpPercent, 0.0f);
        }
        // The quotes on both sides of the key stop a longer key that contains it from matching.
        EXPECT_TRUE(LoggedError(std::string("\"") + c.key + "\" is missing")) << c.key;
    }
}

} // namespace
} // namespace Vantrel::Engine::Testing
