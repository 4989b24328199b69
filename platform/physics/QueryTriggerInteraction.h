#pragma once

namespace Vantrel::Platform
{

// Whether a query reports trigger colliders: UseGlobal follows Physics::QueriesHitTriggers().
enum class QueryTriggerInteraction
{
    UseGlobal = 0,
    Ignore = 1,
    Collide = 2,
};

} // namespace Vantrel::Platform
