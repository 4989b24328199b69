#pragma once

namespace Vantrel::Platform::Net
{

// Keeps the ENet library initialised while at least one instance exists (enet_initialize and
// enet_deinitialize are process-wide; instances count). Any thread.
class EnetLibrary
{
public:
    EnetLibrary();
    ~EnetLibrary();
    EnetLibrary(const EnetLibrary&) = delete;
    EnetLibrary& operator=(const EnetLibrary&) = delete;

    // The library initialised.
    bool IsReady() const { return _ready; }

private:
    bool _ready = false;
};

} // namespace Vantrel::Platform::Net
