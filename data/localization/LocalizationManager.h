#pragma once

#include "data/localization/LocalizationStore.h"

namespace Vantrel::Engine::Data
{

// The process-wide text table.
class LocalizationManager : public LocalizationStore
{
public:
    static LocalizationManager& Instance();
};

} // namespace Vantrel::Engine::Data
