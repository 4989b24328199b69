#pragma once

#include "data/tables/DataStore.h"
#include "platform/toolkit/PersistentSingleton.h"

namespace Vantrel::Engine::Data
{

// The process-wide game-data store: a persistent single instance (the first one is kept across scene loads,
// later copies destroy themselves), reached through DataManager::Instance(). Every table, lookup and the
// conversion are those of DataStore.
class DataManager : public Platform::PersistentSingleton<DataManager>, public DataStore
{
public:
    DataManager() = default;
};

} // namespace Vantrel::Engine::Data
