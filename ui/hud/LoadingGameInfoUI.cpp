/*
 * Fills the match loading panel from the match manager's networked room and player records. Awake
 * pairs the two authored icon lists into the dictionary that UpdateUI later walks, so it has to
 * run before the first fill or no mode icon is switched. UpdateUI writes the map texts and the
 * icons, then hands over to UpdatePlayerSlots, which hides the cards and shows those with a usable
 * record. No record is kept between fills, and the describing helpers only feed the debug build's
 * log.
 */
#include "ui/hud/LoadingGameInfoUI.h"

#include "framework/debug/DebugPrint.h"
#include "framework/tools/CompositeFormat.h"
#include "match/core/modes/IGameModeManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "session/game/GameManager.h"

#include <algorithm>
#include <string>

namespace Vantrel::UI
{
namespace
{

constexpr const char* kLoadingInfoTag = "LoadingGameInfoUI";

std::string DescribeRecords(const Engine::GameManager& manager)
{
    std::string text = Tools::CompositeFormat::Format("AllPlayerInfo: {0}", manager.AllPlayerInfo.Count());
    for (const auto& [index, player] : manager.AllPlayerInfo.Entries())
    {
        std::string heroes;
        int heroCount = 0;
        for (const auto& hero : player.PlayerHeroes)
        {
            // Hero id 0 marks an empty place and is left out of both the list and the count: ids
            // 3, 0 and 7 give "3,7" and a count of 2.
            if (hero.HeroID != 0)
            {
                heroes += (heroes.empty() ? "" : ",") + std::to_string(hero.HeroID);
                ++heroCount;
            }
        }
        text += Tools::CompositeFormat::Format("\n[{0}:{1} | {2} | {3} | {4} | {5}]", index,
                                               player.Nickname.ToString(), player.Uid.ToString(), player.Mmr,
                                               heroCount, heroes);
    }
    return text;
}

std::string DescribeLoaded(const Engine::GameManager& manager)
{
    std::string text = Tools::CompositeFormat::Format("LoadedPlayers: {0}", manager.LoadedPlayers().size());
    for (const auto& [player, uid] : manager.LoadedPlayers())
    {
        text += Tools::CompositeFormat::Format("\n[{0}: {1}]", player.PlayerId(), uid);
    }
    return text;
}

} // namespace

// The icon dictionary is not carried over: it starts empty in the copy and is filled from the two
// lists by the copy's own Awake.
LoadingGameInfoUI::LoadingGameInfoUI(const LoadingGameInfoUI& other)
    : Cloneable(other), Core::ILoadingGameInfoUI(), _textMapName(other._textMapName),
      _textMapCreator(other._textMapCreator), _iconGameModeTypes(other._iconGameModeTypes),
      _iconGameModeObjects(other._iconGameModeObjects), _gameInfoCharacterSlots(other._gameInfoCharacterSlots)
{
}

void LoadingGameInfoUI::Awake()
{
    // Only the common length is paired, so with 4 modes and 3 objects the fourth mode gets no icon
    // and neither list is read past its end.
    const std::size_t count = std::min(_iconGameModeTypes.size(), _iconGameModeObjects.size());
    if (_iconGameModeTypes.size() != _iconGameModeObjects.size())
    {
        Core::DebugPrint::LogWarning(kLoadingInfoTag,
                                     "the mode icon lists differ in length; the extra entries "
                                     "are ignored");
    }
    for (std::size_t i = 0; i < count; ++i)
    {
        _iconGameModes.Set(_iconGameModeTypes[i], _iconGameModeObjects[i]);
    }
}

void LoadingGameInfoUI::UpdateUI()
{
    const Engine::GameManager* manager = Engine::GameManager::Instance();
    if (manager == nullptr)
    {
        Core::DebugPrint::Log(kLoadingInfoTag, "Skip UpdatePlayerSlots");
        return;
    }
    // The two descriptions walk all records and loaded players, so they are built in debug builds
    // only and not on each fill of a release build.
    if (Platform::Debug::IsDebugBuild())
    {
        Core::DebugPrint::Log(kLoadingInfoTag,
                              Tools::CompositeFormat::Format("Update PlayerSlots {0} | {1}",
                                                             manager->AllPlayerInfo.Count(),
                                                             manager->LoadedPlayers().size()));
        Core::DebugPrint::Log(kLoadingInfoTag, DescribeRecords(*manager));
        Core::DebugPrint::Log(kLoadingInfoTag, DescribeLoaded(*manager));
    }
    const Engine::NetworkRoomInfo room = manager->RoomInfo.Get();
    if (Platform::Text* name = _textMapName.Get())
    {
        name->SetText(room.MapName.ToString());
    }
    if (Platform::Text* creator = _textMapCreator.Get())
    {
        // Rich text goes off before the tag is set, so markup typed into a creator tag is drawn as
        // plain characters.
        creator->SetSupportRichText(false);
        creator->SetText(room.MapCreatorTag.ToString());
    }
    const Engine::IGameModeManager* modes = Engine::IGameModeManager::Instance();
    for (const auto& [mode, icon] : _iconGameModes)
    {
        if (Platform::GameObject* object = icon.Get())
        {
            // Both states are written, which also switches off the icon of an earlier mode;
            // without a mode manager all icons go off. An object listed under two modes ends in
            // the state of the entry visited last.
            object->SetActive(modes != nullptr && modes->Mode() == mode);
        }
    }
    UpdatePlayerSlots();
}

void LoadingGameInfoUI::UpdatePlayerSlots()
{
    // The records may cover fewer cards than at the last fill, and a runner who has left would
    // otherwise keep a visible card. This runs before the manager is looked up, so a direct call
    // without a manager leaves the panel with no cards.
    for (const Platform::Ref<LoadingGameInfoCharacterSlot>& slot : _gameInfoCharacterSlots)
    {
        if (LoadingGameInfoCharacterSlot* card = slot.Get())
        {
            card->gameObject().SetActive(false);
        }
    }
    const Engine::GameManager* manager = Engine::GameManager::Instance();
    if (manager == nullptr)
    {
        return;
    }
    const bool diagnostics = Platform::Debug::IsDebugBuild();
    const std::size_t count = manager->AllPlayerInfo.Count();
    for (std::size_t entry = 0; entry < count; ++entry)
    {
        // The key picks the card, not the place in the walk: records with keys 2 and 0 fill the
        // third and the first card.
        const std::int32_t index = manager->AllPlayerInfo.KeyAt(entry);
        const Engine::PlayerInfoNetworkStruct player = manager->AllPlayerInfo.ValueAt(entry);
        if (diagnostics)
        {
            Core::DebugPrint::Log(kLoadingInfoTag, Tools::CompositeFormat::Format(
                                                       "PlayerSlot: [{0}] {1} | {2}", index,
                                                       player.Nickname.ToString(), player.Uid.ToString()));
        }
        // With 4 cards, keys -1 and 4 are passed over and the walk goes on. Because this test
        // comes before the hero test, such a record does not end the walk even when its hero is 0.
        if (index < 0 || static_cast<std::size_t>(index) >= _gameInfoCharacterSlots.size())
        {
            continue;
        }
        if (player.HeroId == 0)
        {
            Core::DebugPrint::LogError(kLoadingInfoTag,
                                       Tools::CompositeFormat::Format("Invalid HeroId: User {0} --- Hero {1}",
                                                                      player.Uid.ToString(), player.HeroId));
            // Cards filled before this record stay visible; those of later records stay hidden
            // from the first loop.
            break;
        }
        if (LoadingGameInfoCharacterSlot* card =
                _gameInfoCharacterSlots[static_cast<std::size_t>(index)].Get())
        {
            card->Set(player);
            card->gameObject().SetActive(true);
        }
    }
}

} // namespace Vantrel::UI
