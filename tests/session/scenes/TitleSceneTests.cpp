/*
 * Drives a title scene handler through a first load, a release and reload, the start-up screens, a
 * scene switch and a failing screen. Prefab factories count what they build, and the screens write
 * the calls they receive to one shared log, so a test can compare both with what the handler
 * should have done. The fixture prepares the content, the prefabs and the managers before a test
 * makes its handler. Records pair a layer with an address and a class; they go into the handler,
 * whose load then runs while frames are stepped.
 */
#include "ScenesTestSupport.h"

#include "framework/ui/IBaseUI.h"
#include "framework/ui/UICache.h"
#include "framework/ui/UIManager.h"
#include "match/core/ui/title/ITitleUI.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/PrefabRegistry.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIFactory.h"
#include "session/assets/AssetManager.h"
#include "session/scenes/GameSceneManager.h"
#include "session/scenes/TitleScene.h"

#include <gmock/gmock.h>

#include <map>

namespace Vantrel::Engine::Testing
{
namespace
{

using ::testing::ElementsAre;
using ::testing::Pair;

// What the screens were told, shared by every screen of a test.
std::vector<std::string>& ScreenLog()
{
    // The static lives as long as the process, so the fixture's constructor clears it; otherwise
    // lines of an earlier test would upset the counts.
    static std::vector<std::string> lines;
    return lines;
}

class TestScreen : public Platform::Behaviour, public Core::IBaseUI
{
public:
    Core::UILayerType LayerType() const override { return _layer; }
    void SetLayerType(Core::UILayerType layer) override { _layer = layer; }
    void OnLoad(Core::UILayerType layer, Platform::GameObject& object) override
    {
        // A line holds the object's name, the call and the layer's number, as in
        // "Title(Clone).OnLoad:0" for the title screen on Top.
        ScreenLog().push_back(object.Name() + ".OnLoad:" + std::to_string(static_cast<int>(layer)));
        // Forwards to the interface's own OnLoad, so that logging adds to the normal handling and
        // does not replace it.
        Core::IBaseUI::OnLoad(layer, object);
    }

private:
    Core::UILayerType _layer = Core::UILayerType::Top;
};

class TitleScreen : public TestScreen, public UI::ITitleUI
{
public:
    void SetProgress(const std::string& text, float ratio) override
    {
        // std::to_string writes six decimals, so a full bar reads "1.000000"; the quotes keep an
        // empty text visible in the line.
        ScreenLog().push_back("title.SetProgress:'" + text + "'," + std::to_string(ratio));
    }
    void Refresh() override { ScreenLog().push_back("title.Refresh"); }
};

// Differs from the plain screen in IsCache() alone, so any difference in how the two are kept or
// rebuilt comes from that answer.
class CachedScreen : public TestScreen
{
public:
    bool IsCache() const override { return true; }
};

class PlainScreen : public TestScreen
{
};

// The prefab addresses must match those the fixture registers, and the fonts' internalId values
// the files it writes under "Android/".
constexpr const char* kTitleCatalog = R"({"locations":[
    {"address":"ui/Title","provider":"prefab"},
    {"address":"ui/Cached","provider":"prefab"},
    {"address":"ui/Plain","provider":"prefab"},
    {"address":"fonts/main","labels":["font"],"internalId":"fonts/main.json"},
    {"address":"fonts/custom","labels":["custom_font"],"internalId":"fonts/custom.json"}
]})";

// The title handler over three screens (the title screen, a cached one, a plain one) made from prefabs, with
// the fonts in the content catalog.
class TitleSceneTest : public ScenesTest
{
protected:
    TitleSceneTest()
    {
        ScreenLog().clear();
        WriteWholeFile(ContentRoot() / "Android/fonts/main.json", R"({"name":"main"})");
        WriteWholeFile(ContentRoot() / "Android/fonts/custom.json", R"({"name":"custom"})");
        StartContent(kTitleCatalog);
        Register<TitleScreen>("ui/Title", "Title");
        Register<CachedScreen>("ui/Cached", "Cached");
        Register<PlainScreen>("ui/Plain", "Plain");
        Core::UIManager::Instance();
        AssetManager::Instance();
        // The asset manager's own start reads the data tables, which this content set leaves out.
        StepUntil([] { return !AssetManager::Instance().IsDownloading(); });
        Step(30);
        // Drops whatever the managers' start logged. From here the lines come from the test
        // itself, which lets tests expect an empty list or exactly one popup.
        log.lines.clear();
    }
    // The factories capture this fixture, so they must leave the registry before it is destroyed;
    // one left behind would hold a dangling pointer.
    ~TitleSceneTest() override
    {
        for (const char* address : {"ui/Title", "ui/Cached", "ui/Plain"})
        {
            Platform::PrefabRegistry::Unregister(address);
        }
    }

