// The lobby room drawn by the GL renderer into a hidden window through the room's camera: the room of the
// first level, its floor and obstacle, and a placed runner walking on the floor. Saves the picture under
// <build>/screenshots.
#include "app/startup/OutOfGameUIRoot.h"
#include "backend/account/UserDataManager.h"
#include "data/tables/DataManager.h"
#include "data/tables/GameDataAsset.h"
#include "match/core/backend/UserData.h"
#include "platform/content/ContentKey.h"
#include "platform/content/ContentSystem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "tests/support/ui/ScreenWindowFixture.h"
#include "ui/shop/RoomController.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <vector>

namespace Vantrel::UI
{
namespace
{

using Platform::Vector3;

class RoomSceneWindow : public Testing::ScreenWindowFixture
{
protected:
    ~RoomSceneWindow() override { Engine::IUserDataManager::SetInstance(nullptr); }

    // The room's scene part as the lobby lists it, its first level loaded and runner 4 placed, shown through
    // the room camera.
    RoomController* Build()
    {
        Engine::Data::DataManager::Instance().ConvertToData(
            *Engine::Data::GameDataAsset::Load(VANTREL_GAME_DATA_ASSET));
        auto account = std::make_shared<Engine::UserData>();
        account->Heroes.emplace_back(4, 1, 1, 0.0f, std::vector<std::int32_t>{401}, 401);
        accounts.SetUserData(account);
        Engine::IUserDataManager::SetInstance(&accounts);
        LoadShippedPrefabs();
        Engine::OutOfGameUIRoot::BuildLobbyCamera();
        auto part = content->System().InstantiateAsync(Platform::Content::ContentKey("scenes/LobbyRoom"));
        part.WaitForCompletion();
        EXPECT_TRUE(part.Succeeded());
        RoomController* room = RoomController::Instance();
        if (room == nullptr)
        {
            return nullptr;
        }
        const std::array<std::int32_t, 5> places{4, 0, 0, 0, 0};
        room->SetHeroIDs(places);
        for (int i = 0; i < 200 && room->IsLoading(); ++i)
        {
            engine.Step(0.016f);
        }
        EXPECT_FALSE(room->IsLoading());
        room->SetCameraVisibility(true);
        room->SetRoomVisibility(true);
        // The camera's blend into the room's view, and a first walk.
        for (int i = 0; i < 90; ++i)
        {
            engine.Step(0.016f);
        }
        return room;
    }

    static Platform::Vector2 OnScreen(const Vector3& world)
    {
        const Vector3 at = Platform::Camera::Main()->WorldToScreenPoint(world);
        return {at.x, at.y};
    }
    // Whether a screen point lies within `half` pixels of a centre.
    static auto Near(Platform::Vector2 centre, float half)
    {
        return [centre, half](int x, int y)
        {
            return std::abs(static_cast<float>(x) - centre.x) <= half &&
                   std::abs(static_cast<float>(y) - centre.y) <= half;
        };
    }

    Engine::UserDataManager accounts;
};

TEST_F(RoomSceneWindow, TheRoomCameraShowsTheRoomWithItsPlacedRunner)
{
    if (!OpenWindow("Vantrel lobby room test"))
    {
        return;
    }
    RoomController* room = Build();
    ASSERT_NE(room, nullptr);
    ASSERT_NE(Platform::Camera::Main(), nullptr);
    const Platform::GameObject* runner = room->RoomHeroes().at(4).HeroSkins.at(401).Get();
    ASSERT_NE(runner, nullptr);
    ASSERT_TRUE(runner->ActiveInHierarchy());
    const Platform::GameObject* model = room->RoomObjects().at(1).Get();
    ASSERT_NE(model, nullptr);

    auto picture = Draw();
    Save("lobby_room_scene.png");

    // The whole floor lies in the picture: its corners project inside the window.
    for (const float x : {-5.0f, 5.0f})
    {
        for (const float z : {-5.0f, 5.0f})
        {
            const Platform::Vector2 corner = OnScreen(model->transform().TransformPoint(Vector3(x, 0.0f, z)));
            EXPECT_GT(corner.x, 0.0f);
            EXPECT_LT(corner.x, 1280.0f);
            EXPECT_GT(corner.y, 0.0f);
            EXPECT_LT(corner.y, 720.0f);
        }
    }
    // The runner (a pink body) stands where the camera puts it, and nowhere else.
    const Platform::Vector2 body = OnScreen(runner->transform().Position() + Vector3(0.0f, 0.8f, 0.0f));
    const Testing::ShadeCount pink = Testing::CountShades(*picture, 0.9f, 0.225f, 0.833f, Near(body, 60.0f));
    EXPECT_GT(pink.inside, 300) << "the runner's body at " << body.x << ", " << body.y;
    EXPECT_LT(pink.outside, pink.inside / 10);
    // The obstacle (blue-grey) and the floor (sand) are drawn about their places.
    const Platform::Vector2 obstacle = OnScreen(model->transform().Find("Obstacle")->Position());
    const Testing::ShadeCount blue =
        Testing::CountShades(*picture, 0.3f, 0.42f, 0.62f, Near(obstacle, 80.0f));
    EXPECT_GT(blue.inside, 1000) << "the obstacle at " << obstacle.x << ", " << obstacle.y;
    const Platform::Vector2 corner = OnScreen(model->transform().TransformPoint(Vector3(-4.0f, 0.0f, -4.0f)));
    const Testing::ShadeCount sand = Testing::CountShades(*picture, 0.62f, 0.55f, 0.45f, Near(corner, 30.0f));
    EXPECT_GT(sand.inside, 1000) << "the floor at " << corner.x << ", " << corner.y;
}

} // namespace
} // namespace Vantrel::UI
