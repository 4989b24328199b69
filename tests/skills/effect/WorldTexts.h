#pragma once

#include "match/core/ui/hud/WorldEffectTextUIEvent.h"
#include "platform/toolkit/EventBus.h"
#include "platform/toolkit/EventListener.h"

#include <string>
#include <vector>

namespace Vantrel::Engine::Testing
{

// The texts shown in the world, in order, on every peer of the process.
class WorldTexts final : public Platform::EventListener<UI::WorldEffectTextUIEvent>
{
public:
    WorldTexts() { Platform::EventBus::Register<UI::WorldEffectTextUIEvent>(*this); }
    ~WorldTexts() override { Platform::EventBus::Unregister<UI::WorldEffectTextUIEvent>(*this); }
    void OnEvent(const UI::WorldEffectTextUIEvent& e) override { texts.push_back(e.Text); }
    std::vector<std::string> texts;
};

} // namespace Vantrel::Engine::Testing