    // Counts factory runs, not calls on the screens. The name is captured as a pointer and must
    // outlive the registration, which string literals do.
    template <class T> void Register(const char* address, const char* name)
    {
        Platform::PrefabRegistry::Register(address,
                                           [this, name]() -> Platform::GameObject&
                                           {
                                               ++built[name];
                                               Platform::GameObject& object =
                                                   Platform::GameObject::Create(name);
                                               object.AddComponent<T>();
                                               return object;
                                           });
    }

    template <class T> static UIObjectAssetData Record(Core::UILayerType layer, const char* address)
    {
        return UIObjectAssetData{layer, Platform::Content::ContentReference(address),
                                 Tools::ClassTypeReference::Of<T>()};
    }

    std::shared_ptr<TitleScene> MakeTitle(std::vector<UIObjectAssetData> records)
    {
        SceneHandlerContents contents;
        contents.UIObjects = std::move(records);
        auto handler = std::make_shared<TitleScene>(std::move(contents));
        handler->SetAnalytics(analytics);
        return handler;
    }

    // The ASSERT ends this helper only; the calling test goes on after a failure. A load counts as
    // successful even when one of its screens could not be made, as the popup test relies on.
    void RunLoad(TitleScene& title)
    {
        Platform::Task<void> load = title.Load();
        StepUntil([&] { return load.IsCompleted(); });
        ASSERT_TRUE(load.IsCompletedSuccessfully());
    }

    // A map sorts by name, so expectations list Cached, Plain, Title whatever the build order.
    // Reading a missing name with [] adds it with 0.
    std::map<std::string, int> built;
};

TEST_F(TitleSceneTest, FirstStartMakesEveryScreenLoadsTheFontsAndCompletesTheBar)
{
    auto title = MakeTitle({Record<TitleScreen>(Core::UILayerType::Top, "ui/Title"),
                            Record<CachedScreen>(Core::UILayerType::Center, "ui/Cached"),
                            Record<PlainScreen>(Core::UILayerType::Bottom, "ui/Plain")});
    // Each of the three screens counts twice and the fonts add 2, giving 8; once the fonts are
    // loaded the count falls to 6.
    EXPECT_EQ(title->TotalLoadCount(), 2 + 2 * 3);
    RunLoad(*title);

    EXPECT_THAT(built, ElementsAre(Pair("Cached", 1), Pair("Plain", 1), Pair("Title", 1)));
    EXPECT_EQ(std::count(ScreenLog().begin(), ScreenLog().end(), "Title(Clone).OnLoad:0"), 1);
    EXPECT_EQ(std::count(ScreenLog().begin(), ScreenLog().end(), "Cached(Clone).OnLoad:1"), 1);
    EXPECT_EQ(std::count(ScreenLog().begin(), ScreenLog().end(), "Plain(Clone).OnLoad:2"), 1);
    // Only the end of the log matters here: the bar must finish full with an empty text, and the
    // refresh must follow it.
    EXPECT_THAT(std::vector<std::string>(ScreenLog().end() - 2, ScreenLog().end()),
                ElementsAre("title.SetProgress:'',1.000000", "title.Refresh"));
    EXPECT_FALSE(AssetManager::Instance().FontAssets().empty());
    EXPECT_EQ(title->TotalLoadCount(), 2 * 3) << "the fonts are counted only while none is loaded";
    // The cached screen survives the scene; the others are the handler's to release.
    EXPECT_EQ(title->UIObjectInstances().size(), 2u);
    EXPECT_TRUE(Core::UICache::Instance().IsCachedUI(typeid(CachedScreen)));
    EXPECT_TRUE(Logged(Core::eLogType::Log, "TitleScene.Load: "));
    EXPECT_THAT(log.lines, ElementsAre()) << "no popup";
}

