// The object model's parts as prefab components: a model built from a description caches its abilities,
// and the timeline receiver points at the director of its own copy.

#include "hero/HeroModelComponentClasses.h"
#include "hero/VTHero.h"
#include "hero/anim/TimelineSignalReceiver.h"
#include "match/core/levelobjects/model/OrbAcquireDelayTimer.h"
#include "platform/anim/AnimComponentClasses.h"
#include "platform/engine/ComponentClassRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PrefabLibrary.h"
#include "platform/engine/PrefabRegistry.h"
#include "platform/net/NetComponentClasses.h"
#include "platform/physics/LayerMask.h"

#include <gtest/gtest.h>

#include <memory>

namespace Vantrel::Engine
{
namespace
{

// Two copies are made from one description because a wrong reference shows only then: if both
// receivers shared one director, at least one of the two comparisons would fail.
TEST(HeroModelPrefabTest, AModelFromADescriptionCarriesItsPartsAndItsOwnReferences)
{
    Platform::Engine engine;
    auto classes = std::make_shared<Platform::ComponentClassRegistry>();
    Platform::AnimComponentClasses::Register(*classes);
    Platform::Net::NetComponentClasses::Register(*classes);
    // The description names its components by class name, so the names must be registered before
    // the library loads it.
    HeroModelComponentClasses::Register(*classes);
    Platform::PrefabLoadOptions options;
    options.Classes = classes;
    Platform::PrefabLibrary library(options);
    // The receiver's target is given as the object name "Model"; instantiating has to resolve it
    // inside the new copy, to the director on that copy's own Model object.
    library.Add("test/Model", "test/Model.json", R"({"root": {"name": "Runner", "components": [
            {"class": "NetworkObject"}, {"class": "OrbAcquireDelayTimer"}],
        "children": [{"name": "Model", "components": [{"class": "VTHero"}, {"class": "PlayableDirector"},
            {"class": "TimelineSignalReceiver", "fields": {"target": {"object": "Model"}}}]}]}})");
    // Must come before the Instantiate calls, which find the prefab by its registered name.
    library.LoadAndRegister();

    Platform::GameObject* first = Platform::PrefabRegistry::Instantiate("test/Model");
    Platform::GameObject* second = Platform::PrefabRegistry::Instantiate("test/Model");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first->GetComponent<OrbAcquireDelayTimer>(), nullptr);
    const Platform::GameObject& model = first->transform().GetChild(0).gameObject();
    VTHero* hero = model.GetComponent<VTHero>();
    // Stops here on null, before later lines use the model's parts.
    ASSERT_NE(hero, nullptr);
    // The description gives no layer, yet the model must be on "Player" once the copy is built.
    EXPECT_EQ(model.Layer(), Platform::LayerMask::NameToLayer("Player"));
    const auto* receiver = model.GetComponent<TimelineSignalReceiver>();
    ASSERT_NE(receiver, nullptr);
    EXPECT_EQ(receiver->Target(), model.GetComponent<Platform::PlayableDirector>());
    const Platform::GameObject& otherModel = second->transform().GetChild(0).gameObject();
    EXPECT_EQ(otherModel.GetComponent<TimelineSignalReceiver>()->Target(),
              otherModel.GetComponent<Platform::PlayableDirector>());
}

} // namespace
} // namespace Vantrel::Engine
