#pragma once

#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/ui/ILayoutSelfController.h"
#include "platform/ui/UIBehaviour.h"

namespace Vantrel::Platform
{

// Sizes its own rectangle to the minimum or preferred size of the layout elements on its object (a layout
// group, a text), keeping the anchors.
class ContentSizeFitter : public Cloneable<ContentSizeFitter, UIBehaviour>, public ILayoutSelfController
{
public:
    enum class FitMode
    {
        Unconstrained = 0,
        MinSize = 1,
        PreferredSize = 2,
    };

    ContentSizeFitter();
    ContentSizeFitter(const ContentSizeFitter& other);
    ~ContentSizeFitter() override;

    FitMode HorizontalFit() const { return _horizontal; }
    void SetHorizontalFit(FitMode mode);
    VANTREL_SETTER_FIELD(ContentSizeFitter, "horizontalFit", SetHorizontalFit);
    FitMode VerticalFit() const { return _vertical; }
    void SetVerticalFit(FitMode mode);
    VANTREL_SETTER_FIELD(ContentSizeFitter, "verticalFit", SetVerticalFit);

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }

protected:
    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }

private:
    void Register();
    void Fit(int axis);
    void SetDirty();

    FitMode _horizontal = FitMode::Unconstrained;
    FitMode _vertical = FitMode::Unconstrained;
};

} // namespace Vantrel::Platform
