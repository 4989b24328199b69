/*
 * Loads and registers the whole shipped prefab folder before each test, then checks the prefabs
 * from the side of their users: the registry, the effect tables and the network templates. SetUp
 * leaves the loaded prefabs in a list, which supplies the addresses to walk or compare, while
 * instances come from the registry or the network table by address. Registration therefore has to
 * be finished before a test body runs.
 */
#include "app/startup/StartupPrefabs.h"
#include "data/tables/AnimationDataAsset.h"
#include "data/tables/DataManager.h"
#include "data/tables/EffectData.h"
#include "data/tables/EffectUIData.h"
#include "hero/RunnerPrefabs.h"
#include "platform/anim/AnimComponentClasses.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioComponentClasses.h"
#include "platform/engine/ComponentClassRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/PrefabLibrary.h"
#include "platform/engine/PrefabRegistry.h"
#include "platform/net/NetComponentClasses.h"
#include "platform/net/NetworkObject.h"
#include "platform/net/NetworkPrefabTable.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/PhysicsComponentClasses.h"
#include "platform/render/RenderComponentClasses.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/UIComponentClasses.h"
#include "session/game/SessionPrefabs.h"
#include "tests/support/content/ShippedContent.h"

#include <gtest/gtest.h>

using namespace Vantrel::Platform;

namespace
{

// The prefabs shipped under content/prefabs/, loaded with every platform layer's classes and the game's.
class ShippedPrefabsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto classes = Vantrel::Engine::StartupPrefabs::ComponentClasses();
        PrefabLoadOptions options;
        options.Classes = classes;
        options.LayerByName = [](std::string_view name) -> std::optional<int>
        {
            const int layer = LayerMask::NameToLayer(name);
            // Only negative results count as unknown; layer 0 is a valid answer.
            return layer < 0 ? std::nullopt : std::optional<int>(layer);
        };
        // Lets the loader ask the shipped content whether an address named in a prefab exists, so
        // it is set before the library is built from these options.
        options.AddressExists = content.AddressCheck();
        PrefabLibrary library(options);
        library.AddFolder(VANTREL_PREFABS_DIR);
        loaded = library.LoadAndRegister();
    }

    Engine engine;
    Vantrel::Engine::Testing::ShippedContent content{
        std::filesystem::path(VANTREL_PREFABS_DIR).parent_path()};
    std::vector<std::shared_ptr<const DataPrefab>> loaded;
};

TEST_F(ShippedPrefabsTest, EveryShippedPrefabLoadsAndInstantiates)
{
    // With nothing loaded, the loop below would pass without checking a prefab.
    ASSERT_FALSE(loaded.empty());
    for (const auto& prefab : loaded)
    {
        SCOPED_TRACE(prefab->Address());
        GameObject* instance = PrefabRegistry::Instantiate(prefab->Address());
        ASSERT_NE(instance, nullptr);
        // The first entry of Objects() is the root, so a root named "Gate" must give an instance
        // named "Gate(Clone)".
        EXPECT_EQ(instance->Name(), prefab->Objects().front().Name + "(Clone)");
    }
}

// Every effect row of the content set (skills, items, their hits and ends) and every screen-effect row names
// a shipped prefab, so no effect the game spawns or pools is missing.
TEST_F(ShippedPrefabsTest, EveryEffectAndScreenEffectRowNamesAShippedPrefab)
{
    auto& data = Vantrel::Engine::Data::DataManager::Instance();
    // Fills the tables that the two loops below read.
    data.ConvertToData(*Vantrel::Engine::Data::AnimationDataAsset::Load(VANTREL_ANIMATION_DATA_ASSET));
    std::vector<std::string> addresses;
    for (const auto& prefab : loaded)
    {
        addresses.push_back(prefab->Address());
    }
    // Compares whole strings, so a path differing only in case or by an extension does not count
    // as shipped.
    const auto shipped = [&](const std::string& path)
    { return std::find(addresses.begin(), addresses.end(), path) != addresses.end(); };
    int rows = 0;
    for (const auto& [id, row] : data.EffectData())
    {
        // EXPECT rather than ASSERT, so one run reports every row without a prefab.
        EXPECT_TRUE(shipped(row->EffectPath)) << "effect " << id << ": " << row->EffectPath;
        ++rows;
    }
    for (const auto& [id, row] : data.EffectUIData())
    {
        EXPECT_TRUE(shipped(row->Path)) << "screen effect " << id << ": " << row->Path;
        ++rows;
    }
    // Counts both tables together and needs at least 51 rows; empty tables would otherwise pass,
    // since neither loop would run.
    EXPECT_GT(rows, 50);
}

TEST_F(ShippedPrefabsTest, TheTestRunnerIsANetworkedTemplateWithItsController)
{
    Net::NetworkPrefabTable templates;
    // Fills the table from the prefabs SetUp registered, so it must come before the lookup by
    // address.
    EXPECT_GE(templates.RegisterNetworkedPrefabs(), 1u);
    Net::NetworkPrefabId id;
    // Instantiate below takes the id found here, not the address, so a failed lookup has to end
    // the test.
    ASSERT_TRUE(templates.TryGetId("runner/TestRunner", id));
    Net::NetworkObject* runner = templates.Instantiate(id);
    ASSERT_NE(runner, nullptr);
    EXPECT_EQ(runner->gameObject().Layer(), LayerMask::NameToLayer("Player"));
    const CharacterController& controller = *runner->GetComponent<CharacterController>();
    EXPECT_FLOAT_EQ(controller.Height(), 2.0f);
    EXPECT_FLOAT_EQ(controller.StepOffset(), 0.3f);
    EXPECT_NE(runner->transform().Find("Model")->gameObject().GetComponent<Animator>(), nullptr);
}

TEST_F(ShippedPrefabsTest, TheGateNestsTheCheckpointAndThePopupWiresItsButton)
{
    GameObject* gate = PrefabRegistry::Instantiate("level/CheckpointGate");
    ASSERT_NE(gate, nullptr);
    // The nested prefab shows up as an ordinary child of the gate's instance and is found by name
    // like any other.
    const GameObject& checkpoint = gate->Transform().Find("Checkpoint")->gameObject();
    EXPECT_EQ(checkpoint.Layer(), LayerMask::NameToLayer("CheckPoint"));
    EXPECT_TRUE(checkpoint.GetComponent<BoxCollider>()->IsTrigger());
    EXPECT_NE(checkpoint.Transform().Find("RespawnPoint"), nullptr);

    GameObject* popup = PrefabRegistry::Instantiate("ui/MessagePopup");
    ASSERT_NE(popup, nullptr);
    const GameObject& ok = popup->Transform().Find("Panel")->Find("OkButton")->gameObject();
    // Compares pointers: the button's graphic must be the Image on this same OkButton instance,
    // not merely one that looks alike.
    EXPECT_EQ(ok.GetComponent<Button>()->TargetGraphic(), ok.GetComponent<Image>());
}

} // namespace
