/*
 * Feeds two scroll lists, one vertical and one horizontal, with records assembled from parallel
 * lists of icon names, names and costs. Awake builds the records and Start hands them over, so the
 * data is complete before either list receives it. A cloned object carries the authored lists
 * over, has its list references remapped and builds its own records.
 */
#include "ui/lobby/ScrollListSampleUI.h"

#include "framework/debug/DebugPrint.h"
#include "framework/display/AtlasManager.h"
#include "platform/engine/CloneMap.h"

#include <algorithm>

namespace Vantrel::UI::Sample
{
namespace
{

// An empty name or an absent atlas manager gives a null sprite, so the record is still made, only
// without an icon.
std::shared_ptr<Platform::Sprite> Icon(const std::string& name)
{
    return name.empty() || !Core::AtlasManager::HasInstance()
               ? nullptr
               : Core::AtlasManager::Instance().GetSprite(name);
}

// The records of three authored lists of the same length; the extra entries of longer lists are dropped.
template <class Record>
std::vector<std::shared_ptr<Record>> Records(const std::vector<std::string>& icons,
                                             const std::vector<std::string>& names,
                                             const std::vector<int>& costs)
{
    // Two comparisons cover all three lists, since equality carries over from the middle one.
    if (icons.size() != names.size() || names.size() != costs.size())
    {
        Core::DebugPrint::LogWarning("ScrollListSample", "the record lists differ in length; the extra "
                                                         "entries are ignored");
    }
    // The shortest list decides: 3 icons, 2 names and 5 costs give 2 records, so no index below
    // runs past an end. One empty list gives no records.
    const std::size_t count = std::min({icons.size(), names.size(), costs.size()});
    std::vector<std::shared_ptr<Record>> records;
    records.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
    {
        records.push_back(std::make_shared<Record>(Icon(icons[i]), names[i], costs[i]));
    }
    return records;
}

} // namespace

ScrollListSampleUI::ScrollListSampleUI(const ScrollListSampleUI& other)
    : Cloneable(other), _verticalScrollList(other._verticalScrollList),
      _horizontalScrollList(other._horizontalScrollList), _verticalIcons(other._verticalIcons),
      _verticalNames(other._verticalNames), _verticalCosts(other._verticalCosts),
      _horizontalIcons(other._horizontalIcons), _horizontalNames(other._horizontalNames),
      _horizontalCosts(other._horizontalCosts)
{
}

// The copy constructor leaves both references as the source had them; without this step the clone
// could add its records to the source's lists.
void ScrollListSampleUI::OnCloned(const Platform::CloneMap& map)
{
    _verticalScrollList = map.Map(_verticalScrollList);
    _horizontalScrollList = map.Map(_horizontalScrollList);
}

void ScrollListSampleUI::Awake()
{
    _verticalSlotDatas = Records<SampleVerticalSlotData>(_verticalIcons, _verticalNames, _verticalCosts);
    _horizontalSlotDatas =
        Records<SampleHorizontalSlotData>(_horizontalIcons, _horizontalNames, _horizontalCosts);
}

void ScrollListSampleUI::Start()
{
    if (Core::UI::VTScrollListUIBase* list = _verticalScrollList.Get())
    {
        // A vector of derived pointers does not convert to a vector of base pointers, so a new one
        // is built from the range; the records themselves are shared, not copied.
        list->AddData(std::vector<std::shared_ptr<Core::UI::ISlotUIData>>(_verticalSlotDatas.begin(),
                                                                          _verticalSlotDatas.end()));
    }
    if (Core::UI::VTScrollListUIBase* list = _horizontalScrollList.Get())
    {
        list->AddData(std::vector<std::shared_ptr<Core::UI::ISlotUIData>>(_horizontalSlotDatas.begin(),
                                                                          _horizontalSlotDatas.end()));
    }
}

} // namespace Vantrel::UI::Sample