TEST_F(TitleSceneTest, ReturningToTheTitleSkipsCachedScreensButCountsThem)
{
    auto title = MakeTitle({Record<TitleScreen>(Core::UILayerType::Top, "ui/Title"),
                            Record<CachedScreen>(Core::UILayerType::Center, "ui/Cached"),
                            Record<PlainScreen>(Core::UILayerType::Bottom, "ui/Plain")});
    RunLoad(*title);
    // Copied before the release, which empties the handler's own list; the references then show
    // whether the objects are gone.
    std::vector<Platform::Ref<Platform::GameObject>> firstInstances = title->UIObjectInstances();

    title->Release();
    Step(2);
    EXPECT_TRUE(title->UIObjectInstances().empty());
    for (const auto& instance : firstInstances)
    {
        EXPECT_EQ(instance.Get(), nullptr) << "released with the scene";
    }
    // Still 6: the cached screen is counted though it will not be rebuilt, and the fonts add
    // nothing because they stay loaded.
    EXPECT_EQ(title->TotalLoadCount(), 2 * 3);
    ScreenLog().clear();
    RunLoad(*title);
    // The counts span both loads: the cached screen stays at 1 while the two released ones reach
    // 2.
    EXPECT_THAT(built, ElementsAre(Pair("Cached", 1), Pair("Plain", 2), Pair("Title", 2)));
    EXPECT_EQ(std::count(ScreenLog().begin(), ScreenLog().end(), "Cached(Clone).OnLoad:1"), 0);
    EXPECT_EQ(title->UIObjectInstances().size(), 2u);
}

// The start-up's screens are the cached ones (their records name their class), made before the title loads,
// in their layer under the screen root: a cached screen with a canvas of its own keeps its stretch over the
// layer (made outside the root, its canvas would take the window's rectangle, anchored at the corner). The
// load then makes the rest and not those again.
TEST_F(TitleSceneTest, TheStartUpMakesTheCachedScreensInTheirLayerAndTheLoadMakesOnlyTheRest)
{
    Platform::Canvas& root = Platform::UIFactory::CreateCanvas("UIRoot");
    Platform::GameObject& layer = Platform::UIFactory::CreateObject("Center", &root.transform());
    Platform::UIFactory::Stretch(Platform::UIFactory::RectOf(layer));
    // The layer must be known before the start-up runs, since the cached screen is expected to be
    // its child.
    Core::UIManager::Instance().SetUILayer(Core::UILayerType::Center, layer.Transform());
    // Replaces the fixture's factory, whose object has neither a rectangle set up to stretch nor a
    // canvas. The address stays the same, so the fixture's destructor removes this one too.
    Platform::PrefabRegistry::Unregister("ui/Cached");
    Platform::PrefabRegistry::Register(
        "ui/Cached",
        [this]() -> Platform::GameObject&
        {
            ++built["Cached"];
            Platform::GameObject& object =
                Platform::GameObject::CreateWith<Platform::RectTransform>("Cached");
            auto* rect = object.GetComponent<Platform::RectTransform>();
            // Anchors from (0,0) to (1,1) with a zero size delta fill the parent. The checks below
            // look for these same values.
            rect->SetAnchors(Platform::Vector2(0.0f, 0.0f), Platform::Vector2(1.0f, 1.0f));
            rect->SetSizeDelta(Platform::Vector2(0.0f, 0.0f));
            object.AddComponent<Platform::Canvas>();
            object.AddComponent<CachedScreen>();
            return object;
        });
    // The title's record names no class, so it is left for the load; the cached record names its
    // class and is made at start-up.
    auto title = MakeTitle(
        {UIObjectAssetData{Core::UILayerType::Bottom, Platform::Content::ContentReference("ui/Title"),
                           Tools::ClassTypeReference()},
         Record<CachedScreen>(Core::UILayerType::Center, "ui/Cached")});

    Platform::Task<void> screens = title->LoadStartupScreens();
    StepUntil([&] { return screens.IsCompleted(); });
    ASSERT_TRUE(screens.IsCompletedSuccessfully());
    Step(2);
    // No title yet: this check is what separates the start-up's work from the load's.
    EXPECT_THAT(built, ElementsAre(Pair("Cached", 1)));
    CachedScreen* cached = Core::UIManager::Instance().GetUI<CachedScreen>();
    ASSERT_NE(cached, nullptr);
    Platform::GameObject& object = cached->gameObject();
    EXPECT_EQ(object.ParentObject(), &layer);
    const Platform::RectTransform* rect = object.GetComponent<Platform::RectTransform>();
    EXPECT_EQ(rect->AnchorMin(), Platform::Vector2(0.0f, 0.0f));
    EXPECT_EQ(rect->AnchorMax(), Platform::Vector2(1.0f, 1.0f))
        << "the screen's canvas took the window's rectangle";
    EXPECT_EQ(rect->SizeDelta(), Platform::Vector2(0.0f, 0.0f));

    RunLoad(*title);
    EXPECT_THAT(built, ElementsAre(Pair("Cached", 1), Pair("Title", 1)));
    EXPECT_THAT(log.lines, ElementsAre()) << "no popup";
}

