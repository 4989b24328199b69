#pragma once

#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/FieldEnumNames.h"
#include "platform/toolkit/Feedback.h"

namespace Vantrel::Platform
{

// A feedback that ends its showing: Delay seconds (scaled time) after it plays, the player's object is
// switched off (so a pooled object returns to its pool) or destroyed. Stopping, or switching the object off
// first, cancels the pending removal.
class RemovalFeedback final : public Cloneable<RemovalFeedback, Feedback>
{
public:
    enum class Removal
    {
        Deactivate = 0,
        Destroy = 1,
    };

    float Delay = 0.0f;
    VANTREL_FIELD_NAMED(RemovalFeedback, Delay, "delay");
    Removal Mode = Removal::Deactivate;
    VANTREL_FIELD_NAMED(RemovalFeedback, Mode, "mode");

    RemovalFeedback() = default;
    RemovalFeedback(const RemovalFeedback& other) = default;

    void PlayFeedback(const Vector3& position, float intensity) override;
    void StopFeedback() override { _pending = false; }

    bool IsPending() const { return _pending; }

protected:
    void Update() override;
    void OnDisable() override { _pending = false; }

private:
    void Remove();

    bool _pending = false;
    float _elapsed = 0.0f;
};

} // namespace Vantrel::Platform

VANTREL_ENUM_FIELD_NAMES(Vantrel::Platform::RemovalFeedback::Removal,
                         {"Deactivate", Vantrel::Platform::RemovalFeedback::Removal::Deactivate},
                         {"Destroy", Vantrel::Platform::RemovalFeedback::Removal::Destroy});
