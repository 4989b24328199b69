/*
 * Checks how prefab fields that hold content addresses become loaded assets. SetUp writes a
 * catalog and three real files; StartWithRunner adds a prefab naming all three, starts the content
 * system and loads the prefab folder. Addresses are checked against the catalogs at that point,
 * while the assets themselves load when an instance is made asynchronously or when a test asks for
 * them by handle. The tests then follow who holds the assets through LoadedAssetCount, on success,
 * on release and on failure.
 */
#include "ContentTestSupport.h"

#include "platform/anim/AnimComponentClasses.h"
#include "platform/anim/Animator.h"
#include "platform/anim/StateMachineBehaviour.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioComponentClasses.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/ContentPrefabs.h"
#include "platform/engine/PrefabError.h"
#include "platform/engine/PrefabRegistry.h"
#include "platform/render/ImageCodec.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/UIComponentClasses.h"
#include "tests/platform/audio/WavBytes.h"

#include <gmock/gmock.h>

using namespace Vantrel::Platform;
using namespace Vantrel::Platform::Content;
using ::testing::HasSubstr;

namespace
{

// A state behaviour that the runner's controller names.
class Wave : public StateMachineBehaviour
{
};

// The behaviour's type and its height of 2 are what the factory in Settings looks for, so the two
// must change together.
constexpr std::string_view kController = R"({"name": "Runner",
    "parameters": [{"name": "Speed", "type": "Float"}],
    "clips": [{"name": "idle", "length": 1, "loop": true}],
    "layers": [{"name": "Base Layer", "defaultState": "Idle",
                "states": [{"name": "Idle", "clip": "idle",
                            "behaviours": [{"type": "Wave", "settings": {"height": 2}}]}]}]})";

// A runner whose model plays a controller, whose badge shows a sprite and whose voice plays a clip, all by
// address; the content catalog lists the three files.
class ContentAssetReferenceTest : public Testing::ContentTest
{
protected:
    void SetUp() override
    {
        // The files are written below under ContentRoot() at the paths that follow {RuntimePath}
        // here; a path changed on one side alone would make that asset fail to load.
        WriteBuiltInCatalog(R"({"locations": [
            {"address": "ui/icons/star", "internalId": "{RuntimePath}/icons/star.png", "type": "Sprite"},
            {"address": "sfx/Jump", "internalId": "{RuntimePath}/sfx/jump.wav", "type": "AudioClip"},
            {"address": "anim/Runner", "internalId": "{RuntimePath}/anim/runner.json",
             "type": "AnimatorController"}]})");
        // Eight pixels in a 4 by 2 image; the uneven sides let ExpectResolved tell width from
        // height.
        const std::vector<Color32> pixels(4 * 2, Color32(255, 0, 0, 255));
        const auto png = ImageCodec::EncodePng(4, 2, pixels);
        // The view is given an explicit length because PNG bytes may contain zeros, which would
        // cut a C string short.
        Testing::WriteWholeFile(ContentRoot() / "icons" / "star.png",
                                std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
        // Eighty mono samples, the count that ExpectResolved looks for in the voice's clip.
        const auto wav = MakeWav(1, 8000, 16, std::vector<int>(80, 1000));
        Testing::WriteWholeFile(ContentRoot() / "sfx" / "jump.wav",
                                std::string_view(reinterpret_cast<const char*>(wav.data()), wav.size()));
        Testing::WriteWholeFile(ContentRoot() / "anim" / "runner.json", kController);

        // The prefab mixes UI, audio and animation components, so all three sets of classes are
        // registered in one registry.
        auto classes = std::make_shared<ComponentClassRegistry>();
        UIComponentClasses::Register(*classes);
        AudioComponentClasses::Register(*classes);
        AnimComponentClasses::Register(*classes);
        options.Classes = classes;
    }

    ContentSettings Settings() const
    {
        ContentSettings settings = FastSettings();
        settings.ControllerBehaviours =
            [](const std::string& name, const nlohmann::json& parameters) -> AnimatorState::BehaviourFactory
        {
            // A missing height counts as 0 and is turned down, so a Wave on the runner proves that
            // the settings object travelled from the controller file to this callback.
            if (name == "Wave" && parameters.value("height", 0) == 2)
            {
                return [] { return std::make_unique<Wave>(); };
            }
            // A null factory is the answer for a behaviour this callback does not know.
            return nullptr;
        };
        return settings;
    }

    // A prefab's key is its path below this folder without the extension: runner/Looked.json is
    // instantiated as "runner/Looked".
    std::filesystem::path Prefabs() const { return folder.Path() / "prefabs"; }

    // The addresses are pasted into the JSON without escaping, so they must hold no quotes or
    // backslashes. The clip goes to the root object, the controller to its child Model and the
    // sprite to its child Badge.
    void WriteRunner(std::string_view controller, std::string_view sprite, std::string_view clip)
    {
        Testing::WriteWholeFile(Prefabs() / "runner" / "Looked.json",
                                R"({"root": {"name": "Looked", "components": [
                {"class": "AudioSource", "fields": {"clip": ")" +
                                    std::string(clip) + R"(", "playOnAwake": false}}],
              "children": [
                {"name": "Model", "components": [{"class": "Animator", "fields": {"controller": ")" +
                                    std::string(controller) + R"("}}]},
                {"name": "Badge", "components": [{"class": "RectTransform"},
                    {"class": "Image", "fields": {"sprite": ")" +
                                    std::string(sprite) + R"("}}]}]}})");
    }

    // The order matters: the prefab file must exist before the folder is loaded, and
    // initialization must have finished by then because loading looks the addresses up in the
    // catalogs.
    ContentSystem& StartWithRunner()
    {
        WriteRunner("anim/Runner", "ui/icons/star", "sfx/Jump");
        ContentSystem& content = Start(Settings());
        content.InitializeAsync().WaitForCompletion();
        ContentPrefabs::LoadFolder(content, Prefabs(), options);
        return content;
    }

    // Failed assertions in this helper return from the helper alone; the calling test goes on.
    static void ExpectResolved(GameObject& runner)
    {
        const Animator& animator = *runner.Transform().Find("Model")->gameObject().GetComponent<Animator>();
        ASSERT_NE(animator.Controller(), nullptr);
        EXPECT_EQ(animator.Controller()->Name(), "Runner");
        EXPECT_NE(animator.GetBehaviour<Wave>(), nullptr)
            << "the controller's behaviours come from the settings";
        EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Idle"));
        const Image& badge = *runner.Transform().Find("Badge")->gameObject().GetComponent<Image>();
        ASSERT_NE(badge.Sprite(), nullptr);
        EXPECT_FLOAT_EQ(badge.Sprite()->Rect().width, 4.0f);
        EXPECT_FLOAT_EQ(badge.Sprite()->Rect().height, 2.0f);
        const AudioSource& voice = *runner.GetComponent<AudioSource>();
        ASSERT_NE(voice.Clip(), nullptr);
        EXPECT_EQ(voice.Clip()->Samples(), 80);
    }

    // Filled by SetUp and passed to each LoadFolder call.
    ContentPrefabs::Options options;
};

