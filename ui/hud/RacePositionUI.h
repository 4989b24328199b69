#pragma once

#include "platform/async/Routine.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/engine/math/Vector2.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "ui/hud/HudPeer.h"
#include "ui/hud/RacePositionPlayerUI.h"

#include <vector>

namespace Vantrel::UI
{

// The strip of runner markers on the top bar: it fills the markers with the session's runners and, when
// lives change, moves them along an arc to the places of their order by lives (most first). One reorder at a
// time: a reorder asked for while markers move waits for the move to end and orders afresh.
class RacePositionUI final : public Platform::Cloneable<RacePositionUI>
{
public:
    RacePositionUI() = default;
    RacePositionUI(const RacePositionUI& other);

    // Hides every marker; until then UpdatePlayer does nothing.
    void Initialize();
    // One marker per registered runner with a hero, in registry order; the markers left over are hidden.
    void UpdatePlayer();
    // Moves the markers to the places of the order by lives, once the moves running have ended (fire and
    // forget).
    void UpdateOrderByLife();
    // Moves a marker along the arc to its place, then gives it the place's sibling index (fire and forget).
    // The move runs frame by frame on its own routine, which holds no heap state past its start.
    void MoveAnimation(RacePositionPlayerUI& marker, Platform::Vector2 targetPos, int siblingIndex,
                       float height, float time);

    Platform::Canvas* Canvas() const { return _canvas.Get(); }
    const std::vector<Platform::Ref<RacePositionPlayerUI>>& Markers() const { return _racePositionPlayerUIs; }
    const std::vector<Platform::Vector2>& Places() const { return _initialUIPositions; }
    // How high a moving marker's arc rises over its place, and how long a move lasts (seconds).
    float MoveHeight() const { return _positionUIMoveHeight; }
    float MoveTime() const { return _positionUIMoveTime; }
    bool IsInitialized() const { return _isInitialized; }
    bool IsPlayingSwapAnimation() const { return _isPlayUISwapAnimation; }
    HudPeer& Peer() { return _peer; }

protected:
    void Awake() override { _peer.Take(); }
    void Start() override { Initialize(); }
    // A marker whose player's lives changed since it showed them shows them anew, and the strip reorders.
    void Update() override;
    void OnDisable() override { _isPlayUISwapAnimation = false; }

private:
    Platform::Routine OrderByLifeRoutine();
    Platform::Routine MoveRoutine(Platform::Ref<RacePositionPlayerUI> moving, Platform::Vector2 targetPos,
                                  int siblingIndex, float height, float time);

    Platform::Ref<Platform::Canvas> _canvas;
    VANTREL_FIELD_NAMED(RacePositionUI, _canvas, "canvas");
    float _positionUIMoveHeight = 30.0f;
    VANTREL_FIELD(RacePositionUI, _positionUIMoveHeight);
    float _positionUIMoveTime = 0.5f;
    VANTREL_FIELD(RacePositionUI, _positionUIMoveTime);
    Platform::Ref<Platform::HorizontalLayoutGroup> _horizontalLayout;
    VANTREL_FIELD(RacePositionUI, _horizontalLayout);
    std::vector<Platform::Ref<RacePositionPlayerUI>> _racePositionPlayerUIs;
    VANTREL_FIELD(RacePositionUI, _racePositionPlayerUIs);
    // One anchored position per place, the first place's first.
    std::vector<Platform::Vector2> _initialUIPositions;
    VANTREL_FIELD(RacePositionUI, _initialUIPositions);

    bool _isInitialized = false;
    bool _isPlayUISwapAnimation = false;
    HudPeer _peer;
};

} // namespace Vantrel::UI
