#pragma once

#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Image.h"

namespace Vantrel::Platform
{

// A bar that shows a fraction: its fill image's fill amount is the value, 0 (empty) to 1 (full). A value
// outside 0..1 is clamped and one that is not a number shows an empty bar, so no caller can leave a NaN in
// the image.
class ProgressBar : public Cloneable<ProgressBar>
{
public:
    ProgressBar() = default;
    ProgressBar(const ProgressBar& other);

    float Value() const { return _value; }
    void SetValue(float value);
    VANTREL_SETTER_FIELD(ProgressBar, "value", SetValue);

    Image* Fill() const { return _fill.Get(); }
    void SetFill(Image* fill);

protected:
    void Awake() override { Apply(); }

private:
    void Apply();

    float _value = 1.0f;
    Ref<Image> _fill;
    VANTREL_FIELD_NAMED(ProgressBar, _fill, "fill");
};

} // namespace Vantrel::Platform
