/*
 * Checks that a prefab knows which sprites its components take while being built, and that no
 * instance is made until those sprites are loaded. The fixture reads two prefabs, one nesting the
 * other twice, through a PrefabLibrary, and the tests then find them in the PrefabRegistry. Tests
 * call Load to fill a resolver that the engine offers as a service. Building an instance runs the
 * field setters, which ask for their asset by address and type. Logs are captured, so a refusal
 * can be checked by its text.
 */
#include "EngineTestSupport.h"

#include "platform/engine/AssetResolution.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/Engine.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/PrefabLibrary.h"
#include "platform/engine/PrefabRegistry.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace Vantrel::Platform;
using namespace Vantrel::Platform::Testing;

namespace
{

// Shows the loaded picture of its "icon" (here a text stands for the picture); its "caption" is an address
// it only keeps.
class Poster : public Cloneable<Poster>
{
public:
    std::shared_ptr<std::string> icon;
    void SetIconAddress(const SpriteAddress& address)
    {
        icon = AssetResolution::Require<std::string>(address);
    }
    // Declared through its setter, so the address counts among the prefab's assets; a plain field
    // such as caption is stored and not resolved.
    VANTREL_ASSET_FIELD(Poster, "icon", SetIconAddress);
    SpriteAddress caption;
    VANTREL_FIELD(Poster, caption);
};

// The loaded assets of a content layer, by kind and address.
class LoadedAssets final : public IAssetResolver
{
public:
    Found Find(AssetKind kind, std::string_view address) const override
    {
        const auto it = loaded.find({kind, std::string(address)});
        // A missing key gives a default Found instead of an error; this is how an address that is
        // not loaded shows up.
        return it == loaded.end() ? Found{} : it->second;
    }

    std::map<std::pair<AssetKind, std::string>, Found> loaded;
};

class PrefabAssetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        logs.Install();
        auto classes = std::make_shared<ComponentClassRegistry>();
        classes->Register<Poster>("Poster");
        PrefabLoadOptions options;
        options.Classes = classes;
        // Says whether an address exists at all, which is separate from being loaded: both sprites
        // exist before a test loads either.
        options.AddressExists = [](AssetKind kind, std::string_view address)
        { return kind == AssetKind::Sprite && (address == "ui/star" || address == "ui/moon"); };
        PrefabLibrary library(options);
        library.Add("ui/Poster", "ui/Poster.json", R"({"root": {"name": "Poster", "components": [
            {"class": "Poster", "fields": {"icon": "ui/star", "caption": "ui/moon"}}]}})");
        library.Add("ui/Wall", "ui/Wall.json", R"({"root": {"name": "Wall", "components": [
            {"class": "Poster", "fields": {"icon": "ui/moon"}}], "children": [
            {"prefab": "ui/Poster", "name": "Left"}, {"prefab": "ui/Poster", "name": "Right"}]}})");
        library.LoadAndRegister();
    }

    // The shared_ptr<void> has lost the asset's type, so the type passed must match the asset; the
    // default fits the std::string that Poster asks for.
    void Load(const std::string& address, std::shared_ptr<void> asset,
              std::type_index type = typeid(std::string))
    {
        // The resolver is registered at the first Load only. Later calls write into the map the
        // engine already shares.
        if (!resolver)
        {
            resolver = std::make_shared<LoadedAssets>();
            engine.Services().GetOr<IAssetResolver>([this] { return resolver; });
        }
        resolver->loaded[{AssetKind::Sprite, address}] = {std::move(asset), type};
    }

    Engine engine;
    LogCapture logs;
    std::shared_ptr<LoadedAssets> resolver;
};

TEST_F(PrefabAssetTest, APrefabListsTheAssetsItsComponentsTakeNestedOnesIncludedEachOnce)
{
    const auto wall = PrefabRegistry::FindData("ui/Wall");
    ASSERT_NE(wall, nullptr);
    // ui/star is listed once although Left and Right both take it. The comparison fixes the order
    // too.
    const std::vector<AssetDependency> expected = {{AssetKind::Sprite, "ui/moon"},
                                                   {AssetKind::Sprite, "ui/star"}};
    EXPECT_EQ(wall->Assets(), expected);
    // The poster's caption is only kept, so it is not among what an instance needs.
    const std::vector<AssetDependency> poster = {{AssetKind::Sprite, "ui/star"}};
    EXPECT_EQ(PrefabRegistry::FindData("ui/Poster")->Assets(), poster);
}

TEST_F(PrefabAssetTest, AnInstanceIsBuiltOnlyWhenEveryAssetItTakesIsLoaded)
{
    EXPECT_EQ(PrefabRegistry::Instantiate("ui/Wall"), nullptr);
    EXPECT_TRUE(logs.Contains(LogType::Error, "cannot instantiate 'ui/Wall' now: sprite \"ui/moon\", sprite "
                                              "\"ui/star\" are not loaded"));
    Load("ui/star", std::make_shared<std::string>("star"));
    EXPECT_EQ(PrefabRegistry::Instantiate("ui/Wall"), nullptr);
    EXPECT_EQ(engine.Prefabs().BuildDormant("ui/Wall"), nullptr) << "templates are refused alike";
    EXPECT_TRUE(logs.Contains(LogType::Error, "sprite \"ui/moon\" is not loaded"));
    EXPECT_TRUE(Object::FindObjectsOfType<Poster>(true).empty()) << "nothing of a refused instance is built";

    Load("ui/moon", std::make_shared<std::string>("moon"));
    GameObject* wall = PrefabRegistry::Instantiate("ui/Wall");
    ASSERT_NE(wall, nullptr);
    EXPECT_EQ(*wall->GetComponent<Poster>()->icon, "moon");
    const Poster& left = *wall->Transform().Find("Left")->gameObject().GetComponent<Poster>();
    EXPECT_EQ(*left.icon, "star");
    EXPECT_EQ(left.caption.Address, "ui/moon");
    // A copy of an instance keeps what its original took.
    EXPECT_EQ(Object::Instantiate(left).icon, left.icon);
}

TEST_F(PrefabAssetTest, AnAssetLoadedAsAnotherTypeFailsTheBuild)
{
    Load("ui/star", std::make_shared<int>(7), typeid(int));
    // The address is loaded, so nothing is missing; the setter then asks for a std::string where
    // an int is stored.
    EXPECT_THROW(PrefabRegistry::Instantiate("ui/Poster"), std::logic_error);
    engine.Step(0.016f);
    // Searched after a whole frame, so this checks what remains once the frame is over.
    EXPECT_TRUE(Object::FindObjectsOfType<Poster>(true).empty());
}

} // namespace