TEST_F(ContentAssetReferenceTest, InstantiateAsyncLoadsTheAssetsAnInstanceTakesAndHoldsThemWhileItLives)
{
    ContentSystem& content = StartWithRunner();
    // Loading the prefab has checked its addresses but loaded none of the assets behind them.
    ASSERT_EQ(content.LoadedAssetCount(), 0u);

    auto first = content.InstantiateAsync(ContentKey("runner/Looked"));
    first.WaitForCompletion();
    ASSERT_TRUE(first.Succeeded()) << first.Error();
    ExpectResolved(*first.Result().Get());
    // One controller, one sprite and one clip.
    EXPECT_EQ(content.LoadedAssetCount(), 3u);

    // With its assets loaded, a second instance is made at once and shares them.
    auto second = content.InstantiateAsync(ContentKey("runner/Looked"));
    // There is no wait before this check: the handle must already be done when it is returned.
    ASSERT_TRUE(second.IsDone());
    ASSERT_TRUE(second.Succeeded()) << second.Error();
    EXPECT_EQ(second.Result()->GetComponent<AudioSource>()->Clip(),
              first.Result()->GetComponent<AudioSource>()->Clip());

    // The assets are given back with the last instance that holds them.
    EXPECT_TRUE(content.ReleaseInstance(first.Result().Get()));
    // The second instance still holds all three, so releasing the first frees nothing.
    EXPECT_EQ(content.LoadedAssetCount(), 3u);
    // An instance can be given back by its handle as well as by its object, the way used for the
    // first one.
    content.Release(second);
    EXPECT_EQ(content.LoadedAssetCount(), 0u);
}

