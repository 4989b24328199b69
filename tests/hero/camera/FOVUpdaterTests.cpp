/*
 * Checks that a networked object is switched on and off with the visibility of a drawn object, and
 * that this happens on the state authority alone. SetUp spawns one object on the host, waits for
 * the client's copy, and gives each peer a drawn object whose updater targets that peer's own
 * copy. The test moves the drawn objects together and compares both copies.
 */
#include "hero/camera/FOVUpdater.h"
#include "platform/render/MeshRenderer.h"
#include "tests/hero/world/RaceWorldSupport.h"

#include <gtest/gtest.h>

namespace Vantrel::Engine::Testing
{
namespace
{

// A networked object watched through a drawn object in front of the scene camera, on a host and a client.
class FOVUpdaterTest : public RaceWorldSession
{
protected:
    void SetUp() override
    {
        RaceWorldSession::SetUp();
        RegisterTemplate("Watched", [](Platform::GameObject&) {});
        StartRace(Platform::Net::GameMode::Host);
        Platform::Net::NetworkObject* watched = authority->Spawn(*_templatesByName["Watched"]);
        ASSERT_NE(watched, nullptr);
        // The client's copy appears some steps after the spawn, and the loop below needs it as a
        // target. A failed assertion here also keeps the test body from running.
        ASSERT_GE(StepUntil([&] { return Copy(*peers[1]) != nullptr; }), 0);
        for (Platform::Net::NetworkRunner* peer : peers)
        {
            Platform::GameObject& drawn = Platform::GameObject::Create("Drawn");
            drawn.AddComponent<Platform::MeshRenderer>();
            FOVUpdater& updater = drawn.AddComponent<FOVUpdater>();
            updater.SetTarget(Copy(*peer));
            drawn_.push_back(&drawn);
        }
        // The rig holds the camera still, looking along +z from the origin.
        rig->SetFollow(nullptr);
        sceneCamera->transform().SetPosition({0, 0, 0});
    }

    static Platform::Net::NetworkObject* Copy(Platform::Net::NetworkRunner& peer)
    {
        // Each peer holds its own instance, so the copy is found by template name; null means it
        // has not arrived yet.
        for (Platform::Net::NetworkObject* object : peer.SpawnedObjects())
        {
            if (object->TemplateName() == "Watched")
            {
                return object;
            }
        }
        return nullptr;
    }

    void MoveDrawn(const Platform::Vector3& at)
    {
        for (Platform::GameObject* drawn : drawn_)
        {
            drawn->Transform().SetPosition(at);
        }
        Step(2);
    }

    std::vector<Platform::GameObject*> drawn_;
};

TEST_F(FOVUpdaterTest, TheStateAuthoritySwitchesTheWatchedObjectWithItsVisibility)
{
    struct Case
    {
        const char* name;
        Platform::Vector3 at;
        bool enabledOnAuthority;
    };
    // The camera looks along +z, so z = -50 lies behind it. The last row shows that switching off
    // can be undone.
    const Case cases[] = {
        {"in view", {0, 0, 10}, true},
        {"out of view", {0, 0, -50}, false},
        {"back in view", {1, 0, 12}, true},
    };
    for (const Case& c : cases)
    {
        MoveDrawn(c.at);
        EXPECT_EQ(Copy(*authority)->Enabled(), c.enabledOnAuthority) << c.name;
        EXPECT_TRUE(Copy(*peers[1])->Enabled()) << c.name << ": a client switches nothing";
    }
}

} // namespace
} // namespace Vantrel::Engine::Testing
