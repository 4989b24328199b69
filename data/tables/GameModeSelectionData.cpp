/*
 * Turns the three text keys of a game-mode row into display text through the shared
 * LocalizationManager; nothing is cached, so each call repeats the lookup.
 */
#include "data/tables/GameModeSelectionData.h"

#include "data/localization/LocalizationManager.h"

namespace Vantrel::Engine::Data
{

std::string GameModeSelectionData::Title() const
{
    return LocalizationManager::Instance().Get(title_key);
}
std::string GameModeSelectionData::PlayerCountDesc() const
{
    return LocalizationManager::Instance().Get(player_count_key);
}
std::string GameModeSelectionData::VideoDesc() const
{
    return LocalizationManager::Instance().Get(video_desc_key);
}

} // namespace Vantrel::Engine::Data
