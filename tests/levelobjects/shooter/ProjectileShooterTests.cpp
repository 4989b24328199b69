/*
 * Checks projectile shooters at two levels: the pure offset calculation on its own, and shooters
 * running on a server with clients. The fixture loads the data tables, builds an inactive template
 * object carrying the recording shot, and hands it out through a small pool, so a fired shot keeps
 * the arguments it was filled with. Tests place shooters with Build, start the race, step the
 * peers frame by frame, and compare shot counts, ticks and recorded arguments. Expected values are
 * mostly read from the same tables the shooters use, so they follow changes to the data.
 */
#include "data/tables/AnimationDataAsset.h"
#include "data/tables/DataManager.h"
#include "data/tables/EffectData.h"
#include "data/tables/ProjectileShooterData.h"
#include "data/tables/SkillData.h"
#include "framework/core/INetworkObjectPoolManager.h"
#include "level/UserProjectileShooterSave.h"
#include "levelobjects/shooter/ProjectileShooter.h"
#include "levelobjects/shooter/ProjectileShooterManager.h"
#include "platform/physics/SphereCollider.h"
#include "skills/effect/VTNetworkEffect.h"
#include "tests/levelobjects/support/LevelObjectPrefabLoad.h"
#include "tests/levelobjects/support/LevelObjectsFixture.h"

#include <map>

namespace Vantrel::Engine::Testing
{
namespace
{

using namespace LevelObjects;

constexpr int kProjectile = 1;

// A shot as the shooters fire it: a networked effect that remembers how it was filled.
class ShotDouble final : public Platform::Cloneable<ShotDouble, VTNetworkEffect>
{
public:
    // Reports activated unconditionally, whatever state the base effect is in.
    bool IsActivated() const override { return true; }
    void SetData(const Platform::Transform* root, int effectDataId, int itemId, int skillLevel,
                 const Data::SkillData* skill, std::optional<Platform::Vector3> worldPosition) override
    {
        // The base still does its own filling, because the tests also read the direction from its
        // network data; the fields below only copy the arguments.
        VTNetworkEffect::SetData(root, effectDataId, itemId, skillLevel, skill, worldPosition);
        filledEffect = effectDataId;
        filledLevel = skillLevel;
        // A null skill is recorded as 0, so a comparison with the table's skill id fails rather
        // than crashes.
        filledSkill = skill != nullptr ? skill->ID : 0;
        filledAt = worldPosition;
    }
    int filledEffect = 0;
    int filledLevel = 0;
    int filledSkill = 0;
    std::optional<Platform::Vector3> filledAt;
};

// Maps an effect path to one template object. The pointers are plain and not owned here, and an
// unknown path yields null.
class ShotPool final : public Core::INetworkObjectPoolManager
{
public:
    std::map<std::string, Platform::GameObject*> templates;
    bool TryGetPool(const std::string&, std::vector<Platform::GameObject*>&) override { return false; }
    Platform::GameObject* Get(const std::string& path) override
    {
        const auto found = templates.find(path);
        return found != templates.end() ? found->second : nullptr;
    }
};

// The expected rows agree with x + x·cos(a) + y·sin(a) and y + y·cos(a) + x·sin(a), with z passed
// through. For position (1, 2) at 90 degrees, cos is 0 and sin is 1, giving 1 + 2 = 3 and 2 + 1 =
// 3; at 180 degrees, cos is -1 and both cancel to 0.
TEST(ProjectileShooterOffset, TheShotStartsOffsetByTheEffectsPositionTurnedByTheAngle)
{
    struct Case
    {
        float angle;
        Platform::Vector3 position;
        Platform::Vector3 offset;
    };
    const Case cases[] = {
        {180.0f, {1.0f, 2.0f, 3.0f}, {0.0f, 0.0f, 3.0f}},
        {0.0f, {1.0f, 2.0f, 3.0f}, {2.0f, 4.0f, 3.0f}},
        {90.0f, {1.0f, 2.0f, 0.0f}, {3.0f, 3.0f, 0.0f}},
        {270.0f, {1.0f, 0.0f, 0.0f}, {1.0f, -1.0f, 0.0f}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.angle);
        const Platform::Vector3 offset = ProjectileShooter::SpawnOffset(c.position, c.angle);
        EXPECT_NEAR(offset.x, c.offset.x, 1e-5f);
        EXPECT_NEAR(offset.y, c.offset.y, 1e-5f);
        EXPECT_NEAR(offset.z, c.offset.z, 1e-5f);
    }
}

// Shooters on the match fixture: a dedicated server and two clients, every peer's copy built from the data
// prefab and added to its own manager; the shots come from a pooled template of the projectile's effect.
class ProjectileShooterPeerTest : public LevelObjectsFixture
{
protected:
    // Converts shooter durations, given in seconds, to ticks: a duration of 2.0 is 120 ticks.
    static constexpr int kTicksPerSecond = 60;

