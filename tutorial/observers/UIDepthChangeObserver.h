#pragma once

#include "framework/ui/TypeUIInfo.h"
#include "framework/ui/UIDepthChangeEvent.h"
#include "platform/toolkit/EventListener.h"
#include "tutorial/observers/TutorialConditionObserver.h"

#include <memory>

namespace Vantrel::Engine::Tutorial
{

// Keeps the screen manager's record of the top screen; re-checks whenever the top screen changes.
class UIDepthChangeObserver final : public TutorialConditionObserver,
                                    public Platform::EventListener<UIDepthChangeEvent>
{
public:
    UIDepthChangeObserver();
    ~UIDepthChangeObserver() override;
    void Dispose() override;
    void OnEvent(const UIDepthChangeEvent& event) override;

    const std::shared_ptr<Core::TypeUIInfo>& CurrentOpenedUI() const { return _currentOpenedUI; }

private:
    std::shared_ptr<Core::TypeUIInfo> _currentOpenedUI;
};

} // namespace Vantrel::Engine::Tutorial
