// Render textures and the video player without a decoder: the still image scaled into the target.

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/VideoPlayer.h"

#include <gtest/gtest.h>

#include <memory>

namespace Vantrel::Platform
{
namespace
{

// A 2 x 2 picture: red, green at the bottom; blue, white at the top.
std::shared_ptr<Texture2D> FourColourStill()
{
    // Row 0 is the bottom row, so y grows upwards; the corner table in the video player test
    // relies on this.
    auto still = std::make_shared<Texture2D>(2, 2);
    still->SetPixel(0, 0, Color(1, 0, 0, 1));
    still->SetPixel(1, 0, Color(0, 1, 0, 1));
    still->SetPixel(0, 1, Color(0, 0, 1, 1));
    still->SetPixel(1, 1, Color(1, 1, 1, 1));
    return still;
}

TEST(RenderTextureLifetime, PixelsExistBetweenCreateAndReleaseAndABlitCreatesThem)
{
    // The width of 0 is raised to 1. Constructing the target allocates no pixels, which is why the
    // colour buffer is still null.
    RenderTexture target(0, 3);
    EXPECT_EQ(target.Width(), 1) << "sizes below 1 become 1";
    EXPECT_FALSE(target.IsCreated());
    EXPECT_EQ(target.ColorBuffer(), nullptr);
    ASSERT_TRUE(target.Create());
    // The address is kept to show that the second Create succeeds without allocating a new texture
    // over the first.
    const Texture2D* first = target.ColorBuffer().get();
    ASSERT_TRUE(target.Create());
    EXPECT_EQ(target.ColorBuffer().get(), first) << "a second Create keeps the pixels";
    target.Release();
    EXPECT_FALSE(target.IsCreated());
    // No Create comes after the Release: Blit has to bring the pixels back by itself.
    target.Blit(*FourColourStill());
    EXPECT_TRUE(target.IsCreated());
}

TEST(VideoPlayerStill, PlayScalesTheStillIntoTheTargetAndNeverReportsPlaying)
{
    Engine engine;
    VideoPlayer& player = GameObject::Create("Video").AddComponent<VideoPlayer>();
    player.SetClipAddress("video/mode_time_attack");
    player.Play();
    EXPECT_EQ(player.StillsShown(), 0) << "no target, nothing shown";

    // Create is not called on this target, so Play must do it while showing the still.
    auto target = std::make_shared<RenderTexture>(4, 4);
    player.SetTargetTexture(target);
    player.SetStillImage(FourColourStill());
    player.Play();
    EXPECT_FALSE(player.IsPlaying());
    ASSERT_TRUE(target->IsCreated());
    const Texture2D& pixels = *target->ColorBuffer();
    // Scaling 2 x 2 to 4 x 4 makes each source pixel a 2 x 2 block without blending. Target (1, 1)
    // reads source 1 * 2 / 4 = 0 and is pure red; (2, 2) reads 2 * 2 / 4 = 1 and is pure white.
    // Blended scaling would fail at these two inner points.
    const struct
    {
        int x, y;
        Color32 expected;
    } corners[] = {{0, 0, Color32(255, 0, 0, 255)}, {3, 0, Color32(0, 255, 0, 255)},
                   {0, 3, Color32(0, 0, 255, 255)}, {3, 3, Color32(255, 255, 255, 255)},
                   {1, 1, Color32(255, 0, 0, 255)}, {2, 2, Color32(255, 255, 255, 255)}};
    for (const auto& corner : corners)
    {
        const Color32 got = pixels.GetPixel32(corner.x, corner.y);
        EXPECT_EQ(got.r, corner.expected.r) << corner.x << "," << corner.y;
        EXPECT_EQ(got.g, corner.expected.g) << corner.x << "," << corner.y;
        EXPECT_EQ(got.b, corner.expected.b) << corner.x << "," << corner.y;
    }

    player.SetStillImage(nullptr);
    player.Play();
    EXPECT_EQ(target->ColorBuffer()->GetPixel32(3, 3).a, 0) << "without a still the target is cleared";
    // The Play with the still and the one that cleared the target both count; the first Play,
    // which had no target, does not.
    EXPECT_EQ(player.StillsShown(), 2);
}

} // namespace
} // namespace Vantrel::Platform
