#pragma once

#include <memory>

namespace Vantrel::Core
{

// Base of plain (non-component) process-wide objects: T is created with its parameterless constructor on the
// first Instance() call, which then runs InitializeSingleton() once. The instance lives until the process
// ends.
//
//   class DeckManager : public PlainSingleton<DeckManager> { ... };
template <class T> class PlainSingleton
{
public:
    virtual ~PlainSingleton() = default;

    static T& Instance()
    {
        if (!Storage())
        {
            Storage() = std::make_unique<T>();
            Storage()->InitializeSingleton();
        }
        return *Storage();
    }
    static bool HasInstance() { return Storage() != nullptr; }
    static T* Current() { return Storage().get(); }

    // Runs once, right after creation, before Instance() returns.
    virtual void InitializeSingleton() {}

protected:
    PlainSingleton() = default;

private:
    static std::unique_ptr<T>& Storage()
    {
        static std::unique_ptr<T> instance;
        return instance;
    }
};

} // namespace Vantrel::Core
