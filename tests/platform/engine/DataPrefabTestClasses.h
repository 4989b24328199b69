/*
 * Test component classes and the registry that makes them known by name to prefab files. Probe and
 * HeavyProbe record what happens to them during wake-up, Everything offers fields for the loader
 * to fill, and Fragile can throw during a build. Field declarations sit beside the members they
 * expose, and a prefab's JSON uses the declared names. TestComponentClasses ties the classes to
 * the names that prefab files give under "class".
 */
#pragma once

#include "platform/engine/AssetAddress.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/ComponentClassRegistry.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/GameObject.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace Vantrel::Platform::Testing
{

enum class Mood
{
    Calm,
    Angry,
};

// Has no declared names, unlike Mood, so prefab text gives the number: 2 means Feet. No enumerator
// has the value 0.
enum class Slot : std::uint8_t
{
    Head = 1,
    Feet = 2,
};

} // namespace Vantrel::Platform::Testing

// Stands at global scope with fully qualified names, between the two openings of the namespace.
// These names are the ones a "mood" field accepts.
VANTREL_ENUM_FIELD_NAMES(Vantrel::Platform::Testing::Mood, {"Calm", Vantrel::Platform::Testing::Mood::Calm},
                         {"Angry", Vantrel::Platform::Testing::Mood::Angry});

namespace Vantrel::Platform::Testing
{

// Counts its wake-ups and keeps a value and a reference to another object of its prefab.
class Probe : public Cloneable<Probe>
{
public:
    int value = 0;
    VANTREL_FIELD(Probe, value);
    Ref<GameObject> buddy;
    VANTREL_FIELD(Probe, buddy);
    int awakes = 0;
    int enables = 0;
    // Set from buddy at the moment Awake runs, so it tells whether references were wired before
    // the wake-up or only after it.
    bool buddyKnownInAwake = false;

protected:
    void Awake() override
    {
        ++awakes;
        buddyKnownInAwake = buddy != nullptr;
    }
    void OnEnable() override { ++enables; }
};

// A probe with a field of its own; registered with Probe as its base.
class HeavyProbe : public Probe
{
public:
    float mass = 1.0f;
    VANTREL_FIELD(HeavyProbe, mass);

protected:
    // Copies the whole HeavyProbe, mass included. Cloneable<Probe> is given only the type Probe,
    // so the derived class supplies its own copy.
    std::unique_ptr<Component> Clone() const override { return std::make_unique<HeavyProbe>(*this); }
};

// One field of every supported kind.
class Everything : public Cloneable<Everything>
{
public:
    // Doubles its input so that a write through the setter shows: "rate" 4 must end as 8, not 4.
    void SetRate(float rate) { _rate = rate * 2.0f; }
    float Rate() const { return _rate; }

    bool flag = false;
    VANTREL_FIELD(Everything, flag);
    int count = 0;
    VANTREL_FIELD(Everything, count);
    std::uint8_t small = 0;
    VANTREL_FIELD(Everything, small);
    std::int64_t big = 0;
    VANTREL_FIELD(Everything, big);
    float speed = 0.0f;
    VANTREL_FIELD(Everything, speed);
    double precise = 0.0;
    VANTREL_FIELD(Everything, precise);
    Mood mood = Mood::Calm;
    VANTREL_FIELD(Everything, mood);
    Slot slot = Slot::Head;
    VANTREL_FIELD(Everything, slot);
    std::string label;
    VANTREL_FIELD(Everything, label);
    Vector2 offset;
    VANTREL_FIELD(Everything, offset);
    Vector3 direction;
    VANTREL_FIELD(Everything, direction);
    Vector4 weights;
    VANTREL_FIELD(Everything, weights);
    Vector2Int cell;
    VANTREL_FIELD(Everything, cell);
    Vector3Int block;
    VANTREL_FIELD(Everything, block);
    Quaternion turn;
    VANTREL_FIELD(Everything, turn);
    // Same type as turn, but filled from four numbers instead of three angles.
    Quaternion exact;
    VANTREL_FIELD(Everything, exact);
    Color tint;
    VANTREL_FIELD(Everything, tint);
    Color glow;
    VANTREL_FIELD(Everything, glow);
    std::vector<int> steps;
    VANTREL_FIELD(Everything, steps);
    std::vector<Vector3> route;
    VANTREL_FIELD(Everything, route);
    Ref<GameObject> target;
    VANTREL_FIELD(Everything, target);
    Transform* anchor = nullptr;
    VANTREL_FIELD(Everything, anchor);
    Ref<Probe> probe;
    VANTREL_FIELD(Everything, probe);
    std::vector<Ref<GameObject>> group;
    VANTREL_FIELD(Everything, group);
    std::vector<Probe*> probes;
    VANTREL_FIELD(Everything, probes);
    PrefabAddress next;
    VANTREL_FIELD(Everything, next);
    SpriteAddress icon;
    VANTREL_FIELD(Everything, icon);
    ClipAddress clip;
    VANTREL_FIELD(Everything, clip);
    DataRowAddress row;
    VANTREL_FIELD(Everything, row);
    std::vector<SpriteAddress> skins;
    VANTREL_FIELD(Everything, skins);
    std::string title;
    // Prefab text must say "caption"; the member name title is not the declared key.
    VANTREL_FIELD_NAMED(Everything, title, "caption");
    VANTREL_SETTER_FIELD(Everything, "rate", SetRate);

private:
    float _rate = 0.0f;
};

// Refuses a value while an instance is built.
class Fragile : public Cloneable<Fragile>
{
public:
    // Accepts 10 and throws from 11 upward.
    void SetLimit(int limit)
    {
        if (limit > 10)
        {
            throw std::runtime_error("limit too high");
        }
    }
    VANTREL_SETTER_FIELD(Fragile, "limit", SetLimit);
    // Shared by all instances and kept between tests, so a test sets it to 0 before counting.
    static inline int awakes = 0;

protected:
    void Awake() override { ++awakes; }
};

// Each call builds a new registry. HeavyProbe names Probe as its base, which lets its prefab
// entries set value as well as mass.
inline std::shared_ptr<ComponentClassRegistry> TestComponentClasses()
{
    auto classes = std::make_shared<ComponentClassRegistry>();
    classes->Register<Probe>("Probe");
    classes->Register<HeavyProbe, Probe>("HeavyProbe");
    classes->Register<Everything>("Everything");
    classes->Register<Fragile>("Fragile");
    return classes;
}

} // namespace Vantrel::Platform::Testing
