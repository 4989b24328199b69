#pragma once

namespace Vantrel::Engine
{

// The text key of the network-error popup.
inline constexpr const char* kNetworkErrorKey = "error_network_connection";

// Opens the popup that tells the player the content could not be fetched over the network, without waiting
// for it to close.
void ShowNetworkErrorPopup();

} // namespace Vantrel::Engine
