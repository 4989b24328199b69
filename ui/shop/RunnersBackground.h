#pragma once

#include "framework/tools/GenericDictionary.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Canvas.h"

#include <cstdint>
#include <vector>

namespace Vantrel::UI
{

// The runners screen's background switcher: one background object per key, one shown at a time.
class RunnersBackground final : public Platform::Behaviour
{
public:
    // Hides the shown background (when the key is known) and shows the key's; an unknown key shows nothing.
    void SelectBackground(std::int32_t key);
    void SetVisibility(bool state);
    std::int32_t SelectedKey() const { return _selectedKey; }

protected:
    void Awake() override;

private:
    Platform::Ref<Platform::Canvas> _canvas;
    VANTREL_FIELD(RunnersBackground, _canvas);
    // The dictionary as the scene describes it: the keys and their backgrounds, pairwise.
    std::vector<std::int32_t> _backgroundKeys;
    VANTREL_FIELD(RunnersBackground, _backgroundKeys);
    std::vector<Platform::Ref<Platform::GameObject>> _backgroundObjects;
    VANTREL_FIELD(RunnersBackground, _backgroundObjects);
    Tools::GenericDictionary<std::int32_t, Platform::Ref<Platform::GameObject>> _backgrounds;
    std::int32_t _selectedKey = 0;
    VANTREL_FIELD(RunnersBackground, _selectedKey);
};

} // namespace Vantrel::UI
