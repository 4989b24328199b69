#pragma once

#include "platform/engine/CloneMap.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/ui/AspectRatioFitter.h"

namespace Vantrel::UI::Widgets
{

// Widens a side menu with the screen: at start its fitter's ratio is the default one on a 16:9 screen and
// grows (or shrinks) by the multiplier times the main camera's aspect's share beyond 16:9.
class RightSideMenuRatioSetter : public Platform::Cloneable<RightSideMenuRatioSetter>
{
public:
    static constexpr float kReferenceAspect = 1.7777778f;

    RightSideMenuRatioSetter() = default;
    RightSideMenuRatioSetter(const RightSideMenuRatioSetter& other) = default;

    void SetRatioFitter(Platform::AspectRatioFitter* fitter)
    {
        ratioFitter = Platform::Ref<Platform::AspectRatioFitter>(fitter);
    }
    VANTREL_SETTER_FIELD(RightSideMenuRatioSetter, "ratioFitter", SetRatioFitter);

    // The fitter's ratio for a screen aspect.
    float RatioFor(float aspect) const
    {
        return defaultRatio + (aspect / kReferenceAspect - 1.0f) * ratioMultiply;
    }

    float defaultRatio = 1.075269f;
    VANTREL_FIELD(RightSideMenuRatioSetter, defaultRatio);
    float ratioMultiply = 1.0f;
    VANTREL_FIELD(RightSideMenuRatioSetter, ratioMultiply);

protected:
    void Start() override;
    void OnCloned(const Platform::CloneMap& map) override { ratioFitter = map.Map(ratioFitter); }

private:
    Platform::Ref<Platform::AspectRatioFitter> ratioFitter;
};

} // namespace Vantrel::UI::Widgets
