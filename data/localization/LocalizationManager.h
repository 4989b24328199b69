#pragma once

#include "data/localization/LocalizationStore.h"
#include "platform/toolkit/PersistentSingleton.h"

namespace Vantrel::Engine::Data
{

// The process-wide text table: a persistent single instance (the first one is kept across scene loads, later
// copies destroy themselves), reached through LocalizationManager::Instance(). The lookups are those of
// LocalizationStore.
class LocalizationManager : public Platform::PersistentSingleton<LocalizationManager>,
                            public LocalizationStore
{
public:
    LocalizationManager() = default;

protected:
    void Awake() override { BuildLocalizationKeys(); }
};

} // namespace Vantrel::Engine::Data
