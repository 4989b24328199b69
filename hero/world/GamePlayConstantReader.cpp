/*
 * Looks a key up in the shared constants table and counts the misses, so a caller can read many
 * keys and check once at the end.
 */
#include "hero/world/GamePlayConstantReader.h"

#include "data/tables/DataManager.h"
#include "platform/engine/Debug.h"

namespace Vantrel::Engine
{

bool GamePlayConstantReader::Read(const std::string& key, float& field)
{
    if (const float* value = Data::DataManager::Instance().GamePlayConsts().Find(key))
    {
        field = *value;
        return true;
    }
    ++_missing;
    Platform::Debug::LogError(_owner + ": the game-play constant \"" + key + "\" is missing");
    return false;
}

} // namespace Vantrel::Engine
