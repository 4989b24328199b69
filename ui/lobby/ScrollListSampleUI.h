#pragma once

#include "framework/ui/VTScrollListUIBase.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "ui/lobby/SampleHorizontalSlotData.h"
#include "ui/lobby/SampleVerticalSlotData.h"

#include <memory>
#include <string>
#include <vector>

namespace Vantrel::UI::Sample
{

// Two recycled lists filled from the records set on the object: when it starts, the vertical records go to
// the vertical list and the horizontal ones to the horizontal list. A record is authored as the same place in
// three lists (icon sprite name, name, cost); its icon is the sprite of that name in the loaded atlases.
class ScrollListSampleUI final : public Platform::Cloneable<ScrollListSampleUI>
{
public:
    ScrollListSampleUI() = default;
    ScrollListSampleUI(const ScrollListSampleUI& other);

    const std::vector<std::shared_ptr<SampleVerticalSlotData>>& VerticalSlotDatas() const
    {
        return _verticalSlotDatas;
    }
    const std::vector<std::shared_ptr<SampleHorizontalSlotData>>& HorizontalSlotDatas() const
    {
        return _horizontalSlotDatas;
    }
    Core::UI::VTScrollListUIBase* VerticalScrollList() const { return _verticalScrollList.Get(); }
    Core::UI::VTScrollListUIBase* HorizontalScrollList() const { return _horizontalScrollList.Get(); }

protected:
    void Awake() override;
    void Start() override;
    void OnCloned(const Platform::CloneMap& map) override;

private:
    Platform::Ref<Core::UI::VTScrollListUIBase> _verticalScrollList;
    VANTREL_FIELD_NAMED(ScrollListSampleUI, _verticalScrollList, "VerticalScrollList");
    Platform::Ref<Core::UI::VTScrollListUIBase> _horizontalScrollList;
    VANTREL_FIELD_NAMED(ScrollListSampleUI, _horizontalScrollList, "HorizontalScrollList");
    std::vector<std::string> _verticalIcons;
    VANTREL_FIELD(ScrollListSampleUI, _verticalIcons);
    std::vector<std::string> _verticalNames;
    VANTREL_FIELD(ScrollListSampleUI, _verticalNames);
    std::vector<int> _verticalCosts;
    VANTREL_FIELD(ScrollListSampleUI, _verticalCosts);
    std::vector<std::string> _horizontalIcons;
    VANTREL_FIELD(ScrollListSampleUI, _horizontalIcons);
    std::vector<std::string> _horizontalNames;
    VANTREL_FIELD(ScrollListSampleUI, _horizontalNames);
    std::vector<int> _horizontalCosts;
    VANTREL_FIELD(ScrollListSampleUI, _horizontalCosts);

    std::vector<std::shared_ptr<SampleVerticalSlotData>> _verticalSlotDatas;
    std::vector<std::shared_ptr<SampleHorizontalSlotData>> _horizontalSlotDatas;
};

} // namespace Vantrel::UI::Sample
