#pragma once

namespace Vantrel::Platform
{

// A component that confines what is drawn under it, and what can be hit there, to its object's rectangle
// (masks). The event system and the renderer read it from the object's parts.
class IClipRegion
{
public:
    virtual ~IClipRegion() = default;
    // True while it clips (active and enabled, and whatever else the kind of mask needs).
    virtual bool ClipsChildren() const = 0;
};

} // namespace Vantrel::Platform
