/*
 * Draws one runner's mastery state from the account, which says whether the runner is owned and
 * how far it has come, and from the data tables, which give the symbol, the size of the level
 * section and the rows behind the red dot. ShowMasteryInfo drives the drawing and stores the
 * runner id first, because SetAlarm and the button's handler take no argument and read that stored
 * id. Widgets that are not set are skipped one by one, and the rest is still drawn.
 */
#include "ui/rewards/MasteryInfoUI.h"

#include "data/tables/DataManager.h"
#include "data/tables/HeroData.h"
#include "data/tables/MasteryLevelData.h"
#include "data/tables/SkillData.h"
#include "framework/display/AtlasManager.h"
#include "match/core/backend/IUserDataManager.h"
#include "match/core/backend/UserData.h"
#include "ui/rewards/LevelRewardSlotView.h"
#include "ui/rewards/MasteryLevelRewardUI.h"

#include <algorithm>
#include <cmath>

namespace Vantrel::UI::Rewards
{

void MasteryInfoUI::Awake()
{
    if (Platform::Button* open = _btnOpenMasteryLevelReward.Get())
    {
        _openListener = open->OnClick().AddListener([this] { OnClickMasteryLevelRewardButton(); });
    }
}

void MasteryInfoUI::OnDestroy()
{
    if (Platform::Button* open = _btnOpenMasteryLevelReward.Get())
    {
        open->OnClick().RemoveListener(_openListener);
    }
}

void MasteryInfoUI::ShowMasteryInfo(int32_t heroId)
{
    _selectedHeroId = heroId;
    const Engine::IUserDataManager* accounts = Engine::IUserDataManager::Instance();
    const Engine::UserHero* owned = nullptr;
    if (accounts != nullptr)
    {
        for (const Engine::UserHero& hero : accounts->UserData().Heroes)
        {
            if (hero.HeroId == heroId)
            {
                owned = &hero;
                break;
            }
        }
    }
    if (Platform::Button* open = _btnOpenMasteryLevelReward.Get())
    {
        // Set before the ownership branch below, so the button matches the account on both paths.
        open->SetInteractable(owned != nullptr);
    }
    const Engine::Data::DataManager& tables = Engine::Data::DataManager::Instance();
    if (Platform::Image* symbol = _imgRunnerSymbol.Get())
    {
        const Engine::Data::HeroData* hero = tables.GetHero(heroId);
        const auto* skill = hero != nullptr ? tables.Skills().Find(hero->SkillId) : nullptr;
        const Core::AtlasManager* atlases = Core::AtlasManager::Current();
        // A gap in the chain from runner to skill to atlas sets a null sprite, so the symbol of
        // the runner shown before does not stay.
        symbol->SetSprite(skill != nullptr && *skill != nullptr && atlases != nullptr
                              ? atlases->GetSprite((*skill)->IconPath)
                              : nullptr);
    }
    if (owned == nullptr)
    {
        // SetExpBar writes figures of its own into the experience text, so the text is blanked
        // after this call; in the other order they would come back.
        SetExpBar(0.0f, 1.0f);
        if (Platform::Text* level = _txtLevel.Get())
        {
            level->SetText("");
        }
        if (Platform::Text* exp = _txtExp.Get())
        {
            exp->SetText("");
        }
        gameObject().SetActive(false);
        return;
    }
    gameObject().SetActive(true);
    if (Platform::Text* level = _txtLevel.Get())
    {
        level->SetText(std::to_string(owned->MasteryLevel));
    }
    // Experience within the level goes with the size of that level's section; the running total
    // would overshoot it.
    SetExpBar(owned->ExpFromCurLevel(),
              tables.GetRequiredExpOfMasteryLevelSection(heroId, owned->MasteryLevel));
    SetAlarm();
}

void MasteryInfoUI::SetExpBar(float currentExp, float requireExp)
{
    Platform::Image* bar = _imgExpBar.Get();
    Platform::Text* text = _txtExp.Get();
    // The comparison is strict: 100 of 100 still shows both figures over a full bar, while 101 of
    // 100 reads MAX. A section of 0 with 0 experience also gets past it and is drawn against 1, as
    // an empty bar.
    if (currentExp > requireExp)
    {
        if (bar != nullptr)
        {
            bar->SetFillAmount(1.0f);
        }
        if (text != nullptr)
        {
            text->SetText(kMaxText);
        }
        return;
    }
    const float required = std::max(requireExp, 1.0f);
    const float fill = currentExp / required;
    if (bar != nullptr)
    {
        // A NaN gets past the comparison above and std::clamp would hand it on, so it becomes 0
        // here. Negative experience is clamped to 0 as well.
        bar->SetFillAmount(std::isnan(fill) ? 0.0f : std::clamp(fill, 0.0f, 1.0f));
    }
    if (text != nullptr)
    {
        text->SetText(LevelRewardSlotView::WholeNumber(currentExp) + " / " +
                      LevelRewardSlotView::WholeNumber(required));
    }
}

bool MasteryInfoUI::IsRewardAvailable(int32_t heroId)
{
    const Engine::IUserDataManager* accounts = Engine::IUserDataManager::Instance();
    if (accounts == nullptr)
    {
        return false;
    }
    const auto* levels = Engine::Data::DataManager::Instance().MasteryLevelData().Find(heroId);
    if (levels == nullptr || *levels == nullptr)
    {
        return false;
    }
    // The runner's own level is not consulted: a row counts when the account has something
    // claimable for its task, and the first such row ends the search.
    for (const auto& [level, row] : **levels)
    {
        (void)level;
        if (row != nullptr && accounts->UserData().HasClaimable(row->TaskId))
        {
            return true;
        }
    }
    return false;
}

void MasteryInfoUI::SetAlarm()
{
    if (Platform::GameObject* alarm = _alarmLayer.Get())
    {
        alarm->SetActive(IsRewardAvailable(_selectedHeroId));
    }
}

void MasteryInfoUI::OnClickMasteryLevelRewardButton()
{
    MasteryLevelRewardUI::Open(_selectedHeroId);
}

} // namespace Vantrel::UI::Rewards
