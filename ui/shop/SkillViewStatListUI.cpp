/*
 * ShowStatList hides the active rows first and then turns on one row per item, so rows left from a
 * longer list do not stay visible.
 */
#include "ui/shop/SkillViewStatListUI.h"

#include "platform/engine/GameObject.h"
#include "ui/shop/StatViewContainer.h"

namespace Vantrel::UI
{

void SkillViewStatListUI::ShowStatList(std::int32_t skillId, std::int32_t skillLevel, std::int32_t nextLevel)
{
    for (const Platform::Ref<SkillViewStatUI>& slot : _slotUIList)
    {
        if (SkillViewStatUI* row = slot.Get(); row != nullptr && row->gameObject().ActiveSelf())
        {
            row->gameObject().SetActive(false);
        }
    }
    const StatViewContainer stats = skillLevel == 0 ? StatViewContainer(skillId, 1, -1)
                                                    : StatViewContainer(skillId, skillLevel, nextLevel);
    const std::vector<SkillViewStatItem>& items = stats.UIDataList();
    for (std::size_t i = 0; i < items.size() && i < _slotUIList.size(); ++i)
    {
        // An unset slot still uses up its index, so the item at that place is not shown.
        if (SkillViewStatUI* row = _slotUIList[i].Get())
        {
            row->gameObject().SetActive(true);
            row->ShowStat(items[i]);
        }
    }
}

} // namespace Vantrel::UI
