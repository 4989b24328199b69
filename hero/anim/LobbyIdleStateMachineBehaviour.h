#pragma once

#include "platform/anim/StateMachineBehaviour.h"

namespace Vantrel::Engine
{

// Varies the idle animation of a character shown outside a match: every idle period, with the change ratio's
// chance, the animator integer "IdleIndex" takes a random idle variation from 1 up to (not including) the
// idle count. Leaving the state resets it to 0 and waits two periods before the next stay's first variation.
// Draws come from the engine's random source.
class LobbyIdleStateMachineBehaviour : public Platform::StateMachineBehaviour
{
public:
    static constexpr const char* kIdleIndexParameter = "IdleIndex";

    LobbyIdleStateMachineBehaviour(int idleCount = 1, float idleTime = 0.0f, float idleChangeRatio = 0.0f);

    void OnStateUpdate(Platform::Animator& animator, const Platform::AnimatorStateInfo& stateInfo,
                       int layerIndex) override;
    void OnStateExit(Platform::Animator& animator, const Platform::AnimatorStateInfo& stateInfo,
                     int layerIndex) override;

    int IdleCount() const { return _idleCount; }
    float IdleTime() const { return _idleTime; }
    float IdleChangeRatio() const { return _idleChangeRatio; }
    float ElapsedTime() const { return _elapsedTime; }

    // The shared hash of "IdleIndex".
    static int IdleIndex();

private:
    int _idleCount;
    float _idleTime;
    float _idleChangeRatio;
    float _elapsedTime = 0.0f;
};

} // namespace Vantrel::Engine
