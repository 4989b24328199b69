#pragma once

#include "match/core/skills/deck/DeckItem.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/toolkit/EventListener.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "ui/lobby/RankLeaderboardDeckSlotUI.h"
#include "ui/lobby/RankLeaderboardEvent.h"

#include <string>
#include <vector>

namespace Vantrel::UI::Lobby
{

// The rank leaderboard's detail view of one player: runner model or picture, runner tag, trophies, wins,
// matches, the most played runner and the deck. Shows whoever RankLeaderboardEvent ChangeRunner carries.
// The runner model is kept while the hero and skin shown stay the same.
class RankLeaderboardViewUI final : public Platform::Behaviour,
                                    public Platform::EventListener<RankLeaderboardEvent>
{
public:
    // `mmr` is in trophies already. A hero without a skin list updates the texts only (logged).
    void Refresh(int heroId, int skinId, const std::vector<Engine::DeckItem>& equippedDeckItems,
                 const std::string& nickName, int mmr, int winCount, int matchCount, int mostPlayedHeroId);
    void Reset();
    // Hides the runner model.
    void OnClose();

    void ToggleRunnerModel(bool show);
    void ToggleHideDecks(bool show);

    void OnEvent(const RankLeaderboardEvent& e) override;

    Platform::GameObject* RunnerModel() const { return _runnerModel.Get(); }
    int CurrentHeroId() const { return _currentHeroId; }
    int CurrentSkinId() const { return _currentSkinId; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // False when the hero has no skin list.
    bool UpdateRunnerModel(int heroId, int skinId);
    void UpdateEquipDecks(const std::vector<Engine::DeckItem>& deckItems);
    void DestroyRunnerModel();
    // Deck toggle on, model toggle off, and the areas as they say.
    void ResetToggles();

    Platform::Ref<Platform::Toggle> _toggleHideDeck;
    VANTREL_FIELD(RankLeaderboardViewUI, _toggleHideDeck);
    Platform::Ref<Platform::GameObject> _modelParent;
    VANTREL_FIELD(RankLeaderboardViewUI, _modelParent);
    Platform::Ref<Platform::GameObject> _deckParent;
    VANTREL_FIELD(RankLeaderboardViewUI, _deckParent);
    Platform::Ref<Platform::Toggle> _toggleShowModel;
    VANTREL_FIELD(RankLeaderboardViewUI, _toggleShowModel);
    Platform::Ref<Platform::Image> _runnerImage;
    VANTREL_FIELD(RankLeaderboardViewUI, _runnerImage);
    Platform::Ref<Platform::GameObject> _runnerModelParent;
    VANTREL_FIELD(RankLeaderboardViewUI, _runnerModelParent);
    Platform::Ref<Platform::Text> _nickName;
    VANTREL_FIELD(RankLeaderboardViewUI, _nickName);
    Platform::Ref<Platform::Text> _mmr;
    VANTREL_FIELD(RankLeaderboardViewUI, _mmr);
    Platform::Ref<Platform::Text> _mostPlayed;
    VANTREL_FIELD(RankLeaderboardViewUI, _mostPlayed);
    Platform::Ref<Platform::Text> _winCount;
    VANTREL_FIELD(RankLeaderboardViewUI, _winCount);
    Platform::Ref<Platform::Text> _matchCount;
    VANTREL_FIELD(RankLeaderboardViewUI, _matchCount);
    std::vector<Platform::Ref<RankLeaderboardDeckSlotUI>> _deckSlots;
    VANTREL_FIELD(RankLeaderboardViewUI, _deckSlots);

    Platform::Ref<Platform::GameObject> _runnerModel;
    int _currentHeroId = 0;
    int _currentSkinId = 0;
    Platform::UIEvent<bool>::ListenerId _hideDeckListener{};
    Platform::UIEvent<bool>::ListenerId _showModelListener{};
    bool _listening = false;
};

} // namespace Vantrel::UI::Lobby
