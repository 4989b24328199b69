#pragma once

#include "data/localization/LocalizationKey.h"

#include <string>

namespace Vantrel::Engine::Data
{

// How screens write their fixed texts: LocalizationKeyExtension::Get(LocalizationKey::UI_RESTART).
class LocalizationKeyExtension
{
public:
    // The text of the value from the process-wide LocalizationManager.
    static std::string Get(LocalizationKey key);
};

} // namespace Vantrel::Engine::Data
