/*
 * Builds a row of toggles from the projectile-shooter table and translates between a toggle's
 * position and its entry's id. Awake fills two parallel lists, ids and toggles, which the other
 * methods index alike. SetValue goes from id to position silently, while a toggle turned on goes
 * from position to id and is reported. Awake has to run before SetValue, or there is no id to
 * find.
 */
#include "editor/ui/InteractionProjectileSlot.h"

#include "data/tables/DataManager.h"
#include "data/tables/ProjectileShooterData.h"
#include "editor/ui/InteractionProjectileSlotToggle.h"

namespace Vantrel::Engine::UserLevelEditor
{

// Only the template, its parent and the icons are copied. The id and toggle lists start empty,
// because they describe toggles made for the other row.
InteractionProjectileSlot::InteractionProjectileSlot(const InteractionProjectileSlot& other)
    : Cloneable(other), InteractionSlotCallback<std::int32_t>(other), _icons(other._icons),
      _toggleTemplate(other._toggleTemplate), _toggleParent(other._toggleParent)
{
}

void InteractionProjectileSlot::Awake()
{
    const Platform::GameObject* toggleTemplate = _toggleTemplate.Get();
    if (toggleTemplate == nullptr || !Data::DataManager::HasInstance())
    {
        return;
    }
    for (const auto& [id, record] : Data::DataManager::Instance().ProjectileShooterData())
    {
        if (record == nullptr)
        {
            continue;
        }
        // The position is the number of ids stored so far, not a count of table entries, so a
        // skipped entry leaves no gap between the positions and the lists.
        const auto index = static_cast<std::int32_t>(_projectileIds.size());
        Platform::GameObject& copy = Platform::Object::Instantiate(*toggleTemplate, _toggleParent.Get());
        copy.SetActive(true);
        auto* slotToggle = copy.GetComponent<InteractionProjectileSlotToggle>();
        if (slotToggle == nullptr)
        {
            continue;
        }
        // A table longer than the icon list leaves the extra toggles with the template's icon.
        const std::string* icon = static_cast<std::size_t>(index) < _icons.size()
                                      ? &_icons[static_cast<std::size_t>(index)]
                                      : nullptr;
        slotToggle->Initialize(index, icon, [this](std::int32_t at) { OnValueChanged(at); });
        _projectileIds.push_back(record->ID);
        // Stored even when null, so that both lists keep the same length.
        _toggles.push_back(slotToggle->SlotToggle());
    }
}

void InteractionProjectileSlot::SetValue(std::int32_t id)
{
    for (Platform::Toggle* toggle : _toggles)
    {
        if (toggle != nullptr)
        {
            // Set without notifying, so showing a record's id is not reported back as the player's
            // choice.
            toggle->SetIsOnWithoutNotify(false);
        }
    }
    _index = -1;
    for (std::size_t i = 0; i < _projectileIds.size(); ++i)
    {
        if (_projectileIds[i] == id)
        {
            _index = static_cast<std::int32_t>(i);
            if (_toggles[i] != nullptr)
            {
                _toggles[i]->SetIsOnWithoutNotify(true);
            }
            // If an id occurs twice, the first entry wins.
            break;
        }
    }
}

void InteractionProjectileSlot::OnValueChanged(std::int32_t index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= _projectileIds.size())
    {
        return;
    }
    _index = index;
    Report(_projectileIds[static_cast<std::size_t>(index)]);
}

} // namespace Vantrel::Engine::UserLevelEditor
