#pragma once

#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/FieldEnumNames.h"
#include "platform/ui/ILayoutSelfController.h"
#include "platform/ui/UIBehaviour.h"

namespace Vantrel::Platform
{

// Keeps its own rectangle at an aspect ratio (width / height): the width sets the height, the height sets
// the width, or the rectangle is anchored to its parent's and fits inside it or covers it, centred. A ratio
// of 0 or below is taken as the smallest positive ratio, so nothing divides by zero.
class AspectRatioFitter : public Cloneable<AspectRatioFitter, UIBehaviour>, public ILayoutSelfController
{
public:
    enum class AspectMode
    {
        None = 0,
        WidthControlsHeight = 1,
        HeightControlsWidth = 2,
        FitInParent = 3,
        EnvelopeParent = 4,
    };

    AspectRatioFitter();
    AspectRatioFitter(const AspectRatioFitter& other);
    ~AspectRatioFitter() override;

    AspectMode Mode() const { return _mode; }
    void SetAspectMode(AspectMode mode);
    VANTREL_SETTER_FIELD(AspectRatioFitter, "aspectMode", SetAspectMode);
    float AspectRatio() const { return _ratio; }
    void SetAspectRatio(float ratio);
    VANTREL_SETTER_FIELD(AspectRatioFitter, "aspectRatio", SetAspectRatio);

    void SetLayoutHorizontal() override { Fit(); }
    void SetLayoutVertical() override { Fit(); }
    // Applies the ratio now (the layout pass also does).
    void Fit();

protected:
    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }

private:
    void Register();
    void SetDirty();
    float Ratio() const;

    AspectMode _mode = AspectMode::None;
    float _ratio = 1.0f;
};

} // namespace Vantrel::Platform

VANTREL_ENUM_FIELD_NAMES(
    Vantrel::Platform::AspectRatioFitter::AspectMode,
    {"None", Vantrel::Platform::AspectRatioFitter::AspectMode::None},
    {"WidthControlsHeight", Vantrel::Platform::AspectRatioFitter::AspectMode::WidthControlsHeight},
    {"HeightControlsWidth", Vantrel::Platform::AspectRatioFitter::AspectMode::HeightControlsWidth},
    {"FitInParent", Vantrel::Platform::AspectRatioFitter::AspectMode::FitInParent},
    {"EnvelopeParent", Vantrel::Platform::AspectRatioFitter::AspectMode::EnvelopeParent});
