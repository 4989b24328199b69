/*
 * Builds the shared manager on the first call and returns that same object afterwards.
 */
#include "data/localization/LocalizationManager.h"

namespace Vantrel::Engine::Data
{

LocalizationManager& LocalizationManager::Instance()
{
    static LocalizationManager instance;
    return instance;
}

} // namespace Vantrel::Engine::Data
