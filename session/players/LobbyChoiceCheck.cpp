/*
 * Checks a lobby choice in order of scene, hero and skin, and returns the first reason against it
 * as text.
 */
#include "session/players/LobbyChoiceCheck.h"

#include "data/tables/CharacterSkinData.h"
#include "data/tables/DataManager.h"

#include <algorithm>

namespace Vantrel::Engine
{

std::string LobbyChoiceCheck::SceneRefusal(SceneType scene)
{
    return scene == SceneType::LOBBY || scene == SceneType::GAME_LOBBY ? std::string()
                                                                       : "the scene takes no lobby choices";
}

std::string LobbyChoiceCheck::Refusal(std::int32_t heroId, std::int32_t skinId, SceneType scene)
{
    // The scene comes first, so a choice made in a level is refused without a look at the tables.
    if (std::string refusal = SceneRefusal(scene); !refusal.empty())
    {
        return refusal;
    }
    const Data::DataManager& data = Data::DataManager::Instance();
    if (data.GetHero(heroId) == nullptr)
    {
        return "runner " + std::to_string(heroId) + " does not exist";
    }
    const auto* skins = data.CharacterSkinData().Find(heroId);
    const bool listed =
        skins != nullptr && *skins != nullptr &&
        std::any_of((*skins)->begin(), (*skins)->end(),
                    [skinId](const auto& skin) { return skin != nullptr && skin->ID == skinId; });
    if (!listed)
    {
        return "skin " + std::to_string(skinId) + " is not one of runner " + std::to_string(heroId) + "'s";
    }
    return {};
}

} // namespace Vantrel::Engine
