#include "platform/physics/internal/BulletScene.h"

#include "platform/physics/internal/ColliderSlot.h"

#include <numeric>
#include <utility>

namespace Vantrel::Platform
{

class BulletScene::FilterCallback : public btOverlapFilterCallback
{
public:
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override
    {
        const bool groups = (proxy0->m_collisionFilterGroup & proxy1->m_collisionFilterMask) != 0 &&
                            (proxy1->m_collisionFilterGroup & proxy0->m_collisionFilterMask) != 0;
        if (!groups)
        {
            return false;
        }
        const ColliderSlot* a = SlotOf(static_cast<const btCollisionObject*>(proxy0->m_clientObject));
        const ColliderSlot* b = SlotOf(static_cast<const btCollisionObject*>(proxy1->m_clientObject));
        if (a == nullptr || b == nullptr)
        {
            return false;
        }
        return !filter || filter(*a, *b);
    }

    PairFilter filter;
};

BulletScene::BulletScene()
    : _configuration(std::make_unique<btDefaultCollisionConfiguration>()),
      _dispatcher(std::make_unique<btCollisionDispatcher>(_configuration.get())),
      _broadphase(std::make_unique<btDbvtBroadphase>()),
      _world(std::make_unique<btCollisionWorld>(_dispatcher.get(), _broadphase.get(), _configuration.get())),
      _filter(std::make_unique<FilterCallback>())
{
    _broadphase->getOverlappingPairCache()->setOverlapFilterCallback(_filter.get());
    // Our objects' bounds are kept up to date one by one when they move.
    _world->setForceUpdateAllAabbs(false);
    // A moved object's new pairs are looked for when the pairs are asked for (UpdatePairs), not at every
    // move: only trigger contacts use them.
    _broadphase->m_deferedcollide = true;
}

BulletScene::~BulletScene()
{
    // Objects still in the world belong to colliders that outlive it; take them out first.
    btCollisionObjectArray& objects = _world->getCollisionObjectArray();
    while (objects.size() > 0)
    {
        _world->removeCollisionObject(objects[objects.size() - 1]);
    }
}

void BulletScene::SetPairFilter(PairFilter filter)
{
    _filter->filter = std::move(filter);
}

void BulletScene::Add(ColliderSlot& slot)
{
    if (slot.pending || slot.inScene)
    {
        return;
    }
    slot.pending = true;
    _waiting.push_back(&slot);
}

void BulletScene::Enter(ColliderSlot& slot)
{
    const bool isStatic = slot.IsStatic();
    const int group = isStatic ? btBroadphaseProxy::StaticFilter : btBroadphaseProxy::DefaultFilter;
    const int mask = isStatic ? (btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter)
                              : btBroadphaseProxy::AllFilter;
    _world->addCollisionObject(&slot.object, group, mask);
    slot.inScene = true;
    ++_addedSinceRebuild;
}

void BulletScene::Remove(ColliderSlot& slot)
{
    if (slot.pending)
    {
        slot.pending = false;
        std::erase(_waiting, &slot);
    }
    if (slot.inScene)
    {
        _world->removeCollisionObject(&slot.object);
        slot.inScene = false;
    }
}

void BulletScene::Refilter(ColliderSlot& slot)
{
    if (slot.inScene)
    {
        _world->removeCollisionObject(&slot.object);
        slot.inScene = false;
        Add(slot);
    }
}

void BulletScene::UpdateBounds(ColliderSlot& slot)
{
    if (slot.inScene)
    {
        _world->updateSingleAabb(&slot.object);
    }
}

void BulletScene::Prepare()
{
    if (!_waiting.empty())
    {
        std::vector<ColliderSlot*> batch = std::exchange(_waiting, {});
        // A fixed scattered order: stepping through the batch by a stride coprime with its size.
        const std::size_t count = batch.size();
        std::size_t stride = count > 2 ? (count * 5) / 8 + 1 : 1;
        while (std::gcd(stride, count) != 1)
        {
            ++stride;
        }
        for (std::size_t i = 0, at = 0; i < count; ++i, at = (at + stride) % count)
        {
            ColliderSlot& slot = *batch[at];
            slot.pending = false;
            Enter(slot);
        }
    }
    // Rebuilding costs about as much as the whole tree's insertions, so it waits for a number of them
    // that grows with the tree: a level's load rebuilds once, objects that come and go seldom do.
    const int leaves = _broadphase->m_sets[0].m_leaves + _broadphase->m_sets[1].m_leaves;
    if (_addedSinceRebuild > kRebuildAfter + leaves / 2)
    {
        // Small leaf groups keep the rebuild quick (the default groups cost far more than they gain).
        _broadphase->m_sets[0].optimizeTopDown(8);
        _broadphase->m_sets[1].optimizeTopDown(8);
        _addedSinceRebuild = 0;
    }
}

btBroadphasePairArray& BulletScene::UpdatePairs()
{
    Prepare();
    _broadphase->calculateOverlappingPairs(_dispatcher.get());
    return _broadphase->getOverlappingPairCache()->getOverlappingPairArray();
}

} // namespace Vantrel::Platform
