/*
 * Listens to the row's toggles, hands each change on with the toggle's position, and shows a value
 * without raising those changes again.
 */
#include "editor/ui/InteractionToggleRowSlotBase.h"

namespace Vantrel::Engine::UserLevelEditor
{

void InteractionToggleRowSlotBase::ShowIndex(std::int32_t index) const
{
    const std::vector<Platform::Toggle*> toggles = RowToggles();
    for (std::size_t i = 0; i < toggles.size(); ++i)
    {
        // An index outside the row, such as -1, matches no position and turns the present toggles
        // off.
        if (toggles[i] != nullptr)
        {
            toggles[i]->SetIsOnWithoutNotify(static_cast<std::int32_t>(i) == index);
        }
    }
}

void InteractionToggleRowSlotBase::Awake()
{
    const std::vector<Platform::Toggle*> toggles = RowToggles();
    for (std::size_t i = 0; i < toggles.size(); ++i)
    {
        if (toggles[i] == nullptr)
        {
            // A gap still uses up its position: in {A, null, C}, C reports 2.
            continue;
        }
        const auto index = static_cast<std::int32_t>(i);
        _listeners.emplace_back(toggles[i],
                                toggles[i]->OnValueChanged().AddListener([this, index](bool state)
                                                                         { OnToggleChanged(index, state); }));
    }
}

void InteractionToggleRowSlotBase::OnDestroy()
{
    // Walks the recorded pairs, so exactly the toggles bound in Awake are unbound.
    for (const auto& [toggle, listener] : _listeners)
    {
        toggle->OnValueChanged().RemoveListener(listener);
    }
    _listeners.clear();
}

} // namespace Vantrel::Engine::UserLevelEditor
