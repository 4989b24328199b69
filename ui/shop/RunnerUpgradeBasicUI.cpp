/*
 * Fills the panel of one runner from the data tables and the account, and opens the upgrade popup
 * when its skill button is pressed. RefreshUI stores the runner id, then writes the skill icon,
 * the figures of the account's level and, through RefreshCardCount, the card progress. The button
 * listener and RefreshCardCount both work from that stored id, so RefreshUI has to run before
 * either can show the right runner. Widgets that are not set are skipped one by one.
 */
#include "ui/shop/RunnerUpgradeBasicUI.h"

#include "data/localization/LocalizationKey.h"
#include "data/localization/LocalizationKeyExtension.h"
#include "data/tables/DataManager.h"
#include "data/tables/HeroData.h"
#include "data/tables/HeroLevelData.h"
#include "data/tables/SkillData.h"
#include "framework/display/AtlasManager.h"
#include "framework/ui/UIManager.h"
#include "ui/shop/RunnerAccount.h"
#include "ui/shop/RunnerCardProgress.h"
#include "ui/shop/RunnerUpgradeUI.h"

#include <cstdio>

namespace Vantrel::UI
{

namespace
{
// Keeps one digit after the point, so 12.34f gives "12.3" and 7.0f gives "7.0". A longer text is
// cut at 31 characters by snprintf, which still ends it with a null.
std::string OneDecimal(float value)
{
    char text[32];
    std::snprintf(text, sizeof(text), "%.1f", static_cast<double>(value));
    return text;
}
} // namespace

void RunnerUpgradeBasicUI::Awake()
{
    if (Platform::Button* button = _btnSkillInfo.Get())
    {
        // The lambda holds a bare this, so the id is kept for OnDestroy to take the listener off
        // before the panel is gone.
        _skillInfoListener = button->OnClick().AddListener([this] { OnSkillInfoButtonPressed(); });
    }
}

void RunnerUpgradeBasicUI::OnDestroy()
{
    if (Platform::Button* button = _btnSkillInfo.Get())
    {
        button->OnClick().RemoveListener(_skillInfoListener);
    }
}

void RunnerUpgradeBasicUI::RefreshUI(std::int32_t heroId, bool showNextStar, bool showRankUp)
{
    (void)showNextStar;
    (void)showRankUp;
    // Stored ahead of the table check, so the skill button opens the popup for this runner even
    // when the rest is left undone.
    _heroId = heroId;
    if (!Engine::Data::DataManager::HasInstance())
    {
        return;
    }
    const Engine::Data::DataManager& data = Engine::Data::DataManager::Instance();
    if (const Engine::Data::HeroData* hero = data.GetHero(heroId))
    {
        const Engine::Data::SkillData* skill = RunnerUpgradeUI::SkillOf(*hero);
        if (Platform::Image* icon = _skillIconImage.Get(); icon != nullptr && skill != nullptr)
        {
            icon->SetSprite(Core::AtlasManager::Instance().GetSprite(skill->IconPath));
        }
    }
    if (const Engine::UserHero* owned = RunnerAccount::Owned(heroId))
    {
        if (Platform::Text* rank = _rankText.Get())
        {
            rank->SetText(std::to_string(owned->Level));
        }
        // The level row is asked for after HasLevelRow has confirmed it; without a row the hit
        // points and speed texts are left alone.
        const Engine::Data::HeroLevelData* row = RunnerCardProgress::HasLevelRow(heroId, owned->Level)
                                                     ? data.GetHeroLevelData(heroId, owned->Level)
                                                     : nullptr;
        if (row != nullptr)
        {
            if (Platform::Text* hp = _hpText.Get())
            {
                hp->SetText(OneDecimal(row->MaxHp));
            }
            if (Platform::Text* speed = _speedText.Get())
            {
                speed->SetText(OneDecimal(row->GroundMaxSpeed));
            }
        }
    }
    RefreshCardCount();
}

void RunnerUpgradeBasicUI::RefreshCardCount()
{
    // Text, colour and bar are read from one progress object, so the three agree with each other.
    const RunnerCardProgress progress = RunnerCardProgress::ForPanel(
        _heroId, Engine::Data::LocalizationKeyExtension::Get(Engine::Data::LocalizationKey::UI_PROGRESS_MAX));
    if (Platform::Text* count = _runnerCardCountText.Get())
    {
        count->SetText(progress.Text);
    }
    if (Platform::Image* bar = _progressBarImage.Get())
    {
        bar->SetColor(progress.Available() ? _availableUpgradeColor : _notAvailableUpgradeColor);
    }
    if (Platform::ProgressBar* bar = _runnerCardProgressBar.Get())
    {
        bar->SetValue(progress.ClampedFill());
    }
}

void RunnerUpgradeBasicUI::OnSkillInfoButtonPressed()
{
    RunnerUpgradeUI::OpenFor(_heroId);
}

} // namespace Vantrel::UI
