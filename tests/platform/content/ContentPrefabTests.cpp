/*
 * Runs described prefabs through a real content system, once with addresses that resolve and once
 * with one that does not. The fixture writes a catalog holding one sprite and one animation clip,
 * and prepares the options that supply the component class and the data row check. Each test then
 * writes its own prefab files, starts the content system and waits for its initialization before
 * calling LoadFolder, because the addresses inside the prefabs are checked against the catalogs.
 */
#include "ContentTestSupport.h"

#include "platform/content/ContentPrefabs.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/PrefabError.h"
#include "platform/engine/PrefabRegistry.h"

#include <gmock/gmock.h>

using namespace Vantrel::Platform;
using namespace Vantrel::Platform::Content;
using ::testing::HasSubstr;

namespace
{

// Shows a sprite and plays a clip, both by address.
class Badge : public Cloneable<Badge>
{
public:
    SpriteAddress icon;
    VANTREL_FIELD(Badge, icon);
    ClipAddress pulse;
    VANTREL_FIELD(Badge, pulse);
    DataRowAddress hero;
    VANTREL_FIELD(Badge, hero);
    int wakes = 0;

protected:
    // Counts the calls, so a test can tell one wake-up per instance from none or a repeated one.
    void Awake() override { ++wakes; }
};

class ContentPrefabTest : public Testing::ContentTest
{
protected:
    void SetUp() override
    {
        WriteBuiltInCatalog(R"({"locations": [
            {"address": "ui/icons/star", "internalId": "{RuntimePath}/icons/star.png", "type": "Sprite"},
            {"address": "anim/Pulse", "internalId": "{RuntimePath}/anim/pulse.json", "type": "AnimationClip"}]})");
        options.Classes = []
        {
            auto classes = std::make_shared<ComponentClassRegistry>();
            classes->Register<Badge>("Badge");
            return classes;
        }();
        // Answers yes for exactly one row, the one the Badge description names in its hero field.
        options.DataRowExists = [](std::string_view row) { return row == "Heroes/2"; };
    }

    std::filesystem::path Prefabs() const { return folder.Path() / "prefabs"; }

    ContentPrefabs::Options options;
};

TEST_F(ContentPrefabTest, DescribedPrefabsAreInstantiatedByAddressThroughTheContentSystem)
{
    Testing::WriteWholeFile(Prefabs() / "ui" / "Badge.json", R"({"root": {"name": "Badge", "components": [
        {"class": "Badge", "fields": {"icon": "ui/icons/star", "pulse": "anim/Pulse", "hero": "Heroes/2"}}]}})");
    // A prefab's address is its path below the folder without the extension, so ui/Badge.json is
    // named here as "ui/Badge".
    Testing::WriteWholeFile(Prefabs() / "ui" / "BadgeRow.json", R"({"root": {"name": "Row", "children": [
        {"prefab": "ui/Badge", "name": "First"}, {"prefab": "ui/Badge", "name": "Second"}]}})");
    ContentSystem& content = Start();
    content.InitializeAsync().WaitForCompletion();
    const auto loaded = ContentPrefabs::LoadFolder(content, Prefabs(), options);
    ASSERT_EQ(loaded.size(), 2u);

    auto handle = content.InstantiateAsync(ContentKey("ui/BadgeRow"));
    // Nothing waits or steps a frame in between: the instantiation is complete when the call
    // returns.
    ASSERT_TRUE(handle.IsDone());
    ASSERT_TRUE(handle.Succeeded()) << handle.Error();
    GameObject* row = handle.Result().Get();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->Name(), "Row(Clone)");
    // The child is found by the name the row gives it, which replaces the root name "Badge" of the
    // nested prefab.
    const Badge& second = *row->Transform().Find("Second")->gameObject().GetComponent<Badge>();
    EXPECT_EQ(second.icon.Address, "ui/icons/star");
    EXPECT_EQ(second.pulse.Address, "anim/Pulse");
    EXPECT_EQ(second.wakes, 1);

    // The prefab label finds every described prefab; the engine's own by-address path works too.
    ResourceLocationList labelled;
    EXPECT_TRUE(content.Locate(ContentKey("prefab"), {}, labelled));
    EXPECT_EQ(labelled.size(), 2u);
    EXPECT_NE(Object::Instantiate("ui/Badge"), nullptr);
    // The instance is released through its root object; the handle is not needed for it.
    EXPECT_TRUE(content.ReleaseInstance(row));
}

TEST_F(ContentPrefabTest, AnAddressMissingFromTheCatalogsRefusesTheWholeFolder)
{
    // This file is valid by itself, so its absence afterwards can only come from the refusal of
    // its neighbour.
    Testing::WriteWholeFile(Prefabs() / "ui" / "Good.json", R"({"root": {"name": "Good"}})");
    Testing::WriteWholeFile(Prefabs() / "ui" / "Bad.json", R"({"root": {"name": "Bad", "components": [
        {"class": "Badge", "fields": {"icon": "ui/icons/missing"}}]}})");
    ContentSystem& content = Start();
    content.InitializeAsync().WaitForCompletion();
    try
    {
        ContentPrefabs::LoadFolder(content, Prefabs(), options);
        ADD_FAILURE() << "loaded";
    }
    catch (const PrefabError& error)
    {
        // The message leads from the file through object, component and field down to the address
        // that was not found.
        EXPECT_THAT(error.what(),
                    HasSubstr("Bad.json: object \"Bad\": component \"Badge\": field \"icon\": no sprite "
                              "at address \"ui/icons/missing\""));
    }
    EXPECT_FALSE(PrefabRegistry::Contains("ui/Good"));
    EXPECT_TRUE(content.InstantiateAsync(ContentKey("ui/Good")).Failed());
}

} // namespace
