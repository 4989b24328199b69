#pragma once

#include "platform/engine/Cloneable.h"

namespace Vantrel::Platform
{

// A pooled copy that gives itself back: LifeTime seconds (scaled time) after its object was last activated
// it deactivates the object, which returns it to its pool. A LifeTime of 0 or less keeps it until its user
// deactivates it.
class PoolableObject final : public Cloneable<PoolableObject>
{
public:
    float LifeTime = 0.0f;

    PoolableObject() = default;
    PoolableObject(const PoolableObject& other) : Cloneable(other), LifeTime(other.LifeTime) {}

    // Seconds since the object was last activated.
    float ShownFor() const { return _shownFor; }

protected:
    void OnEnable() override;
    void Update() override;

private:
    float _shownFor = 0.0f;
};

} // namespace Vantrel::Platform
