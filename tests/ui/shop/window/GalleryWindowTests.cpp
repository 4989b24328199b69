// The lobby's gallery drawn by the GL renderer into a hidden window: the stage as the lobby scene lists it,
// its models loaded, the selected runner standing on its platform before the gallery's camera; then a drag
// across the stage turns it; and the hub drawn over the stage, its open middle showing the runner. Saves the
// pictures under <build>/screenshots.
#include "app/startup/OutOfGameUIRoot.h"
#include "data/tables/DataManager.h"
#include "data/tables/GameDataAsset.h"
#include "match/core/session/records/LobbySessionState.h"
#include "platform/content/ContentSystem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "session/launcher/GameLauncher.h"
#include "tests/support/ui/ScreenWindowFixture.h"
#include "ui/lobby/LobbyUI.h"
#include "ui/shop/GalleryController.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace Vantrel::UI
{
namespace
{

using Platform::Color32;
using Platform::Vector3;

class GalleryWindow : public Testing::ScreenWindowFixture
{
protected:
    // The stage with its models, the shown runner turned to face the camera's right with a marker on its
    // front.
    GalleryController* Build()
    {
        Engine::Data::DataManager::Instance().ConvertToData(
            *Engine::Data::GameDataAsset::Load(VANTREL_GAME_DATA_ASSET));
        LoadShippedPrefabs();
        launcher = &Platform::GameObject::Create("GameLauncher").AddComponent<Engine::GameLauncher>();
        launcher->SetLobbySessionState(Engine::LobbySessionState::HostInLobby);
        // The lobby scene's world camera, as the scene's builder makes it.
        Engine::OutOfGameUIRoot::BuildLobbyCamera();
        auto stage = content->System().InstantiateAsync(Platform::Content::ContentKey("scenes/LobbyGallery"));
        stage.WaitForCompletion();
        EXPECT_TRUE(stage.Succeeded()) << "the lobby lists the stage";
        GalleryController* gallery = GalleryController::Current();
        if (gallery == nullptr)
        {
            return nullptr;
        }
        Platform::Task<void> init = gallery->Init();
        for (int i = 0; i < 100 && !init.IsCompleted(); ++i)
        {
            engine.Step(0.016f);
        }
        EXPECT_TRUE(init.IsCompleted());
        gallery->SetHero(4, 401);
        // A marker on the runner's front, at chest height, so its turn shows in the picture.
        Platform::GameObject& front =
            Platform::GameObject::Create("Front", &gallery->SelectedHero()->transform());
        front.transform().SetLocalPosition({0.0f, 1.3f, -0.5f});
        front.transform().SetLocalScale({0.35f, 0.35f, 0.35f});
        auto& look = front.AddComponent<Platform::MeshRenderer>();
        look.SetMesh(Platform::PrimitiveType::Cube);
        look.SetColor(Platform::Color(1.0f, 0.25f, 0.2f, 1.0f));
        return gallery;
    }

    Platform::Vector2 OnScreen(const Vector3& world) const
    {
        const Vector3 at = Platform::Camera::Main()->WorldToScreenPoint(world);
        return {at.x, at.y};
    }
    static bool IsMarker(const Color32& pixel) { return pixel.r > 170 && pixel.g < 110 && pixel.b < 110; }
    // How many marker pixels a square of the picture about a point holds.
    static int MarkerPixels(const Platform::Texture2D& frame, Platform::Vector2 centre, int half)
    {
        int count = 0;
        for (int y = static_cast<int>(centre.y) - half; y <= static_cast<int>(centre.y) + half; ++y)
        {
            for (int x = static_cast<int>(centre.x) - half; x <= static_cast<int>(centre.x) + half; ++x)
            {
                count += IsMarker(frame.GetPixel32(x, y)) ? 1 : 0;
            }
        }
        return count;
    }

    Engine::GameLauncher* launcher = nullptr;
};

TEST_F(GalleryWindow, TheSelectedRunnerStandsOnTheStageAndADragTurnsIt)
{
    if (!OpenWindow("Vantrel gallery test"))
    {
        return;
    }
    GalleryController* gallery = Build();
    ASSERT_NE(gallery, nullptr);
    ASSERT_NE(Platform::Camera::Main(), nullptr);

    auto before = Draw();
    Save("lobby_gallery.png");
    const Platform::Vector2 body =
        OnScreen(gallery->SelectedHero()->transform().Position() + Vector3(0, 1, 0));
    EXPECT_GT(body.x, 480.0f) << "the runner stands about the picture's middle";
    EXPECT_LT(body.x, 800.0f);
    const Color32 bodyPixel = before->GetPixel32(static_cast<int>(body.x), static_cast<int>(body.y) - 30);
    EXPECT_FALSE(Testing::NearColour(bodyPixel, 49, 77, 121, 20)) << "the runner, not the sky";
    const Platform::Vector2 front =
        OnScreen(gallery->SelectedHero()->transform().Position() + Vector3(0, 1.3f, -0.5f));
    EXPECT_GT(MarkerPixels(*before, front, 12), 150) << "the marker faces the camera";

    // A drag of 300 pixels to the left turns the runner by 90 degrees: its front goes to the picture's side.
    Platform::InputSystem& input = Platform::InputSystem::Of(engine);
    input.MoveMouse(body);
    input.PressMouseButton(0);
    engine.Step(0.016f);
    input.MoveMouse({body.x - 300.0f, body.y});
    engine.Step(0.016f);
    input.ReleaseMouseButton(0);
    engine.Step(0.016f);
    EXPECT_NEAR(gallery->ModelAngle(), 90.0f, 0.01f);
    auto after = Draw();
    Save("lobby_gallery_turned.png");
    EXPECT_LT(MarkerPixels(*after, front, 12), 40) << "the front has turned away from the camera";
    const Vector3 turnedFront = gallery->SelectedHero()->transform().Find("Front")->Position();
    EXPECT_GT(MarkerPixels(*after, OnScreen(turnedFront), 6), 20) << "and shows at the runner's side";
}

TEST_F(GalleryWindow, TheHubLeavesItsMiddleOpenSoTheRunnerStandsBetweenItsWidgets)
{
    if (!OpenWindow("Vantrel hub and gallery test"))
    {
        return;
    }
    GalleryController* gallery = Build();
    ASSERT_NE(gallery, nullptr);
    // The hub outside a lobby session: the plain lobby's view.
    launcher->SetLobbySessionState(Engine::LobbySessionState::None);
    gallery->ResetGalleryControlData();
    screens->Load<LobbyUI>("ui/lobby/LobbyUI", "LobbyUI", Core::UILayerType::Bottom);
    engine.Step(0.016f);
    ASSERT_NE(Manager().OpenUI<LobbyUI>(), nullptr);

    auto picture = Draw();
    Save("lobby_hub_runner.png");
    // The runner stands wholly above the daily puzzle panel (its top 440 above the picture's bottom), between
    // the entry columns: its front marker and its head (#FFDBB8, lit) show.
    const Vector3 at = gallery->SelectedHero()->transform().Position();
    EXPECT_GT(OnScreen(at + Vector3(0, 0.3f, 0)).y, 440.0f) << "above the panel";
    EXPECT_GT(MarkerPixels(*picture, OnScreen(at + Vector3(0, 1.3f, -0.5f)), 8), 150) << "the runner's front";
    const Platform::Vector2 head = OnScreen(at + Vector3(0, 2.05f, 0));
    const Color32 headPixel = picture->GetPixel32(static_cast<int>(head.x), static_cast<int>(head.y));
    EXPECT_GT(int(headPixel.r), 150) << "the runner's head, not the backdrop: " << int(headPixel.r) << ","
                                     << int(headPixel.g) << "," << int(headPixel.b);
    EXPECT_GT(int(headPixel.r), int(headPixel.b) + 40);
    EXPECT_TRUE(Testing::NearColour(picture->GetPixel32(640, 80), 0xFF, 0xB3, 0x00)) << "the play button";
}

} // namespace
} // namespace Vantrel::UI
