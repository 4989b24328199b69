#include "framework/display/AtlasManager.h"
#include "framework/display/CamPerspectiveInterpolator.h"
#include "framework/display/CameraManager.h"
#include "framework/display/CameraRectSizeFitter.h"
#include "framework/display/CanvasRootScaler.h"
#include "framework/display/NativeScreen.h"
#include "framework/display/UIExtensions.h"
#include "framework/display/UILayoutGroupRebuild.h"

#include "platform/engine/Application.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/render/Camera.h"
#include "platform/render/Display.h"
#include "platform/render/Screen.h"
#include "platform/render/SleepTimeout.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/render/SpriteAtlasManager.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/VerticalLayoutGroup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

using namespace Vantrel::Core;
using Vantrel::Platform::Engine;
using Vantrel::Platform::GameObject;
using Vantrel::Platform::Rect;
using Vantrel::Platform::SpriteAtlas;
using Vantrel::Platform::Vector2;
using Vantrel::Platform::Vector3;
using Vantrel::Tools::NativeScreen;
using Vantrel::Tools::ScreenModeWrapper;
using Vantrel::Tools::UIExtensions;

namespace
{

std::shared_ptr<SpriteAtlas> MakeAtlas(const std::string& name, const std::vector<std::string>& sprites)
{
    auto atlas = std::make_shared<SpriteAtlas>(name);
    auto texture = std::make_shared<Vantrel::Platform::Texture2D>(4, 4);
    for (const std::string& sprite : sprites)
    {
        auto made = Vantrel::Platform::Sprite::Create(texture, Rect(0, 0, 4, 4), Vector2(0.5f, 0.5f));
        made->SetName(sprite);
        atlas->Add(made);
    }
    return atlas;
}

} // namespace

// ---- atlases ----------------------------------------------------------------------------------------------

TEST(AtlasManagerTest, SceneAtlasesAnswerBeforeCommonOnesUntilReleased)
{
    Engine engine;
    AtlasManager& atlases = AtlasManager::Instance();
    auto common = MakeAtlas("Common", {"coin", "gem"});
    auto scene = MakeAtlas("Lobby", {"coin", "portrait"});
    atlases.AddCommonAtlas(common);
    atlases.AddSceneAtlas(scene);
    EXPECT_TRUE(atlases.Exists("Common"));
    EXPECT_TRUE(atlases.Exists("Lobby"));
    EXPECT_FALSE(atlases.Exists("lobby"));

    EXPECT_EQ(atlases.GetSprite("coin"), scene->GetSprite("coin"));
    EXPECT_EQ(atlases.GetSprite("gem"), common->GetSprite("gem"));
    EXPECT_EQ(atlases.GetSprite("nothing"), nullptr);
    atlases.ReleaseSceneAtlas();
    EXPECT_EQ(atlases.GetSprite("portrait"), nullptr);
    EXPECT_EQ(atlases.GetSprite("coin"), common->GetSprite("coin"));
}

