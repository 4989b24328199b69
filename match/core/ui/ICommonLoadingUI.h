#pragma once

namespace Vantrel::Engine
{

// The blocking loading overlay, as the sign-in closes it. The overlay registers itself as the process's one
// instance.
class ICommonLoadingUI
{
public:
    virtual ~ICommonLoadingUI() = default;

    virtual void Close() = 0;

    static ICommonLoadingUI* Instance() { return Slot(); }
    static void SetInstance(ICommonLoadingUI* ui) { Slot() = ui; }

private:
    static ICommonLoadingUI*& Slot()
    {
        static ICommonLoadingUI* instance = nullptr;
        return instance;
    }
};

} // namespace Vantrel::Engine
