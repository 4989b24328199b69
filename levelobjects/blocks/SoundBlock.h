#pragma once

#include "level/UserSoundBlockSave.h"
#include "levelobjects/platform/PlatformObject.h"
#include "levelobjects/registry/IFromInteractionSave.h"
#include "levelobjects/registry/IGridObject.h"
#include "platform/anim/Animator.h"
#include "platform/engine/math/Color.h"
#include "platform/physics/ITriggerHandler.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Text.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace Vantrel::Engine
{

// A block that plays a musical note when a runner enters it. Its pitch level names the note shown on it
// ("C4" is level 28), tints its frame with the note's colour and sets the pitch its sound plays at (a just
// major scale, one octave per 7 levels, level 28 at pitch 1). The server watches the touches and raises
// SoundBlockEvent; SoundBlockManager plays the note on every peer.
class SoundBlock final : public Platform::Cloneable<SoundBlock, PlatformObject>,
                         public LevelObjects::IGridObject,
                         public LevelObjects::IFromInteractionSave<UserLevelEditor::UserSoundBlockSave>,
                         public Platform::ITriggerHandler
{
public:
    static constexpr int NotesPerOctave = 7;
    static constexpr const char* EmissiveColor = "_EmissiveColor";

    SoundBlock();
    SoundBlock(const SoundBlock& other);

    void SetUserData(const UserLevelEditor::UserSoundBlockSave& save) override;
    Platform::Vector2Int Grid() const override { return _grid; }
    const Platform::Vector2Int& StartGrid() const { return _startGrid; }
    int PitchLevel() const { return _pitchLevel; }

    // Forgets the runners touching it.
    void Initialize();
    // The note and its animation.
    void PlaySound();

    // "C", "D", … "B" by the level's place in its octave, followed by the octave (level / 7).
    static std::string GetPitchNameFromPitchLevel(int pitchLevel);
    // The scale's ratio times 2^(octave − 4).
    static float GetPitchValueFromPitchLevel(int pitchLevel);
    // The colour entry of the level's note; a negative level takes the entry of its non-negative remainder.
    static std::size_t ColorIndexOf(int pitchLevel);

    // This block's own copy of the frame material, once its record is applied.
    const std::shared_ptr<Platform::Material>& MaterialInstance() const { return _materialInstance; }
    Platform::Text* PitchText() const { return _textPitch.Get(); }
    std::size_t ToucherCount() const { return _controllers.size(); }

    void OnTriggerEnter(Platform::Collider& other) override;
    void OnTriggerExit(Platform::Collider& other) override;

protected:
    void OnCloned(const Platform::CloneMap& map) override;

private:
    VTNetworkObjectController* ControllerOf(Platform::Collider& collider) const;

    Platform::Vector2Int _grid{1, 1};
    int _soundID = 65;
    Platform::Ref<Platform::Animator> _animator;
    Platform::Ref<Platform::MeshRenderer> _frameMeshRenderer;
    Platform::Ref<Platform::Text> _textPitch;
    std::array<Platform::Color, NotesPerOctave> _pitchColor;
    std::vector<Platform::Ref<VTNetworkObjectController>> _controllers;
    int _pitchLevel = 0;
    Platform::Vector2Int _startGrid;
    std::shared_ptr<Platform::Material> _materialInstance;

    VANTREL_FIELD_NAMED(SoundBlock, _grid, "grid");
    VANTREL_FIELD_NAMED(SoundBlock, _soundID, "soundID");
    VANTREL_FIELD_NAMED(SoundBlock, _animator, "animator");
    VANTREL_FIELD_NAMED(SoundBlock, _frameMeshRenderer, "frameMeshRenderer");
    VANTREL_FIELD_NAMED(SoundBlock, _textPitch, "textPitch");
};

} // namespace Vantrel::Engine
