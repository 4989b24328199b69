#pragma once

#include "platform/engine/Ref.h"
#include "platform/engine/math/Color.h"

#include <memory>

namespace Vantrel::Platform
{

class Button;
class Camera;
class Canvas;
class Font;
class Image;
class MeshRenderer;
class Text;

// A small scene that shows the renderer at work: a camera over a floor with boxes, a sphere and a capsule and
// a line, and a screen canvas with a panel holding a button and a rich text. Built into the active scene.
class RenderTestScene
{
public:
    static constexpr Color kButtonColor{0.95f, 0.45f, 0.10f, 1.0f};
    static constexpr Color kPanelColor{0.10f, 0.12f, 0.20f, 0.90f};
    static constexpr Color kCapsuleColor{0.65f, 0.35f, 0.90f, 1.0f};
    static constexpr Color kSkyColor{0.45f, 0.70f, 0.95f, 1.0f};
    static constexpr const char* kRichText =
        "<color=#FFD700>Vantrel</color> <b>renderer</b> <color=cyan>test</color>";

    struct Handles
    {
        Ref<Camera> camera;
        Ref<Canvas> canvas;
        Ref<Image> panel;
        Ref<Button> button;
        Ref<Image> buttonImage;
        Ref<Text> buttonLabel;
        Ref<Text> text;
        Ref<MeshRenderer> capsule;
    };

    // `font` (optional) is set on the texts, so that they are laid out with the font they are drawn with.
    static Handles Build(const std::shared_ptr<const Font>& font);
};

} // namespace Vantrel::Platform
