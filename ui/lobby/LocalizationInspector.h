#pragma once

#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Text.h"

#include <string>
#include <utility>

namespace Vantrel::UI
{

// Puts the localised text of its key into the label of its object when the label starts (the label keeps
// its own text when the key's text is empty), then lays out again the layout group its parent carries.
class LocalizationInspector final : public Platform::Cloneable<LocalizationInspector>
{
public:
    LocalizationInspector() = default;
    LocalizationInspector(const LocalizationInspector& other);

    const std::string& Key() const { return _key; }
    // Set by the layout; a label made in code sets it before it starts.
    void SetKey(std::string key) { _key = std::move(key); }

protected:
    void Awake() override;
    void Start() override;

private:
    std::string _key;
    VANTREL_FIELD(LocalizationInspector, _key);
    Platform::Ref<Platform::Text> _txt;
};

} // namespace Vantrel::UI
