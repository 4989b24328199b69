#pragma once

#include "platform/engine/Cloneable.h"
#include "platform/ui/IClipRegion.h"
#include "platform/ui/UIBehaviour.h"

namespace Vantrel::Platform
{

// Confines the graphics below its object, and the pointer hits on them, to the object's rectangle; needs no
// graphic (the usual mask of a scroll view's viewport).
class RectMask2D : public Cloneable<RectMask2D, UIBehaviour>, public IClipRegion
{
public:
    RectMask2D();
    RectMask2D(const RectMask2D& other);
    ~RectMask2D() override;

    bool ClipsChildren() const override { return IsActive(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Register();
};

} // namespace Vantrel::Platform
