#pragma once

#include "level/UserBlinkingBlockSave.h"
#include "levelobjects/platform/PlatformObject.h"
#include "levelobjects/registry/IFromInteractionSave.h"
#include "levelobjects/registry/IGridObject.h"
#include "platform/anim/Animator.h"
#include "platform/net/TickTimer.h"
#include "platform/physics/Collider.h"

namespace Vantrel::Engine
{

// A block that is solid for a while and then gone for a while, again and again, warning with its blink in
// the last 1.5 s before every change. Every peer runs its own blocks from its own start of the race on its
// own tick timers; there is nothing to send.
class BlinkingBlock final : public Platform::Cloneable<BlinkingBlock, PlatformObject>,
                            public LevelObjects::IGridObject,
                            public LevelObjects::IFromInteractionSave<UserLevelEditor::UserBlinkingBlockSave>
{
public:
    static constexpr float AnimBlinkTime = 1.5f;

    BlinkingBlock() = default;
    BlinkingBlock(const BlinkingBlock& other);

    void SetUserData(const UserLevelEditor::UserBlinkingBlockSave& save) override;
    Platform::Vector2Int Grid() const override { return _grid; }

    // On, solid and still.
    void InitializeBlock();
    // Changes from now on, the first time after its on time.
    void EnableBlock();
    // Once per simulation tick on every peer.
    void UpdateBlock();
    // Runners become riders only while the block is on.
    void AddNetworkObjectController(VTNetworkObjectController& controller) override;
    using PlatformObject::RemoveNetworkObjectController;

    bool IsBlockEnabled() const { return _isBlockEnabled; }
    bool IsBlockOn() const { return _isBlockOn; }
    bool IsBlockBlinking() const { return _isBlockBlinking; }
    bool IsColliderOn() const;

protected:
    void OnCloned(const Platform::CloneMap& map) override;

private:
    void SetAnimatorTrigger(int hash);

    Platform::Ref<Platform::Animator> _animator;
    Platform::Ref<Platform::Collider> _blockCollider;
    Platform::Vector2Int _grid{1, 1};
    float _durationOn = 2.0f;
    float _durationOff = 2.0f;
    bool _isBlockEnabled = false;
    bool _isBlockOn = true;
    bool _isBlockBlinking = false;
    Platform::Net::TickTimer _blockTimer;

    VANTREL_FIELD_NAMED(BlinkingBlock, _animator, "animator");
    VANTREL_FIELD_NAMED(BlinkingBlock, _blockCollider, "blockCollider");
    VANTREL_FIELD_NAMED(BlinkingBlock, _grid, "grid");
};

} // namespace Vantrel::Engine
