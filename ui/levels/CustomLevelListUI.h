#pragma once

#include "framework/ui/VTScrollListUIBase.h"
#include "match/core/backend/DateTime.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/ui/RectTransform.h"
#include "ui/levels/LevelSlotData.h"

#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace Vantrel::UI
{

// The level browser's recycled list of level rows. It keeps every record of the store as last handed over,
// the last search's records, and the current tab's filter and sort key: the tab view shows the records that
// pass the filter, newest first by the key; without a tab every record is shown by name from A to Z; search
// results are shown unfiltered, by name. Sorting is stable, so records with equal keys keep the store's
// order. A loading panel lies over the list until records are shown.
class CustomLevelListUI final : public Core::UI::VTScrollListUIBase
{
public:
    using Record = std::shared_ptr<LevelSlotData>;
    using Records = std::vector<Record>;
    // A date (compared by its instant) or a name (compared as text, letters without regard to case first).
    using SortValue = std::variant<Engine::DateTime, std::string>;
    using Condition = std::function<bool(const LevelSlotData&)>;
    using SortKey = std::function<SortValue(const LevelSlotData&)>;

    void SetListCondition(Condition condition, SortKey sort);
    void SetData(const Records& records);
    void SetSearchData(const Records& records);
    void ApplyCurrentPredicatedData();
    void ApplySearchPredicatedData();
    void ApplyPredicatedData(const Records& records, const Condition& condition, const SortKey& sort,
                             bool ascending);
    void SetLoadingPanelState(bool shown);
    bool IsLoadingPanelShown() const;

    static bool ApproveAllData(const LevelSlotData& level);
    static SortValue SortByName(const LevelSlotData& level);
    // True when a should stand before b in ascending order.
    static bool IsBefore(const SortValue& a, const SortValue& b);

    const Records& AllLevelSlotList() const { return _allLevelSlotList; }
    const Records& SearchResultList() const { return _searchResultList; }
    bool HasCondition() const { return static_cast<bool>(_currentCondition); }

    void SetSlotTemplate(std::string address) { SetTemplateContentReference(std::move(address)); }
    VANTREL_SETTER_FIELD(CustomLevelListUI, "slotTemplate", SetSlotTemplate);
    void SetSpacing(float space) { SetContentSpace(space); }
    VANTREL_SETTER_FIELD(CustomLevelListUI, "contentSpace", SetSpacing);
    void SetRows(int rows) { SetRow(rows); }
    VANTREL_SETTER_FIELD(CustomLevelListUI, "rowsPerLine", SetRows);
    void SetContentRect(Platform::RectTransform* content)
    {
        _contentRect = Platform::Ref<Platform::RectTransform>(content);
    }
    VANTREL_SETTER_FIELD(CustomLevelListUI, "content", SetContentRect);

protected:
    void Awake() override;
    std::unique_ptr<Platform::Component> Clone() const override;

private:
    Platform::Ref<Platform::RectTransform> _contentRect;
    Platform::Ref<Platform::RectTransform> _loadingPanel;
    VANTREL_FIELD(CustomLevelListUI, _loadingPanel);

    Records _allLevelSlotList;
    Records _searchResultList;
    Condition _currentCondition;
    SortKey _currentSort;
};

} // namespace Vantrel::UI
