#pragma once

#include "framework/core/IEffectPoolManager.h"

namespace Vantrel::Engine
{

// The scene's pools of visual effects, keyed by effect path, as the match code uses them: the locator's
// Get and MakePool, and Clear.
//   MakePool(key, template, poolSize): once per key, a pool object under the manager with poolSize inactive
//     copies of the template, the template itself deactivated and kept inside it; a key that already has a
//     pool keeps it and the template is not used.
//   Get(effectPath): a pooled instance of the effect, or null when no pool exists for it.
class IEffectPoolManager : public Core::IEffectPoolManager
{
public:
    // Destroys every pool (its copies and its object) and empties the pool map.
    virtual void Clear() = 0;
};

} // namespace Vantrel::Engine
