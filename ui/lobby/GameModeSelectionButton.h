#pragma once

#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/toolkit/EventListener.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/lobby/GameModeSelectionButtonEvent.h"

#include <cstdint>

namespace Vantrel::UI::Lobby
{

// The lobby's button that shows the player's preferred game mode: the saved one when it starts, then each
// announced choice (from its first enable until it is destroyed).
class GameModeSelectionButton final : public Platform::Cloneable<GameModeSelectionButton>,
                                      public Platform::EventListener<GameModeSelectionButtonEvent>
{
public:
    GameModeSelectionButton() = default;
    GameModeSelectionButton(const GameModeSelectionButton& other);

    // Shows the mode (its icon when the row names one, and its title); a mode without a row changes nothing.
    void Set(std::int32_t id);
    void OnEvent(const GameModeSelectionButtonEvent& event) override { Set(event.SelectedGameModeIdx); }

protected:
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

private:
    Platform::Ref<Platform::Image> _imgIcon;
    VANTREL_FIELD(GameModeSelectionButton, _imgIcon);
    Platform::Ref<Platform::Text> _txtTitle;
    VANTREL_FIELD(GameModeSelectionButton, _txtTitle);
};

} // namespace Vantrel::UI::Lobby
