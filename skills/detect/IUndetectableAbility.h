#pragma once

namespace Vantrel::Engine
{

// A component of a character that can hide it from target detection.
class IUndetectableAbility
{
public:
    virtual ~IUndetectableAbility() = default;

    virtual bool IsUndetectable() const = 0;
};

} // namespace Vantrel::Engine
