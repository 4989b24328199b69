/*
 * Checks group signalling and the shape of path blockers on a bare engine, with no network and no
 * runners. The tests drive a GroupInteractionManager directly: receivers are added under a group
 * id, a trigger passes its state to them, and counting receivers or a real blocker line show what
 * arrived. The blocker tests instantiate shipped prefabs, feed them level data and compare the
 * resulting joint, model and collider with worked values. SetUp has to load those prefabs before a
 * test can instantiate them.
 */
#include "level/UserPathBlockerSave.h"
#include "levelobjects/switch/GroupInteractionManager.h"
#include "levelobjects/switch/VTPathBlockerLine.h"
#include "levelobjects/switch/VTPathBlockerPoint.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PrefabRegistry.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "tests/levelobjects/support/LevelObjectPrefabLoad.h"
#include "tests/support/content/ShippedContent.h"

#include <gtest/gtest.h>

#include <memory>

namespace Vantrel::Engine::Testing
{
namespace
{

using namespace LevelObjects;

// Keeps the signals in order of arrival, so a test sees both how often it was called and with
// which state.
class CountingReceiver final : public IGroupEventReceiver
{
public:
    void InitializeReceiver() override { ++initialized; }
    void EnableReceiver() override { ++enabled; }
    void UpdateReceiver() override {}
    void ChangeGroupEvent(bool state) override { signals.push_back(state); }
    int initialized = 0;
    int enabled = 0;
    std::vector<bool> signals;
};

class GroupSignalTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        LoadLevelObjectPrefabs({"levelobjects/PathBlocker", "levelobjects/PathBlockerLine"});
        _manager = &Platform::GameObject::Create("Groups").AddComponent<GroupInteractionManager>();
    }

    static Platform::GameObject& Ground(const Platform::Vector3& at)
    {
        Platform::GameObject& tile = Platform::GameObject::Create("Tile");
        tile.SetLayer(Platform::LayerMask::NameToLayer("Ground"));
        tile.transform().SetPosition(at);
        tile.AddComponent<Platform::BoxCollider>().SetSize(Platform::Vector3(1.0f, 1.0f, 1.0f));
        return tile;
    }

    // Declared first, so the engine exists before the content and the objects made in SetUp, and
    // is destroyed after the fixture's other members.
    std::unique_ptr<Platform::Engine> _engine = std::make_unique<Platform::Engine>();
    ShippedContent _content{VANTREL_CONTENT_DIR};
    GroupInteractionManager* _manager = nullptr;
};

TEST_F(GroupSignalTest, AGroupsReceiversChangeInOrderAndOtherGroupsAndUnknownIdsAreLeftAlone)
{
    CountingReceiver a, b, other;
    _manager->AddReceiver(1, a);
    _manager->AddReceiver(1, b);
    // The manager does not filter duplicates: group 1 now holds a, b, a, and one trigger reaches a
    // twice.
    _manager->AddReceiver(1, a);
    _manager->AddReceiver(2, other);
    _manager->OnTriggerGroup(1, false);
    EXPECT_EQ(a.signals, (std::vector<bool>{false, false})) << "added twice, called twice";
    EXPECT_EQ(b.signals, (std::vector<bool>{false}));
    EXPECT_TRUE(other.signals.empty());
    // Group 7 has no receivers, so this trigger must do nothing; b keeps its single signal.
    _manager->OnTriggerGroup(7, true);
    EXPECT_EQ(b.signals.size(), 1u);

    // Removal takes one entry at a time: a, b, a becomes b, a. That is why b is found at index 0
    // and a is initialised once below, not twice.
    _manager->RemoveReceiver(a);
    ASSERT_EQ(_manager->Receivers(1).size(), 2u) << "only the first entry goes";
    EXPECT_EQ(_manager->Receivers(1)[0], &b);
    _manager->OnInitializeReceivers();
    _manager->OnEnableReceivers();
    EXPECT_EQ(a.initialized, 1);
    EXPECT_EQ(other.enabled, 1);
    _manager->Clear();
    EXPECT_TRUE(_manager->Receivers(1).empty());
}

