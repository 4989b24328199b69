#pragma once

#include "level/LevelLimits.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Vector3.h"

#include <algorithm>
#include <vector>

namespace Vantrel::Engine
{

// The body of a level object `Length` cells long: a scaled transform under which the colliders span the
// length, `Length` − EndPieces middle pieces `Spacing` apart, an end piece after them and the drawn body
// shifted back to centre. Middle pieces that a rebuild no longer needs wait hidden in a pool and are shown
// again before new copies of the piece are made. The body, end and piece places are recorded once, so the
// object can be rebuilt with any length any number of times.
class PlatformBody
{
public:
    struct Shape
    {
        // Cells taken by the two ends.
        int EndPieces = 2;
        // World units between two middle pieces.
        float Spacing = 1.0f;
    };

    static constexpr Shape kBelt{2, 1.0f};
    static constexpr Shape kOneWayPlatform{2, 1.0f};
    static constexpr Shape kJumpSpring{2, 1.0f};
    static constexpr Shape kMovingPlatform{4, 2.0f};
    static constexpr int kMostCells = static_cast<int>(UserLevelEditor::LevelLimits::MaxLength);

    PlatformBody() = default;
    // A copy starts unrecorded: its pieces are its own object's.
    PlatformBody(const PlatformBody&) {}
    PlatformBody& operator=(const PlatformBody&) { return *this; }

    // Takes the transforms and records the body's, the end piece's and the piece's local positions.
    void Record(Platform::Transform* scaled, Platform::Transform* body, Platform::Transform* end,
                Platform::Transform* piece, Shape shape);
    bool IsRecorded() const { return _recorded; }
    // Rebuilds the body for `length` cells.
    void Build(int length);

    // Lengths beyond what a level may hold (LevelLimits::MaxLength) build the longest body a level holds: the
    // pieces made are bounded whatever the length asked for.
    int MiddleCount(int length) const { return std::clamp(length, 0, kMostCells) - _shape.EndPieces; }
    const std::vector<Platform::Ref<Platform::Transform>>& ShownPieces() const { return _shown; }
    const std::vector<Platform::Ref<Platform::Transform>>& SparePieces() const { return _spare; }
    const Platform::Vector3& BodyPosition() const { return _bodyPosition; }

private:
    Platform::Transform* TakePiece();

    Platform::Ref<Platform::Transform> _scaled;
    Platform::Ref<Platform::Transform> _body;
    Platform::Ref<Platform::Transform> _end;
    Platform::Ref<Platform::Transform> _piece;
    Shape _shape;
    bool _recorded = false;
    Platform::Vector3 _bodyPosition;
    Platform::Vector3 _endPosition;
    Platform::Vector3 _piecePosition;
    std::vector<Platform::Ref<Platform::Transform>> _shown;
    std::vector<Platform::Ref<Platform::Transform>> _spare;
};

} // namespace Vantrel::Engine
