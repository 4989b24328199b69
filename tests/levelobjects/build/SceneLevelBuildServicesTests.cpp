/*
 * Checks the two lookups a level build leaves to the scene: which transform a player of a given
 * rank starts on, and which component is handed the checkpoints. Each test sets up a small scene
 * by hand and calls the services directly, with no spawner or level data.
 */
#include "levelobjects/build/SceneLevelBuildServices.h"
#include "levelobjects/build/VTSpawnPoint.h"
#include "match/core/levelobjects/build/ILevelCheckPoints.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

#include <gtest/gtest.h>

namespace Vantrel::Engine::UserLevelEditor
{
namespace
{

// Stands in for the scene's checkpoint manager. A new list replaces the old one, so Received shows
// the last delivery and stays empty if there was none. The transforms are not owned.
class CheckPointReceiver final : public Platform::Behaviour, public ILevelCheckPoints
{
public:
    void SetCheckPoints(const std::vector<Platform::Transform*>& checkPoints) override
    {
        Received = checkPoints;
    }
    std::vector<Platform::Transform*> Received;
};

TEST(SceneLevelBuildServicesTest, APlayerStandsOnTheStartingPointsChildPointOfItsRank)
{
    // Declared first, so that it exists before the objects are made and, as locals go in reverse
    // order, outlives the services.
    Platform::Engine engine;
    Platform::GameObject& fallback = Platform::GameObject::Create("Default");
    Platform::GameObject& start = Platform::GameObject::Create("SpawnPoint");
    auto& spawn = start.AddComponent<VTSpawnPoint>();
    for (int i = 0; i < 4; ++i)
    {
        spawn.ChildPoints.push_back(
            &Platform::GameObject::Create("ChildPoint", &start.transform()).transform());
    }
    SceneLevelBuildServices services(start.GetScene());
    // Ranks wrap around the four child points: rank 4 gives 4 % 4 = 0 and rank 6 gives 6 % 4 = 2,
    // so more players than points share them.
    const struct
    {
        std::uint8_t rank;
        std::size_t child;
    } cases[] = {{0, 0}, {3, 3}, {4, 0}, {6, 2}};
    for (const auto& c : cases)
    {
        EXPECT_EQ(services.GetSpawnPoint(1, c.rank, nullptr, &start.transform(), &fallback.transform()),
                  spawn.ChildPoints[c.child])
            << "rank " << int(c.rank);
    }
    // No starting point at all leads to the fallback.
    EXPECT_EQ(services.GetSpawnPoint(1, 0, nullptr, nullptr, &fallback.transform()), &fallback.transform());
    // With no child points there is nothing to wrap the rank around, so the starting point itself
    // is expected.
    spawn.ChildPoints.clear();
    EXPECT_EQ(services.GetSpawnPoint(1, 2, nullptr, &start.transform(), &fallback.transform()),
              &start.transform());
}

TEST(SceneLevelBuildServicesTest, CheckpointsGoToTheScenesReceiverEvenAnInactiveOne)
{
    Platform::Engine engine;
    // The probe object serves only to get hold of the scene.
    SceneLevelBuildServices services(Platform::GameObject::Create("Probe").GetScene());
    Platform::GameObject& first = Platform::GameObject::Create("Checkpoint");
    EXPECT_FALSE(services.SetCheckPoints({&first.transform()})) << "no checkpoint manager in the scene";
    Platform::GameObject& manager = Platform::GameObject::Create("CheckPointManager");
    auto& receiver = manager.AddComponent<CheckPointReceiver>();
    // Switched off after the receiver is added. The same services object missed a receiver a
    // moment ago and must find this one, so a failed search may not be remembered.
    manager.SetActive(false);
    EXPECT_TRUE(services.SetCheckPoints({&first.transform()}));
    EXPECT_EQ(receiver.Received, std::vector<Platform::Transform*>{&first.transform()});
    EXPECT_EQ(services.Mode(), Data::ModeType::Main) << "no mode manager: the main mode";
}

// The level's pools are passed over: a receiver inside one is not the scene's, one after them is found.
TEST(SceneLevelBuildServicesTest, TheCheckpointReceiverIsNotLookedForInTheLevelsPools)
{
    Platform::Engine engine;
    Platform::GameObject& pool = Platform::GameObject::Create("LevelPool");
    // The receiver sits on a child of the pool, so the whole tree below a pool has to be left out,
    // not just its root.
    auto& inside = Platform::GameObject::Create("Tile", &pool.transform()).AddComponent<CheckPointReceiver>();
    // The pools come from a function, which captures the pool by reference.
    SceneLevelBuildServices services(pool.GetScene(),
                                     [&pool] { return std::vector<const Platform::GameObject*>{&pool}; });
    Platform::GameObject& checkpoint = Platform::GameObject::Create("Checkpoint");
    EXPECT_FALSE(services.SetCheckPoints({&checkpoint.transform()}));
    auto& outside = Platform::GameObject::Create("CheckPointManager").AddComponent<CheckPointReceiver>();
    EXPECT_TRUE(services.SetCheckPoints({&checkpoint.transform()}));
    EXPECT_EQ(outside.Received.size(), 1u);
    EXPECT_TRUE(inside.Received.empty());
}

} // namespace
} // namespace Vantrel::Engine::UserLevelEditor
