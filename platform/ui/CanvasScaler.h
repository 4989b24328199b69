#pragma once

#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/math/Vector2.h"
#include "platform/ui/UIBehaviour.h"

namespace Vantrel::Platform
{

// Chooses the scale factor of the root canvas on its object.
class CanvasScaler : public Cloneable<CanvasScaler, UIBehaviour>
{
public:
    enum class ScaleMode
    {
        // The canvas scale factor is ScaleFactor().
        ConstantPixelSize = 0,
        // UI units follow the screen relative to the reference resolution.
        ScaleWithScreenSize = 1,
        // UI units keep a physical size (from the screen's dpi).
        ConstantPhysicalSize = 2,
    };
    enum class ScreenMatchMode
    {
        // Blends between matching the width (0) and the height (1), on a logarithmic scale.
        MatchWidthOrHeight = 0,
        // The canvas is at least the reference size.
        Expand = 1,
        // The canvas is at most the reference size.
        Shrink = 2,
    };

    CanvasScaler() = default;
    CanvasScaler(const CanvasScaler& other) = default;

    ScaleMode UiScaleMode() const { return _mode; }
    void SetUiScaleMode(ScaleMode mode);
    VANTREL_SETTER_FIELD(CanvasScaler, "uiScaleMode", SetUiScaleMode);
    const Vector2& ReferenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(const Vector2& resolution);
    VANTREL_SETTER_FIELD(CanvasScaler, "referenceResolution", SetReferenceResolution);
    ScreenMatchMode GetScreenMatchMode() const { return _matchMode; }
    void SetScreenMatchMode(ScreenMatchMode mode);
    VANTREL_SETTER_FIELD(CanvasScaler, "screenMatchMode", SetScreenMatchMode);
    // 0 matches the width, 1 the height.
    float MatchWidthOrHeight() const { return _match; }
    void SetMatchWidthOrHeight(float weight);
    VANTREL_SETTER_FIELD(CanvasScaler, "matchWidthOrHeight", SetMatchWidthOrHeight);
    float ScaleFactor() const { return _scaleFactor; }
    void SetScaleFactor(float factor);
    VANTREL_SETTER_FIELD(CanvasScaler, "scaleFactor", SetScaleFactor);
    float ReferencePixelsPerUnit() const { return _referencePixelsPerUnit; }
    void SetReferencePixelsPerUnit(float value) { _referencePixelsPerUnit = value; }
    VANTREL_SETTER_FIELD(CanvasScaler, "referencePixelsPerUnit", SetReferencePixelsPerUnit);
    // Dots per inch the physical mode aims at (96 by default) and assumes when the screen reports none.
    float DefaultSpriteDpi() const { return _defaultDpi; }
    void SetDefaultSpriteDpi(float dpi) { _defaultDpi = dpi; }

    // The scale factor for a screen of the given size in pixels.
    float ComputeScaleFactor(float screenWidth, float screenHeight, float screenDpi) const;

private:
    void Changed();

    ScaleMode _mode = ScaleMode::ConstantPixelSize;
    Vector2 _referenceResolution{800.0f, 600.0f};
    ScreenMatchMode _matchMode = ScreenMatchMode::MatchWidthOrHeight;
    float _match = 0.0f;
    float _scaleFactor = 1.0f;
    float _referencePixelsPerUnit = 100.0f;
    float _defaultDpi = 96.0f;
};

} // namespace Vantrel::Platform
