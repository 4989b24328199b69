#pragma once

#include "platform/engine/Behaviour.h"

namespace Vantrel::Engine::Item
{

// Installs the boost service behind its seams (see BoostTrigger) for as long as it lives; placed on the
// launcher's persistent object, so the launcher needs nothing of the boost service itself.
class BoostStartup final : public Platform::Behaviour
{
protected:
    void Awake() override;
    void OnDestroy() override;
};

} // namespace Vantrel::Engine::Item
