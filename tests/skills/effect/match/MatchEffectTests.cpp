// The effect base in a match of the shipped runners over a delayed and lossy loopback (a host, two clients
// and a bot): an effect spawned by the host against a runner is placed by its row on the host and mirrored
// with its row, scale and parent on every client; "Break!" follows a destruction on every peer; a frame-loop
// sequence under the spawn's token ends with the despawn on every peer.

#include "tests/skills/effect/TestEffect.h"
#include "tests/skills/effect/TestEffectRows.h"
#include "tests/skills/effect/WorldTexts.h"
#include "tests/support/match/MatchFixture.h"

#include "platform/async/Waits.h"

#include <string>

namespace Vantrel::Engine::Testing
{
namespace
{

// Each axis is compared alone, so a failure shows which one is off, and the label tells which
// value or peer it was.
void ExpectNear(const Platform::Vector3& a, const Platform::Vector3& b, const std::string& what)
{
    EXPECT_NEAR(a.x, b.x, 1e-4f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-4f) << what;
    EXPECT_NEAR(a.z, b.z, 1e-4f) << what;
}

// The effect tests' rows (TestEffectRows) against the first client's runner.
class MatchEffects : public MatchFixture
{
protected:
    static constexpr int kRow = TestEffectRows::Row;
    static constexpr int kAttachedRow = TestEffectRows::AttachedRow;

    // The rows and the template are in place before the match starts, and the last wait keeps a
    // test from beginning until the caster's runner can be found on each peer.
    void SetUp() override
    {
        MatchFixture::SetUp();
        TestEffectRows::Add();
        _effectTemplate = &MakeTemplate<TestEffect>("Effect");

        StartMatch(GameMode::Host, 2, 1, Data::ModeType::Main);
        SpawnAllRunners();
        // A negative result from StepUntil fails the assertion and leaves SetUp, so the caster is
        // not dereferenced below unless it was found.
        ASSERT_GE(StepUntil([&] { return CasterOnHost() != nullptr; }), 0);
        caster = CasterOnHost();
        ASSERT_GE(StepUntil([&] { return OnEveryPeer<VTHeroController>(caster->NetworkId()); }), 0);
    }

    // The host's runner of the first client's player.
    VTHeroController* CasterOnHost() const
    {
        const PlayerRef player = _clients.front()->LocalPlayer();
        for (VTHeroController* r : Platform::Object::FindObjectsOfType<VTHeroController>())
        {
            // The peers share one process, so the search also meets the clients' copies of the
            // same player's runner. Comparing the network runner with the server's picks the
            // host's copy.
            if (r->Runner() == _server && r->PlayerRef() == player)
            {
                return r;
            }
        }
        return nullptr;
    }
    template <class T> bool OnEveryPeer(Platform::Net::NetworkId id)
    {
        for (NetworkRunner* peer : Peers())
        {
            if (On<T>(*peer, id) == nullptr)
            {
                return false;
            }
        }
        return true;
    }

    // The caster's effect of the row placed against the caster, spawned by the host.
    TestEffect& SpawnEffect(int row, int skillLevel = 1)
    {
        const Platform::Transform* root = &caster->transform();
        // SetData runs in the callback handed to Spawn, so the root, row and level are set as part
        // of the spawn and not after it has returned. The lambda copies the root pointer, the row
        // and the level.
        NetworkObject* object = _server->Spawn(
            *_effectTemplate, std::nullopt, std::nullopt, caster->PlayerRef(),
            [=](NetworkRunner&, NetworkObject& o)
            { o.GetComponent<TestEffect>()->SetData(root, row, 0, skillLevel, nullptr, std::nullopt); });
        EXPECT_NE(object, nullptr);
        return *object->GetComponent<TestEffect>();
    }
    static Platform::Net::NetworkId IdOf(const TestEffect& effect) { return effect.Object()->Id(); }

