#pragma once

#include <functional>

namespace Vantrel::UI
{

// The nickname entry screen. It registers itself as the process's one instance.
class IEnterNickNameUI
{
public:
    virtual ~IEnterNickNameUI() = default;

    // Opens the screen and keeps the close action (none from the lobby).
    virtual void Open(std::function<void()> onClose) = 0;

    static IEnterNickNameUI* Instance() { return Slot(); }
    static void SetInstance(IEnterNickNameUI* instance) { Slot() = instance; }

private:
    static IEnterNickNameUI*& Slot()
    {
        static IEnterNickNameUI* instance = nullptr;
        return instance;
    }
};

} // namespace Vantrel::UI
