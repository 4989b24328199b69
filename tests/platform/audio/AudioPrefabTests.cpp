/*
 * Loads small prefabs from JSON text through a PrefabLibrary whose class registry knows the audio
 * components, then checks what the load leaves behind. The accepted prefab goes from Add through
 * LoadAndRegister to PrefabRegistry::Instantiate, and its AudioSource is read back through
 * getters. The refused one must throw and stay out of the registry.
 */
#include "platform/audio/AudioComponentClasses.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/engine/Engine.h"
#include "platform/engine/PrefabError.h"
#include "platform/engine/PrefabLibrary.h"
#include "platform/engine/PrefabRegistry.h"

#include <gtest/gtest.h>

using namespace Vantrel::Platform;

namespace
{

PrefabLoadOptions AudioClasses()
{
    // The prefab text names its components by class, so the registry must be filled before the
    // options reach a library.
    auto classes = std::make_shared<ComponentClassRegistry>();
    AudioComponentClasses::Register(*classes);
    PrefabLoadOptions options;
    options.Classes = classes;
    return options;
}

TEST(AudioPrefabTest, AnAudioSourceTakesItsSettingsThroughItsSetters)
{
    Engine engine;
    AudioSystem audio{engine};
    PrefabLibrary library(AudioClasses());
    library.Add("fx/Hum", "fx/Hum.json",
                R"({"root": {"name": "Hum", "components": [{"class": "AudioSource", "fields": {
        "volume": 1.5, "pitch": 0.5, "loop": true, "playOnAwake": false, "spatialBlend": 1,
        "minDistance": 2, "maxDistance": 40, "rolloffMode": 1}}]}})");
    library.LoadAndRegister();
    GameObject* hum = PrefabRegistry::Instantiate("fx/Hum");
    ASSERT_NE(hum, nullptr);
    const AudioSource& source = *hum->GetComponent<AudioSource>();
    // The prefab asks for 1.5 and 1.0 comes back, so field values pass the same limits as values
    // set from code.
    EXPECT_FLOAT_EQ(source.Volume(), 1.0f) << "the setter clamps the volume";
    EXPECT_FLOAT_EQ(source.Pitch(), 0.5f);
    EXPECT_TRUE(source.Loop());
    EXPECT_FALSE(source.PlayOnAwake());
    EXPECT_FLOAT_EQ(source.MaxDistance(), 40.0f);
    EXPECT_FALSE(source.IsPlaying());
}

TEST(AudioPrefabTest, AnUnknownAudioFieldIsRefused)
{
    Engine engine;
    PrefabLibrary library(AudioClasses());
    library.Add("fx/Bad", "fx/Bad.json", R"({"root": {"name": "Bad", "components": [
        {"class": "AudioSource", "fields": {"loudness": 1}}]}})");
    EXPECT_THROW(library.LoadAndRegister(), PrefabError);
    // The throw must leave no half-loaded prefab under its key.
    EXPECT_FALSE(PrefabRegistry::Contains("fx/Bad"));
}

} // namespace
