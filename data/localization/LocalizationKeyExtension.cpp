/*
 * Forwards to the shared manager, so the text follows the language current at the call.
 */
#include "data/localization/LocalizationKeyExtension.h"

#include "data/localization/LocalizationManager.h"

namespace Vantrel::Engine::Data
{

std::string LocalizationKeyExtension::Get(LocalizationKey key)
{
    return LocalizationManager::Instance().Get(key);
}

} // namespace Vantrel::Engine::Data
