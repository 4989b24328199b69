#include "app/startup/StartupPrefabs.h"
#include "data/tables/BuffData.h"
#include "framework/tools/UtilsSceneTree.h"
#include "hero/RunnerPrefabs.h"
#include "platform/anim/AnimComponentClasses.h"
#include "platform/audio/AudioComponentClasses.h"
#include "platform/engine/ComponentClassRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PrefabLibrary.h"
#include "platform/engine/PrefabRegistry.h"
#include "platform/engine/Transform.h"
#include "platform/net/NetComponentClasses.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/PhysicsComponentClasses.h"
#include "platform/render/RenderComponentClasses.h"
#include "platform/ui/UIComponentClasses.h"
#include "session/game/SessionPrefabs.h"
#include "tests/hero/model/ContentTables.h"
#include "tests/support/content/ShippedContent.h"

#include <gtest/gtest.h>

#include <set>

namespace Vantrel::Engine::Testing
{
namespace
{

using Platform::ComponentClassRegistry;
using Platform::GameObject;
using Platform::LayerMask;
using Platform::PrefabLibrary;
using Platform::PrefabLoadOptions;
using Platform::PrefabRegistry;

// Every visual the buff table names is a shipped prefab, and the runner has the "Root" effect rows hang from.
TEST(BuffVisualPrefabsTest, EveryBuffVisualOfTheBuffTableIsAShippedPrefabAndTheRunnerHasItsRoot)
{
    Platform::Engine engine;
    auto classes = StartupPrefabs::ComponentClasses();
    PrefabLoadOptions options;
    options.Classes = classes;
    options.LayerByName = [](std::string_view name) -> std::optional<int>
    {
        const int layer = LayerMask::NameToLayer(name);
        return layer < 0 ? std::nullopt : std::optional<int>(layer);
    };
    Testing::ShippedContent content(std::filesystem::path(VANTREL_PREFABS_DIR).parent_path());
    options.AddressExists = content.AddressCheck();
    PrefabLibrary library(options);
    library.AddFolder(VANTREL_PREFABS_DIR);
    std::set<std::string> addresses;
    for (const auto& prefab : library.LoadAndRegister())
    {
        addresses.insert(prefab->Address());
    }
    const Data::DataManager& store = LoadContentTables();
    int named = 0;
    for (const auto& [id, row] : store.Buffs())
    {
        for (const std::string& path : {row->BuffEffectPath, row->OtherBuffEffectPath})
        {
            if (path.empty())
            {
                continue;
            }
            ++named;
            EXPECT_TRUE(addresses.contains(path)) << "buff " << id << ": " << path;
        }
    }
    EXPECT_GT(named, 20);
    GameObject* runner = PrefabRegistry::Instantiate("Runner/Runner");
    ASSERT_NE(runner, nullptr);
    EXPECT_NE(Tools::Utils::RecursiveFindChild(&runner->transform(), "Root"), nullptr);
}

} // namespace
} // namespace Vantrel::Engine::Testing