TEST(AtlasManagerTest, LateBindingRequestsAreAnsweredByAddingOrBinding)
{
    Engine engine;
    AtlasManager& atlases = AtlasManager::Instance();
    std::vector<std::shared_ptr<SpriteAtlas>> answered;
    // The engine's request arrives while the manager is enabled.
    EXPECT_FALSE(Vantrel::Platform::SpriteAtlasManager::RequestAtlas(
        "Icons", [&](std::shared_ptr<SpriteAtlas> atlas) { answered.push_back(std::move(atlas)); }));
    EXPECT_TRUE(atlases.HasPendingRequest("Icons"));

    auto first = MakeAtlas("Icons", {"a"});
    auto second = MakeAtlas("Icons", {"b"});
    atlases.AddCommonAtlas(first);
    ASSERT_EQ(answered.size(), 1u);
    EXPECT_EQ(answered[0], first);
    // A second atlas of the same name answers the still pending request but the map keeps the first.
    atlases.AddCommonAtlas(second);
    ASSERT_EQ(answered.size(), 2u);
    EXPECT_EQ(answered[1], second);
    EXPECT_EQ(atlases.CommonAtlasCount(), 1u);
    EXPECT_NE(atlases.GetSprite("a"), nullptr);
    EXPECT_EQ(atlases.GetSprite("b"), nullptr);

    // A request after the atlas was added waits for the next binding.
    std::vector<std::shared_ptr<SpriteAtlas>> late;
    atlases.RequestLateBindingAtlas("Icons",
                                    [&](std::shared_ptr<SpriteAtlas> atlas) { late.push_back(atlas); });
    EXPECT_TRUE(late.empty());
    atlases.BindingSceneAtlas("Icons"); // not a scene atlas: nothing
    EXPECT_TRUE(late.empty());
    atlases.BindingCommonAtlas("Icons");
    ASSERT_EQ(late.size(), 1u);
    EXPECT_EQ(late[0], first);

    // A name that never gets an atlas stays pending; a disabled manager hears no requests.
    atlases.RequestLateBindingAtlas("Never", [](std::shared_ptr<SpriteAtlas>) {});
    atlases.BindingCommonAtlas("Never");
    EXPECT_TRUE(atlases.HasPendingRequest("Never"));
    atlases.SetEnabled(false);
    Vantrel::Platform::SpriteAtlasManager::RequestAtlas("Other", [](std::shared_ptr<SpriteAtlas>) {});
    EXPECT_FALSE(atlases.HasPendingRequest("Other"));
}

TEST(AtlasManagerTest, TheNewestManagerWinsAndADestroyedOneForgetsItsAtlases)
{
    Engine engine;
    AtlasManager& first = GameObject::Create("AtlasA").AddComponent<AtlasManager>();
    auto atlas = MakeAtlas("Common", {"x"});
    std::weak_ptr<SpriteAtlas> weak = atlas;
    first.AddCommonAtlas(atlas);
    atlas.reset();
    AtlasManager& second = GameObject::Create("AtlasB").AddComponent<AtlasManager>();
    engine.Step(0.016f);
    EXPECT_EQ(&AtlasManager::Instance(), &second);
    EXPECT_TRUE(weak.expired());
}

// ---- camera manager ---------------------------------------------------------------------------------------

namespace
{
class FakeRig : public Vantrel::Platform::Behaviour, public IVirtualCamera
{
public:
    void InvalidatePreviousState() override { ++invalidations; }
    bool HasFraming() const override { return framing; }
    void SetCameraDistance(float d) override { distance = d; }
    int invalidations = 0;
    bool framing = true;
    float distance = 0.0f;
};
} // namespace

TEST(CameraManagerTest, SpawnPointModesAndDistance)
{
    Engine engine;
    auto& manager = GameObject::Create("Cameras").AddComponent<CameraManager>();
    GameObject& target = GameObject::Create("Target");
    auto& rig = GameObject::Create("Rig").AddComponent<FakeRig>();
    EXPECT_EQ(manager.CamMode(), CameraMode::Share);
    manager.SetCameraDistance(5.0f); // no rig yet: nothing
    manager.SetCameraTarget(&target.Transform());
    manager.SetVirtualCamera(&rig);
    manager.SetSpawnPoint(Vector3(1, 2, 3));
    EXPECT_EQ(target.Transform().Position(), Vector3(1, 2, 3));
    EXPECT_EQ(rig.invalidations, 1);
    manager.SetPersonalCamera();
    EXPECT_EQ(manager.CamMode(), CameraMode::Personal);
    manager.SetShareCamera();
    EXPECT_EQ(manager.CamMode(), CameraMode::Share);
    manager.SetCameraDistance(12.0f);
    EXPECT_FLOAT_EQ(rig.distance, 12.0f);
    rig.framing = false;
    manager.SetCameraDistance(3.0f);
    EXPECT_FLOAT_EQ(rig.distance, 12.0f);
    EXPECT_EQ(&CameraManager::Instance(), &manager);
}

