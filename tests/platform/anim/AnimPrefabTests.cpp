/*
 * Loads small prefabs from JSON text and checks that animation components take their fields from
 * it. Each test registers the component classes, hands them to the library through the load
 * options, then loads and instantiates by key. Registration has to come first, because the loader
 * looks up the "class" names there. A second library with one bad field shows that loading itself
 * throws.
 */
#include "platform/anim/AnimComponentClasses.h"
#include "platform/anim/Animator.h"
#include "platform/anim/PlayableDirector.h"
#include "platform/engine/Engine.h"
#include "platform/engine/PrefabError.h"
#include "platform/engine/PrefabLibrary.h"
#include "platform/engine/PrefabRegistry.h"

#include <gtest/gtest.h>

using namespace Vantrel::Platform;

namespace
{

TEST(AnimPrefabTest, AnAnimatorTakesItsSpeedAndUpdateModeAndRefusesAFraction)
{
    // Declared first, so it is destroyed after the registry and the libraries.
    Engine engine;
    auto classes = std::make_shared<ComponentClassRegistry>();
    AnimComponentClasses::Register(*classes);
    PrefabLoadOptions options;
    options.Classes = classes;

    PrefabLibrary library(options);
    // The update mode is given as a number here, and 2 stands for UnscaledTime.
    library.Add("fx/Spin", "fx/Spin.json", R"({"root": {"name": "Spin", "components": [{"class": "Animator",
        "fields": {"speed": 2, "updateMode": 2, "keepAnimatorStateOnDisable": true}}]}})");
    library.LoadAndRegister();
    GameObject* spin = PrefabRegistry::Instantiate("fx/Spin");
    ASSERT_NE(spin, nullptr);
    const Animator& animator = *spin->GetComponent<Animator>();
    EXPECT_FLOAT_EQ(animator.Speed(), 2.0f);
    EXPECT_EQ(animator.GetUpdateMode(), Animator::UpdateMode::UnscaledTime);

    PrefabLibrary broken(options);
    // An enum field needs a whole number. 0.5 is refused instead of being cut to 0.
    broken.Add("fx/Bad", "fx/Bad.json", R"({"root": {"name": "Bad", "components": [{"class": "Animator",
        "fields": {"updateMode": 0.5}}]}})");
    EXPECT_THROW(broken.LoadAndRegister(), PrefabError);
}

TEST(AnimPrefabTest, ADirectorTakesItsModesByName)
{
    Engine engine;
    auto classes = std::make_shared<ComponentClassRegistry>();
    AnimComponentClasses::Register(*classes);
    PrefabLoadOptions options;
    options.Classes = classes;

    PrefabLibrary library(options);
    // The director's modes are given by name, unlike the animator's number above.
    library.Add("fx/Show", "fx/Show.json",
                R"({"root": {"name": "Show", "components": [{"class": "PlayableDirector",
        "fields": {"playOnAwake": true, "extrapolationMode": "None", "timeUpdateMode": "Manual", "initialTime": 0.5}}]}})");
    library.LoadAndRegister();
    GameObject* show = PrefabRegistry::Instantiate("fx/Show");
    ASSERT_NE(show, nullptr);
    const PlayableDirector& director = *show->GetComponent<PlayableDirector>();
    EXPECT_TRUE(director.PlayOnAwake());
    EXPECT_EQ(director.ExtrapolationMode(), DirectorWrapMode::None);
    EXPECT_EQ(director.TimeUpdateMode(), DirectorUpdateMode::Manual);
    EXPECT_DOUBLE_EQ(director.InitialTime(), 0.5);
    // The current time already stands at the initial time, before any step has run.
    EXPECT_DOUBLE_EQ(director.Time(), 0.5);

    PrefabLibrary broken(options);
    // "Loop" is not an accepted name for this field, so the prefab is refused instead of falling
    // back to a default mode.
    broken.Add("fx/Bad", "fx/Bad.json",
               R"({"root": {"name": "Bad", "components": [{"class": "PlayableDirector",
        "fields": {"extrapolationMode": "Loop"}}]}})");
    EXPECT_THROW(broken.LoadAndRegister(), PrefabError);
}

} // namespace
