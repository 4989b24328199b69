/*
 * Checks the state that lights a scene: which lights are active, the ambient colours, the quality
 * level, and the volume and camera components. Lights, volumes and camera data sit on objects made
 * under a test's own Engine. RenderSettings and QualitySettings are static, so what one test sets
 * there is still set when the next one runs.
 */
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/render/CameraRenderData.h"
#include "platform/render/Light.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Volume.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Vantrel::Platform
{
namespace
{

TEST(SceneLightingTest, LightsOfInactiveObjectsDoNotLight)
{
    Engine engine;
    GameObject& sun = GameObject::Create("Sun");
    Light& light = sun.AddComponent<Light>();
    GameObject& fill = GameObject::Create("Fill");
    Light& other = fill.AddComponent<Light>();
    // The vectors are compared element by element, so the lights must also come in the order they
    // were added.
    EXPECT_EQ(Light::ActiveLights(), (std::vector<Light*>{&light, &other}));
    sun.SetActive(false);
    EXPECT_EQ(Light::ActiveLights(), (std::vector<Light*>{&other}));
    sun.SetActive(true);
    // A light can leave the list in two ways: its object is inactive, as the sun was, or the
    // component itself is disabled, as here. The sun is back on, so only its light remains.
    other.SetEnabled(false);
    EXPECT_EQ(Light::ActiveLights(), (std::vector<Light*>{&light}));
}

TEST(SceneLightingTest, AmbientColoursAndQualityLevelKeepWhatIsSet)
{
    // Nine different components, so a setter that wrote to the wrong colour or channel would show.
    RenderSettings::SetAmbientSkyColor(Color(0.1f, 0.2f, 0.3f, 1));
    RenderSettings::SetAmbientEquatorColor(Color(0.4f, 0.5f, 0.6f, 1));
    RenderSettings::SetAmbientGroundColor(Color(0.7f, 0.8f, 0.9f, 1));
    EXPECT_EQ(RenderSettings::AmbientSkyColor(), Color(0.1f, 0.2f, 0.3f, 1));
    EXPECT_EQ(RenderSettings::AmbientEquatorColor(), Color(0.4f, 0.5f, 0.6f, 1));
    EXPECT_EQ(RenderSettings::AmbientGroundColor(), Color(0.7f, 0.8f, 0.9f, 1));

    QualitySettings::SetQualityLevel(3);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 3);
    QualitySettings::SetQualityLevel(-1); // refused
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 3);
    // The level is static, so it is put back to 0 rather than left at 3 for later tests.
    QualitySettings::SetQualityLevel(0);
}

TEST(SceneLightingTest, VolumesShareProfilesAndCamerasKeepTheirAntialiasing)
{
    Engine engine;
    auto profile = std::make_shared<VolumeProfile>(VolumeProfile{"High", 0.8f, 0.3f});
    GameObject& a = GameObject::Create("A");
    GameObject& b = GameObject::Create("B");
    a.AddComponent<Volume>().SetProfile(profile);
    b.AddComponent<Volume>().SetProfile(profile);
    // Changed after both volumes took the profile. Volume B sees 0.5 only because it holds the
    // same object; a copy taken in SetProfile would still have the old value.
    profile->Bloom = 0.5f;
    EXPECT_FLOAT_EQ(b.GetComponent<Volume>()->Profile()->Bloom, 0.5f);
    CameraRenderData& data = a.AddComponent<CameraRenderData>();
    EXPECT_EQ(data.Antialiasing(), AntialiasingMode::None);
    data.SetAntialiasing(AntialiasingMode::SubpixelMorphological);
    // The clone must carry the mode set on the original, not the None that a fresh component
    // starts with.
    EXPECT_EQ(GameObject::Instantiate(a).GetComponent<CameraRenderData>()->Antialiasing(),
              AntialiasingMode::SubpixelMorphological);
}

} // namespace
} // namespace Vantrel::Platform
