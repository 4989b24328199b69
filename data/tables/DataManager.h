#pragma once

#include "data/tables/DataStore.h"

namespace Vantrel::Engine::Data
{

// The process-wide game-data store.
class DataManager : public DataStore
{
public:
    static DataManager& Instance();
};

} // namespace Vantrel::Engine::Data
