#pragma once

#include "match/core/ui/hud/IRestartUI.h"
#include "platform/engine/Behaviour.h"

#include <string>

namespace Vantrel::UI
{

// The restart button screen as a plain component until the HUD's drawn one exists: whether it is shown and
// the button's text. It is the process's restart screen while it is enabled.
class RestartUI final : public Platform::Behaviour, public IRestartUI
{
public:
    static constexpr const char* ButtonLabel = "Restart";

    void SetShown(bool shown) override { _shown = shown; }
    bool IsShown() const override { return _shown; }
    void Refresh() override { _buttonText = ButtonLabel; }
    const std::string& ButtonText() const { return _buttonText; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool _shown = false;
    std::string _buttonText;
};

} // namespace Vantrel::UI
