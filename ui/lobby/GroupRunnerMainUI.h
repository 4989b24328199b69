#pragma once

#include "platform/async/Task.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "ui/lobby/GroupRunnerTabUI.h"

namespace Vantrel::UI::Lobby
{

// The friends screen's tab of friends: the count online and the friend rows, and a player search whose
// answer (an empty one too) stands in the list until the next friend refresh. A refresh empties the input.
class GroupRunnerMainUI final : public Platform::Cloneable<GroupRunnerMainUI, GroupRunnerTabUI>
{
public:
    GroupRunnerMainUI() = default;
    GroupRunnerMainUI(const GroupRunnerMainUI& other);

    Platform::Task<void> SearchData();

    void SetSearch(Platform::InputField* input, Platform::Button* search);

protected:
    void Awake() override;
    void OnDestroy() override;

    void OnUpdating() override;
    int Count() const override;
    std::optional<GroupRunnerManager::Rows> Rows() const override;
    UI::GroupRunnerEvent::E RefreshEvent() const override { return UI::GroupRunnerEvent::E::AsyncNormal; }

private:
    VANTREL_FIELD_NAMED(GroupRunnerMainUI, _toggle, "groupMainToggle");
    VANTREL_FIELD_NAMED(GroupRunnerMainUI, _count, "groupMainCount");
    VANTREL_FIELD_NAMED(GroupRunnerMainUI, _panel, "groupMainUI");
    VANTREL_FIELD_NAMED(GroupRunnerMainUI, _tabGroup, "tabGroup");
    VANTREL_FIELD_NAMED(GroupRunnerMainUI, _list, "groupMainScroll");
    Platform::Ref<Platform::InputField> _groupMainInput;
    VANTREL_FIELD(GroupRunnerMainUI, _groupMainInput);
    Platform::Ref<Platform::Button> _groupMainSearch;
    VANTREL_FIELD(GroupRunnerMainUI, _groupMainSearch);

    Platform::UIEvent<std::string>::ListenerId _submitListener{};
    Platform::UIEvent<>::ListenerId _searchListener{};
};

} // namespace Vantrel::UI::Lobby
