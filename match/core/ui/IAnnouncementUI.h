#pragma once

#include <string>

namespace Vantrel::Engine
{

// The announcement popup, as the sign-in opens it with a text. The popup registers itself as the process's
// one instance.
class IAnnouncementUI
{
public:
    virtual ~IAnnouncementUI() = default;

    virtual void Open(const std::string& text) = 0;

    static IAnnouncementUI* Instance() { return Slot(); }
    static void SetInstance(IAnnouncementUI* ui) { Slot() = ui; }

private:
    static IAnnouncementUI*& Slot()
    {
        static IAnnouncementUI* instance = nullptr;
        return instance;
    }
};

} // namespace Vantrel::Engine
