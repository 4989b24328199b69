#pragma once

namespace Vantrel::UI
{

// The matchmaking screen as the session code opens and closes it. The screen registers itself as the
// process's one instance.
class IMatchMakingScreen
{
public:
    virtual ~IMatchMakingScreen() = default;

    virtual void Open() = 0;
    virtual void Close() = 0;

    static IMatchMakingScreen* Instance() { return Slot(); }
    static void SetInstance(IMatchMakingScreen* screen) { Slot() = screen; }

private:
    static IMatchMakingScreen*& Slot()
    {
        static IMatchMakingScreen* instance = nullptr;
        return instance;
    }
};

} // namespace Vantrel::UI