    void SetUp() override
    {
        LevelObjectsFixture::SetUp();
        shippedRunners = true;
        StartWithObjects(GameMode::Server, 2, 0);
        LoadLevelObjectPrefabs({"levelobjects/ProjectileShooter"});
        // The effect rows come with the content set's animation data.
        Data::DataManager::Instance().ConvertToData(
            *Data::AnimationDataAsset::Load(VANTREL_ANIMATION_DATA_ASSET));
        // Both lookups are dereferenced unchecked, so the tables must be loaded by now and hold
        // the projectile row and the effect it names.
        const auto& shooter = **Data::DataManager::Instance().ProjectileShooterData().Find(kProjectile);
        const auto& effect = **Data::DataManager::Instance().EffectData().Find(shooter.EffectID);
        _effectId = shooter.EffectID;
        _skillId = shooter.SkillID;
        _moveDirection = effect.MoveDirection;
        Platform::GameObject& object = Platform::GameObject::Create(effect.EffectPath);
        // Deactivated before the components are added, so the template itself does not take part
        // in the scene as a live shot.
        object.SetActive(false);
        NetworkObject& network = object.AddComponent<NetworkObject>(effect.EffectPath);
        object.AddComponent<ShotDouble>();
        object.AddComponent<Platform::SphereCollider>().SetIsTrigger(true);
        _templates.Register(network);
        // The key has to be the path from the effect row, since the pool finds templates by exact
        // string.
        _pool->templates[effect.EffectPath] = &object;
        Core::VT::SetNetworkObjectPoolManager(
            std::static_pointer_cast<Core::INetworkObjectPoolManager>(_pool));
    }
    void TearDown() override
    {
        // The pool is withdrawn before the base fixture tears down, because it holds plain
        // pointers to the template object.
        Core::VT::SetNetworkObjectPoolManager(std::shared_ptr<Core::INetworkObjectPoolManager>());
        LevelObjectsFixture::TearDown();
    }

    // Places the same shooter on each peer under one key, which Shooter() uses later to find a
    // given peer's copy. The default level of 2 is what the fill test expects to find in its
    // shots.
    void Build(Cell key, float x, float duration, float angle, int projectile = kProjectile, int level = 2)
    {
        for (NetworkRunner* runner : Peers())
        {
            Platform::GameObject* object =
                Platform::PrefabRegistry::Instantiate("levelobjects/ProjectileShooter");
            // A failed assertion here leaves only Build, not the calling test, which would then go
            // on without the remaining copies.
            ASSERT_NE(object, nullptr);
            object->transform().SetPosition(Platform::Vector3(x, 6.0f, 0.0f));
            auto& shooter = *object->GetComponent<ProjectileShooter>();
            UserLevelEditor::UserProjectileShooterSave save;
            save.ProjectileID = projectile;
            save.Duration = duration;
            save.Angle = angle;
            save.SkillLevel = level;
            // The record and the runner are both set before the manager receives the shooter, so
            // it is never added half configured.
            shooter.SetUserData(save);
            shooter.SetRunner(runner);
            Shooters(*runner).AddProjectileShooter(shooter);
            _placed[runner][key] = object;
        }
    }

    ProjectileShooterManager& Shooters(NetworkRunner& runner)
    {
        return *On<ProjectileShooterManager>(runner, _managersId);
    }
    ProjectileShooter& Shooter(NetworkRunner& runner, Cell key) { return At<ProjectileShooter>(runner, key); }

    // Scans the objects spawned on that peer at the moment of the call. This differs from the
    // shooter's own Shots() counter, which the tests use for how many were fired.
    static std::vector<ShotDouble*> Shots(NetworkRunner& runner)
    {
        std::vector<ShotDouble*> shots;
        for (NetworkObject* object : runner.SpawnedObjects())
        {
            if (auto* shot = object->GetComponent<ShotDouble>())
            {
                shots.push_back(shot);
            }
        }
        return shots;
    }