    // The host's copy, set once in SetUp. Moving or turning it in a test changes the pose against
    // which the host places the next effect.
    VTHeroController* caster = nullptr;

private:
    NetworkObject* _effectTemplate = nullptr;
};

struct FacingCase
{
    const char* name;
    // Degrees about the y axis, set on the runner before the effect is spawned.
    float yaw;
    Platform::Vector3 offset;    // world offset from the runner
    Platform::Vector3 direction; // the effect's networked direction
};

// GoogleTest finds this overload through the argument's namespace and prints the case's name
// instead of the struct's bytes.
void PrintTo(const FacingCase& c, std::ostream* out)
{
    *out << c.name;
}

class MatchEffectPlacement : public MatchEffects, public ::testing::WithParamInterface<FacingCase>
{
};

// A runner facing its default way (yaw 90) places the row's offset unturned; facing the other way turns the
// offset and the direction half round. Every client finds the row and takes the scale and the direction.
TEST_P(MatchEffectPlacement, TheRowsOffsetAndDirectionTurnWithTheRootsYawOnEveryPeer)
{
    const Platform::Vector3 at(3.0f, 1.0f, 0.0f);
    caster->transform().SetPosition(at);
    caster->transform().SetEulerAngles(Platform::Vector3(0.0f, GetParam().yaw, 0.0f));
    TestEffect& effect = SpawnEffect(kRow, 0);
    // Checked before any step, while the effect is still where it was placed: the row moves it at
    // speed 4. The runner at (3, 1, 0) gives (4, 1, 0) for the default facing and (2, 1, 0) for
    // the reversed one. The clients are compared later, by scale, direction and state, and not by
    // position.
    ExpectNear(effect.transform().Position(), at + GetParam().offset, "position");
    ExpectNear(effect.NetworkData.Get().Direction, GetParam().direction, "direction");
    EXPECT_EQ(effect.NetworkData.Get().SkillLevel, 1) << "a level below 1 is stored as 1";
    EXPECT_EQ(effect.NetworkData.Get().OwnerId, caster->NetworkId());

    const Platform::Net::NetworkId id = IdOf(effect);
    ASSERT_GE(StepUntil(
                  [&]
                  {
                      for (NetworkRunner* client : _clients)
                      {
                          const TestEffect* mirrored = On<TestEffect>(*client, id);
                          // Finding the object is not enough. The wait also asks for its row,
                          // because the scale compared below comes from that row.
                          if (mirrored == nullptr || mirrored->EffectRow() == nullptr)
                          {
                              return false;
                          }
                      }
                      return true;
                  }),
              0)
        << "every client finds the row";
    for (NetworkRunner* client : _clients)
    {
        // No step lies between the wait and this loop, so the lookup still finds the copy that the
        // wait saw.
        const TestEffect& mirrored = *On<TestEffect>(*client, id);
        const std::string peer = "on client " + std::to_string(client->LocalPlayer().PlayerId());
        ExpectNear(mirrored.transform().LocalScale(), Platform::Vector3(2.0f, 2.0f, 2.0f), "scale " + peer);
        ExpectNear(mirrored.NetworkData.Get().Direction, GetParam().direction, "direction " + peer);
        EXPECT_EQ(mirrored.EffectState.Get(), VTEffectState::Spawned) << peer;
    }
}

// Only the yaw's difference from 90 turns the offset: 90 - 90 = 0 leaves (1, 0, 0), while 270 - 90
// = 180 gives (-1, 0, 0).
INSTANTIATE_TEST_SUITE_P(
    Facings, MatchEffectPlacement,
    ::testing::Values(FacingCase{"Default", 90.0f, {1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}},
                      FacingCase{"Reversed", 270.0f, {-1.0f, 0.0f, 0.0f}, {-1.0f, 0.0f, 0.0f}}),
    [](const ::testing::TestParamInfo<FacingCase>& info) { return std::string(info.param.name); });

TEST_F(MatchEffects, AnAttachedEffectHangsUnderTheRunnersModelOnEveryPeer)
{
    TestEffect& effect = SpawnEffect(kAttachedRow);
    // The host has its parent as soon as Spawn returns, with no step needed. The clients need the
    // wait below.
    ASSERT_NE(effect.transform().Parent(), nullptr);
    EXPECT_EQ(effect.transform().Parent()->gameObject().Name(), "Model");
    const Platform::Net::NetworkId id = IdOf(effect);
    ASSERT_GE(StepUntil(
                  [&]
                  {
                      for (NetworkRunner* client : _clients)
                      {
                          const TestEffect* there = On<TestEffect>(*client, id);
                          // The loop after the wait dereferences the parent, so a copy that has
                          // arrived but is not attached yet must count as not ready.
                          if (there == nullptr || there->transform().Parent() == nullptr)
                          {
                              return false;
                          }
                      }
                      return true;
                  }),
              0);
    for (NetworkRunner* client : _clients)
    {
        const Platform::Transform* parent = On<TestEffect>(*client, id)->transform().Parent();
        EXPECT_EQ(parent->gameObject().Name(), "Model");
        // The model sits two levels below the runner, so its parent's parent has to be the
        // runner's transform. Comparing with this client's own copy matters because the other
        // peers' runners also have a "Model", and a name check alone would accept theirs. The null
        // test covers a model without a parent.
        EXPECT_EQ(parent->Parent() != nullptr ? parent->Parent()->Parent() : nullptr,
                  &On<VTHeroController>(*client, caster->NetworkId())->transform())
            << "the model of the caster's own copy";
    }
}

TEST_F(MatchEffects, BreakIsShownOnEveryPeerAfterADestructionAndNotAfterAnExpiry)
{
    // Registered before the first spawn, so no text from either effect is missed.
    WorldTexts texts;
    TestEffect& expiring = SpawnEffect(kRow);
    // The id is kept by value because the effect despawns during the test, after which the
    // reference must not be used.
    const Platform::Net::NetworkId expiringId = IdOf(expiring);
    // Seen on each peer first, so that the absence waited for next means a despawn and not a copy
    // that never arrived.
    ASSERT_GE(StepUntil([&] { return OnEveryPeer<TestEffect>(expiringId); }), 0);
    // Nothing ends this effect by hand. The wait passes through the row's life time of 1 s, once
    // no peer finds the object any more.
    ASSERT_GE(StepUntil(
                  [&]
                  {
                      for (NetworkRunner* peer : Peers())
                      {
                          if (On<TestEffect>(*peer, expiringId) != nullptr)
                          {
                              return false;
                          }
                      }
                      return true;
                  }),
              0);
    EXPECT_TRUE(texts.texts.empty()) << "an expiry shows nothing";

    TestEffect& destroyed = SpawnEffect(kRow);
    const Platform::Net::NetworkId destroyedId = IdOf(destroyed);
    ASSERT_GE(StepUntil([&] { return OnEveryPeer<TestEffect>(destroyedId); }), 0);
    // Called on the host's effect alone, so the clients' texts have to come from what the host
    // sends them.
    destroyed.OnDestruction();
    ASSERT_GE(StepUntil([&] { return texts.texts.size() == Peers().size(); }), 0) << "once on every peer";
    // The wait above stops as soon as the count is reached. These further steps leave time for a
    // repeated text to arrive, so the comparison checks for exactly one per peer and not just for
    // enough of them.
    Step(30);
    EXPECT_EQ(texts.texts, std::vector<std::string>(Peers().size(), "Break!"));
}

TEST_F(MatchEffects, AFrameLoopUnderTheSpawnsTokenEndsWhenTheEffectDespawnsOnEveryPeer)
{
    TestEffect& effect = SpawnEffect(kRow);
    const Platform::Net::NetworkId id = IdOf(effect);
    ASSERT_GE(StepUntil([&] { return OnEveryPeer<TestEffect>(id); }), 0);
    std::vector<Platform::Task<void>> loops;
    int hostFrames = 0;
    // The condition counts its polls and stays false, because the count starts at 0 and only
    // rises. This loop can therefore end only through the spawn's token.
    loops.push_back(Platform::WaitUntil([&] { return ++hostFrames < 0; }, effect.SpawnToken()));
    for (NetworkRunner* client : _clients)
    {
        // Each client's loop takes the token of that client's own copy, so it follows the despawn
        // seen there and not the host's.
        loops.push_back(Platform::WaitUntil([] { return false; }, On<TestEffect>(*client, id)->SpawnToken()));
    }
    Step(3);
    // Shows that the condition was really polled before the despawn. Otherwise the cancellation
    // below could concern a loop that never ran.
    EXPECT_GT(hostFrames, 0);
    for (const auto& loop : loops)
    {
        EXPECT_FALSE(loop.IsCompleted());
    }

    // The effect reference is not used after this line. One step is enough for the host's own
    // loop, while the clients' loops wait for the despawn to cross the delayed connection.
    _server->Despawn(*effect.Object());
    Step();
    EXPECT_TRUE(loops.front().IsCanceled()) << "the host's sequence ends with its spawn";
    // The wait asks only for completion and the loop after it for cancellation, so a sequence that
    // ended in another way fails there instead of running out the wait.
    ASSERT_GE(StepUntil(
                  [&] {
                      return std::all_of(loops.begin(), loops.end(),
                                         [](const auto& l) { return l.IsCompleted(); });
                  }),
              0);
    for (const auto& loop : loops)
    {
        EXPECT_TRUE(loop.IsCanceled()) << "and each client's with the replicated despawn";
    }
}

} // namespace
} // namespace Vantrel::Engine::Testing
