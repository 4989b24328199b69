#pragma once

#include <btBulletCollisionCommon.h>

#include <functional>
#include <memory>
#include <vector>

namespace Vantrel::Platform
{

struct ColliderSlot;

// The Bullet collision world and what it stands on (configuration, dispatcher, broadphase). Static colliders
// go into the broadphase's static group, so that pairs of two static colliders are never made; the pair
// filter decides which other pairs the broadphase keeps (the trigger contacts are looked for among those).
class BulletScene
{
public:
    using PairFilter = std::function<bool(const ColliderSlot&, const ColliderSlot&)>;

    BulletScene();
    ~BulletScene();
    BulletScene(const BulletScene&) = delete;
    BulletScene& operator=(const BulletScene&) = delete;

    btCollisionWorld& World() { return *_world; }
    const btCollisionWorld& World() const { return *_world; }

    void SetPairFilter(PairFilter filter);

    void Add(ColliderSlot& slot);
    void Remove(ColliderSlot& slot);
    // Takes the object out and lets it enter again (at the next Prepare), so that the broadphase applies its
    // group and the pair filter again.
    void Refilter(ColliderSlot& slot);
    void UpdateBounds(ColliderSlot& slot);

    // Brings the broadphase's pairs up to date and returns them.
    btBroadphasePairArray& UpdatePairs();
    // Enters the waiting objects; rebuilds the broadphase trees after many came in since the last time.
    // Everything that asks the Bullet world something calls this first.
    void Prepare();

    // Prepare rebuilds the trees once more objects than this and half the trees' leaves came in since the
    // last rebuild.
    static constexpr int kRebuildAfter = 64;

private:
    class FilterCallback;

    std::unique_ptr<btDefaultCollisionConfiguration> _configuration;
    std::unique_ptr<btCollisionDispatcher> _dispatcher;
    std::unique_ptr<btDbvtBroadphase> _broadphase;
    std::unique_ptr<btCollisionWorld> _world;
    void Enter(ColliderSlot& slot);

    std::unique_ptr<FilterCallback> _filter;
    std::vector<ColliderSlot*> _waiting;
    int _addedSinceRebuild = 0;
};

} // namespace Vantrel::Platform