TEST_F(ContentAssetReferenceTest, TheSynchronousPathRefusesAPrefabWhoseAssetsAreNotLoaded)
{
    ContentSystem& content = StartWithRunner();
    // This path cannot wait for a load, so it returns null and logs every missing asset in one
    // message instead of building a runner with empty fields.
    EXPECT_EQ(Object::Instantiate("runner/Looked"), nullptr);
    EXPECT_TRUE(Logged(LogType::Error,
                       "cannot instantiate 'runner/Looked' now: sprite \"ui/icons/star\", clip "
                       "\"sfx/Jump\", animator controller \"anim/Runner\" are not loaded"));
    EXPECT_TRUE(Object::FindObjectsOfType<Animator>(true).empty()) << "nothing of it is built";

    // Loaded by handles of their own, the assets serve the synchronous path until they are given back.
    auto controller = content.LoadAssetAsync<AnimatorController>(ContentKey("anim/Runner"));
    auto sprite = content.LoadAssetAsync<Sprite>(ContentKey("ui/icons/star"));
    auto clip = content.LoadAssetAsync<AudioClip>(ContentKey("sfx/Jump"));
    controller.WaitForCompletion();
    sprite.WaitForCompletion();
    clip.WaitForCompletion();
    ASSERT_TRUE(controller.Succeeded() && sprite.Succeeded() && clip.Succeeded())
        << controller.Error() << sprite.Error() << clip.Error();
    // The same call now succeeds, since the three handles keep the assets loaded.
    GameObject* runner = Object::Instantiate("runner/Looked");
    ASSERT_NE(runner, nullptr);
    ExpectResolved(*runner);

    // One missing asset is enough for a refusal. The runner made above is still alive, yet the
    // clip counts as unloaded: an instance made synchronously does not hold its assets, so the
    // handles have to.
    content.Release(clip);
    EXPECT_EQ(Object::Instantiate("runner/Looked"), nullptr);
    EXPECT_TRUE(Logged(LogType::Error, "clip \"sfx/Jump\" is not loaded"));
}

TEST_F(ContentAssetReferenceTest, AnAddressMissingFromTheCatalogsIsRefusedWhenThePrefabLoads)
{
    struct Case
    {
        std::string controller, sprite, clip, where;
    };
    // Each case swaps one of the three addresses for one that the catalog lacks and keeps the
    // other two valid, so the error must name that very object, component and field.
    const Case cases[] = {
        {"anim/Walker", "ui/icons/star", "sfx/Jump",
         "object \"Looked/Model\": component \"Animator\": field \"controller\": no animator controller at "
         "address \"anim/Walker\""},
        {"anim/Runner", "ui/icons/moon", "sfx/Jump",
         "object \"Looked/Badge\": component \"Image\": field \"sprite\": no sprite at address "
         "\"ui/icons/moon\""},
        {"anim/Runner", "ui/icons/star", "sfx/Land",
         "object \"Looked\": component \"AudioSource\": field \"clip\": no clip at address \"sfx/Land\""},
    };
    ContentSystem& content = Start(Settings());
    content.InitializeAsync().WaitForCompletion();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.where);
        // The same file is rewritten in every round and loaded into the same content system, which
        // works because a refused prefab leaves nothing registered.
        WriteRunner(c.controller, c.sprite, c.clip);
        try
        {
            ContentPrefabs::LoadFolder(content, Prefabs(), options);
            // A non-fatal failure, so the remaining cases still run.
            ADD_FAILURE() << "loaded";
        }
        catch (const PrefabError& error)
        {
            EXPECT_THAT(error.what(), HasSubstr("Looked.json: " + c.where));
        }
        EXPECT_FALSE(PrefabRegistry::Contains("runner/Looked"));
    }
}

TEST_F(ContentAssetReferenceTest, AnAssetThatFailsToLoadFailsTheInstanceAndKeepsNothing)
{
    ContentSystem& content = StartWithRunner();
    // The file is broken after the prefab has loaded: its address is still in the catalog, so the
    // fault shows when an instance asks for the controller. The default state names no entry in
    // the empty state list.
    Testing::WriteWholeFile(ContentRoot() / "anim" / "runner.json", R"({"name": "Runner", "layers": [
        {"name": "Base Layer", "defaultState": "Nowhere", "states": []}]})");

    auto handle = content.InstantiateAsync(ContentKey("runner/Looked"));
    handle.WaitForCompletion();
    ASSERT_TRUE(handle.Failed());
    // The error names both the prefab and the address that failed, not just the decoder's
    // complaint.
    EXPECT_THAT(handle.Error(), HasSubstr("Cannot instantiate 'runner/Looked': the animator controller "
                                          "\"anim/Runner\" did not load"));
    EXPECT_EQ(content.LoadedAssetCount(), 0u) << "the sprite and clip that loaded are given back";
    // The failed attempt must not linger as an instance either.
    EXPECT_EQ(content.TrackedInstanceCount(), 0u);
    EXPECT_TRUE(Object::FindObjectsOfType<Animator>(true).empty());
}

} // namespace
