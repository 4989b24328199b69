#pragma once

#include "data/tables/ModeType.h"
#include "framework/scene/ILoadingGameInfoUI.h"
#include "framework/tools/GenericDictionary.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Text.h"
#include "ui/hud/LoadingGameInfoCharacterSlot.h"

#include <vector>

namespace Vantrel::Platform
{
class GameObject;
}

namespace Vantrel::UI
{

// The match loading panel: the map's name and creator, the icon of the match's mode and one card per
// runner, filled from the match manager's networked room and player records each time the loading sequence
// asks. Every fill hides all cards and fills them again, so it may be repeated; without a match manager or
// its loaded-player table it changes nothing. The cards follow the slot indices of the records; a record of
// hero 0 ends the walk.
class LoadingGameInfoUI final : public Platform::Cloneable<LoadingGameInfoUI>, public Core::ILoadingGameInfoUI
{
public:
    LoadingGameInfoUI() = default;
    LoadingGameInfoUI(const LoadingGameInfoUI& other);

    void UpdateUI() override;
    void UpdatePlayerSlots();

    const std::vector<Platform::Ref<LoadingGameInfoCharacterSlot>>& CharacterSlots() const
    {
        return _gameInfoCharacterSlots;
    }

protected:
    void Awake() override;

private:
    Platform::Ref<Platform::Text> _textMapName;
    VANTREL_FIELD(LoadingGameInfoUI, _textMapName);
    Platform::Ref<Platform::Text> _textMapCreator;
    VANTREL_FIELD(LoadingGameInfoUI, _textMapCreator);
    // The mode icons, authored as two lists of the same length (mode, icon).
    std::vector<Engine::Data::ModeType> _iconGameModeTypes;
    VANTREL_FIELD(LoadingGameInfoUI, _iconGameModeTypes);
    std::vector<Platform::Ref<Platform::GameObject>> _iconGameModeObjects;
    VANTREL_FIELD(LoadingGameInfoUI, _iconGameModeObjects);
    std::vector<Platform::Ref<LoadingGameInfoCharacterSlot>> _gameInfoCharacterSlots;
    VANTREL_FIELD(LoadingGameInfoUI, _gameInfoCharacterSlots);

    Tools::GenericDictionary<Engine::Data::ModeType, Platform::Ref<Platform::GameObject>> _iconGameModes;
};

} // namespace Vantrel::UI
