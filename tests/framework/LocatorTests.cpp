/*
 * Covers two ways of reaching shared objects: a locator whose entries are set from outside, and a
 * singleton that creates itself on first use. The locator accepts both engine components and plain
 * shared objects, but does not keep either alive, so a lookup turns null once the object is gone.
 */
#include "framework/core/PlainSingleton.h"
#include "framework/core/VT.h"

#include "platform/engine/Behaviour.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Vantrel::Core::ITeamManager;
using Vantrel::Core::VT;
using Vantrel::Platform::Engine;
using Vantrel::Platform::GameObject;
using Vantrel::Platform::LogType;

namespace
{

// A manager that is also an engine component, so its lifetime follows the game object it is
// attached to.
class TestTeamManager : public Vantrel::Platform::Behaviour, public ITeamManager
{
public:
    bool NewTeam(const Vantrel::Platform::Net::PlayerRef&) override { return true; }
    bool LeaveTeam(const Vantrel::Platform::Net::PlayerRef&) override { return true; }
    bool IsFriendly(const Vantrel::Platform::Net::PlayerRef&, const Vantrel::Platform::Net::NetworkId&,
                    const Vantrel::Platform::Net::PlayerRef&) override
    {
        return false;
    }
    int GetTeamOrder(const Vantrel::Platform::Net::PlayerRef&) override { return 0; }
};

// The same interface without an engine base; a shared pointer governs its lifetime.
class PlainTeamManager : public ITeamManager
{
public:
    bool NewTeam(const Vantrel::Platform::Net::PlayerRef&) override { return true; }
    bool LeaveTeam(const Vantrel::Platform::Net::PlayerRef&) override { return true; }
    bool IsFriendly(const Vantrel::Platform::Net::PlayerRef&, const Vantrel::Platform::Net::NetworkId&,
                    const Vantrel::Platform::Net::PlayerRef&) override
    {
        return true;
    }
    int GetTeamOrder(const Vantrel::Platform::Net::PlayerRef&) override { return 1; }
};

struct Counted : Vantrel::Core::PlainSingleton<Counted>
{
    // Counts the hook's runs, so a second initialisation would show.
    int initialised = 0;
    void InitializeSingleton() override { ++initialised; }
};

} // namespace

TEST(Locator, EntriesKeepTheirLastValueButNeverADestroyedObject)
{
    Engine engine;
    std::vector<std::string> warnings;
    Vantrel::Platform::Debug::SetSink(
        [&](LogType type, std::string_view message)
        {
            // Other log types are dropped, so the size checks below count warnings alone.
            if (type == LogType::Warning)
            {
                warnings.emplace_back(message);
            }
        });

    EXPECT_EQ(VT::GamePhaseManager(), nullptr);
    EXPECT_EQ(VT::NetworkObjectPoolManager(), nullptr);

    GameObject& first = GameObject::Create("TeamManager A");
    auto& a = first.AddComponent<TestTeamManager>();
    VT::SetTeamManager(&a);
    EXPECT_EQ(VT::TeamManager(), &a);
    EXPECT_TRUE(warnings.empty());

    GameObject& second = GameObject::Create("TeamManager B");
    auto& b = second.AddComponent<TestTeamManager>();
    // Replacing a live entry succeeds but logs one warning, which carries the name of the new
    // manager's object, not the old one's.
    VT::SetTeamManager(&b);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0], "Existing team manager TeamManager B");
    EXPECT_EQ(VT::TeamManager(), &b);

    // The entry is never cleared, but a destroyed manager reads as absent once it is gone.
    Vantrel::Platform::Object::Destroy(second);
    EXPECT_EQ(VT::TeamManager(), &b) << "still there until the end of the frame";
    // Destruction is deferred; this step carries it out, and the entry reads null without being
    // set again.
    engine.Step(0.016f);
    EXPECT_EQ(VT::TeamManager(), nullptr);

    // A plain registry is held weakly as well.
    auto plain = std::make_shared<PlainTeamManager>();
    VT::SetTeamManager(plain);
    EXPECT_EQ(VT::TeamManager(), plain.get());
    // This was the last strong reference, as the registry adds none, so the reset destroys the
    // manager.
    plain.reset();
    EXPECT_EQ(VT::TeamManager(), nullptr);
}

TEST(PlainSingleton, CreatedLazilyAndInitialisedOnce)
{
    // Neither query creates the object, so both must come before the first Instance call.
    EXPECT_FALSE(Counted::HasInstance());
    EXPECT_EQ(Counted::Current(), nullptr);
    Counted& first = Counted::Instance();
    EXPECT_TRUE(Counted::HasInstance());
    EXPECT_EQ(&Counted::Instance(), &first);
    EXPECT_EQ(Counted::Current(), &first);
    // Two Instance calls have been made, yet the hook ran once.
    EXPECT_EQ(first.initialised, 1);
}
