#pragma once

#include <cstdint>
#include <functional>

namespace Vantrel::UI
{

// The runner screens' way into the shop: refused while the player sits in a lobby session, else through the
// skin preview popup.
class RunnerShopGate
{
public:
    RunnerShopGate() = delete;

    // The launcher is in a lobby session of any kind.
    static bool InLobbySession();
    // Shows the lobby-session refusal when in a lobby session and answers true; else false.
    static bool RefuseInLobbySession();
    // Opens the skin preview popup on the skin; afterPurchase redraws and then closes the popup. Logs an
    // error when the scene holds no popup.
    static void OpenSkinPreview(std::int32_t skinId, std::function<void()> afterPurchase);
};

} // namespace Vantrel::UI
