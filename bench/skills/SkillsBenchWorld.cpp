/*
 * Sets up an in-process game server for the skill benchmarks and spawns runners and effects into
 * it. The constructor fills the shared data tables, installs the status-effect kinds, builds one
 * inactive template per object kind, then steps the engine until the server runs. Both spawn
 * methods have the server instantiate those templates, setting each new object up in a callback.
 * The tables, registry, stats and agent list are process-wide, so two worlds alive at once would
 * disturb each other.
 */
#include "SkillsBenchWorld.h"

#include "data/tables/AnimationDataAsset.h"
#include "data/tables/DataManager.h"
#include "data/tables/EffectData.h"
#include "data/tables/GameDataAsset.h"
#include "platform/engine/Debug.h"
#include "platform/physics/BoxCollider.h"

#include <filesystem>
#include <stdexcept>

namespace Vantrel::Bench
{
namespace
{

Platform::Net::NetworkObject& MakeTemplate(Platform::Net::NetworkPrefabTable& table, const char* name)
{
    Platform::GameObject& object = Platform::GameObject::Create(name);
    // Deactivated before any component is added, so what the constructor attaches later also lands
    // on an inactive object.
    object.SetActive(false);
    Platform::Net::NetworkObject& network = object.AddComponent<Platform::Net::NetworkObject>(name);
    table.Register(network);
    return network;
}

} // namespace

SkillsBenchWorld::SkillsBenchWorld(Ground ground)
{
    // Drops every log message, so that printing does not end up in the measured times.
    Platform::Debug::SetSink([](Platform::LogType, std::string_view) {});
    Engine::Data::DataManager& store = Engine::Data::DataManager::Instance();
    store.ConvertToData(*Engine::Data::GameDataAsset::Load(VANTREL_GAME_DATA));
    Engine::Data::AnimationDataAsset animations =
        *Engine::Data::AnimationDataAsset::Load(VANTREL_ANIMATION_DATA);
    // The benchmark's own effect row has to be in the loaded asset before ConvertToData hands that
    // asset to the store.
    auto lasting = std::make_shared<Engine::Data::EffectData>();
    lasting->ID = kLastingEffect;
    lasting->EffectPath = "Effect/BenchArea";
    lasting->LifeTime = 1.0e6f;
    lasting->Scale = Platform::Vector3::One();
    lasting->Size = Platform::Vector3(4.0f, 4.0f, 4.0f);
    lasting->MoveDirection = Platform::Vector3(1.0f, 0.0f, 0.0f);
    animations.EffectData.Set(kLastingEffect, lasting);
    store.ConvertToData(animations);
    // The registry gets a plain pointer to a member of this world, which the destructor has to
    // take back.
    Engine::StatusEffect::IStatusEffectRegistry::SetInstance(&_kinds);
    Engine::StatsManager::Instance().Initialize();
    Engine::AgentManager::Clear();
    if (ground == Ground::OfficialLevel)
    {
        // The level's networked objects join the table before the runners' and effects' templates.
        _level = std::make_unique<BenchLevel>(VANTREL_CONTENT_DIR, _templates);
    }

    _runnerTemplate = &MakeTemplate(_templates, "Runner");
    Platform::GameObject& runner = _runnerTemplate->gameObject();
    runner.AddComponent<Platform::CharacterController>();
    runner.AddComponent<Engine::HeroMovementController>();
    runner.AddComponent<BenchAgent>();
    Platform::GameObject& model = Platform::GameObject::Create("Model");
    model.transform().SetParent(&runner.transform());
    model.AddComponent<Engine::VTObject>();
    model.AddComponent<Engine::OrbAcquireDelayTimer>();

    _effectTemplate = &MakeTemplate(_templates, "Effect");
    _effectTemplate->gameObject().AddComponent<BenchEffect>();
    _effectTemplate->gameObject().AddComponent<Platform::BoxCollider>();

    Platform::GameObject& host = Platform::GameObject::Create("Server");
    _runner = &host.AddComponent<Platform::Net::NetworkRunner>();
    Platform::Net::StartGameArgs args;
    args.Mode = Platform::Net::GameMode::Server;
    args.SessionName = "bench";
    args.Templates = &_templates;
    args.Transport = _network->CreateTransport();
    auto start = _runner->StartGame(std::move(args));
    // The start completes while the engine steps. At 1/60 s a step, this waits at most one
    // simulated second and stops as soon as the start is done.
    for (int i = 0; i < 60 && !start.IsCompleted(); ++i)
    {
        Step();
    }
    // Catches both a start still pending after the 60 steps and one that completed without a
    // running server.
    if (!_runner->IsRunning())
    {
        throw std::runtime_error("the server did not start");
    }
    if (_level != nullptr)
    {
        // Build takes the running server, so the level can only come after the start. Its starting
        // point then becomes the origin for SpawnRunner.
        _level->Build(std::filesystem::path(VANTREL_BUILT_LEVELS) / "first-steps.km", *_runner, _engine);
        _start = _level->StartingPoint().Position();
    }
}

SkillsBenchWorld::~SkillsBenchWorld()
{
    // Runs before the members are destroyed, so the global pointer never refers to a dead _kinds.
    Engine::StatusEffect::IStatusEffectRegistry::SetInstance(nullptr);
    Engine::AgentManager::Clear();
}

Engine::VTNetworkObjectController& SkillsBenchWorld::SpawnRunner(int index)
{
    // Runners stand 3 units apart along x: index 2 spawns 6 units from _start. The index also
    // serves as the player id.
    Platform::Net::NetworkObject* object =
        _runner->Spawn(*_runnerTemplate, _start + Platform::Vector3(index * 3.0f, 0.0f, 0.0f), std::nullopt,
                       Platform::Net::PlayerRef::FromPlayerId(index),
                       [index](Platform::Net::NetworkRunner&, Platform::Net::NetworkObject& o)
                       {
                           auto& agent = *o.GetComponent<BenchAgent>();
                           // Cycles through data ids 1 to 4: index 3 gets 4 and index 4 gets 1
                           // again. UpdateData builds the runner's stats from this id.
                           agent.DataID = 1 + index % 4;
                           agent.SetState(Engine::NetState::Active);
                       });
    if (object == nullptr)
    {
        throw std::runtime_error("a runner did not spawn");
    }
    return *object->GetComponent<BenchAgent>();
}

Engine::VTNetworkEffect& SkillsBenchWorld::SpawnEffect(Engine::VTNetworkObjectController& owner,
                                                       int effectDataId)
{
    // The effect gets no spawn position; SetData receives the owner's transform instead, and the
    // owner's player is passed to the spawn.
    const Platform::Transform* root = &owner.transform();
    Platform::Net::NetworkObject* object = _runner->Spawn(
        *_effectTemplate, std::nullopt, std::nullopt, owner.PlayerRef(),
        [root, effectDataId](Platform::Net::NetworkRunner&, Platform::Net::NetworkObject& o)
        { o.GetComponent<BenchEffect>()->SetData(root, effectDataId, 0, 1, nullptr, std::nullopt); });
    if (object == nullptr)
    {
        throw std::runtime_error("an effect did not spawn");
    }
    return *object->GetComponent<BenchEffect>();
}

} // namespace Vantrel::Bench
