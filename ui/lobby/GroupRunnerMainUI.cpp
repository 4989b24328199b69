/*
 * Feeds the friends tab from the party manager and adds a search to it. Submitting the input or
 * pressing the button both run SearchData, which passes the text to the manager and shows the rows
 * it answers.
 */
#include "ui/lobby/GroupRunnerMainUI.h"

#include <string>

namespace Vantrel::UI::Lobby
{

// The listener ids are not copied: they stand for registrations made by the other object's Awake,
// and this one makes its own.
GroupRunnerMainUI::GroupRunnerMainUI(const GroupRunnerMainUI& other)
    : Cloneable(other), _groupMainInput(other._groupMainInput), _groupMainSearch(other._groupMainSearch)
{
}

void GroupRunnerMainUI::SetSearch(Platform::InputField* input, Platform::Button* search)
{
    _groupMainInput = Platform::Ref<Platform::InputField>(input);
    _groupMainSearch = Platform::Ref<Platform::Button>(search);
}

void GroupRunnerMainUI::Awake()
{
    if (Platform::InputField* input = _groupMainInput.Get())
    {
        _submitListener =
            input->OnSubmit().AddListener([this](const std::string&) { SearchData().Forget(); });
    }
    if (Platform::Button* search = _groupMainSearch.Get())
    {
        _searchListener = search->OnClick().AddListener([this] { SearchData().Forget(); });
    }
    GroupRunnerTabUI::Awake();
}

void GroupRunnerMainUI::OnDestroy()
{
    if (Platform::InputField* input = _groupMainInput.Get())
    {
        input->OnSubmit().RemoveListener(_submitListener);
    }
    if (Platform::Button* search = _groupMainSearch.Get())
    {
        search->OnClick().RemoveListener(_searchListener);
    }
    GroupRunnerTabUI::OnDestroy();
}

int GroupRunnerMainUI::Count() const
{
    return GroupRunnerManager::Instance().GetRunnerOnlineCount();
}

std::optional<GroupRunnerManager::Rows> GroupRunnerMainUI::Rows() const
{
    return GroupRunnerManager::Instance().GetRunnerData();
}

// Clears the old query, since the refreshed rows are friends and not its answer.
void GroupRunnerMainUI::OnUpdating()
{
    if (Platform::InputField* input = _groupMainInput.Get())
    {
        input->SetText(std::string());
    }
}

Platform::Task<void> GroupRunnerMainUI::SearchData()
{
    Platform::InputField* input = _groupMainInput.Get();
    std::string query = input != nullptr ? input->GetText() : std::string();
    std::optional<GroupRunnerManager::Rows> rows =
        co_await GroupRunnerManager::Instance().SearchRunnerData(std::move(query));
    // No value, as for a blank query with no stored rows, leaves the shown list as it is.
    if (rows.has_value())
    {
        // An empty answer empties the list as well.
        ShowRows(*rows);
    }
}

} // namespace Vantrel::UI::Lobby
