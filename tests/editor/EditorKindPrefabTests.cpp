// The editor template of every placeable kind (content/prefabs/editor/kinds/): its root's placement rules are
// the editor's own for the kind, it nests the level object a match places, and every shipped theme points
// its kind entries at them.
#include "data/tables/EnumTraits.h"
#include "editor/EditorComponentClasses.h"
#include "editor/kinds/InteractionKindTemplates.h"
#include "editor/kinds/InteractionPlacementTemplate.h"
#include "level/UserThemeData.h"
#include "platform/engine/ComponentClassRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PrefabLibrary.h"
#include "platform/engine/PrefabLoadOptions.h"
#include "platform/engine/PrefabRegistry.h"
#include "platform/render/RenderComponentClasses.h"
#include "tests/support/editor/EditorTestBench.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace
{

using namespace Vantrel::Engine::UserLevelEditor;
namespace Data = Vantrel::Engine::Data;
namespace Platform = Vantrel::Platform;

// The address is the path under prefabs without its extension. A file that cannot be opened gives
// an empty text here, not an error; it shows only when nlohmann's parse throws on that text.
std::string KindPrefabText(const std::string& address)
{
    std::ifstream in(std::filesystem::path(VANTREL_CONTENT_DIR) / "prefabs" / (address + ".json"));
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Filters the enum's own table, so a kind that becomes placeable enters the tests without being
// listed here, and keeps the table's order.
std::vector<InteractionType> PlaceableKinds()
{
    std::vector<InteractionType> kinds;
    for (const auto& entry : Data::EnumTraits<InteractionType>::Entries)
    {
        if (InteractionKindTemplates::IsPlaceable(entry.Value))
        {
            kinds.push_back(entry.Value);
        }
    }
    return kinds;
}

// A template document instantiated with the render and editor classes, its nested level object swapped for
// the spawn point's marker: the one level object that loads with the render classes alone.
struct KindPrefabWorld
{
    // Declared before the library so that it is destroyed after it. The tests keep the whole
    // struct in scope for as long as they use the placement that Load returns.
    Platform::Engine Engine;
    std::unique_ptr<Platform::PrefabLibrary> Library;

    InteractionPlacementTemplate* Load(nlohmann::json document)
    {
        // The document is taken by value, so the caller's copy still names the real level object.
        // The swap replaces the first child's address only; the root, whose rules are under test,
        // stays as written.
        document["root"]["children"][0]["prefab"] = "editor/SpawnPoint";
        auto classes = std::make_shared<Platform::ComponentClassRegistry>();
        Platform::RenderComponentClasses::Register(*classes);
        EditorComponentClasses::Register(*classes);
        Platform::PrefabLoadOptions options;
        options.Classes = classes;
        Library = std::make_unique<Platform::PrefabLibrary>(options);
        // The probe nests the marker by this address, so both documents are in the library before
        // it loads and registers them.
        Library->Add("editor/SpawnPoint", "editor/SpawnPoint.json", KindPrefabText("editor/SpawnPoint"));
        Library->Add("probe", "probe.json", document.dump());
        Library->LoadAndRegister();
        Platform::GameObject* object = Platform::PrefabRegistry::Instantiate("probe");
        // Null has two causes: the probe could not be instantiated, or its root carries no
        // placement component. The tests stop on either.
        return object != nullptr ? object->GetComponent<InteractionPlacementTemplate>() : nullptr;
    }
};

TEST(EditorKindPrefabs, EveryPlaceableKindsTemplateCarriesTheEditorsRulesAndNestsTheMatchsObject)
{
    const std::vector<InteractionType> kinds = PlaceableKinds();
    // A fixed count keeps the loop below from passing on a shortened list. It has to change
    // together with the set of placeable kinds.
    ASSERT_EQ(kinds.size(), 29u);
    const auto meadow = Vantrel::Tests::Editor::ShippedTheme("Meadow");
    for (const InteractionType kind : kinds)
    {
        const std::string name = Data::EnumToString(kind);
        SCOPED_TRACE(name);
        const InteractionData* entry = meadow->FindInteraction(kind);
        ASSERT_NE(entry, nullptr);
        // The address is built from the enum's name, so BoxObstacle must be at
        // editor/kinds/BoxObstacle. Renaming a kind means renaming its template file and the theme
        // entries too.
        ASSERT_EQ(entry->EditorPrefabReference.RuntimeKey(), "editor/kinds/" + name);
        const nlohmann::json document = nlohmann::json::parse(KindPrefabText("editor/kinds/" + name));
        const nlohmann::json& root = document.at("root");
        ASSERT_EQ(root.at("children").size(), 1u);
        // Compared in the parsed file, because Load puts the marker in the place of this child.
        EXPECT_EQ(root.at("children")[0].at("prefab"), entry->PrefabReference.RuntimeKey());
        // A new engine and library for each kind, since every round loads its document under the
        // same address, probe.
        KindPrefabWorld world;
        InteractionPlacementTemplate* placement = world.Load(document);
        ASSERT_NE(placement, nullptr);
        // These rules come from the loaded component and the ones below from the editor's code;
        // the comparison keeps the two from drifting apart.
        const std::optional<InteractionKindTemplate> read = placement->KindTemplate();
        ASSERT_TRUE(read.has_value()) << placement->KindName();
        const std::optional<InteractionKindTemplate> rules = InteractionKindTemplates::TemplateOf(kind);
        ASSERT_TRUE(rules.has_value());
        EXPECT_EQ(read->Type, kind);
        EXPECT_EQ(read->Size, rules->Size);
        EXPECT_EQ(read->AngleType, rules->AngleType);
        EXPECT_EQ(read->DragType, rules->DragType);
        EXPECT_EQ(read->TileType, rules->TileType);
    }
}

TEST(EditorKindPrefabs, EveryShippedThemeNamesTheSameTemplatesForItsKinds)
{
    const auto meadow = Vantrel::Tests::Editor::ShippedTheme("Meadow");
    for (const char* name : {"Harbour", "Sky", "Volcano"})
    {
        SCOPED_TRACE(name);
        const auto theme = Vantrel::Tests::Editor::ShippedTheme(name);
        // The loop starts from this theme's entries and would not notice a kind that the theme
        // lacks, so the counts are compared first.
        ASSERT_EQ(theme->InteractionData.size(), meadow->InteractionData.size());
        for (const InteractionData& entry : theme->InteractionData)
        {
            const InteractionData* same = meadow->FindInteraction(entry.Type);
            ASSERT_NE(same, nullptr) << Data::EnumToString(entry.Type);
            EXPECT_EQ(entry.EditorPrefabReference.RuntimeKey(), same->EditorPrefabReference.RuntimeKey());
            EXPECT_EQ(entry.PrefabReference.RuntimeKey(), same->PrefabReference.RuntimeKey());
        }
    }
}

TEST(EditorKindPrefabs, ATemplateNamingNoKindGivesNoRules)
{
    nlohmann::json probe = nlohmann::json::parse(KindPrefabText("editor/kinds/SpawnPoint"));
    // Only the kind's name is changed, so the template still loads and its component is found. The
    // unknown name shows up as an empty optional, which callers have to check before they read any
    // rules.
    probe["root"]["components"][0]["fields"]["kind"] = "Trampoline";
    KindPrefabWorld world;
    InteractionPlacementTemplate* placement = world.Load(probe);
    ASSERT_NE(placement, nullptr);
    EXPECT_FALSE(placement->KindTemplate().has_value());
}

} // namespace
