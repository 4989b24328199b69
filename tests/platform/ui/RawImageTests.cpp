// The raw image's texture: a picture, or a render texture's pixels as they are when asked for.

#include "platform/engine/Engine.h"
#include "platform/render/RenderTexture.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/UIFactory.h"

#include <gtest/gtest.h>

#include <memory>

namespace Vantrel::Platform
{
namespace
{

// The image must ask its render texture for the pixels at each call. Create and Release happen
// here without another SetTexture, and the result still has to follow them.
TEST(RawImageTexture, ShowsThePictureOrTheRenderTexturesCurrentPixels)
{
    // Declared first so that the engine exists before the canvas and the image are created.
    Engine engine;
    Canvas& canvas = UIFactory::CreateCanvas();
    RawImage& image = UIFactory::CreateObject("Video", &canvas.transform()).AddComponent<RawImage>();
    EXPECT_EQ(image.MainTexture(), nullptr);

    auto picture = std::make_shared<Texture2D>(2, 2);
    image.SetTexture(picture);
    EXPECT_EQ(image.MainTexture(), picture);

    auto target = std::make_shared<RenderTexture>(8, 8);
    image.SetTexture(target);
    // The render texture can be read back even before it has pixels, so the assignment and the
    // available picture are separate states.
    EXPECT_EQ(image.TargetTexture(), target);
    EXPECT_EQ(image.MainTexture(), nullptr) << "a released render texture has no pixels";
    target->Create();
    EXPECT_EQ(image.MainTexture(), target->ColorBuffer());
    target->Release();
    EXPECT_EQ(image.MainTexture(), nullptr) << "released again: the image holds no stale pixels";
}

} // namespace
} // namespace Vantrel::Platform
