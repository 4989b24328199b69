/*
 * Turns a level record into a block that shows, tints and sounds one note, and notes which runners
 * touch it. SetUserData has to run first, since it stores the pitch level and start cell that the
 * text, colour, event and playback depend on. On the server a new runner's contact raises
 * SoundBlockEvent with that cell; the sound itself waits for a call to PlaySound. The touch list
 * keeps a listed runner from raising the event again.
 */
#include "levelobjects/blocks/SoundBlock.h"

#include "framework/sound/SoundManager.h"
#include "hero/VTNetworkObjectController.h"
#include "levelobjects/blocks/SoundBlockEvent.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"

#include <algorithm>
#include <cmath>

namespace Vantrel::Engine
{

namespace
{

const int AnimTriggerPlaySound = Platform::Animator::StringToHash("PlaySound");

// Entry i of the letters, the ratios and the block's colours belongs to the same note, so the
// three tables must keep one order.
constexpr std::array<const char*, SoundBlock::NotesPerOctave> kLetters = {"C", "D", "E", "F", "G", "A", "B"};
constexpr std::array<float, SoundBlock::NotesPerOctave> kRatios = {1.0f, 1.125f,      1.25f, 4.0f / 3.0f,
                                                                   1.5f, 5.0f / 3.0f, 1.875f};

// The octave (truncated towards zero) and the level's place in it (0 or less for a negative level).
std::pair<int, int> OctaveAndStep(int pitchLevel)
{
    // Level 30 gives octave 4 and step 2. Level -3 gives octave 0 and step -3, so callers clamp
    // the step before they index with it.
    const int octave = pitchLevel / SoundBlock::NotesPerOctave;
    return {octave, pitchLevel - SoundBlock::NotesPerOctave * octave};
}

} // namespace

SoundBlock::SoundBlock()
    : _pitchColor{Platform::Color(1.0f, 0.25f, 0.25f), Platform::Color(1.0f, 0.6f, 0.2f),
                  Platform::Color(1.0f, 0.9f, 0.25f),  Platform::Color(0.35f, 0.9f, 0.35f),
                  Platform::Color(0.3f, 0.8f, 1.0f),   Platform::Color(0.35f, 0.45f, 1.0f),
                  Platform::Color(0.75f, 0.4f, 1.0f)}
{
}

// Touches, pitch level, start cell and material copy are not taken over, so a clone needs its own
// SetUserData.
SoundBlock::SoundBlock(const SoundBlock& other)
    : Cloneable(other), LevelObjects::IGridObject(),
      LevelObjects::IFromInteractionSave<UserLevelEditor::UserSoundBlockSave>(), Platform::ITriggerHandler(),
      _grid(other._grid), _soundID(other._soundID), _animator(other._animator),
      _frameMeshRenderer(other._frameMeshRenderer), _textPitch(other._textPitch),
      _pitchColor(other._pitchColor)
{
}

void SoundBlock::OnCloned(const Platform::CloneMap& map)
{
    PlatformObject::OnCloned(map);
    // The copied references still name the source's components until the map replaces them.
    _animator = map.Map(_animator);
    _frameMeshRenderer = map.Map(_frameMeshRenderer);
    _textPitch = map.Map(_textPitch);
}

std::string SoundBlock::GetPitchNameFromPitchLevel(int pitchLevel)
{
    const auto [octave, step] = OctaveAndStep(pitchLevel);
    return std::string(kLetters[static_cast<std::size_t>(std::max(step, 0))]) + std::to_string(octave);
}

float SoundBlock::GetPitchValueFromPitchLevel(int pitchLevel)
{
    const auto [octave, step] = OctaveAndStep(pitchLevel);
    // Level 28 has octave 4 and step 0, which gives 1 * 2^3 * 0.125 = 1; level 30 has step 2 and
    // gives 1.25.
    return kRatios[static_cast<std::size_t>(std::max(step, 0))] * std::exp2(static_cast<float>(octave - 1)) *
           0.125f;
}

std::size_t SoundBlock::ColorIndexOf(int pitchLevel)
{
    // A C++ remainder keeps the sign, so -3 % 7 is -3; adding 7 and taking the remainder again
    // gives 4, a valid index.
    return static_cast<std::size_t>(((pitchLevel % NotesPerOctave) + NotesPerOctave) % NotesPerOctave);
}

void SoundBlock::SetUserData(const UserLevelEditor::UserSoundBlockSave& save)
{
    _pitchLevel = save.PitchLevel;
    _startGrid = save.Grid ? Platform::Vector2Int(*save.Grid) : Platform::Vector2Int();
    if (Platform::MeshRenderer* frame = _frameMeshRenderer.Get())
    {
        const std::shared_ptr<Platform::Material>& shared = frame->SharedMaterial();
        // The frame gets a copy of its material, because a colour set on the shared one would show
        // on every renderer using it. A frame without a material gets a new one.
        _materialInstance = shared != nullptr ? std::make_shared<Platform::Material>(*shared)
                                              : std::make_shared<Platform::Material>();
        frame->SetSharedMaterial(_materialInstance);
        _materialInstance->SetColor(EmissiveColor, _pitchColor[ColorIndexOf(_pitchLevel)]);
    }
    if (Platform::Text* text = _textPitch.Get())
    {
        text->SetText(GetPitchNameFromPitchLevel(_pitchLevel));
    }
    Initialize();
}

void SoundBlock::Initialize()
{
    _controllers.clear();
}

void SoundBlock::PlaySound()
{
    if (Core::SoundManager* sounds = Core::SoundManager::Current())
    {
        sounds->Play(_soundID, &transform(), true, GetPitchValueFromPitchLevel(_pitchLevel),
                     Core::SoundManager::SameClipPlayType::MultiPlay);
    }
    if (Platform::Animator* animator = _animator.Get())
    {
        animator->SetTrigger(AnimTriggerPlaySound);
    }
}

VTNetworkObjectController* SoundBlock::ControllerOf(Platform::Collider& collider) const
{
    auto* controller = collider.GetComponentInParent<VTNetworkObjectController>(true);
    // Only this session's runners count (peers that share a process share one physics world).
    return controller != nullptr && controller->Runner() == Runner() ? controller : nullptr;
}

void SoundBlock::OnTriggerEnter(Platform::Collider& other)
{
    // ControllerOf compares runners, and two null runners would match, so a block without a
    // session stops here.
    if (Runner() == nullptr || !IsServer())
    {
        return;
    }
    VTNetworkObjectController* controller = ControllerOf(other);
    // A runner may reach the trigger with several colliders; only the first contact raises the
    // event.
    if (controller == nullptr || std::any_of(_controllers.begin(), _controllers.end(),
                                             [&](const auto& ref) { return ref.Get() == controller; }))
    {
        return;
    }
    LevelObjects::SoundBlockEvent::Trigger(_startGrid);
    _controllers.emplace_back(*controller);
}

void SoundBlock::OnTriggerExit(Platform::Collider& other)
{
    if (Runner() == nullptr || !IsServer())
    {
        return;
    }
    if (VTNetworkObjectController* controller = ControllerOf(other))
    {
        // OnTriggerEnter admits no duplicates, so at most one entry goes, and the runner can then
        // sound the block again.
        std::erase_if(_controllers, [&](const auto& ref) { return ref.Get() == controller; });
    }
}

} // namespace Vantrel::Engine
