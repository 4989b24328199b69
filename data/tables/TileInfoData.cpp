/*
 * Looks the tile's display text up by key on each call, caching nothing.
 */
#include "data/tables/TileInfoData.h"

#include "data/localization/LocalizationManager.h"

namespace Vantrel::Engine::Data
{

std::string TileInfoData::Name() const
{
    return LocalizationManager::Instance().Get(NameKey);
}

} // namespace Vantrel::Engine::Data
