#include "platform/physics/internal/BulletScene.h"

#include "platform/physics/internal/ColliderSlot.h"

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
    const bool isStatic = slot.IsStatic();
    const int group = isStatic ? btBroadphaseProxy::StaticFilter : btBroadphaseProxy::DefaultFilter;
    const int mask = isStatic ? (btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter)
                              : btBroadphaseProxy::AllFilter;
    _world->addCollisionObject(&slot.object, group, mask);
}

void BulletScene::Remove(ColliderSlot& slot)
{
    _world->removeCollisionObject(&slot.object);
}

void BulletScene::Refilter(ColliderSlot& slot)
{
    Remove(slot);
    Add(slot);
}

void BulletScene::UpdateBounds(ColliderSlot& slot)
{
    _world->updateSingleAabb(&slot.object);
}

btBroadphasePairArray& BulletScene::UpdatePairs()
{
    _broadphase->calculateOverlappingPairs(_dispatcher.get());
    return _broadphase->getOverlappingPairCache()->getOverlappingPairArray();
}

} // namespace Vantrel::Platform
