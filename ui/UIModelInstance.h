#pragma once

#include <string>

namespace Vantrel::Platform
{
class GameObject;
class Transform;
} // namespace Vantrel::Platform

namespace Vantrel::UI
{

// A runner's lobby model shown inside a screen (a preview, a showcase, another player's card): made from its
// address through the content system under a parent (placed locally), waited for within the frame so it
// stands before the screen draws, with every renderer moved to the "UI" layer the screen's drawing takes.
class UIModelInstance
{
public:
    static constexpr const char* kModelLayer = "UI";

    UIModelInstance() = delete;

    // The model, or null (logged as an error under `logTag`) when there is no content system or it did not
    // load.
    static Platform::GameObject* Instantiate(const std::string& address, Platform::Transform* parent,
                                             const char* logTag);
    // Hands a model made by Instantiate back to the content system (destroyed when that does not know it).
    // Null does nothing.
    static void Release(Platform::GameObject* model);
};

} // namespace Vantrel::UI
