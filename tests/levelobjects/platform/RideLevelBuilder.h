#pragma once

// Places the ride objects of a test level on one peer from their data prefabs (see RidePrefabs.h) and
// registers them with that peer's copy of the managers, as the level builder does: belts, one-way
// platforms, springs, moving platforms and rails, on the peer's own layer when it has one.

#include "level/UserConveyorBeltSave.h"
#include "level/UserInteractionRailSave.h"
#include "level/UserJumpSpringSave.h"
#include "level/UserMovingPlatformSave.h"
#include "level/UserOneWayPlatformSave.h"
#include "levelobjects/belt/ConveyorBelt.h"
#include "levelobjects/belt/ConveyorBeltManager.h"
#include "levelobjects/oneway/OneWayPlatform.h"
#include "levelobjects/oneway/OneWayPlatformManager.h"
#include "levelobjects/platform/PlatformObject.h"
#include "levelobjects/platform/PlatformObjectManager.h"
#include "levelobjects/rail/InteractionRail.h"
#include "levelobjects/rail/InteractionRailManager.h"
#include "levelobjects/spring/JumpSpring.h"
#include "levelobjects/spring/MovingPlatform.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PrefabRegistry.h"
#include "platform/engine/Transform.h"
#include "platform/net/NetworkRunner.h"

#include <stdexcept>
#include <string>

namespace Vantrel::Engine::Testing
{

class RideLevelBuilder
{
public:
    using Grid = UserLevelEditor::Grid;
    using Vector3 = Platform::Vector3;

    // `managers` is the peer's copy of the networked managers object; layer -1 keeps the prefabs' layers.
    RideLevelBuilder(Platform::Net::NetworkRunner& peer, Platform::GameObject& managers, int layer = -1)
        : _peer(peer), _managers(managers), _layer(layer)
    {
    }

    template <class T> T& Manager() const
    {
        T* manager = _managers.GetComponent<T>();
        if (manager == nullptr)
        {
            throw std::runtime_error("the managers object has no manager of this kind");
        }
        return *manager;
    }

    template <class T> T& Place(const char* address, const Vector3& at) const
    {
        Platform::GameObject* object = Platform::PrefabRegistry::Instantiate(address);
        if (object == nullptr)
        {
            throw std::runtime_error(std::string("no prefab at ") + address);
        }
        object->transform().SetPosition(at);
        if (_layer >= 0)
        {
            SetLayers(object->transform(), _layer);
        }
        T& component = *object->GetComponent<T>();
        component.SetRunner(&_peer);
        return component;
    }

    ConveyorBelt& AddBelt(const Vector3& at, int length, float speed, ConveyorBeltDirection direction) const
    {
        ConveyorBelt& belt = Place<ConveyorBelt>("levelobjects/ConveyorBelt", at);
        UserLevelEditor::UserConveyorBeltSave save;
        save.Length = length;
        save.Speed = speed;
        save.Direction = direction;
        belt.SetUserData(save);
        Manager<ConveyorBeltManager>().Register(belt);
        return belt;
    }

    OneWayPlatform& AddOneWay(const Vector3& at, int length, Grid cell) const
    {
        OneWayPlatform& platform = Place<OneWayPlatform>("levelobjects/OneWayPlatform", at);
        UserLevelEditor::UserOneWayPlatformSave save;
        save.Grid = cell;
        save.Length = length;
        platform.SetUserData(save);
        Manager<OneWayPlatformManager>().Register(cell, platform);
        return platform;
    }

    JumpSpring& AddSpring(const Vector3& at, int length, float velocity) const
    {
        JumpSpring& spring = Place<JumpSpring>("levelobjects/JumpSpring", at);
        UserLevelEditor::UserJumpSpringSave save;
        save.Length = length;
        save.Velocity = velocity;
        spring.SetUserData(save);
        return spring;
    }

    MovingPlatform& AddMovingPlatform(const Vector3& at, int length) const
    {
        MovingPlatform& platform = Place<MovingPlatform>("levelobjects/MovingPlatform", at);
        UserLevelEditor::UserMovingPlatformSave save;
        save.Length = length;
        platform.SetUserData(save);
        return platform;
    }

    // A rail whose start cell's centre is at the cell itself (cells one world unit wide, centred on 0).
    InteractionRail& AddRail(Grid start, Grid end) const
    {
        InteractionRail& rail =
            Place<InteractionRail>("levelobjects/InteractionRail",
                                   Vector3(static_cast<float>(start.X), static_cast<float>(start.Y), 0.0f));
        UserLevelEditor::UserInteractionRailSave save;
        save.Grid = start;
        save.TargetGrid = end;
        rail.SetUserData(save);
        Manager<InteractionRailManager>().RegisterRail(rail, rail.StartGrid(), rail.EndGrid());
        return rail;
    }

    // What the level's rail links do for an object on the rail's centre cell; false when no rail takes it.
    bool PutOnRail(Grid center, RailObjectMode mode, PlatformObject& platform) const
    {
        if (!Manager<InteractionRailManager>().TryAddStartObject(center, mode, platform.gameObject()))
        {
            return false;
        }
        Manager<PlatformObjectManager>().Register(platform);
        platform.SetPlatformManager(&Manager<PlatformObjectManager>());
        return true;
    }

    static void SetLayers(Platform::Transform& root, int layer)
    {
        root.gameObject().SetLayer(layer);
        for (std::size_t i = 0; i < root.ChildCount(); ++i)
        {
            SetLayers(root.GetChild(i), layer);
        }
    }

private:
    Platform::Net::NetworkRunner& _peer;
    Platform::GameObject& _managers;
    int _layer = -1;
};

} // namespace Vantrel::Engine::Testing
