#pragma once

#include "framework/core/InstalledLookup.h"
#include "platform/engine/Scene.h"

namespace Vantrel::Engine
{

class ICrown;

// The crown-chaser's part of the mode rules, as the crown reaches it: which crown the match follows, and the
// scene the rules stand in (the level's). The mode rules' type installs how the rules are found, so Find
// reads as the rules that woke last while they exist, and null otherwise.
class ICrownRules : public Core::InstalledLookup<ICrownRules>
{
public:
    virtual ~ICrownRules() = default;

    virtual void RegisterCrown(ICrown* crown) = 0;
    // Forgets the crown when it is the one registered.
    virtual void UnregisterCrown(ICrown* crown) = 0;
    virtual ICrown* Crown() const = 0;
    // The scene of the rules' own object.
    virtual Platform::Scene RulesScene() const = 0;
};

} // namespace Vantrel::Engine
