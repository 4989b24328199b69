/*
 * Holds the settings of a grid layout and declares the four layout steps that use them. Settings
 * are private and change through setters, and each field declaration names the setter for its key.
 * The steps are split by axis: two calculate the sizes to ask for, two place the cells.
 * SetCellsAlongAxis takes the axis as a number.
 */
#pragma once

#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/ui/LayoutGroup.h"

namespace Vantrel::Platform
{

// Children in a grid of equal cells, filled along the start axis from the start corner.
class GridLayoutGroup : public Cloneable<GridLayoutGroup, LayoutGroup>
{
public:
    enum class Corner
    {
        // The value splits in two: value % 2 is 1 on the right, value / 2 is 1 at the bottom.
        // LowerRight, 3, gives 1 and 1. Renumbering breaks this pattern.
        UpperLeft = 0,
        UpperRight = 1,
        LowerLeft = 2,
        LowerRight = 3,
    };
    enum class Axis
    {
        Horizontal = 0,
        Vertical = 1,
    };
    enum class Constraint
    {
        // As many columns as fit the width.
        Flexible = 0,
        FixedColumnCount = 1,
        FixedRowCount = 2,
    };

    GridLayoutGroup() = default;
    // Copies the settings member by member, so none of the setters runs for the copy.
    GridLayoutGroup(const GridLayoutGroup& other) = default;

    Corner StartCorner() const { return _startCorner; }
    void SetStartCorner(Corner corner);
    VANTREL_SETTER_FIELD(GridLayoutGroup, "startCorner", SetStartCorner);
    Axis StartAxis() const { return _startAxis; }
    void SetStartAxis(Axis axis);
    VANTREL_SETTER_FIELD(GridLayoutGroup, "startAxis", SetStartAxis);
    const Vector2& CellSize() const { return _cellSize; }
    void SetCellSize(const Vector2& size);
    VANTREL_SETTER_FIELD(GridLayoutGroup, "cellSize", SetCellSize);
    const Vector2& Spacing() const { return _spacing; }
    void SetSpacing(const Vector2& spacing);
    VANTREL_SETTER_FIELD(GridLayoutGroup, "spacing", SetSpacing);
    Platform::GridLayoutGroup::Constraint GetConstraint() const { return _constraint; }
    void SetConstraint(Constraint constraint);
    VANTREL_SETTER_FIELD(GridLayoutGroup, "constraint", SetConstraint);
    int ConstraintCount() const { return _constraintCount; }
    // At least 1.
    void SetConstraintCount(int count);
    VANTREL_SETTER_FIELD(GridLayoutGroup, "constraintCount", SetConstraintCount);

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

private:
    void SetCellsAlongAxis(int axis);

    Corner _startCorner = Corner::UpperLeft;
    Axis _startAxis = Axis::Horizontal;
    Vector2 _cellSize{100.0f, 100.0f};
    Vector2 _spacing;
    Constraint _constraint = Constraint::Flexible;
    // An initializer bypasses the setter, so this value must itself respect the minimum of 1.
    int _constraintCount = 2;
};

} // namespace Vantrel::Platform
