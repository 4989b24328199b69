/*
 * Turns the store's level records into the rows of a scrolling list. Handing over records or a
 * tab's condition rebuilds the rows through one shared path that filters, computes sort keys,
 * sorts and passes the result to the base list. The stored records stay in the order given, so a
 * change of tab needs no new data. The tab view and the search view fill the same rows, so the
 * call made last decides which is seen.
 */
#include "ui/levels/CustomLevelListUI.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <cctype>

namespace Vantrel::UI
{

namespace
{

// Names compare letter by letter without regard to case; names equal so compare by their bytes, so the
// order is total.
bool NameBefore(const std::string& a, const std::string& b)
{
    // The character is taken as unsigned because tolower is undefined for negative values, which
    // bytes above 127 have where char is signed.
    const auto folded = [](unsigned char c) { return std::tolower(c); };
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i)
    {
        const int left = folded(static_cast<unsigned char>(a[i]));
        const int right = folded(static_cast<unsigned char>(b[i]));
        if (left != right)
        {
            return left < right;
        }
    }
    // One name is a prefix of the other apart from case, so the shorter stands first: "Sky" before
    // "skyline".
    if (a.size() != b.size())
    {
        return a.size() < b.size();
    }
    // Only names that differ in case alone, or not at all, get here. Upper case has the lower
    // byte, so "Sky" stands before "sky".
    return a < b;
}

} // namespace

void CustomLevelListUI::Awake()
{
    Platform::ScrollRect* scroll = gameObject().GetComponent<Platform::ScrollRect>();
    if (scroll == nullptr)
    {
        scroll = &gameObject().AddComponent<Platform::ScrollRect>();
        scroll->SetHorizontal(false);
    }
    if (Platform::RectTransform* content = _contentRect.Get())
    {
        scroll->SetContent(content);
    }
    VTScrollListUIBase::Awake();
}

std::unique_ptr<Platform::Component> CustomLevelListUI::Clone() const
{
    // The settings travel; the rows and the records are the copy's own once it builds itself.
    auto copy = std::make_unique<CustomLevelListUI>();
    CopyListSettingsTo(*copy);
    copy->_contentRect = _contentRect;
    copy->_loadingPanel = _loadingPanel;
    return copy;
}

void CustomLevelListUI::SetListCondition(Condition condition, SortKey sort)
{
    _currentCondition = std::move(condition);
    _currentSort = std::move(sort);
    ApplyCurrentPredicatedData();
}

void CustomLevelListUI::SetData(const Records& records)
{
    _allLevelSlotList = records;
    ApplyCurrentPredicatedData();
}

void CustomLevelListUI::SetSearchData(const Records& records)
{
    _searchResultList = records;
    SetLoadingPanelState(false);
    ApplySearchPredicatedData();
}

void CustomLevelListUI::ApplyCurrentPredicatedData()
{
    // A tab's key sorts in descending order; the fallback by name sorts ascending.
    const bool keyed = static_cast<bool>(_currentSort);
    ApplyPredicatedData(_allLevelSlotList, _currentCondition ? _currentCondition : Condition(&ApproveAllData),
                        keyed ? _currentSort : SortKey(&SortByName), !keyed);
}

void CustomLevelListUI::ApplySearchPredicatedData()
{
    ApplyPredicatedData(_searchResultList, &ApproveAllData, &SortByName, true);
}

void CustomLevelListUI::ApplyPredicatedData(const Records& records, const Condition& condition,
                                            const SortKey& sort, bool ascending)
{
    SetLoadingPanelState(false);
    ClearData(false);
    std::vector<std::pair<SortValue, Record>> kept;
    kept.reserve(records.size());
    for (const Record& record : records)
    {
        // Null records are dropped before the condition sees them, as it takes a reference.
        if (record != nullptr && condition(*record))
        {
            kept.emplace_back(sort(*record), record);
        }
    }
    // Descending order swaps the arguments instead of negating the result. Negation would call
    // equal keys "before" each other, which breaks the ordering the sort requires.
    std::stable_sort(kept.begin(), kept.end(),
                     [ascending](const auto& a, const auto& b)
                     { return ascending ? IsBefore(a.first, b.first) : IsBefore(b.first, a.first); });
    std::vector<std::shared_ptr<Core::UI::ISlotUIData>> shown;
    shown.reserve(kept.size());
    for (auto& [key, record] : kept)
    {
        shown.push_back(std::move(record));
    }
    AddData(shown);
}

void CustomLevelListUI::SetLoadingPanelState(bool shown)
{
    if (Platform::RectTransform* panel = _loadingPanel.Get())
    {
        panel->gameObject().SetActive(shown);
    }
}

bool CustomLevelListUI::IsLoadingPanelShown() const
{
    const Platform::RectTransform* panel = _loadingPanel.Get();
    return panel != nullptr && panel->gameObject().ActiveSelf();
}

bool CustomLevelListUI::ApproveAllData(const LevelSlotData& level)
{
    (void)level;
    return true;
}

CustomLevelListUI::SortValue CustomLevelListUI::SortByName(const LevelSlotData& level)
{
    return level.MapName;
}

bool CustomLevelListUI::IsBefore(const SortValue& a, const SortValue& b)
{
    // Values of different kinds are ordered by their place in the variant, dates before names.
    // Past this test both hold the same kind, so std::get on b cannot throw.
    if (a.index() != b.index())
    {
        return a.index() < b.index();
    }
    if (const auto* date = std::get_if<Engine::DateTime>(&a))
    {
        return *date < std::get<Engine::DateTime>(b);
    }
    return NameBefore(std::get<std::string>(a), std::get<std::string>(b));
}

} // namespace Vantrel::UI
