#pragma once

#include "platform/async/Routine.h"
#include "platform/async/RoutineHandle.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/physics/ITriggerHandler.h"

#include <memory>
#include <vector>

namespace Vantrel::Platform
{
class Material;
}

namespace Vantrel::Engine::LevelObjects
{

class Windmill;

// The wind area in front of a windmill: its trigger reports the runners in it to the windmill, and its
// visuals (one preset and a copy per further eight cells of width, sharing one material of the area's own)
// show the area during a warning, blinking six times.
class WindmillTrigger final : public Platform::Cloneable<WindmillTrigger>, public Platform::ITriggerHandler
{
public:
    // Cells one area visual covers.
    static constexpr int MaxSingleVisualWidth = 8;
    // Blinks during a warning.
    static constexpr int VisualBlinkCount = 6;
    static constexpr const char* PropertyBaseColor = "_BaseColor";

    WindmillTrigger() = default;
    WindmillTrigger(const WindmillTrigger& other);

    // Stretches the area over the width, with the visual copies it needs.
    void SetWidth(int width);
    // Mirrors the visuals for a windmill facing left (above 90 degrees).
    void SetAngle(float angle);
    // Shows or hides the visuals, fully opaque or transparent.
    void SetAreaVisibility(bool state);
    // Shows or hides the visuals.
    void SetVisibility(bool state);
    // Starts the blink over the duration (seconds) on the frame clock; it ends with the area.
    void StartPlayAnimation(float duration);

    // The alpha of the blink at t in [0, 1] of the warning: six pulses from 0 to 1 and back.
    static float BlinkAlpha(float t);

    bool IsVisible() const { return _isVisible; }
    bool IsVisualShown() const;
    float Alpha() const;
    int VisualCopies() const { return static_cast<int>(_visualsEnabled.size()); }
    int PooledCopies() const { return static_cast<int>(_visualsDisabled.size()); }
    Platform::Transform* VisualParent() const { return _visualParent.Get(); }
    const std::shared_ptr<Platform::Material>& MaterialInstance() const { return _materialInstance; }
    bool IsBlinking() const;
    // The blink's frame-loop run (empty before the first warning).
    Platform::RoutineHandle BlinkRoutine() const { return _blink; }

    void OnTriggerStay(Platform::Collider& other) override;
    void OnTriggerExit(Platform::Collider& other) override;

protected:
    void Awake() override;
    void OnCloned(const Platform::CloneMap& map) override;

private:
    Platform::Routine PlayAnimation(float duration);
    void SetAlpha(float alpha);

    Platform::Ref<Windmill> _windmill;
    Platform::Ref<Platform::Transform> _visualParent;
    Platform::Ref<Platform::Transform> _visualPreset;
    std::shared_ptr<Platform::Material> _materialInstance;
    bool _isVisible = false;
    std::vector<Platform::Ref<Platform::Transform>> _visualsEnabled;
    std::vector<Platform::Ref<Platform::Transform>> _visualsDisabled;
    Platform::RoutineHandle _blink;

    VANTREL_FIELD_NAMED(WindmillTrigger, _windmill, "windmill");
    VANTREL_FIELD_NAMED(WindmillTrigger, _visualParent, "visualParent");
    VANTREL_FIELD_NAMED(WindmillTrigger, _visualPreset, "visualPreset");
};

} // namespace Vantrel::Engine::LevelObjects
