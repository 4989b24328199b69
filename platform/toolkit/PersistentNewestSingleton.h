#pragma once

#include "platform/engine/Time.h"
#include "platform/toolkit/KeepNewestInstance.h"
#include "platform/toolkit/SingleInstance.h"

namespace Vantrel::Platform
{

// Base of a process-wide component whose newest instance wins:
//   class UIManager : public PersistentNewestSingleton<UIManager> { ... };
// When an instance wakes it is kept across scene loads, records when it was created and destroys the objects
// of every other instance created earlier, so the newest instance survives. "Earlier" is decided by the
// engine's creation sequence (never a tie, unlike frame times); an instance that wakes while a newer one
// exists destroys its own object instead. Instance() finds or creates the component
// ("<TypeName>_AutoCreated").
template <class T> class PersistentNewestSingleton : public SingleInstance<T, KeepNewestInstance>
{
public:
    // Scaled time at which this instance woke.
    float InitializationTime() const { return _initializationTime; }

protected:
    PersistentNewestSingleton() = default;

    void PreAwake() override
    {
        _initializationTime = Time::GetTime();
        SingleInstance<T, KeepNewestInstance>::PreAwake();
    }

private:
    float _initializationTime = 0.0f;
};

} // namespace Vantrel::Platform