TEST_F(GroupSignalTest, ABlockerPointFitsItsJointToTheGroundBesideIt)
{
    struct Case
    {
        const char* name;
        bool left;
        bool right;
        bool shown;
        float rotation;
    };
    // The joint shows when exactly one side has ground, turned by 180 degrees if that is the left
    // side. With ground on both sides or on neither it is hidden and keeps rotation 0.
    const Case cases[] = {
        {"left only", true, false, true, 180.0f},
        {"right only", false, true, true, 0.0f},
        {"both sides", true, true, false, 0.0f},
        {"neither", false, false, false, 0.0f},
    };
    float x = 0.0f;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The tiles of earlier cases stay in the scene. Ten units between cases keep them out of
        // reach: the first case has its tile at 9, the second point stands at 20.
        x += 10.0f;
        if (c.left)
        {
            Ground(Platform::Vector3(x - 1.0f, 0.0f, 0.0f));
        }
        if (c.right)
        {
            Ground(Platform::Vector3(x + 1.0f, 0.0f, 0.0f));
        }
        // Something beside it that is no ground does not count.
        Platform::GameObject::Create("Crate").AddComponent<Platform::BoxCollider>().transform().SetPosition(
            Platform::Vector3(x, 1.0f, 0.0f));
        // Brings the positions set above into physics, so the point finds the tiles where they now
        // stand.
        Platform::Physics::SyncTransforms();
        Platform::GameObject* object = Platform::PrefabRegistry::Instantiate("levelobjects/PathBlocker");
        ASSERT_NE(object, nullptr);
        object->transform().SetPosition(Platform::Vector3(x, 0.0f, 0.0f));
        auto& point = *object->GetComponent<VTPathBlockerPoint>();
        UserLevelEditor::UserPathBlockerSave save;
        save.GroupID = 4;
        save.SignalType = SignalType::Negative;
        // The object is already in place at this call, because the ground that decides the joint
        // is looked for beside it.
        point.SetUserData(save);
        EXPECT_EQ(point.GetGroupID(), 4);
        EXPECT_EQ(point.GetSignalType(), SignalType::Negative);
        EXPECT_EQ(point.Joint()->gameObject().ActiveSelf(), c.shown);
        EXPECT_NEAR(point.Joint()->LocalEulerAngles().z, c.rotation, 1e-3f);
    }
}

TEST_F(GroupSignalTest, ALineTurnsAndStretchesTowardItsEndAndBlocksByItsSignalType)
{
    struct Case
    {
        Platform::Vector3 end;
        float angle;
        float length;
        SignalType signal;
        bool blocksReleased;
    };
    // The third end lies 3 left and 4 down, so the length is the root of 9 + 16, which is 5, and
    // the angle is -126.87 degrees, or 233.13 when counted from 0 to 360.
    const Case cases[] = {
        {{4.0f, 0.0f, 0.0f}, 0.0f, 4.0f, SignalType::Positive, true},
        {{0.0f, 3.0f, 0.0f}, 90.0f, 3.0f, SignalType::Negative, false},
        {{-3.0f, -4.0f, 0.0f}, 233.130102f, 5.0f, SignalType::Positive, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.angle);
        Platform::GameObject* object = Platform::PrefabRegistry::Instantiate("levelobjects/PathBlockerLine");
        ASSERT_NE(object, nullptr);
        auto& line = *object->GetComponent<VTPathBlockerLine>();
        line.SetManager(*_manager);
        line.SetConnection(3, c.signal, c.end);
        // Removing before adding keeps the line at one entry if it had been registered already. A
        // second entry would reach the line twice per signal and need a second removal.
        _manager->RemoveReceiver(line);
        _manager->AddReceiver(3, line);
        // Adding 360 and taking the remainder puts a negative angle into the range of the expected
        // values, so -126.87 compares as 233.13.
        EXPECT_NEAR(std::fmod(line.transform().EulerAngles().z + 360.0f, 360.0f), c.angle, 1e-3f);
        EXPECT_NEAR(line.Model()->LocalScale().x, c.length, 1e-4f);
        EXPECT_NEAR(line.LineCollider()->transform().LocalScale().x, c.length, 1e-4f);
        // Half the length centres the stretched collider between the line's start and end; a
        // length of 5 gives 2.5.
        EXPECT_NEAR(line.LineCollider()->transform().LocalPosition().x, c.length / 2.0f, 1e-4f);
        ASSERT_EQ(line.Line()->PositionCount(), 2);
        EXPECT_TRUE(line.IsBlockerOn());
        EXPECT_EQ(line.IsBlocking(), c.blocksReleased);
        EXPECT_EQ(line.Line()->Enabled(), c.blocksReleased);

        // False is the signal of a pressed group: a Positive line opens on it and a Negative one
        // starts to block. InitializeReceiver then brings back the released state.
        line.ChangeGroupEvent(false);
        EXPECT_EQ(line.IsBlocking(), !c.blocksReleased) << "pressed, the other way round";
        line.InitializeReceiver();
        EXPECT_EQ(line.IsBlocking(), c.blocksReleased);
        Platform::Object::Destroy(*object);
    }
    // The step lets the destroyed lines go before the group is checked.
    _engine->Step(1.0f / 60.0f);
    EXPECT_TRUE(_manager->Receivers(3).empty()) << "a line that goes away leaves its group";
}

} // namespace
} // namespace Vantrel::Engine::Testing
