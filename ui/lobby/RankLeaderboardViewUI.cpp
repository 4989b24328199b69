/*
 * Shows one player's profile: name, figures, most played hero, a picture or model of the hero, and
 * the equipped deck. The data enters through Refresh, called directly or through a ChangeRunner
 * event, and Reset empties the view. Two toggles decide what is visible: one swaps the deck with
 * the model area, the other the picture with the model. The hero and skin last asked for are
 * remembered, so the model is rebuilt only when one of them changes.
 */
#include "ui/lobby/RankLeaderboardViewUI.h"

#include "data/tables/CharacterSkinData.h"
#include "data/tables/DataManager.h"
#include "data/tables/HeroData.h"
#include "framework/debug/DebugPrint.h"
#include "framework/display/AtlasManager.h"
#include "platform/toolkit/EventBus.h"
#include "ui/UIModelInstance.h"

#include <algorithm>
#include <string>

namespace Vantrel::UI::Lobby
{

namespace
{
constexpr const char* kRankViewLogTag = "RankLeaderboardViewUI";

// Passes over a text that is not wired, so callers need no check of their own.
void RankViewText(const Platform::Ref<Platform::Text>& text, const std::string& value)
{
    if (Platform::Text* t = text.Get())
    {
        t->SetText(value);
    }
}

void RankViewShow(const Platform::Ref<Platform::GameObject>& object, bool shown)
{
    if (Platform::GameObject* o = object.Get())
    {
        o->SetActive(shown);
    }
}
} // namespace

void RankLeaderboardViewUI::Awake()
{
    if (Platform::Toggle* toggle = _toggleHideDeck.Get())
    {
        _hideDeckListener = toggle->OnValueChanged().AddListener([this](bool on) { ToggleHideDecks(on); });
    }
    if (Platform::Toggle* toggle = _toggleShowModel.Get())
    {
        _showModelListener = toggle->OnValueChanged().AddListener([this](bool on) { ToggleRunnerModel(on); });
    }
    Platform::EventBus::Register<RankLeaderboardEvent>(*this);
    // Tells OnDestroy that there are registrations to take back.
    _listening = true;
    ResetToggles();
}

void RankLeaderboardViewUI::OnDestroy()
{
    if (!_listening)
    {
        return;
    }
    Platform::EventBus::Unregister<RankLeaderboardEvent>(*this);
    if (Platform::Toggle* toggle = _toggleHideDeck.Get())
    {
        toggle->OnValueChanged().RemoveListener(_hideDeckListener);
    }
    if (Platform::Toggle* toggle = _toggleShowModel.Get())
    {
        toggle->OnValueChanged().RemoveListener(_showModelListener);
    }
    _listening = false;
    DestroyRunnerModel();
}

void RankLeaderboardViewUI::OnEvent(const RankLeaderboardEvent& e)
{
    if (e.EventType == RankLeaderboardEvent::E::ChangeRunner)
    {
        Refresh(e.HeroId, e.SkinId, e.DeckItemIds, e.NickName, e.TopMmr, e.WinCount, e.MatchCount,
                e.MostPlayedHeroId);
    }
}

void RankLeaderboardViewUI::Refresh(int heroId, int skinId,
                                    const std::vector<Engine::DeckItem>& equippedDeckItems,
                                    const std::string& nickName, int mmr, int winCount, int matchCount,
                                    int mostPlayedHeroId)
{
    if (Platform::Text* name = _nickName.Get())
    {
        // The runner tag as the player wrote it: never markup.
        name->SetSupportRichText(false);
        name->SetText(nickName);
    }
    RankViewText(_mmr, std::to_string(mmr));
    RankViewText(_winCount, std::to_string(winCount));
    RankViewText(_matchCount, std::to_string(matchCount));
    std::string mostPlayed;
    // An id below 1, or one the table does not know, blanks the field instead of leaving the
    // previous player's hero in it.
    if (mostPlayedHeroId >= 1 && Engine::Data::DataManager::HasInstance())
    {
        if (const Engine::Data::HeroData* hero =
                Engine::Data::DataManager::Instance().GetHero(mostPlayedHeroId))
        {
            mostPlayed = hero->FullName();
        }
    }
    RankViewText(_mostPlayed, mostPlayed);
    if (!UpdateRunnerModel(heroId, skinId))
    {
        Core::DebugPrint::LogError(kRankViewLogTag, "hero " + std::to_string(heroId) + " has no skins");
        return;
    }
    UpdateEquipDecks(equippedDeckItems);
}

bool RankLeaderboardViewUI::UpdateRunnerModel(int heroId, int skinId)
{
    if (!Engine::Data::DataManager::HasInstance())
    {
        return false;
    }
    const Engine::Data::DataManager& data = Engine::Data::DataManager::Instance();
    const auto* skins = data.CharacterSkinData().Find(heroId);
    // The hero may have no entry, an entry without a list, or an empty list. All three have to be
    // ruled out before front() is used below.
    if (skins == nullptr || !*skins || (*skins)->empty())
    {
        return false;
    }
    const Engine::Data::CharacterSkinData* skin = data.GetSkin(skinId, heroId);
    if (skin == nullptr)
    {
        // An unknown skin id falls back to the hero's first skin, so a profile with an unreadable
        // skin still gets a model and a picture.
        skin = (*skins)->front().get();
    }
    if (skin == nullptr)
    {
        return false;
    }
    // Compares the ids asked for, not those of the fallback, so a repeated request for the same
    // unknown skin keeps the model already built.
    if (heroId != _currentHeroId || skinId != _currentSkinId)
    {
        _currentHeroId = heroId;
        _currentSkinId = skinId;
        // Has to come before _runnerModel is assigned below, since that Ref is the view's only
        // hold on the old model.
        DestroyRunnerModel();
        if (Platform::GameObject* parent = _runnerModelParent.Get())
        {
            // Waited for within the frame: the next player's model stands before the frame ends.
            _runnerModel = Platform::Ref<Platform::GameObject>(
                UIModelInstance::Instantiate(skin->LobbyAssetPath, &parent->transform(), kRankViewLogTag));
        }
    }
    if (Platform::Image* picture = _runnerImage.Get())
    {
        const Core::AtlasManager* atlases = Core::AtlasManager::Current();
        picture->SetSprite(atlases != nullptr ? atlases->GetSprite(skin->RunnerBgPath) : nullptr);
    }
    const Platform::Toggle* showModel = _toggleShowModel.Get();
    // Applied on each update because a model built just now has not followed the toggle yet.
    // Without a toggle the picture is shown.
    ToggleRunnerModel(showModel != nullptr && showModel->IsOn());
    return true;
}

void RankLeaderboardViewUI::UpdateEquipDecks(const std::vector<Engine::DeckItem>& deckItems)
{
    // The smaller count keeps both indexes in range: nine items on eight slots draw the first
    // eight.
    const std::size_t shown = std::min(deckItems.size(), _deckSlots.size());
    for (std::size_t i = 0; i < shown; ++i)
    {
        if (RankLeaderboardDeckSlotUI* slot = _deckSlots[i].Get())
        {
            slot->Refresh(deckItems[i]);
        }
    }
}

void RankLeaderboardViewUI::ResetToggles()
{
    if (Platform::Toggle* toggle = _toggleHideDeck.Get())
    {
        toggle->SetIsOn(true);
    }
    if (Platform::Toggle* toggle = _toggleShowModel.Get())
    {
        toggle->SetIsOn(false);
    }
    // A toggle that stood so already reports nothing: the areas follow the states all the same, so the
    // model area and the deck never show together.
    ToggleHideDecks(true);
    ToggleRunnerModel(false);
}

// Picture and model are opposites, so the picture is hidden exactly when the model is asked for.
void RankLeaderboardViewUI::ToggleRunnerModel(bool show)
{
    if (Platform::Image* picture = _runnerImage.Get())
    {
        picture->gameObject().SetActive(!show);
    }
    RankViewShow(_runnerModel, show);
}

// The argument speaks of the model area: true, the "hide deck" state, shows that area and hides
// the deck.
void RankLeaderboardViewUI::ToggleHideDecks(bool show)
{
    RankViewShow(_modelParent, show);
    RankViewShow(_deckParent, !show);
}

void RankLeaderboardViewUI::Reset()
{
    for (const Platform::Ref<Platform::Text>* text :
         {&_nickName, &_mmr, &_mostPlayed, &_winCount, &_matchCount})
    {
        RankViewText(*text, "");
    }
    ResetToggles();
    // Forgotten together with the model; otherwise a Refresh for the same hero and skin would see
    // no change and build no new model.
    _currentHeroId = 0;
    _currentSkinId = 0;
    DestroyRunnerModel();
    if (Platform::Image* picture = _runnerImage.Get())
    {
        picture->SetSprite(nullptr);
    }
    for (const Platform::Ref<RankLeaderboardDeckSlotUI>& slot : _deckSlots)
    {
        if (RankLeaderboardDeckSlotUI* s = slot.Get())
        {
            s->Reset();
        }
    }
}

void RankLeaderboardViewUI::OnClose()
{
    // Only hidden: the model and its ids stay, so a later Refresh for the same pair can show it
    // again without building it.
    RankViewShow(_runnerModel, false);
}

void RankLeaderboardViewUI::DestroyRunnerModel()
{
    Platform::GameObject* model = _runnerModel.Get();
    // Emptied before the release, so the view no longer refers to the model while it is being
    // given back.
    _runnerModel = {};
    UIModelInstance::Release(model);
}

} // namespace Vantrel::UI::Lobby
