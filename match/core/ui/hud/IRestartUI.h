#pragma once

namespace Vantrel::UI
{

// The time attack's restart button screen: shown while a time attack runs, hidden at the game result, its
// button text set by Refresh. The scene's screen registers the process's one instance.
class IRestartUI
{
public:
    virtual ~IRestartUI() = default;

    virtual void SetShown(bool shown) = 0;
    virtual bool IsShown() const = 0;
    virtual void Refresh() = 0;

    static IRestartUI* Instance() { return Slot(); }
    static void SetInstance(IRestartUI* ui) { Slot() = ui; }

private:
    static IRestartUI*& Slot()
    {
        static IRestartUI* instance = nullptr;
        return instance;
    }
};

} // namespace Vantrel::UI
