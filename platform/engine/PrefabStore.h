#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace Vantrel::Platform
{

class GameObject;
class Transform;

// The prefab builders of an engine by content address (see PrefabRegistry).
class PrefabStore
{
public:
    using Builder = std::function<GameObject&()>;

    // Replaces an existing builder of the same address (with a warning).
    void Register(std::string address, Builder builder);
    bool Unregister(std::string_view address);
    bool Contains(std::string_view address) const;
    GameObject* Instantiate(std::string_view address, Transform* parent, bool worldPositionStays);

private:
    std::map<std::string, Builder, std::less<>> _builders;
};

} // namespace Vantrel::Platform
