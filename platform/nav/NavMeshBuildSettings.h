#pragma once

namespace Vantrel::Platform
{

// How a walkable surface is worked out from geometry, in metres and degrees. The agent's size keeps it off
// walls (radius) and out of low gaps (height); steps up to `agentClimb` are walked over; slopes steeper than
// `agentSlope` are not walkable; walkable patches smaller than `minRegionArea` square metres (an obstacle's
// top, say) are dropped. `cellSize` and `cellHeight` are the voxel grid the geometry is sampled on.
struct NavMeshBuildSettings
{
    float agentRadius = 0.3f;
    float agentHeight = 2.0f;
    float agentClimb = 0.4f;
    float agentSlope = 45.0f;
    float cellSize = 0.1f;
    float cellHeight = 0.05f;
    float minRegionArea = 2.0f;
};

} // namespace Vantrel::Platform
