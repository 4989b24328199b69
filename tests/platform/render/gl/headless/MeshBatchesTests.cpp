/*
 * Checks the order in which collected mesh instances come out as draw calls, and which of them
 * share a call. Instances are tagged with a number in their colour, and the ordered batches are
 * flattened to strings such as "mesh 1 3", so one comparison covers pass order, sorting and
 * merging.
 */
#include "platform/render/gl/MeshBatches.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Vantrel::Platform
{
namespace
{

// The instance's first colour channel names it in these cases.
MeshInstance Named(float id, float extrude = 0.0f)
{
    MeshInstance instance{};
    instance.color[0] = id;
    instance.extrude = extrude;
    return instance;
}

std::vector<std::string> Order(MeshBatches& batches)
{
    std::vector<std::string> calls;
    for (const MeshBatch* batch : batches.Ordered())
    {
        std::string call = batch->key.outline ? "outline" : "mesh";
        for (const MeshInstance& instance : batch->instances)
        {
            call += " " + std::to_string(static_cast<int>(instance.color[0]));
        }
        calls.push_back(call);
    }
    return calls;
}

TEST(MeshBatchesTest, OpaqueThenTheirOutlinesThenTransparentFarthestFirst)
{
    MeshBatches batches;
    const MeshBatchKey cube{PrimitiveType::Cube, false, 1, true, false, false};
    const MeshBatchKey sphere{PrimitiveType::Sphere, false, 1, true, false, false};
    MeshBatchKey cubeOutline = cube;
    cubeOutline.outline = true;
    MeshBatchKey sphereOutline = sphere;
    sphereOutline.outline = true;
    const MeshInstance none{};

    // The second round must match the first, which shows that Clear leaves no instances behind
    // when the same object is filled again.
    for (int frame = 0; frame < 2; ++frame)
    {
        batches.Clear();
        batches.AddOpaque(cube, Named(1));
        batches.AddOpaque(cubeOutline, Named(1, 0.1f));
        batches.AddOpaque(sphere, Named(2));
        batches.AddOpaque(cube, Named(3));
        // Queue first, then distance: 6 (queue 2501) before the farther 4 and the nearer 5 (queue 2502).
        batches.AddTransparent(2502, 5.0f, sphere, Named(5), sphereOutline, Named(5, 0.1f));
        // Passing the mesh's own key, whose outline flag is false, adds no outline: 4 and 7 have
        // no outline entry in the expected order.
        batches.AddTransparent(2502, 9.0f, sphere, Named(4), sphere, none);
        batches.AddTransparent(2501, 1.0f, cube, Named(6), cubeOutline, Named(6, 0.1f));
        batches.AddTransparent(2502, 7.0f, sphere, Named(7), sphere, none);
        EXPECT_EQ(Order(batches), (std::vector<std::string>{"mesh 1 3", "mesh 2", "outline 1", "mesh 6",
                                                            "outline 6", "mesh 4 7 5", "outline 5"}))
            << "frame " << frame << ": neighbours of one key share a call";
        // Three opaque meshes, one opaque outline, four transparent meshes and two transparent
        // outlines. Merging lowers the number of calls, not this count.
        EXPECT_EQ(batches.InstanceCount(), 10u);
    }
    batches.Clear();
    EXPECT_TRUE(batches.Ordered().empty()) << "a cleared frame draws nothing";
}

} // namespace
} // namespace Vantrel::Platform
