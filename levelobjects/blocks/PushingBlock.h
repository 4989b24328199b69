#pragma once

#include "level/UserPushingBlockSave.h"
#include "levelobjects/platform/PlatformObject.h"
#include "levelobjects/registry/IFromInteractionSave.h"
#include "levelobjects/registry/IGridObject.h"
#include "platform/anim/Animator.h"
#include "platform/engine/math/AnimationCurve.h"
#include "platform/engine/math/Vector2Int.h"
#include "platform/net/TickTimer.h"
#include "platform/physics/ITriggerHandler.h"
#include "platform/physics/RaycastHit.h"

#include <array>
#include <cstdint>
#include <vector>

namespace Vantrel::Platform
{
class Collider;
}

namespace Vantrel::Engine
{

// A block that runners shove one cell at a time to the left or right, and that falls when nothing holds it
// up. It moves on the level's cells (one world unit each): a slide takes half a second, a fall an eighth of
// a second per cell, at most 24 cells. The server alone decides, by queries against the level's "Ground":
// it raises PushingBlockEvent, and PushingBlockManager plays the move or the fall on every peer, each peer
// timing it with its own tick timers. The block keeps the cell of its level record as its key.
class PushingBlock final : public Platform::Cloneable<PushingBlock, PlatformObject>,
                           public LevelObjects::IGridObject,
                           public LevelObjects::IFromInteractionSave<UserLevelEditor::UserPushingBlockSave>,
                           public Platform::ITriggerHandler
{
public:
    enum class PushingDirection : std::int32_t
    {
        None = 0,
        Left = 1,
        Right = 2,
    };

    enum class AnimationMode : std::int32_t
    {
        Idle = 0,
        Moving = 1,
        Falling = 2,
        Pushing = 3,
    };

    static constexpr float PushingTime = 0.0f;
    static constexpr float MovingTime = 0.5f;
    static constexpr float FallingTime = 0.125f;
    static constexpr int MaxFallingDistance = 24;
    static constexpr int GroundQueryResults = 10;
    static constexpr int FallQueryResults = 20;
    // The cell query's box is one cell less this skin on every side: the physics layer counts faces that
    // merely touch, and the tiles of the neighbouring row touch a cell's faces. The block's own solid
    // collider is larger than its cell by more than the skin, so the query always finds it.
    static constexpr float CellQuerySkin = 0.01f;

    PushingBlock();
    PushingBlock(const PushingBlock& other);

    void SetUserData(const UserLevelEditor::UserPushingBlockSave& save) override;
    Platform::Vector2Int Grid() const override { return _grid; }

    // Back at the start cell, disabled and idle, without pushers or riders.
    void Initialize();
    // The block acts from now on.
    void EnableCollision();
    // The commands below come from the server. On a client, a move or fall heard while the last one still
    // plays first ends that one, as the server had: a message lost and sent again comes in late.
    // One cell sideways (nothing while a move is under way).
    void MoveLeft();
    void MoveRight();
    // Down onto the ground below, at most 24 cells (nothing while a fall is under way).
    void Fall();

    // Server: the direction the touching runners push in (opposite pushes cancel out).
    PushingDirection CheckPushingDirection() const;
    // Once per simulation tick on every peer.
    void UpdatePushingBlock();
    // The world position of the cell the block is at or moving to.
    Platform::Vector3 GetPositionByGrid() const { return PositionOf(_currentGrid); }

    bool IsEnabled() const { return _isEnabled; }
    AnimationMode Mode() const { return _animMode; }
    const Platform::Vector2Int& StartGrid() const { return _startGrid; }
    const Platform::Vector2Int& CurrentGrid() const { return _currentGrid; }
    std::size_t PusherCount() const { return _controllers.size(); }

    void OnTriggerEnter(Platform::Collider& other) override;
    void OnTriggerExit(Platform::Collider& other) override;

protected:
    void OnCloned(const Platform::CloneMap& map) override;

private:
    Platform::Vector3 PositionOf(Platform::Vector2Int cell) const;
    // Exactly one "Ground" collider in the cell box at the centre: the block's own, so the cell is free.
    bool IsFree(const Platform::Vector3& center);
    void StepIdle();
    void StepPushing();
    void StepTowardsTarget(float share);
    void CatchUp();
    void EndMove();
    void SetAnimatorTrigger(int hash);
    VTNetworkObjectController* ControllerOf(Platform::Collider& collider) const;

    Platform::Vector2Int _grid{1, 1};
    Platform::Ref<Platform::Animator> _animator;
    Platform::AnimationCurve _fallingCurve;
    int _pushingSoundId = 0;
    std::vector<Platform::Ref<VTNetworkObjectController>> _controllers;
    bool _isEnabled = false;
    Platform::Vector2Int _startGrid;
    Platform::Vector2Int _prevGrid;
    Platform::Vector2Int _currentGrid;
    Platform::Vector3 _startPosition;
    Platform::Vector3 _prevPosition;
    AnimationMode _animMode = AnimationMode::Idle;
    Platform::Net::TickTimer _animMovingTimer;
    Platform::Net::TickTimer _animFallingTimer;
    Platform::Net::TickTimer _animPushingTimer;
    PushingDirection _direction = PushingDirection::None;
    int _hitCount = 0;
    // The last fall found no ground within reach: the block left the level and rests until the next reset.
    bool _isFallenOut = false;
    std::array<Platform::RaycastHit, FallQueryResults> _hits{};
    std::array<Platform::Collider*, GroundQueryResults> _overlaps{};

    VANTREL_FIELD_NAMED(PushingBlock, _grid, "grid");
    VANTREL_FIELD_NAMED(PushingBlock, _animator, "animator");
    VANTREL_FIELD_NAMED(PushingBlock, _pushingSoundId, "pushingSoundId");
};

} // namespace Vantrel::Engine
