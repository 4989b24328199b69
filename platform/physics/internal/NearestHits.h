#pragma once

#include <unordered_map>

namespace Vantrel::Platform
{

struct ColliderSlot;

// What a ray or shape cast keeps of the hits Bullet reports: the closest one, or (for the "all" queries) the
// nearest hit of each collider. Hit is a record with the fields `slot` (ColliderSlot*) and `fraction`.
template <class Hit> class NearestHits
{
public:
    explicit NearestHits(bool all) : _all(all) {}

    // Takes a hit and returns the fraction Bullet should go on searching below: the closest fraction so far
    // when only the closest hit is kept, unchanged (every hit wanted) otherwise.
    float Offer(const Hit& hit, float closestFraction)
    {
        if (_all)
        {
            auto [it, added] = _hits.try_emplace(hit.slot, hit);
            if (!added && hit.fraction < it->second.fraction)
            {
                it->second = hit;
            }
            return closestFraction;
        }
        if (hit.fraction < closestFraction)
        {
            _closest = hit;
            return hit.fraction;
        }
        return closestFraction;
    }

    const Hit& Closest() const { return _closest; }
    const std::unordered_map<ColliderSlot*, Hit>& All() const { return _hits; }

private:
    bool _all;
    Hit _closest;
    std::unordered_map<ColliderSlot*, Hit> _hits;
};

} // namespace Vantrel::Platform
