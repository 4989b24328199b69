#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "ui/shop/SkillViewStatUI.h"

#include <cstdint>
#include <vector>

namespace Vantrel::UI
{

// A skill's stat table in fixed rows: the values at a level with the change to a next level; level 0 shows
// the level-1 values without changes. Items beyond the rows are not shown.
class SkillViewStatListUI final : public Platform::Behaviour
{
public:
    void ShowStatList(std::int32_t skillId, std::int32_t skillLevel, std::int32_t nextLevel);
    const std::vector<Platform::Ref<SkillViewStatUI>>& Slots() const { return _slotUIList; }

private:
    std::vector<Platform::Ref<SkillViewStatUI>> _slotUIList;
    VANTREL_FIELD(SkillViewStatListUI, _slotUIList);
};

} // namespace Vantrel::UI
