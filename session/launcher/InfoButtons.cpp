/*
 * Each frame Update checks the scene and, at most once per CountInterval, compares ready humans
 * with all humans and passes the result to Show.
 */
#include "session/launcher/InfoButtons.h"

#include "match/core/session/IGameSceneManager.h"
#include "match/core/session/players/IPlayer.h"
#include "match/core/session/players/PlayerManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace Vantrel::Engine
{

void InfoButtons::SetHints(Platform::GameObject* disconnectHint, Platform::GameObject* readyUpHint)
{
    _disconnectHint = disconnectHint;
    _readyUpHint = readyUpHint;
}

void InfoButtons::Show(bool disconnect, bool readyUp)
{
    // The hints are held as Refs and may be unset or gone; each is then skipped on its own.
    if (Platform::GameObject* hint = _disconnectHint.Get())
    {
        hint->SetActive(disconnect);
    }
    if (Platform::GameObject* hint = _readyUpHint.Get())
    {
        hint->SetActive(readyUp);
    }
}

void InfoButtons::Update()
{
    IGameSceneManager* scenes = IGameSceneManager::Instance();
    if (scenes == nullptr || scenes->SceneType() != SceneType::GAME_LOBBY)
    {
        Show(false, false);
        return;
    }
    // The delay starts at 0, so the first frame in the lobby that has elapsed time counts at once.
    _delay -= Platform::Time::DeltaTime();
    if (_delay >= 0.0f)
    {
        return;
    }
    _delay = CountInterval;
    int humans = 0;
    int ready = 0;
    for (const IPlayer* player : PlayerManager::ActivePlayers())
    {
        if (player->IsBot())
        {
            continue;
        }
        ++humans;
        ready += player->Ready() ? 1 : 0;
    }
    // With 3 humans of whom 2 are ready, 2 < 3 shows both hints; at 3 of 3 both hide.
    Show(ready < humans, ready < humans && humans > 0);
}

} // namespace Vantrel::Engine
