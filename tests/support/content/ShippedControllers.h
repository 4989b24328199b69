#pragma once

// The level objects' animator controllers of the content set, served by the given content system at their
// addresses and kept loaded while this lives, so that the prefabs naming them are built at once
// (PrefabRegistry::Instantiate) as well as through the content system. Release before the system goes.

#include "app/startup/StartupPrefabs.h"
#include "platform/anim/AnimatorController.h"
#include "platform/content/ContentHandle.h"
#include "platform/content/ContentKey.h"
#include "platform/content/ContentSystem.h"

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Vantrel::Engine::Testing
{

class ShippedControllers final
{
public:
    ShippedControllers(Platform::Content::ContentSystem& system, const std::filesystem::path& contentRoot)
    {
        for (const std::string& address : StartupPrefabs::ServeAnimatorControllers(system, contentRoot))
        {
            auto handle =
                system.LoadAssetAsync<Platform::AnimatorController>(Platform::Content::ContentKey(address));
            handle.WaitForCompletion();
            if (!handle.Succeeded())
            {
                throw std::runtime_error("the animator controller \"" + address +
                                         "\" did not load: " + handle.Error());
            }
            _handles.push_back(std::move(handle));
        }
    }

    ~ShippedControllers()
    {
        for (const auto& handle : _handles)
        {
            handle.Release();
        }
    }

    ShippedControllers(const ShippedControllers&) = delete;
    ShippedControllers& operator=(const ShippedControllers&) = delete;

private:
    std::vector<Platform::Content::ContentHandle<std::shared_ptr<Platform::AnimatorController>>> _handles;
};

} // namespace Vantrel::Engine::Testing
