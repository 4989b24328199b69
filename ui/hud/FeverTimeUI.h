#pragma once

#include "match/core/ui/hud/IFeverTimeUI.h"
#include "platform/engine/Behaviour.h"

namespace Vantrel::UI
{

// The fever-time banner as a plain component until the HUD's animated one exists: open or closed. It is
// the process's fever-time screen while it is enabled.
class FeverTimeUI final : public Platform::Behaviour, public IFeverTimeUI
{
public:
    Platform::Task<void> OnOpen() override;
    void OnClose() override { _open = false; }
    bool IsOpen() const override { return _open; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool _open = false;
};

} // namespace Vantrel::UI
