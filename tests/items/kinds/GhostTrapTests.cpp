// The ghost screen on a host, two clients and a bot: every peer but the user's lays the ghost over the main
// camera, its animation played once over the effect's lifetime; the host ends it at its lifetime whether the
// user is a client or the host's own player, and also when no peer has a camera to show it on.

#include "tests/items/kinds/ItemKindPeers.h"

#include "items/kinds/GhostTrap.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/render/Camera.h"

namespace Vantrel::Engine::Testing
{
namespace
{

constexpr std::int32_t kGhostItem = 20013;
constexpr float kClipSeconds = 2.0f;
constexpr float kLifeTime = 4.0f;
constexpr std::int32_t kLifeTicks = 240;

class GhostScreen : public ItemKindPeers
{
protected:
    // The ghost visual's pool, its animator holding one clip.
    void PoolGhost()
    {
        Platform::GameObject& ghost = Platform::GameObject::Create(Item::GhostTrap::GHOST_VISUAL);
        ghost.SetActive(false);
        auto controller = std::make_shared<Platform::AnimatorController>("Ghost");
        controller->AddClip("ghost", kClipSeconds);
        ghost.AddComponent<Platform::Animator>().SetController(controller);
        EffectPoolManager::Instance().MakePool(Item::GhostTrap::GHOST_VISUAL, &ghost, 4);
    }
    Platform::Camera& MainCamera()
    {
        Platform::GameObject& eye = Platform::GameObject::Create("Main Camera");
        eye.SetTag(Platform::Camera::kMainCameraTag);
        return eye.AddComponent<Platform::Camera>();
    }
    static int GhostsUnder(const Platform::Camera& camera)
    {
        int shown = 0;
        for (std::size_t i = 0; i < camera.transform().ChildCount(); ++i)
        {
            const Platform::GameObject& child = camera.transform().GetChild(i).gameObject();
            shown += child.Name() == Item::GhostTrap::GHOST_VISUAL && child.ActiveSelf() ? 1 : 0;
        }
        return shown;
    }
};

enum class User
{
    AClient,
    TheHostsPlayer
};

struct GhostCase
{
    const char* name;
    User user;
    bool camera;
    // The peers that lay the ghost over the camera (the peers share one camera in this process).
    int ghosts;
};

TEST_F(GhostScreen, EveryPeerButTheUsersShowsItAndTheHostEndsItAtItsLifetime)
{
    const GhostCase cases[] = {
        {"used by a client", User::AClient, true, 2},
        {"used by the host's own player", User::TheHostsPlayer, true, 2},
        {"no main camera anywhere", User::AClient, false, 0},
    };
    PoolGhost();
    Start();
    for (const GhostCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        Platform::Camera* camera = c.camera ? &MainCamera() : nullptr;
        const PlayerRef user = c.user == User::AClient ? FirstClient() : _server->LocalPlayer();
        const std::int32_t start = _server->Tick().Raw;
        const Platform::Net::NetworkId ghost = SpawnItemEffect(kGhostItem, user);
        ASSERT_GE(StepUntil([&] { return OnEveryPeer<Item::GhostTrap>(ghost); }), 0);
        for (NetworkRunner* peer : Peers())
        {
            const bool own = peer->IsPlayer() && peer->LocalPlayer() == user;
            Platform::GameObject* shown = On<Item::GhostTrap>(*peer, ghost)->ShownGhost();
            EXPECT_EQ(shown != nullptr, c.camera && !own)
                << "peer of player " << peer->LocalPlayer().PlayerId();
            if (shown != nullptr)
            {
                EXPECT_FLOAT_EQ(shown->GetComponentInChildren<Platform::Animator>(true)->Speed(),
                                kClipSeconds / kLifeTime)
                    << "one play of the animation over the lifetime";
            }
        }
        if (camera != nullptr)
        {
            EXPECT_EQ(GhostsUnder(*camera), c.ghosts);
        }
        ASSERT_GE(StepUntil(
                      [&]
                      {
                          Platform::Net::NetworkObject* object = nullptr;
                          return !_server->TryFindObject(ghost, object);
                      },
                      kLifeTicks + 60),
                  0);
        EXPECT_NEAR(_server->Tick().Raw - start, kLifeTicks, 2) << "the host ends it at its lifetime";
        ASSERT_GE(StepUntil([&] { return GoneEverywhere(ghost); }), 0);
        if (camera != nullptr)
        {
            EXPECT_EQ(GhostsUnder(*camera), 0) << "every ghost went back to its pool";
            Platform::Object::Destroy(camera->gameObject());
            Step(1);
        }
    }
}

} // namespace
} // namespace Vantrel::Engine::Testing
