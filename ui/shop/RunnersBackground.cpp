/*
 * Pairs the scene's key and object lists into a dictionary on Awake; switching looks up the old
 * and new keys there and ignores empty references.
 */
#include "ui/shop/RunnersBackground.h"

#include "platform/engine/GameObject.h"

namespace Vantrel::UI
{

void RunnersBackground::Awake()
{
    for (std::size_t i = 0; i < _backgroundKeys.size() && i < _backgroundObjects.size(); ++i)
    {
        _backgrounds.Set(_backgroundKeys[i], _backgroundObjects[i]);
    }
}

void RunnersBackground::SelectBackground(std::int32_t key)
{
    if (const auto* shown = _backgrounds.Find(_selectedKey); shown != nullptr && shown->Get() != nullptr)
    {
        shown->Get()->SetActive(false);
    }
    // Stored even when the dictionary lacks the key; the next call then finds nothing to hide.
    _selectedKey = key;
    if (const auto* next = _backgrounds.Find(key); next != nullptr && next->Get() != nullptr)
    {
        next->Get()->SetActive(true);
    }
}

void RunnersBackground::SetVisibility(bool state)
{
    if (Platform::Canvas* canvas = _canvas.Get())
    {
        canvas->SetEnabled(state);
    }
}

} // namespace Vantrel::UI
