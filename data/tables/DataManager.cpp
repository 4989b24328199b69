/*
 * Holds the one store in a function-local static, built on first use.
 */
#include "data/tables/DataManager.h"

namespace Vantrel::Engine::Data
{

DataManager& DataManager::Instance()
{
    static DataManager instance;
    return instance;
}

} // namespace Vantrel::Engine::Data