// ---- camera rectangle and perspective ---------------------------------------------------------------------

TEST(CameraRectSizeFitterTest, LetterboxAndPillarboxTable)
{
    struct Case
    {
        int width;
        int height;
        Rect expected;
    };
    const Case cases[] = {{2400, 1080, Rect(0.1f, 0.0f, 0.8f, 1.0f)},
                          {1440, 1080, Rect(0.0f, 0.125f, 1.0f, 0.75f)},
                          {1920, 1080, Rect(0.0f, 0.0f, 1.0f, 1.0f)}};
    for (const Case& c : cases)
    {
        Engine engine;
        Vantrel::Platform::Display display(c.width, c.height);
        GameObject& object = GameObject::Create("Camera");
        object.SetActive(false);
        auto& camera = object.AddComponent<Vantrel::Platform::Camera>();
        object.AddComponent<CameraRectSizeFitter>();
        object.SetActive(true);
        const Rect rect = camera.Rect();
        EXPECT_NEAR(rect.x, c.expected.x, 1e-6f) << c.width;
        EXPECT_NEAR(rect.y, c.expected.y, 1e-6f) << c.width;
        EXPECT_NEAR(rect.width, c.expected.width, 1e-6f) << c.width;
        EXPECT_NEAR(rect.height, c.expected.height, 1e-6f) << c.width;
    }
    Engine engine;
    EXPECT_NO_THROW(GameObject::Create("NoCamera").AddComponent<CameraRectSizeFitter>());
}

TEST(CamPerspectiveInterpolatorTest, InterpolateIsTheUnclampedLine)
{
    EXPECT_FLOAT_EQ(CamPerspectiveInterpolator::Interpolate({0, 0}, {0.5f, 25}, 0.0f), 0.0f);
    EXPECT_FLOAT_EQ(CamPerspectiveInterpolator::Interpolate({0, 0}, {0.5f, 25}, 0.5f), 25.0f);
    EXPECT_FLOAT_EQ(CamPerspectiveInterpolator::Interpolate({0, 0}, {0.5f, 25}, -0.5f), -25.0f);
    EXPECT_FLOAT_EQ(CamPerspectiveInterpolator::Interpolate({0, 1}, {0.5f, 0.85f}, 1.0f), 0.7f);
}

TEST(CamPerspectiveInterpolatorTest, TurnsAndShrinksByTheScreenPlace)
{
    Engine engine;
    Vantrel::Platform::Display display(1000, 1000); // aspect 1: the offset is the viewport offset
    GameObject& cameraObject = GameObject::Create("Main");
    cameraObject.SetTag(Vantrel::Platform::Camera::kMainCameraTag);
    auto& camera = cameraObject.AddComponent<Vantrel::Platform::Camera>();
    camera.SetOrthographic(true);
    camera.SetOrthographicSize(1.0f); // x from -1 to 1 across the view
    cameraObject.Transform().SetPosition(Vector3(0, 0, -10));

    GameObject& object = GameObject::Create("Card");
    auto& interpolator = object.AddComponent<CamPerspectiveInterpolator>();
    struct Case
    {
        float worldX;
        float angle;
        float scale;
    };
    const Case cases[] = {{0.0f, 0.0f, 1.0f}, {1.0f, 25.0f, 0.85f}, {-1.0f, -25.0f, 0.85f}};
    for (const Case& c : cases)
    {
        object.Transform().SetPosition(Vector3(c.worldX, 0, 0));
        interpolator.Apply();
        float angle = object.Transform().LocalEulerAngles().y;
        if (angle > 180.0f)
        {
            angle -= 360.0f;
        }
        EXPECT_NEAR(angle, c.angle, 1e-3f) << c.worldX;
        EXPECT_NEAR(object.Transform().LocalScale().x, c.scale, 1e-5f) << c.worldX;
        EXPECT_FLOAT_EQ(object.Transform().LocalScale().y, 1.0f);
    }
    // A scale beyond ±1 is skipped and the object keeps its scale.
    interpolator.SetScaleLine({0.0f, 1.0f}, {0.5f, 3.0f});
    object.Transform().SetLocalScale(Vector3(0.5f, 0.5f, 0.5f));
    object.Transform().SetPosition(Vector3(1.0f, 0, 0));
    interpolator.Apply();
    EXPECT_FLOAT_EQ(object.Transform().LocalScale().x, 0.5f);
    interpolator.SetPositionAxis(static_cast<CamPerspectiveInterpolator::Axis>(7));
    EXPECT_THROW(interpolator.Apply(), std::out_of_range);
}

