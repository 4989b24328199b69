#pragma once

#include "platform/engine/Behaviour.h"

#include <memory>

namespace Vantrel::Platform
{

// Makes a component class copyable by Object::Instantiate through its copy constructor:
//   class Spinner : public Cloneable<Spinner> { ... };                 // a Behaviour
//   class Marker : public Cloneable<Marker, Component> { ... };        // a plain component
//   class Boss : public Cloneable<Boss, EnemyBehaviour> { ... };       // deeper hierarchies
// The engine's own state (owner, identity, awake/started flags) is never copied; the enabled flag is.
template <class Derived, class Base = Behaviour> class Cloneable : public Base
{
public:
    using Base::Base;

protected:
    Cloneable() = default;
    Cloneable(const Cloneable&) = default;

    std::unique_ptr<Component> Clone() const override
    {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

} // namespace Vantrel::Platform
