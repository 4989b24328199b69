#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Cloneable.h"
#include "platform/render/VolumeProfile.h"

#include <memory>

namespace Vantrel::Platform
{

// A scene's post-processing volume: the profile its cameras draw with.
class Volume : public Cloneable<Volume, Behaviour>
{
public:
    Volume() = default;
    Volume(const Volume& other) = default;

    const std::shared_ptr<VolumeProfile>& Profile() const { return _profile; }
    void SetProfile(std::shared_ptr<VolumeProfile> profile) { _profile = std::move(profile); }

private:
    std::shared_ptr<VolumeProfile> _profile;
};

} // namespace Vantrel::Platform
