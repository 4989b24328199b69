/*
 * Checks a pool that supplies a runner's networked objects, by running a loopback host whose
 * object provider is the pool and counting the copies made of its templates. The fixture builds
 * the templates, puts pool and runner on one object, starts the session and then zeroes the
 * counter, so a test sees the copies made from there on. Tests fill the pool by address with
 * MakePool, borrow and return through the runner's Spawn and Despawn, and read the result by
 * address or by prefab id. Despawns and destructions are checked after a Step, not straight after
 * the call.
 */
#include "session/pools/NetworkObjectPool.h"
#include "tests/session/support/SessionTestSupport.h"

#include <algorithm>
#include <memory>

namespace Vantrel::Engine::Testing
{
namespace
{

using Platform::GameObject;
using Platform::Net::NetworkPrefabId;

struct Counts
{
    int created = 0;
};

// A networked component that counts the copies made of it.
class Marker final : public Platform::Cloneable<Marker, Platform::Net::NetworkBehaviour>
{
public:
    Marker() = default;
    // The copy takes over the shared counter, so copies of copies report to the same place. A
    // marker whose counter was never set copies without counting.
    Marker(const Marker& other) : Cloneable(other), counts(other.counts)
    {
        if (counts)
        {
            ++counts->created;
        }
    }
    std::shared_ptr<Counts> counts;
};

// A host runner whose object provider is the pool on the runner's own object.
class NetworkObjectPoolTest : public LoopbackPeers
{
protected:
    void SetUp() override
    {
        LoopbackPeers::SetUp();
        _counts = std::make_shared<Counts>();
        auto counts = _counts;
        // Captures the shared pointer by value, so the lambda does not depend on the fixture. Both
        // templates below get the same counter.
        auto addEvents = [counts](GameObject& object) { object.GetComponent<Marker>()->counts = counts; };
        _effect = &MakeTemplate<Marker>("Effect", addEvents);
        _runnerTemplate = &MakeTemplate<Marker>("Runner", addEvents);
        // Spares are counted by prefab id while pools are filled by address, so the tests need
        // both.
        _templates.TryGetId("Effect", _effectId);
        GameObject& launcher = GameObject::Create("SessionLauncher");
        // The pool must exist and know its templates before StartGame, because the start arguments
        // hand it over as the object provider.
        _pool = &launcher.AddComponent<NetworkObjectPool>();
        _pool->SetTemplates(&_templates);
        _runner = &launcher.AddComponent<NetworkRunner>();
        UseNetwork({});
        Platform::Net::StartGameArgs args;
        args.Mode = GameMode::Host;
        args.SessionName = "pool";
        args.Templates = &_templates;
        args.ObjectProvider = _pool;
        args.Transport = _network->CreateTransport();
        _starts.push_back(_runner->StartGame(std::move(args)));
        Step();
        // Drops whatever was copied during the start, so tests can compare against absolute
        // numbers such as 4.
        _counts->created = 0;
    }

