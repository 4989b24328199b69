#pragma once

#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Vantrel::Engine
{
class IPlayer;
}

namespace Vantrel::UI
{

// One player's slot on the countdown screen: the runner's countdown portrait and its background, and the
// player's name (plain text, so a crafted name cannot restyle the screen). A player whose hero the tables
// lack changes nothing and is logged.
class InGameCountDown_CharacterSlotUI final : public Platform::Cloneable<InGameCountDown_CharacterSlotUI>
{
public:
    InGameCountDown_CharacterSlotUI() = default;
    InGameCountDown_CharacterSlotUI(const InGameCountDown_CharacterSlotUI& other);

    void Set(const Engine::IPlayer& player);

private:
    Platform::Ref<Platform::Image> _charBgImg;
    VANTREL_FIELD(InGameCountDown_CharacterSlotUI, _charBgImg);
    Platform::Ref<Platform::Image> _charImg;
    VANTREL_FIELD(InGameCountDown_CharacterSlotUI, _charImg);
    Platform::Ref<Platform::Text> _userNameTxt;
    VANTREL_FIELD(InGameCountDown_CharacterSlotUI, _userNameTxt);
};

} // namespace Vantrel::UI