// ---- canvas scaler ----------------------------------------------------------------------------------------

TEST(CanvasRootScalerTest, WidthOrHeightByTheScreenRatio)
{
    Engine engine;
    auto& scaler = GameObject::Create("Root").AddComponent<CanvasRootScaler>();
    struct Case
    {
        int width;
        int height;
        bool lerp;
        float expected;
    };
    const Case cases[] = {{2340, 1080, false, 0.0f}, {1440, 1080, false, 1.0f}, {1600, 1000, false, 0.0f},
                          {1000, 626, false, 1.0f},  {1000, 625, false, 0.0f},  {1000, 625, true, 0.5f},
                          {1080, 2340, false, 1.0f}, {2340, 1080, true, 0.0f}};
    for (const Case& c : cases)
    {
        scaler.SetUseLerp(c.lerp);
        scaler.InitializeRaito(c.width, c.height);
        scaler.CalcCanvasScaler();
        EXPECT_NEAR(scaler.CurScaler(), c.expected, 1e-5f) << c.width << "x" << c.height;
    }
}

// ---- money ------------------------------------------------------------------------------------------------

TEST(UIExtensionsTest, ToStringMoneyTable)
{
    struct Case
    {
        long long value;
        const char* text;
    };
    const Case cases[] = {{1234567, "1,234,567"},
                          {0, ""},
                          {7, "7"},
                          {1000, "1,000"},
                          {-1234, "-1,234"},
                          {999, "999"},
                          {9223372036854775807LL, "9,223,372,036,854,775,807"}};
    for (const Case& c : cases)
    {
        EXPECT_EQ(UIExtensions::ToStringMoney(static_cast<std::int64_t>(c.value)), c.text) << c.value;
    }
    EXPECT_EQ(UIExtensions::ToStringMoney(1234.5), "1,235");
    EXPECT_EQ(UIExtensions::ToStringMoney(0.4), "");
    EXPECT_EQ(UIExtensions::ToStringMoney(-2500.2), "-2,500");
}

// ---- resolution and mode ----------------------------------------------------------------------------------

TEST(NativeScreenTest, RenderWidthOf1920WithTheDisplaysAspect)
{
    struct Case
    {
        int width;
        int height;
        int expectedHeight;
    };
    const Case cases[] = {{1920, 1080, 1080}, {2400, 1080, 864}, {2340, 1080, 886}, {1080, 1920, 3413}};
    for (const Case& c : cases)
    {
        const auto resolution = NativeScreen::ResolutionFor(c.width, c.height);
        EXPECT_EQ(resolution.width, 1920);
        EXPECT_EQ(resolution.height, c.expectedHeight) << c.width << "x" << c.height;
        EXPECT_EQ(resolution.screenMode, ScreenModeWrapper::FullScreen());
    }
}

