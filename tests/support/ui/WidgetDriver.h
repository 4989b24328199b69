#pragma once

// The widget driver of the screen tests: it finds widgets by object path under a root (inactive ones
// included, so a hidden widget can be read), acts on them through the UI layer's event system as a player
// would (a press of the pointer at the widget's place on the screen, the release a frame later), and reads
// what a player would see: texts, sprites, colours, fills and whether a widget is shown at all.
//
//   WidgetDriver hud(hudRoot, [&] { Step(); });
//   hud.Click("TopBarUI/SettingButton");
//   EXPECT_EQ(hud.Text("TopBarUI/RacePositionUI/Player1/Name"), "Bot3");
//   EXPECT_TRUE(hud.Shown("ItemUI/Root/Icon"));
//
// The driver puts an event system and a display (1920 x 1080) in place when the test has none; they go when
// the driver goes. Paths are "Child/Leaf" from the root; a first segment naming the root itself is allowed.

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Display.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"

#include <array>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Vantrel::Testing
{

class WidgetDriver
{
public:
    // `step` runs one frame of the test's engine (the event system handles the pointer in its Update).
    WidgetDriver(Platform::Engine& engine, Platform::Transform& root, std::function<void()> step)
        : _input(Platform::InputSystem::Of(engine)), _root(&root), _step(std::move(step))
    {
        if (Platform::Display::Current() == nullptr)
        {
            _display = std::make_unique<Platform::Display>();
        }
        if (Platform::EventSystem::Current() == nullptr)
        {
            _eventSystem = &Platform::UIFactory::CreateEventSystem("WidgetDriverEventSystem").gameObject();
        }
    }
    ~WidgetDriver()
    {
        if (Platform::GameObject* events = _eventSystem.Get())
        {
            Platform::Object::Destroy(*events);
        }
    }
    WidgetDriver(const WidgetDriver&) = delete;
    WidgetDriver& operator=(const WidgetDriver&) = delete;

    // ---- finding
    Platform::GameObject* TryFind(std::string_view path) const
    {
        Platform::Transform* root = _root.Get();
        if (root == nullptr)
        {
            return nullptr;
        }
        const std::string_view own = root->gameObject().Name();
        if (path == own)
        {
            return &root->gameObject();
        }
        if (path.starts_with(own) && path.size() > own.size() && path[own.size()] == '/')
        {
            if (Platform::Transform* found = root->Find(path.substr(own.size() + 1)))
            {
                return &found->gameObject();
            }
        }
        Platform::Transform* found = root->Find(path);
        return found != nullptr ? &found->gameObject() : nullptr;
    }
    Platform::GameObject& Find(std::string_view path) const
    {
        Platform::GameObject* found = TryFind(path);
        if (found == nullptr)
        {
            throw std::runtime_error("no widget at \"" + std::string(path) + "\"");
        }
        return *found;
    }
    template <class T> T& Get(std::string_view path) const
    {
        T* component = Find(path).GetComponent<T>();
        if (component == nullptr)
        {
            throw std::runtime_error("the widget at \"" + std::string(path) + "\" has no such component");
        }
        return *component;
    }

    // ---- reading
    // Shown: the object is active in the hierarchy, no canvas on it or above it is disabled, no canvas group
    // on it or above it is transparent, and its own graphic (when it has one) is enabled.
    bool Shown(std::string_view path) const
    {
        const Platform::GameObject& object = Find(path);
        if (!object.ActiveInHierarchy())
        {
            return false;
        }
        if (const auto* graphic = object.GetComponent<Platform::Graphic>();
            graphic != nullptr && !graphic->Enabled())
        {
            return false;
        }
        for (const Platform::GameObject* at = &object; at != nullptr; at = at->ParentObject())
        {
            if (const auto* canvas = at->GetComponent<Platform::Canvas>();
                canvas != nullptr && !canvas->Enabled())
            {
                return false;
            }
            if (const auto* group = at->GetComponent<Platform::CanvasGroup>();
                group != nullptr && group->Alpha() <= 0.0f)
            {
                return false;
            }
        }
        return true;
    }
    std::string Text(std::string_view path) const { return Get<Platform::Text>(path).GetText(); }
    // The name of the sprite the image shows ("" for none).
    std::string SpriteName(std::string_view path) const
    {
        const auto& sprite = Get<Platform::Image>(path).ActiveSprite();
        return sprite != nullptr ? sprite->Name() : std::string();
    }
    Platform::Color ColorOf(std::string_view path) const { return Get<Platform::Graphic>(path).GetColor(); }
    float Fill(std::string_view path) const { return Get<Platform::Image>(path).FillAmount(); }
    // The anchored position of the widget's rectangle.
    Platform::Vector2 Place(std::string_view path) const
    {
        return Get<Platform::RectTransform>(path).AnchoredPosition();
    }

    // ---- acting
    // The centre of the widget's rectangle on the screen.
    Platform::Vector2 ScreenCenter(std::string_view path) const
    {
        Platform::Canvas::ForceUpdateCanvases();
        std::array<Platform::Vector3, 4> corners{};
        Get<Platform::RectTransform>(path).GetWorldCorners(corners);
        return {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
    }
    // A press of the pointer on the widget and its release, a frame apart, as a player's tap.
    void Click(std::string_view path)
    {
        const Platform::Vector2 at = ScreenCenter(path);
        _input.MoveMouse(at);
        _input.PressMouseButton(0);
        _step();
        _input.ReleaseMouseButton(0);
        _step();
    }

    // Wheel steps over the widget's centre, then one frame (negative steps scroll down a list).
    void Scroll(std::string_view path, float steps)
    {
        _input.MoveMouse(ScreenCenter(path));
        _input.ScrollMouse({0, steps});
        _step();
    }

    // A held press, as a finger's: down at a point, moved, and up, each followed by one frame.
    void PressAt(const Platform::Vector2& at)
    {
        _input.MoveMouse(at);
        _input.PressMouseButton(0);
        _step();
    }
    void MovePointerTo(const Platform::Vector2& at)
    {
        _input.MoveMouse(at);
        _step();
    }
    void ReleasePointer()
    {
        _input.ReleaseMouseButton(0);
        _step();
    }

private:
    Platform::InputSystem& _input;
    Platform::Ref<Platform::Transform> _root;
    std::function<void()> _step;
    std::unique_ptr<Platform::Display> _display;
    Platform::Ref<Platform::GameObject> _eventSystem;
};

} // namespace Vantrel::Testing