TEST_F(TitleSceneTest, EnteringThroughTheLoadingSequenceReportsTheAppOpeningAndSetsTheType)
{
    FakeEndpoints endpoints;
    // The factory keeps a pointer to a local object, so it is reset at the end of the test, before
    // that object goes out of scope.
    IVTServiceEndpointFactory::SetInstance(&endpoints);
    // Empty builders are enough: the scenes only have to exist by name for the switch.
    Platform::SceneManager::RegisterScene("TitleScene", [](Platform::Scene) {});
    Platform::SceneManager::RegisterScene("Lobby", [](Platform::Scene) {});
    Platform::SceneManager::LoadScene("Lobby");
    Step();
    GameSceneManager::InstallSceneLoadingServices();
    Platform::GameObject& object = Platform::GameObject::Create("GameSceneManager");
    // Kept inactive while it is configured, so that the start type and the title's handler are in
    // place when the object is activated.
    object.SetActive(false);
    auto& manager = object.AddComponent<GameSceneManager>();
    manager.SetStartSceneType(SceneType::LOBBY);
    auto title = MakeTitle({Record<TitleScreen>(Core::UILayerType::Top, "ui/Title")});
    manager.RegisterSceneHandler(SceneType::TITLE, title);
    object.SetActive(true);
    manager.SetSceneTypeOfClass("Vantrel::Engine::LobbyScene");

    manager.SetGameScene(SceneType::TITLE, "");
    // The title becoming the current handler does not end the sequence, so a few more frames run
    // before the results are checked.
    StepUntil([&] { return Core::SceneLoadingHandler::CurrentSceneHandler() == title; });
    Step(5);
    EXPECT_EQ(manager.SceneType(), SceneType::TITLE);
    // ElementsAre also fixes the order and allows no extra entry: the opening event comes first,
    // then the two properties.
    EXPECT_THAT(AnalyticsNames(),
                ElementsAre("event:app_open", "property:stage=Prod", "property:platform=Linux"));
    EXPECT_EQ(built["Title"], 1);
    IVTServiceEndpointFactory::SetInstance(nullptr);
}

TEST_F(TitleSceneTest, AScreenThatCannotBeMadeOpensOnePopupAndTheOthersStillLoad)
{
    // "ui/Missing" is in neither the catalog nor the prefab registry, so this screen fails while
    // the plain one can still be made.
    auto title = MakeTitle({Record<TitleScreen>(Core::UILayerType::Top, "ui/Missing"),
                            Record<PlainScreen>(Core::UILayerType::Bottom, "ui/Plain")});
    RunLoad(*title);
    EXPECT_THAT(log.lines, ElementsAre("popup:error_network_connection"));
    EXPECT_TRUE(Logged(Core::eLogType::Error, "ui/Missing"));
    EXPECT_EQ(built["Plain"], 1);
    // rfind with position 0 matches only at the start of a line: "title.Refresh" counts,
    // "Plain(Clone).OnLoad:2" does not.
    EXPECT_EQ(std::count_if(ScreenLog().begin(), ScreenLog().end(),
                            [](const std::string& line) { return line.rfind("title.", 0) == 0; }),
              0)
        << "without its title screen the bar is not touched";
}

} // namespace
} // namespace Vantrel::Engine::Testing
