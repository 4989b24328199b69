#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/anim/StateMachineBehaviour.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace Vantrel::Platform
{
namespace
{

// Fires a cue once per loop at a time into the clip, as the runner's motion effects do.
class LoopCue : public StateMachineBehaviour
{
public:
    LoopCue(float at, std::vector<std::string>* log) : _at(at), _log(log) {}
    void OnStateEnter(Animator&, const AnimatorStateInfo&, int layer) override
    {
        _loops = 0;
        _fired = false;
        _log->push_back("enter L" + std::to_string(layer));
    }
    void OnStateUpdate(Animator& animator, const AnimatorStateInfo& info, int) override
    {
        const float clipTime = std::fmod(info.normalizedTime, 1.0f) * info.length * info.speed;
        _elapsed += animator.UpdateDeltaTime();
        if (!_fired && clipTime >= _at)
        {
            _fired = true;
            _log->push_back("cue@" + std::to_string(std::lround(_elapsed * 100)));
        }
        if (static_cast<int>(info.normalizedTime) > _loops)
        {
            _loops = static_cast<int>(info.normalizedTime);
            _fired = false;
        }
    }
    void OnStateExit(Animator&, const AnimatorStateInfo&, int) override { _log->push_back("exit"); }

private:
    float _at;
    std::vector<std::string>* _log;
    int _loops = 0;
    bool _fired = false;
    float _elapsed = 0.0f;
};

TEST(StateBehaviourTest, BehavioursTakeSettingsAndFollowADrivenClock)
{
    Engine engine;
    std::vector<std::string> log;
    std::string error;
    auto controller = AnimatorController::FromJson(
        R"({"name": "Runner", "clips": [{"name": "run", "length": 1, "loop": true}],
            "layers": [{"name": "Base Layer", "defaultState": "Run", "states": [
                {"name": "Idle"},
                {"name": "Run", "clip": "run", "behaviours": [{"type": "LoopCue", "settings": {"at": 0.5}}]}]}]})",
        error,
        [&log](const std::string& name, const nlohmann::json& settings) -> AnimatorState::BehaviourFactory
        {
            if (name != "LoopCue")
            {
                return nullptr;
            }
            const float at = settings.at("at").get<float>();
            return [at, &log] { return std::make_unique<LoopCue>(at, &log); };
        });
    ASSERT_NE(controller, nullptr) << error;

    GameObject& object = GameObject::Create("Runner");
    Animator& animator = object.AddComponent<Animator>();
    animator.SetUpdateMode(Animator::UpdateMode::Manual);
    animator.SetController(controller);
    engine.Step(1.0f);
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f) << "frames do not move it";

    for (int i = 0; i < 25; ++i)
    {
        animator.Update(0.1f);
    }
    EXPECT_EQ(log, (std::vector<std::string>{"enter L0", "cue@50", "cue@150"}))
        << "once per loop, half a second into it";
    EXPECT_FLOAT_EQ(animator.UpdateDeltaTime(), 0.0f) << "only inside an update";
    animator.Play("Idle");
    EXPECT_EQ(log.back(), "exit");
}

TEST(StateBehaviourTest, SettingsThatABehaviourRefusesFailTheController)
{
    const auto resolver = [](const std::string&,
                             const nlohmann::json& settings) -> AnimatorState::BehaviourFactory
    {
        if (!settings.contains("at"))
        {
            throw std::invalid_argument("\"at\" is missing");
        }
        return [] { return std::make_unique<StateMachineBehaviour>(); };
    };
    const auto withBehaviour = [](const std::string& behaviour)
    {
        return R"({"name": "C", "layers": [{"name": "L", "states": [{"name": "S", "behaviours": [)" +
               behaviour + "]}]}]}";
    };
    struct Case
    {
        std::string behaviour;
        std::string errorPart;
    };
    const Case cases[] = {
        {R"({"type": "Cue"})", "\"at\" is missing"},
        {R"({"type": "Cue", "settings": 3})", "must be an object"},
        {R"({"type": "Cue", "settings": {"at": 1}, "extra": 1})", "unknown member"},
        {R"(7)", "a name or an object"},
    };
    for (const Case& c : cases)
    {
        std::string error;
        EXPECT_EQ(AnimatorController::FromJson(withBehaviour(c.behaviour), error, resolver), nullptr)
            << c.behaviour;
        EXPECT_NE(error.find(c.errorPart), std::string::npos) << error;
    }

    // A resolver by name alone refuses settings it could not pass on.
    std::string error;
    const auto byName = [](const std::string&) -> AnimatorState::BehaviourFactory
    { return [] { return std::make_unique<StateMachineBehaviour>(); }; };
    EXPECT_EQ(AnimatorController::FromJson(withBehaviour(R"({"type": "Cue", "settings": {"at": 1}})"), error,
                                           byName),
              nullptr);
    EXPECT_NE(error.find("takes no settings"), std::string::npos) << error;
    EXPECT_NE(AnimatorController::FromJson(withBehaviour(R"("Cue", {"type": "Cue"})"), error, byName),
              nullptr)
        << error;
}

} // namespace
} // namespace Vantrel::Platform
