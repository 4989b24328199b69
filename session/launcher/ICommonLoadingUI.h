#pragma once

namespace Vantrel::UI
{

// The blocking loading overlay of the out-of-game screens. Open also arranges a Close at the next scene
// load. The screen registers the process's one instance.
class ICommonLoadingUI
{
public:
    virtual ~ICommonLoadingUI() = default;

    virtual void Open() = 0;
    virtual void Close() = 0;

    static ICommonLoadingUI* Instance() { return Slot(); }
    static void SetInstance(ICommonLoadingUI* screen) { Slot() = screen; }

private:
    static ICommonLoadingUI*& Slot()
    {
        static ICommonLoadingUI* instance = nullptr;
        return instance;
    }
};

} // namespace Vantrel::UI
