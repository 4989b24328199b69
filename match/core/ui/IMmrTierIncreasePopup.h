#pragma once

namespace Vantrel::Engine
{
struct UserData;
} // namespace Vantrel::Engine

namespace Vantrel::UI
{

// The tier-up popup, as the backend client reaches it with every newly received account. The popup
// registers itself as the process's one instance.
class IMmrTierIncreasePopup
{
public:
    virtual ~IMmrTierIncreasePopup() = default;

    // Compares the new account's MMR tier with that of the account the account manager still holds (the
    // caller runs it before replacing that account) and opens the popup when the tier changed and the MMR
    // rose; nothing when no account is held yet.
    virtual void CheckMmrDiff(const Engine::UserData& userData) = 0;

    static IMmrTierIncreasePopup* Instance() { return Slot(); }
    static void SetInstance(IMmrTierIncreasePopup* instance) { Slot() = instance; }

private:
    static IMmrTierIncreasePopup*& Slot()
    {
        static IMmrTierIncreasePopup* instance = nullptr;
        return instance;
    }
};

} // namespace Vantrel::UI
