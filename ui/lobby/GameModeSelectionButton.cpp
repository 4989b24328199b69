/*
 * Keeps the lobby button's icon and title in step with the chosen game mode. Start shows the saved
 * mode, and later choices arrive as bus events carrying the index, so the options are not read
 * again.
 */
#include "ui/lobby/GameModeSelectionButton.h"

#include "data/tables/GameModeSelectionData.h"
#include "framework/display/AtlasManager.h"
#include "framework/tools/StringExtensions.h"
#include "platform/toolkit/EventBus.h"
#include "ui/lobby/GameModeSelection.h"

namespace Vantrel::UI::Lobby
{

GameModeSelectionButton::GameModeSelectionButton(const GameModeSelectionButton& other)
    : Cloneable(other), Platform::EventListener<GameModeSelectionButtonEvent>(other),
      _imgIcon(other._imgIcon), _txtTitle(other._txtTitle)
{
}

void GameModeSelectionButton::OnEnable()
{
    // Enabling can happen many times, but registration lasts until OnDestroy. The check prevents a
    // second registration, and a hidden button still follows choices.
    if (!IsListening())
    {
        Platform::EventBus::Register<GameModeSelectionButtonEvent>(*this);
    }
}

void GameModeSelectionButton::Start()
{
    Set(GameModeSelection::Saved());
}

void GameModeSelectionButton::OnDestroy()
{
    if (IsListening())
    {
        Platform::EventBus::Unregister<GameModeSelectionButtonEvent>(*this);
    }
}

void GameModeSelectionButton::Set(std::int32_t id)
{
    const Engine::Data::GameModeSelectionData* row = GameModeSelection::Row(id);
    if (row == nullptr)
    {
        return;
    }
    // A blank path leaves the previous sprite in place; the title is updated regardless.
    if (Platform::Image* icon = _imgIcon.Get();
        icon != nullptr && !Tools::StringExtensions::IsNullOrWhiteSpace(row->icon_path))
    {
        icon->SetSprite(Core::AtlasManager::Instance().GetSprite(row->icon_path));
    }
    if (Platform::Text* title = _txtTitle.Get())
    {
        title->SetText(row->Title());
    }
}

} // namespace Vantrel::UI::Lobby
