#pragma once

#include "framework/ui/VTScrollListUIBase.h"
#include "match/core/ui/lobby/GroupRunnerEvent.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/toolkit/EventListener.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "ui/lobby/GroupRunnerManager.h"

#include <optional>

namespace Vantrel::UI::Lobby
{

// A tab of the friends screen: its toggle shows or hides its panel, and its list and count label follow the
// party manager's refresh of that tab's rows (also while hidden). Listens from creation to destruction.
class GroupRunnerTabUI : public Platform::Behaviour, public Platform::EventListener<UI::GroupRunnerEvent>
{
public:
    void OnEvent(const UI::GroupRunnerEvent& event) override;

    void OnDataChanged(bool isOn);
    void UpdateData();
    // Back to the top of the list, laid out at once.
    void RefreshUI();

    // The tab's widgets (the prefab sets them; a layout made in code may too) before it wakes.
    void SetWidgets(Platform::Toggle* toggle, Platform::Text* count, Platform::GameObject* panel,
                    Core::UI::VTScrollListUIBase* list);

    Platform::Toggle* Toggle() const { return _toggle.Get(); }
    Core::UI::VTScrollListUIBase* List() const { return _list.Get(); }

protected:
    GroupRunnerTabUI() = default;
    GroupRunnerTabUI(const GroupRunnerTabUI& other);

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

    virtual int Count() const = 0;
    virtual std::optional<GroupRunnerManager::Rows> Rows() const = 0;
    virtual UI::GroupRunnerEvent::E RefreshEvent() const = 0;
    // Runs in UpdateData after the count is written, before the rows.
    virtual void OnUpdating() {}

    // Replaces the list's rows with these and goes back to the top.
    void ShowRows(const GroupRunnerManager::Rows& rows);

    Platform::Ref<Platform::Toggle> _toggle;
    Platform::Ref<Platform::Text> _count;
    Platform::Ref<Platform::GameObject> _panel;
    Platform::Ref<Core::UI::VTScrollListUIBase> _list;
    // The tabs' toggles share it, so one tab shows at a time.
    Platform::Ref<Platform::ToggleGroup> _tabGroup;

private:
    Platform::UIEvent<bool>::ListenerId _toggleListener{};
    bool _listening = false;
};

} // namespace Vantrel::UI::Lobby