    std::shared_ptr<Counts> _counts;
    NetworkObject* _effect = nullptr;
    NetworkObject* _runnerTemplate = nullptr;
    NetworkPrefabId _effectId;
    NetworkObjectPool* _pool = nullptr;
    NetworkRunner* _runner = nullptr;
};

TEST_F(NetworkObjectPoolTest, MakePoolRegistersTheTemplateAndPreMakesSparesOnce)
{
    // Both calls are the same on purpose: a second fill would bring the count to 8 instead of 4.
    _pool->MakePool("Effect/Spark", *_effect, NetworkObjectPool::POOL_SIZE);
    _pool->MakePool("Effect/Spark", *_effect, NetworkObjectPool::POOL_SIZE);
    EXPECT_EQ(_counts->created, 4) << "spares are pre-made once per address";
    EXPECT_EQ(_pool->SpareCount(_effectId), 4u);
    EXPECT_EQ(_pool->Get("Effect/Spark"), &_effect->gameObject())
        << "Get hands out the template, never an instance";
    EXPECT_EQ(_effect->gameObject().Transform().Parent(), &_pool->PoolRoot()->Transform());
    EXPECT_EQ(_pool->PoolRoot()->Name(), "NetworkObjectPool");
    std::vector<GameObject*> made;
    ASSERT_TRUE(_pool->TryGetPool("Effect/Spark", made));
    EXPECT_EQ(made.size(), 5u) << "the template and its spares";
    // Entry 0 is the template, so the spares start at 1.
    for (std::size_t i = 1; i < made.size(); ++i)
    {
        EXPECT_FALSE(made[i]->ActiveSelf()) << "copies of the inactive template are inactive";
    }

    // What counts is the template's identity, not the address: two more spares for the alias would
    // make the count 6.
    _pool->MakePool("Effect/Spark_Alias", *_effect, 2);
    EXPECT_EQ(_pool->Get("Effect/Spark_Alias"), nullptr)
        << "a second address whose template has a pooled identity is not registered";
    EXPECT_EQ(_counts->created, 4) << "nor given spares while spares of the id remain";
    // The vector still holds five entries from the lookup above, so the empty check shows that a
    // failed lookup clears it.
    EXPECT_FALSE(_pool->TryGetPool("Effect/Unknown", made));
    EXPECT_TRUE(made.empty());
}

TEST_F(NetworkObjectPoolTest, ATemplateOutsideTheTableIsNotPooled)
{
    // This object was not made through MakeTemplate, so the template table has no id for it and
    // the pool can only log an error.
    GameObject& stray = GameObject::Create("Stray");
    NetworkObject& network = stray.AddComponent<NetworkObject>("NotRegistered");
    _pool->MakePool("Effect/Stray", network, 4);
    EXPECT_EQ(_pool->Get("Effect/Stray"), nullptr);
    EXPECT_EQ(_counts->created, 0);
    ASSERT_FALSE(_errors->empty());
    EXPECT_EQ(_errors->back(), "Effect/Stray assetGUID is not found.");
    EXPECT_EQ(_pool->AcquireInstance(*_runner, NetworkPrefabId{12345}), nullptr)
        << "an id the runner's table does not know";
}

TEST_F(NetworkObjectPoolTest, SpawnsTakeSparesThenInstantiateAndDespawnsMakeSpares)
{
    _pool->MakePool("Effect/Spark", *_effect, 2);
    // The two spares are copies too; this baseline leaves only those made during spawning.
    const int premade = _counts->created;
    std::vector<NetworkObject*> spawned;
    for (int i = 0; i < 3; ++i)
    {
        spawned.push_back(_runner->Spawn(*_effect));
        ASSERT_NE(spawned.back(), nullptr);
        // Spares wait inactive, so a spawn has to activate what it takes.
        EXPECT_TRUE(spawned.back()->gameObject().ActiveSelf());
    }
    EXPECT_EQ(_counts->created - premade, 1) << "two spares, one made on demand";
    EXPECT_EQ(_pool->SpareCount(_effectId), 0u);
    EXPECT_EQ(_pool->BorrowedCount(), 3u);
    for (NetworkObject* object : spawned)
    {
        _runner->Despawn(*object);
    }
    Step();
    EXPECT_EQ(_pool->SpareCount(_effectId), 3u) << "the one made on demand joins the spares";
    EXPECT_EQ(_pool->BorrowedCount(), 0u);
    // The pointers are still valid after the despawn because the pool keeps the objects instead of
    // destroying them.
    for (NetworkObject* object : spawned)
    {
        EXPECT_FALSE(object->gameObject().ActiveSelf());
        EXPECT_EQ(object->gameObject().Transform().Parent(), &_pool->PoolRoot()->Transform());
    }
    const int before = _counts->created;
    NetworkObject* again = _runner->Spawn(*_effect);
    EXPECT_EQ(_counts->created, before) << "a warm spawn instantiates nothing";
    // Any of the three will do: the test does not fix the order in which spares are reused.
    EXPECT_NE(std::find(spawned.begin(), spawned.end(), again), spawned.end());
}

TEST_F(NetworkObjectPoolTest, TheListOfAnAddressHoldsTheInstancesMadeBeyondItsSparesSpawnedOrNot)
{
    _pool->MakePool("Effect/Spark", *_effect, 1);
    std::vector<NetworkObject*> spawned;
    // The first spawn takes the only spare and the other two are made on demand, so the list holds
    // 1 template + 1 spare + 2 = 4.
    for (int i = 0; i < 3; ++i)
    {
        spawned.push_back(_runner->Spawn(*_effect));
        ASSERT_NE(spawned.back(), nullptr);
    }
    std::vector<GameObject*> made;
    ASSERT_TRUE(_pool->TryGetPool("Effect/Spark", made));
    ASSERT_EQ(made.size(), 4u) << "the template, its spare and the two made on demand";
    for (NetworkObject* object : spawned)
    {
        EXPECT_NE(std::find(made.begin(), made.end(), &object->gameObject()), made.end());
    }
    _runner->Despawn(*spawned.back());
    Step();
    ASSERT_TRUE(_pool->TryGetPool("Effect/Spark", made));
    EXPECT_EQ(made.size(), 4u) << "a despawned one back among the spares is listed once";
    // This one is still spawned when it is destroyed, so the pool has to drop an object that was
    // not returned to it.
    Platform::Object::Destroy(&spawned.front()->gameObject());
    Step();
    ASSERT_TRUE(_pool->TryGetPool("Effect/Spark", made));
    EXPECT_EQ(made.size(), 3u) << "a destroyed one is left out";
}

TEST_F(NetworkObjectPoolTest, ReleasingWhatWasNotBorrowedOrAfterShutdownDestroysIt)
{
    // Instantiating directly goes round the pool, so the pool has no record of lending this
    // object.
    GameObject& loose = Platform::Object::Instantiate(_effect->gameObject());
    _pool->ReleaseInstance(*_runner, *loose.GetComponent<NetworkObject>(), false);
    // No MakePool was called for this template; the spawn must still succeed without spares.
    NetworkObject* spawned = _runner->Spawn(*_runnerTemplate);
    ASSERT_NE(spawned, nullptr);
    // These references read as null once their object is destroyed, which a raw pointer could not
    // show.
    Platform::Ref<GameObject> spawnedObject(&spawned->gameObject());
    Platform::Ref<GameObject> looseObject(&loose);
    Platform::Task<> shutdown = _runner->Shutdown(false);
    Step(2);
    EXPECT_EQ(looseObject.Get(), nullptr) << "never borrowed";
    EXPECT_EQ(spawnedObject.Get(), nullptr) << "released after the runner shut down";
    EXPECT_EQ(_pool->BorrowedCount(), 0u);
}

TEST_F(NetworkObjectPoolTest, ClearPoolsForgetsEveryAddress)
{
    _pool->MakePool("Effect/Spark", *_effect, 2);
    // Takes one of the two spares, so the clear meets one object in use and one waiting.
    NetworkObject* borrowed = _runner->Spawn(*_effect);
    Platform::Ref<GameObject> borrowedObject(&borrowed->gameObject());
    _pool->ClearPools();
    Step();
    EXPECT_EQ(_pool->Get("Effect/Spark"), nullptr);
    std::vector<GameObject*> made;
    EXPECT_FALSE(_pool->TryGetPool("Effect/Spark", made));
    EXPECT_EQ(_pool->SpareCount(_effectId), 0u);
    EXPECT_EQ(borrowedObject.Get(), nullptr) << "borrowed instances are destroyed too";
    // Zero children means the template is gone from the root as well, where MakePool had put it.
    EXPECT_EQ(_pool->PoolRoot()->Transform().ChildCount(), 0u);
}

TEST_F(NetworkObjectPoolTest, DespawnObjectDeactivatesEverySpare)
{
    _pool->MakePool("Effect/Spark", *_effect, 3);
    std::vector<GameObject*> made;
    ASSERT_TRUE(_pool->TryGetPool("Effect/Spark", made));
    // Spares start inactive, so without this step the check would pass even if DespawnObject did
    // nothing.
    for (GameObject* object : made)
    {
        object->SetActive(true);
    }
    _pool->DespawnObject(*_runner);
    for (std::size_t i = 1; i < made.size(); ++i)
    {
        EXPECT_FALSE(made[i]->ActiveSelf());
    }
}

} // namespace
} // namespace Vantrel::Engine::Testing
