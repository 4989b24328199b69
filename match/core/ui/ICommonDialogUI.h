#pragma once

#include <functional>
#include <string>

namespace Vantrel::UI
{

// The confirm dialog. It registers itself as the process's one instance.
class ICommonDialogUI
{
public:
    virtual ~ICommonDialogUI() = default;

    virtual void Open(const std::string& text, std::function<void()> onConfirm,
                      std::function<void()> onCancel) = 0;

    static ICommonDialogUI* Instance() { return Slot(); }
    static void SetInstance(ICommonDialogUI* instance) { Slot() = instance; }

private:
    static ICommonDialogUI*& Slot()
    {
        static ICommonDialogUI* instance = nullptr;
        return instance;
    }
};

} // namespace Vantrel::UI