TEST(NativeScreenTest, SetResolutionStoresTheModeAndAlwaysUsesTheFullScreenWindow)
{
    Engine engine;
    std::random_device device;
    const auto folder =
        std::filesystem::temp_directory_path() / ("vantrel-screen-" + std::to_string(device()));
    std::filesystem::create_directories(folder);
    Vantrel::Platform::Application::SetPersistentDataPath(folder.string());
    Vantrel::Platform::Display display(2400, 1080);
    display.SetFullScreenMode(Vantrel::Platform::FullScreenMode::Windowed);
    std::vector<std::string> warnings;
    Vantrel::Platform::Debug::SetSink(
        [&](Vantrel::Platform::LogType type, std::string_view m)
        {
            if (type == Vantrel::Platform::LogType::Warning)
                warnings.emplace_back(m);
        });

    NativeScreen& screen = NativeScreen::Instance();
    const auto resolution = screen.GetResolution();
    EXPECT_EQ(Vantrel::Platform::Screen::SleepTimeout(), Vantrel::Platform::SleepTimeout::NeverSleep);
    screen.SetResolution(resolution.width, resolution.height,
                         ScreenModeWrapper{ScreenModeWrapper::ScreenMode::Windowed});
    EXPECT_EQ(Vantrel::Platform::Screen::Width(), 1920);
    EXPECT_EQ(Vantrel::Platform::Screen::Height(), 864);
    EXPECT_EQ(Vantrel::Platform::Screen::FullScreenMode(),
              Vantrel::Platform::FullScreenMode::FullScreenWindow);
    EXPECT_EQ(Vantrel::Platform::PlayerPrefs::GetInt("FullScreen", -1), 2);
    EXPECT_TRUE(std::filesystem::exists(folder / "PlayerPrefs.json"));
    EXPECT_EQ(warnings, std::vector<std::string>{"Cannot change resolution on mobile devices"});
    EXPECT_EQ(screen.Resolution().width, 1920);
    EXPECT_EQ(screen.Resolution().screenMode, ScreenModeWrapper::FullScreen());

    EXPECT_EQ(ScreenModeWrapper::FromEngineMode(Vantrel::Platform::FullScreenMode::Windowed),
              ScreenModeWrapper::FullScreen());
    EXPECT_EQ(ScreenModeWrapper{ScreenModeWrapper::ScreenMode::Borderless}.ToEngineMode(),
              Vantrel::Platform::FullScreenMode::FullScreenWindow);
    std::filesystem::remove_all(folder);
}

// ---- layout rebuild ---------------------------------------------------------------------------------------

TEST(UILayoutGroupRebuildTest, RebuildLaysOutChildrenAddedSinceTheLastPass)
{
    Engine engine;
    GameObject& list = GameObject::CreateWith<Vantrel::Platform::RectTransform>("List");
    dynamic_cast<Vantrel::Platform::RectTransform&>(list.Transform()).SetSizeDelta(Vector2(200, 400));
    auto& group = list.AddComponent<Vantrel::Platform::VerticalLayoutGroup>();
    group.SetSpacing(10.0f);
    group.SetChildControlHeight(true);
    group.SetChildForceExpandHeight(false);
    auto& rebuild = list.AddComponent<UILayoutGroupRebuild>();
    engine.Step(0.016f);

    std::vector<Vantrel::Platform::RectTransform*> rows;
    for (int i = 0; i < 3; ++i)
    {
        GameObject& row = GameObject::CreateWith<Vantrel::Platform::RectTransform>("Row", &list.Transform());
        row.AddComponent<Vantrel::Platform::LayoutElement>().SetPreferredHeight(50.0f);
        rows.push_back(dynamic_cast<Vantrel::Platform::RectTransform*>(&row.Transform()));
    }
    rebuild.Rebuild();
    for (auto* row : rows)
    {
        EXPECT_FLOAT_EQ(row->Rect().height, 50.0f);
    }
    EXPECT_FLOAT_EQ(rows[0]->LocalPosition().y - rows[1]->LocalPosition().y, 60.0f);
    EXPECT_FLOAT_EQ(rows[1]->LocalPosition().y - rows[2]->LocalPosition().y, 60.0f);

    // On an object without a rectangle it does nothing.
    auto& plain = GameObject::Create("Plain").AddComponent<UILayoutGroupRebuild>();
    EXPECT_NO_THROW(plain.Rebuild());
}
