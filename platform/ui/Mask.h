#pragma once

#include "platform/engine/Cloneable.h"
#include "platform/ui/IClipRegion.h"
#include "platform/ui/UIBehaviour.h"

namespace Vantrel::Platform
{

class Graphic;

// Confines the graphics below its object, and the pointer hits on them, to the object's graphic's rectangle.
// It needs a graphic on the same object; showMaskGraphic decides whether that graphic is drawn itself.
class Mask : public Cloneable<Mask, UIBehaviour>, public IClipRegion
{
public:
    Mask();
    Mask(const Mask& other);
    ~Mask() override;

    bool ShowMaskGraphic() const { return _showMaskGraphic; }
    void SetShowMaskGraphic(bool value);

    // Active, enabled and with an active graphic on the object.
    bool ClipsChildren() const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Register();

    bool _showMaskGraphic = true;
};

} // namespace Vantrel::Platform
