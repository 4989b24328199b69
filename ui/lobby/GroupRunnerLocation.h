#pragma once

#include "match/core/ui/lobby/LobbySessionEvent.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/engine/math/Vector2.h"
#include "platform/toolkit/EventListener.h"
#include "platform/ui/RectTransform.h"

#include <vector>

namespace Vantrel::UI::Lobby
{

// The lobby's party marker, placed by the number of players in the lobby: at the anchor for that count (one
// anchor per count from 0 to 3), hidden with four players and in a hosted or joined lobby that is not a
// party; back at its first place when making a lobby failed or the room was left.
class GroupRunnerLocation final : public Platform::Cloneable<GroupRunnerLocation>,
                                  public Platform::EventListener<UI::LobbySessionEvent>
{
public:
    static constexpr int kHiddenAtPlayers = 4;

    GroupRunnerLocation() = default;
    GroupRunnerLocation(const GroupRunnerLocation& other)
        : Cloneable(other), Platform::EventListener<UI::LobbySessionEvent>(), _modalLayer(other._modalLayer),
          _modalRectTransform(other._modalRectTransform)
    {
    }

    void OnEvent(const UI::LobbySessionEvent& event) override;
    void ChangeLocation();
    void ClearLocation();

    // The anchors and the marker (the prefab sets them; a layout made in code may too) before it wakes.
    void SetAnchors(std::vector<Platform::RectTransform*> anchors, Platform::RectTransform* marker);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::vector<Platform::Ref<Platform::RectTransform>> _modalLayer;
    VANTREL_FIELD(GroupRunnerLocation, _modalLayer);
    Platform::Ref<Platform::RectTransform> _modalRectTransform;
    VANTREL_FIELD(GroupRunnerLocation, _modalRectTransform);
    Platform::Vector2 _modalStartPosition;
    bool _listening = false;
};

} // namespace Vantrel::UI::Lobby
