#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/shop/SkillViewStatItem.h"

namespace Vantrel::UI
{

// A row of a stat list: icon, stat name, value and the change at the next level.
class SkillViewStatUI final : public Platform::Behaviour
{
public:
    void ShowStat(const SkillViewStatItem& item);

private:
    Platform::Ref<Platform::Image> _imgIcon;
    VANTREL_FIELD(SkillViewStatUI, _imgIcon);
    Platform::Ref<Platform::Text> _textStatName;
    VANTREL_FIELD(SkillViewStatUI, _textStatName);
    Platform::Ref<Platform::Text> _textStatValue;
    VANTREL_FIELD(SkillViewStatUI, _textStatValue);
    Platform::Ref<Platform::Text> _textNextLevelStatValue;
    VANTREL_FIELD(SkillViewStatUI, _textNextLevelStatValue);
};

} // namespace Vantrel::UI
