/*
 * Keeps one tab's panel, count label and list in step with its toggle and with the party manager's
 * events. Both a toggle switched on and a matching event lead to UpdateData, which empties the
 * list, writes the count and shows the rows that the derived tab supplies. Awake adds the
 * listeners and OnDestroy removes them, so the widgets must be set before Awake.
 */
#include "ui/lobby/GroupRunnerTabUI.h"

#include "platform/toolkit/EventBus.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

#include <memory>
#include <string>
#include <vector>

namespace Vantrel::UI::Lobby
{

// Only the widget references are carried over. The event listener base, the toggle's listener id
// and the listening flag start fresh, so the copy registers itself in its own Awake.
GroupRunnerTabUI::GroupRunnerTabUI(const GroupRunnerTabUI& other)
    : Platform::Behaviour(other), Platform::EventListener<UI::GroupRunnerEvent>(), _toggle(other._toggle),
      _count(other._count), _panel(other._panel), _list(other._list), _tabGroup(other._tabGroup)
{
}

void GroupRunnerTabUI::SetWidgets(Platform::Toggle* toggle, Platform::Text* count,
                                  Platform::GameObject* panel, Core::UI::VTScrollListUIBase* list)
{
    _toggle = Platform::Ref<Platform::Toggle>(toggle);
    _count = Platform::Ref<Platform::Text>(count);
    _panel = Platform::Ref<Platform::GameObject>(panel);
    _list = Platform::Ref<Core::UI::VTScrollListUIBase>(list);
}

void GroupRunnerTabUI::Awake()
{
    Platform::EventBus::Register<UI::GroupRunnerEvent>(*this);
    _listening = true;
    if (Platform::Toggle* toggle = _toggle.Get())
    {
        if (Platform::ToggleGroup* group = _tabGroup.Get())
        {
            toggle->SetGroup(group);
        }
        _toggleListener = toggle->OnValueChanged().AddListener([this](bool isOn) { OnDataChanged(isOn); });
        // The toggle's present state is applied by hand, since the listener is there for later
        // changes.
        OnDataChanged(toggle->IsOn());
    }
}

void GroupRunnerTabUI::OnDisable()
{
    if (Core::UI::VTScrollListUIBase* list = _list.Get())
    {
        list->ClearData(true);
    }
}

void GroupRunnerTabUI::OnDestroy()
{
    if (Platform::Toggle* toggle = _toggle.Get())
    {
        toggle->OnValueChanged().RemoveListener(_toggleListener);
    }
    // The flag keeps a tab that never woke from unregistering a listener it never added.
    if (_listening)
    {
        Platform::EventBus::Unregister<UI::GroupRunnerEvent>(*this);
        _listening = false;
    }
}

void GroupRunnerTabUI::OnEvent(const UI::GroupRunnerEvent& event)
{
    if (event.EventType == RefreshEvent())
    {
        UpdateData();
    }
}

void GroupRunnerTabUI::OnDataChanged(bool isOn)
{
    if (Platform::GameObject* panel = _panel.Get())
    {
        panel->SetActive(isOn);
    }
    if (isOn)
    {
        UpdateData();
    }
}

void GroupRunnerTabUI::UpdateData()
{
    if (Core::UI::VTScrollListUIBase* list = _list.Get())
    {
        list->ClearData(true);
    }
    if (Platform::Text* count = _count.Get())
    {
        count->SetText(std::to_string(Count()));
    }
    OnUpdating();
    // No value and an empty set both leave the list cleared as above, with the count still
    // written.
    const std::optional<GroupRunnerManager::Rows> rows = Rows();
    if (rows.has_value() && !rows->empty())
    {
        ShowRows(*rows);
    }
}

void GroupRunnerTabUI::ShowRows(const GroupRunnerManager::Rows& rows)
{
    Core::UI::VTScrollListUIBase* list = _list.Get();
    if (list == nullptr)
    {
        return;
    }
    // Cleared here as well, because a derived tab can call ShowRows directly, without UpdateData's
    // clear.
    list->ClearData(true);
    list->AddData(std::vector<std::shared_ptr<Core::UI::ISlotUIData>>(rows.begin(), rows.end()));
    RefreshUI();
}

void GroupRunnerTabUI::RefreshUI()
{
    Core::UI::VTScrollListUIBase* list = _list.Get();
    if (list == nullptr)
    {
        return;
    }
    if (Platform::ScrollRect* scroll = list->ScrollRect())
    {
        scroll->SetVerticalNormalizedPosition(1.0f);
    }
    if (auto* rect = dynamic_cast<Platform::RectTransform*>(&list->transform()))
    {
        Platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
    }
}

} // namespace Vantrel::UI::Lobby
