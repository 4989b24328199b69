#pragma once

namespace Vantrel::Core
{

// Base of a seam whose implementing type decides how its current instance is found: that type installs a
// lookup function (SetLookup), so Find reads as whatever the lookup returns now (null before the first
// instance and after the last), and null while none is installed. One lookup per seam T.
//
//   class ICrownRules : public Core::InstalledLookup<ICrownRules> { ... };
//   ICrownRules::SetLookup([]() -> ICrownRules* { return GameModeManager::Current(); });
template <class T> class InstalledLookup
{
public:
    using Lookup = T* (*)();

    static T* Find()
    {
        const Lookup lookup = Slot();
        return lookup != nullptr ? lookup() : nullptr;
    }
    static void SetLookup(Lookup lookup) { Slot() = lookup; }

protected:
    InstalledLookup() = default;
    ~InstalledLookup() = default;

private:
    static Lookup& Slot()
    {
        static Lookup lookup = nullptr;
        return lookup;
    }
};

} // namespace Vantrel::Core
