#pragma once

#include <functional>
#include <vector>

namespace Vantrel::Platform
{
class Button;
class Toggle;
class Slider;
} // namespace Vantrel::Platform

namespace Vantrel::Tools
{

// Null-safe adding and removing of control listeners. Every operation does nothing for a null or destroyed
// control (or array), and AddListener also for an empty action; null or destroyed elements of an array are
// skipped. RemoveAllListeners removes the listeners code added; those set when the control was built stay.
class ButtonExtensions
{
public:
    ButtonExtensions() = delete;

    static void AddListener(Platform::Button* button, std::function<void()> act);
    static void AddListener(Platform::Toggle* toggle, std::function<void(bool)> act);
    static void AddListener(const std::vector<Platform::Toggle*>* toggles,
                            const std::function<void(bool)>& act);
    static void AddListener(Platform::Slider* slider, std::function<void(float)> act);

    static void RemoveAllListeners(Platform::Button* button);
    static void RemoveAllListeners(Platform::Toggle* toggle);
    static void RemoveAllListeners(const std::vector<Platform::Toggle*>* toggles);
    static void RemoveAllListeners(Platform::Slider* slider);
};

} // namespace Vantrel::Tools
