// The object model: its abilities are cached when it is created (inactive ones included) and driven in the
// owner's ticks and frames; it lives on the layer "Player", names its player and finds its networked owner.

#include "match/core/hero/INetworked.h"
#include "match/core/levelobjects/model/Ability.h"
#include "match/core/levelobjects/model/VTObject.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/LayerMask.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Vantrel::Engine
{
namespace
{

// Writes its name and the pass into a log shared by all abilities of a test, which makes the order
// across abilities visible and not just the calls on each. The log is borrowed, so it must stay
// alive as long as passes are driven.
class TracingAbility : public Ability
{
public:
    TracingAbility(std::string name, std::vector<std::string>* log) : _name(std::move(name)), _log(log) {}

    void InitData(int dataId) override { _log->push_back(_name + ".init" + std::to_string(dataId)); }
    void EarlyProcessAbility() override { _log->push_back(_name + ".early"); }
    void ProcessAbility() override { _log->push_back(_name + ".process"); }
    void RenderProcessAbility() override { _log->push_back(_name + ".render"); }

private:
    std::string _name;
    std::vector<std::string>* _log;
};

// A type of its own, so that FindAbility can be asked for it. Since it is also a TracingAbility, a
// search for the base type matches both and returns the one cached first.
class WireLikeAbility : public TracingAbility
{
public:
    using TracingAbility::TracingAbility;
};

// Gives the model a networked owner to find on its parent. The answers are neutral and the setters
// do nothing, as only the identity of the component matters here.
class OwnerStub : public Platform::Behaviour, public INetworked
{
public:
    Platform::Net::NetworkObject* NetObject() const override { return nullptr; }
    Platform::Net::NetworkId NetworkId() const override { return {}; }
    Platform::Net::PlayerRef PlayerRef() const override { return {}; }
    bool IsActivated() const override { return true; }
    float CurrentHp() const override { return 0.0f; }
    void SetCurrentHp(float) override {}
    void ApplyDamage(Platform::Net::PlayerRef, float, bool) override {}
    bool IsValid() const override { return true; }
};

TEST(VTObjectTest, CachesItsAbilitiesWhenCreatedAndDrivesThemEarlyBeforeNormal)
{
    Platform::Engine engine;
    std::vector<std::string> log;
    Platform::GameObject& runner = Platform::GameObject::Create("Runner");
    OwnerStub& owner = runner.AddComponent<OwnerStub>();
    Platform::GameObject& model = Platform::GameObject::Create("Model");
    model.transform().SetParent(&runner.transform());
    model.AddComponent<TracingAbility>("skill", &log);
    Platform::GameObject& wire = Platform::GameObject::Create("Wire");
    wire.transform().SetParent(&model.transform());
    // Deactivated before its ability is added, so the ability has not woken when the model
    // collects it; a search over active objects alone would miss it.
    wire.SetActive(false);
    wire.AddComponent<WireLikeAbility>("wire", &log);

    // Added last, because the abilities are collected during this very call: the wire has to be in
    // place below the model by now. The layer and each ability's Owner are set in the same go.
    VTObject& object = model.AddComponent<VTObject>();
    EXPECT_EQ(model.Layer(), Platform::LayerMask::NameToLayer("Player"));
    ASSERT_EQ(object.Abilities().size(), 2u) << "the inactive wire is cached too";
    EXPECT_EQ(object.FindAbility<WireLikeAbility>()->Owner(), &object);
    EXPECT_EQ(object.FindAbility<TracingAbility>(), object.Abilities()[0]);
    EXPECT_EQ(object.Networked(), &owner);

    object.InitData(3);
    // InitData reaches abilities that have not started yet, but the frame pass skips them, so this
    // call leaves no entry in the log.
    object.EveryFrame();
    EXPECT_EQ(log, (std::vector<std::string>{"skill.init3", "wire.init3"}))
        << "abilities that have not run their initialisation are not driven";
    engine.Step(0.016f);
    log.clear();
    // The first step could start only the skill, as the wire was inactive. It needs a step of its
    // own after being switched on before the passes will drive it.
    wire.SetActive(true);
    engine.Step(0.016f);
    log.clear();
    object.EveryFrame();
    object.EveryRender();
    // The early pass runs through all abilities before any normal pass begins, so an ability may
    // rely in ProcessAbility on what the others did early. Within a pass the cached order holds.
    EXPECT_EQ(log, (std::vector<std::string>{"skill.early", "wire.early", "skill.process", "wire.process",
                                             "skill.render", "wire.render"}));
    wire.SetActive(false);
    log.clear();
    object.EveryFrame();
    object.InitData(4);
    EXPECT_EQ(log, (std::vector<std::string>{"skill.early", "skill.process", "skill.init4", "wire.init4"}))
        << "an inactive ability is skipped by the passes and still initialised with its data";
    // Active again, so that its absence from the log below can only come from its destruction and
    // not from being switched off.
    wire.SetActive(true);
    log.clear();
    EXPECT_FALSE(object.SkillAction(GameplayAction::UseSkill)) << "the base has no skills";

    // An ability that is gone is skipped from then on.
    Platform::Object::Destroy(&wire);
    engine.Step(0.016f);
    log.clear();
    object.EveryFrame();
    EXPECT_EQ(log, (std::vector<std::string>{"skill.early", "skill.process"}));
    EXPECT_EQ(object.FindAbility<WireLikeAbility>(), nullptr);
}

TEST(VTObjectTest, NamesItsPlayerByTheReferenceText)
{
    Platform::Engine engine;
    VTObject& object = Platform::GameObject::Create("Model").AddComponent<VTObject>();
    EXPECT_TRUE(object.PlayerID().empty());
    EXPECT_EQ(object.Networked(), nullptr);
    object.SetPlayerRef(Platform::Net::PlayerRef::FromPlayerId(2));
    // The raw value is the player id plus one, so id 2 is stored as 3; the text shows the id. An
    // object never given a reference has an empty text, which differs from "[Player:None]" for one
    // explicitly set to no player.
    EXPECT_EQ(object.PlayerRef().RawValue(), 3);
    EXPECT_EQ(object.PlayerID(), "[Player:2]");
    object.SetPlayerRef(Platform::Net::PlayerRef::None());
    EXPECT_EQ(object.PlayerID(), "[Player:None]");
}

TEST(VTObjectTest, AbilitiesOfAdditionalNodesAreCachedAfterItsOwnAndNoneTwice)
{
    Platform::Engine engine;
    std::vector<std::string> log;
    Platform::GameObject& runner = Platform::GameObject::Create("Runner");
    runner.AddComponent<OwnerStub>();
    Platform::GameObject& model = Platform::GameObject::Create("Model");
    model.transform().SetParent(&runner.transform());
    model.AddComponent<TracingAbility>("own", &log);
    Platform::GameObject& elsewhere = Platform::GameObject::Create("Elsewhere");
    // This object is not below the model, so its abilities can be reached only through the list of
    // additional nodes.
    elsewhere.AddComponent<TracingAbility>("node", &log);
    Platform::GameObject& below = Platform::GameObject::Create("Below");
    below.transform().SetParent(&elsewhere.transform());
    below.AddComponent<WireLikeAbility>("below", &log);

    // The nodes must be known before the abilities are collected. On an inactive model that waits
    // until SetActive(true), which leaves time to fill the list.
    model.SetActive(false);
    VTObject& object = model.AddComponent<VTObject>();
    // The model itself is listed on purpose: its "own" ability is met twice but cached once,
    // giving own, node and below, 3 in all. Each node is searched with its children.
    object.AdditionalAbilityNodes = {Platform::Ref<Platform::GameObject>(elsewhere),
                                     Platform::Ref<Platform::GameObject>(model)};
    model.SetActive(true);
    ASSERT_EQ(object.Abilities().size(), 3u) << "the model listed as a node adds nothing twice";
    engine.Step(0.016f); // the abilities start
    log.clear();
    object.EveryFrame();
    EXPECT_EQ(log, (std::vector<std::string>{"own.early", "node.early", "below.early", "own.process",
                                             "node.process", "below.process"}));
    // Abilities from additional nodes belong to this model just like its own, although their
    // objects hang elsewhere in the scene.
    EXPECT_EQ(object.FindAbility<WireLikeAbility>()->Owner(), &object);
    EXPECT_TRUE(object.IsActivated());
    EXPECT_FALSE(object.IsDead()) << "no agent";
    EXPECT_EQ(object.Orientation(), nullptr);
}

} // namespace
} // namespace Vantrel::Engine