    std::shared_ptr<ShotPool> _pool = std::make_shared<ShotPool>();
    int _effectId = 0;
    int _skillId = 0;
    Platform::Vector3 _moveDirection;
};

TEST_F(ProjectileShooterPeerTest, EveryTwoSecondsOfTheRaceTheServerFiresAShotEveryPeerSeesUntilTheRoundResult)
{
    const Cell key{0, 0};
    Build(key, 40.0f, 2.0f, 180.0f);
    LoadAndStart();
    ASSERT_GE(StepUntil([&] { return Shooter(*_server, key).IsSpawnEnabled(); }, 60 * 30), 0);
    const std::int32_t start = _server->Tick().Raw;
    std::vector<std::int32_t> shots;
    int fired = 0;
    // The window is 3 * 120 + 10 = 370 ticks: shots are due near 120, 240 and 360, and the slack
    // admits a late third shot without reaching a fourth at 480.
    while (_server->Tick().Raw - start < 3 * 2 * kTicksPerSecond + 10)
    {
        Step(1);
        // Stepping one tick at a time and noting changes of the counter gives the tick of each
        // shot relative to the start.
        if (Shooter(*_server, key).Shots() != fired)
        {
            fired = Shooter(*_server, key).Shots();
            shots.push_back(_server->Tick().Raw - start);
        }
    }
    ASSERT_EQ(shots.size(), 3u);
    for (std::size_t i = 0; i < shots.size(); ++i)
    {
        EXPECT_NEAR(shots[i], 2 * kTicksPerSecond * static_cast<int>(i + 1), 1);
    }
    for (NetworkRunner* runner : Peers())
    {
        if (runner != _server)
        {
            EXPECT_FALSE(Shooter(*runner, key).IsSpawnEnabled()) << "clients never fire";
            EXPECT_EQ(Shooter(*runner, key).Shots(), 0);
        }
    }
    // Spawned shots need some frames to reach the clients, so this polls for up to 60 steps until
    // each peer holds at least one.
    ASSERT_GE(StepUntil(
                  [&]
                  {
                      for (NetworkRunner* runner : Peers())
                      {
                          if (Shots(*runner).empty())
                          {
                              return false;
                          }
                      }
                      return true;
                  },
                  60),
              0)
        << "the shots are network objects every peer sees";

    Phases(*_server).ChangeState(GamePhase::RoundResult);
    ASSERT_GE(StepUntil([&] { return !Shooter(*_server, key).IsSpawnEnabled(); }, 120), 0);
    // The count is taken once spawning is off, since a shot may still be fired before the phase
    // change takes effect. The 300 ticks that follow span two full intervals, enough to expose a
    // shooter that kept running.
    const int stopped = Shooter(*_server, key).Shots();
    Step(5 * kTicksPerSecond);
    EXPECT_EQ(Shooter(*_server, key).Shots(), stopped) << "no shots after the round's result";
}

TEST_F(ProjectileShooterPeerTest, TheShotIsFilledWithTheTablesEffectTheRecordsLevelAndTurnedByTheAngle)
{
    struct Case
    {
        float angle;
        float turn;
    };
    // The turn is the angle minus 180, so a shooter at 180 fires along the table's direction
    // unturned and one at 270 turns it by 90.
    const Case cases[] = {{180.0f, 0.0f}, {0.0f, -180.0f}, {90.0f, -90.0f}, {270.0f, 90.0f}};
    int index = 0;
    for (const Case& c : cases)
    {
        // Shooters stand 10 apart, at x = 40, 50, 60 and 70, so that a shot can be matched to its
        // shooter by x alone.
        Build(Cell{index, 0}, 40.0f + 10.0f * static_cast<float>(index), 1.0f, c.angle);
        ++index;
    }
    RunRace();
    ASSERT_GE(StepUntil([&] { return Shots(*_server).size() >= 4; }, 3 * kTicksPerSecond), 0);
    std::vector<ShotDouble*> shots = Shots(*_server);
    for (int i = 0; i < 4; ++i)
    {
        SCOPED_TRACE(cases[i].angle);
        const Platform::Vector3 shooterAt = Shooter(*_server, Cell{i, 0}).transform().Position();
        // Matches a shot by its fill position within 2 units of the shooter; the optional is
        // tested first because a shot may have been filled without a position.
        const auto shot = std::find_if(
            shots.begin(), shots.end(),
            [&](ShotDouble* s) { return s->filledAt && std::fabs(s->filledAt->x - shooterAt.x) < 2.0f; });
        ASSERT_NE(shot, shots.end());
        EXPECT_EQ((*shot)->filledEffect, _effectId);
        EXPECT_EQ((*shot)->filledLevel, 2);
        EXPECT_EQ((*shot)->filledSkill, _skillId);
        const auto& effect = **Data::DataManager::Instance().EffectData().Find(_effectId);
        // The offset is subtracted from the shooter's position, not added.
        const Platform::Vector3 expectedAt =
            shooterAt - ProjectileShooter::SpawnOffset(effect.Position, cases[i].angle);
        EXPECT_NEAR((*shot)->filledAt->x, expectedAt.x, 1e-4f);
        EXPECT_NEAR((*shot)->filledAt->y, expectedAt.y, 1e-4f);
        const Platform::Vector3 direction = (*shot)->NetworkData.Get().Direction;
        const Platform::Vector3 expected =
            Platform::Quaternion::Euler(0.0f, 0.0f, cases[i].turn) * _moveDirection;
        EXPECT_NEAR(direction.x, expected.x, 1e-3f);
        EXPECT_NEAR(direction.y, expected.y, 1e-3f);
        // Adding 360 before the remainder keeps it from going negative: angle 90 gives 270, and
        // angle 0 gives 180.
        EXPECT_NEAR(Shooter(*_server, Cell{i, 0}).ModelPivot()->EulerAngles().z,
                    std::fmod(cases[i].angle - 180.0f + 360.0f, 360.0f), 1e-3f);
    }
}

TEST_F(ProjectileShooterPeerTest, AnUnknownProjectileStaysSilentAndTheLastDeathRestartsEveryInterval)
{
    const Cell known{0, 0};
    const Cell unknown{1, 0};
    Build(known, 40.0f, 2.0f, 180.0f);
    // Its one-second interval is half the known shooter's, so it would have come due before the
    // known one fires if its id had a row.
    Build(unknown, 50.0f, 1.0f, 180.0f, 9999);
    RunRace();
    // Lets part of the two-second interval pass first; without a restart, the shot would come well
    // short of 120 ticks after the event.
    Step(kTicksPerSecond);
    PlatformObjectEvent::Trigger(PlatformObjectEvent::E::AllDead, PlayerRef());
    ASSERT_GE(
        StepUntil([&] { return Shooters(*_server).ShooterCommand.Get().Tick == _server->Tick().Raw; }, 2), 0);
    // Read in the very tick the command carries, which makes it the zero point for the interval
    // measured below.
    const std::int32_t restart = _server->Tick().Raw;
    ASSERT_GE(StepUntil([&] { return Shooter(*_server, known).Shots() == 1; }, 3 * kTicksPerSecond), 0);
    EXPECT_NEAR(_server->Tick().Raw - restart, 2 * kTicksPerSecond, 2)
        << "the interval counts from the restart";
    // Spawning is still enabled, so the zero count comes from the missing row and not from a
    // stopped shooter.
    EXPECT_TRUE(Shooter(*_server, unknown).IsSpawnEnabled());
    EXPECT_EQ(Shooter(*_server, unknown).Shots(), 0) << "a projectile id without a table row never fires";
}

TEST_F(ProjectileShooterPeerTest, TheSameCommandTwiceInOneTickWritesOneValue)
{
    Build(Cell{0, 0}, 40.0f, 2.0f, 180.0f);
    RunRace();
    ProjectileShooterEvent::Trigger(ProjectileShooterEvent::E::StartAll, -1);
    // Held by value, so the second trigger cannot alter what it is compared with. No step lies
    // between the triggers, hence both fall in the same tick.
    const ProjectileShooterEvent first = Shooters(*_server).ShooterCommand.Get();
    ProjectileShooterEvent::Trigger(ProjectileShooterEvent::E::StartAll, -1);
    EXPECT_EQ(Shooters(*_server).ShooterCommand.Get(), first);
    EXPECT_EQ(first.EventType, ProjectileShooterEvent::E::StartAll);
    EXPECT_EQ(first.SpawnerIndex, -1);
    EXPECT_EQ(first.Tick, _server->Tick().Raw);
    ASSERT_GE(StepUntil(
                  [&]
                  {
                      for (NetworkRunner* runner : Peers())
                      {
                          if (!(Shooters(*runner).ShooterCommand.Get() == first))
                          {
                              return false;
                          }
                      }
                      return true;
                  },
                  60),
              0)
        << "the server's command reaches every peer";
}

} // namespace
} // namespace Vantrel::Engine::Testing
