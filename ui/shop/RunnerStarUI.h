#pragma once

#include "platform/async/CancellationTokenSource.h"
#include "platform/async/Task.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"

#include <memory>
#include <vector>

namespace Vantrel::UI
{

// One star of the rank indicator, one look per grade from grade 1 upward: grade container i is the pair
// (_stars[i], _rankUps[i]).
class RunnerStarUI final : public Platform::Behaviour
{
public:
    // Shows the stars of the grades below and at grade (container i shown when i < grade).
    void Active(int grade);
    // Blinks the grade's star every blink period, starting shown, until stopped; no container: Empty.
    void Blink(int grade);
    // Shows the grade's star and its rank-up object, which hides again after the effect period.
    void RankUp(int grade);
    // Hides every container.
    void Empty();

    int GradeCount() const { return static_cast<int>(_stars.size()); }
    bool IsBlinking() const { return _blink != nullptr; }
    bool StarShown(int containerIndex) const;
    bool RankUpShown(int containerIndex) const;

protected:
    void OnDisable() override { StopBlink(); }
    void OnDestroy() override { StopBlink(); }

private:
    static Platform::Task<void> RunBlink(Platform::Ref<RunnerStarUI> self, int index,
                                         Platform::CancellationToken token);
    static Platform::Task<void> RunRankUp(Platform::Ref<RunnerStarUI> self, int index,
                                          Platform::CancellationToken token);
    void StopBlink();
    void SetShown(const std::vector<Platform::Ref<Platform::GameObject>>& objects, int index,
                  bool shown) const;
    bool HasContainer(int grade) const { return grade >= 1 && grade <= GradeCount(); }

    std::vector<Platform::Ref<Platform::GameObject>> _stars;
    VANTREL_FIELD(RunnerStarUI, _stars);
    std::vector<Platform::Ref<Platform::GameObject>> _rankUps;
    VANTREL_FIELD(RunnerStarUI, _rankUps);
    float _blinkPeriod = 0.2f;
    VANTREL_FIELD(RunnerStarUI, _blinkPeriod);
    float _effectPeriod = 1.0f;
    VANTREL_FIELD(RunnerStarUI, _effectPeriod);

    std::unique_ptr<Platform::CancellationTokenSource> _blink;
};

} // namespace Vantrel::UI
