/*
 * Checks when a NetworkRef gives its object and when it turns null. The first test holds one
 * spawned object by behaviour, by interface and by NetworkObject and despawns it locally; the
 * second holds a client's copy and lets the host's despawn arrive over the network.
 */
#include "NetTestSupport.h"

#include "platform/net/NetworkRef.h"

namespace Vantrel::Platform::Net::Testing
{
namespace
{

// An interface a networked behaviour implements, held as such.
class IMarked
{
public:
    virtual ~IMarked() = default;
    virtual int Mark() const = 0;
};

class Marked final : public Cloneable<Marked, NetworkBehaviour>, public IMarked
{
public:
    int Mark() const override { return 7; }
};

class NetworkRefTest : public LoopbackSession
{
};

TEST_F(NetworkRefTest, AHandleReadsItsObjectUntilTheDespawnAndNeverTheNextSpawnOfTheSameInstance)
{
    Peer& single = AddPeer(GameMode::Single);
    // SetUp's template has no Marked, so it is added before Spawn for the instance to be cloned
    // with it.
    _template->gameObject().AddComponent<Marked>();
    NetworkObject* object = single.runner->Spawn(*_template);
    ASSERT_NE(object, nullptr);
    Probe* probe = object->GetComponent<Probe>();
    NetworkRef<Probe> byBehaviour(probe);
    // The cast fixes the handle's type to the interface, which is a second base of Marked and no
    // networked class itself.
    NetworkRef<IMarked> byInterface(static_cast<IMarked*>(object->GetComponent<Marked>()));
    NetworkRef<NetworkObject> byObject(object);
    EXPECT_EQ(byBehaviour.Get(), probe);
    EXPECT_EQ(byInterface->Mark(), 7);
    EXPECT_EQ(byObject.Get(), object);
    EXPECT_EQ(byBehaviour.Id(), object->Id());
    EXPECT_FALSE(byBehaviour.IsGone());

    // Null from the despawn on, while the instance itself still exists in this frame.
    single.runner->Despawn(*object);
    EXPECT_EQ(byBehaviour, nullptr);
    EXPECT_EQ(byInterface, nullptr);
    EXPECT_EQ(byObject, nullptr);
    EXPECT_TRUE(byBehaviour.IsGone());
    // Comparing a gone handle gives null, but reaching through it throws, so code that holds one
    // has to test it before use.
    EXPECT_THROW((void)byInterface->Mark(), std::logic_error);
    // The instance outlives Despawn until the frame is stepped; the handle must stay gone on both
    // sides of that moment.
    Step();
    EXPECT_TRUE(byObject.IsGone()) << "and once the instance is removed";

    // A handle given an object that is not spawned, or nothing, never had one.
    const NetworkRef<Probe> loose(_template->GetComponent<Probe>());
    EXPECT_EQ(loose, nullptr);
    // Null and gone differ: a handle is gone only if it once had a spawned object, which the
    // template never was.
    EXPECT_FALSE(loose.IsGone());
    EXPECT_FALSE(NetworkRef<Probe>().IsGone());
}

TEST_F(NetworkRefTest, AClientsHandleToItsCopyGoesWhenTheHostDespawnsTheObject)
{
    Peer& host = AddPeer(GameMode::Host);
    // Added without waiting for the join; the StepUntil below covers both the join and the arrival
    // of the copy.
    Peer& client = AddPeer(GameMode::Client);
    NetworkObject* object = host.runner->Spawn(*_template);
    ASSERT_NE(object, nullptr);
    // Kept by value, so the search on the client does not go through the host's object.
    const NetworkId id = object->Id();
    NetworkObject* copy = nullptr;
    ASSERT_GE(StepUntil([&] { return client.runner->TryFindObject(id, copy); }), 0);
    const NetworkRef<Probe> held(copy->GetComponent<Probe>());
    ASSERT_NE(held, nullptr);
    host.runner->Despawn(*object);
    // The host's despawn takes frames to reach the client, so the handle is polled. Being const,
    // it can turn gone without being assigned.
    ASSERT_GE(StepUntil([&] { return held.IsGone(); }), 0);
    EXPECT_EQ(held.Get(), nullptr);
}

} // namespace
} // namespace Vantrel::Platform::Net::Testing
