/*
 * Counts the time since activation and switches the object off at LifeTime; OnEnable restarts the
 * count for each reuse.
 */
#include "platform/toolkit/PoolableObject.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace Vantrel::Platform
{

void PoolableObject::OnEnable()
{
    _shownFor = 0.0f;
}

void PoolableObject::Update()
{
    _shownFor += Time::DeltaTime();
    if (LifeTime > 0.0f && _shownFor >= LifeTime)
    {
        gameObject().SetActive(false);
    }
}

} // namespace Vantrel::Platform
