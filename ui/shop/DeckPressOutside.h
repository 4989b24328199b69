#pragma once

namespace Vantrel::Platform
{
class GameObject;
}

namespace Vantrel::UI
{

// The press the deck screen's open menus close on: the topmost UI object under the primary pointer while it
// is held. There is none while a power-up tutorial plays, as the tutorial keeps a card's menu open.
class DeckPressOutside
{
public:
    DeckPressOutside() = delete;

    // The first hit, or null (pointer not held, nothing hit, a power-up tutorial playing, no event system).
    static Platform::GameObject* FirstHit();
    static bool PowerUpTutorialPlaying();
};

} // namespace Vantrel::UI
