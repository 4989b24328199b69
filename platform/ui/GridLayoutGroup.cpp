/*
 * Lays children out in a grid of equal cells. The two Calculate methods report the space needed,
 * then the two SetLayout methods apply the result: the horizontal one sizes the cells, the
 * vertical one places them on both axes. The vertical calculation of a flexible grid reads the
 * current width, so the width must be settled before it runs. Each setter marks the layout dirty.
 */
#include "platform/ui/GridLayoutGroup.h"

#include "platform/engine/math/Mathf.h"
#include "platform/ui/RectTransform.h"

#include <climits>
#include <cmath>

namespace Vantrel::Platform
{

void GridLayoutGroup::SetStartCorner(Corner corner)
{
    _startCorner = corner;
    SetDirty();
}
void GridLayoutGroup::SetStartAxis(Axis axis)
{
    _startAxis = axis;
    SetDirty();
}
void GridLayoutGroup::SetCellSize(const Vector2& size)
{
    _cellSize = size;
    SetDirty();
}
void GridLayoutGroup::SetSpacing(const Vector2& spacing)
{
    _spacing = spacing;
    SetDirty();
}
void GridLayoutGroup::SetConstraint(Constraint constraint)
{
    _constraint = constraint;
    SetDirty();
}
void GridLayoutGroup::SetConstraintCount(int count)
{
    // At least 1, because the count is used as a divisor below.
    _constraintCount = Mathf::Max(1, count);
    SetDirty();
}

void GridLayoutGroup::CalculateLayoutInputHorizontal()
{
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int count = static_cast<int>(_rectChildren.size());
    int minColumns = 0;
    int preferredColumns = 0;
    switch (_constraint)
    {
    case Constraint::FixedColumnCount:
        minColumns = preferredColumns = _constraintCount;
        break;
    case Constraint::FixedRowCount:
        // Rounds up to whole columns; the small subtraction keeps float error from adding one to
        // an exact quotient. 10 children in 3 rows need 4 columns, 9 need 3.
        minColumns = preferredColumns = static_cast<int>(
            std::ceil(static_cast<float>(count) / static_cast<float>(_constraintCount) - 0.001f));
        break;
    case Constraint::Flexible:
        minColumns = 1;
        // Prefers a roughly square grid, 4 columns for 10 children, but accepts a width of one
        // column.
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
        break;
    }
    const float padding = static_cast<float>(Padding().Horizontal());
    // Every column brings a gap, so one gap too many is taken off. With padding 20, cells of 100
    // and spacing 10, three columns need 20 + 330 - 10 = 340.
    SetLayoutInputForAxis(
        padding + (_cellSize.x + _spacing.x) * static_cast<float>(minColumns) - _spacing.x,
        padding + (_cellSize.x + _spacing.x) * static_cast<float>(preferredColumns) - _spacing.x, -1.0f, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical()
{
    const int count = static_cast<int>(_rectChildren.size());
    int minRows = 0;
    switch (_constraint)
    {
    case Constraint::FixedColumnCount:
        minRows = static_cast<int>(
            std::ceil(static_cast<float>(count) / static_cast<float>(_constraintCount) - 0.001f));
        break;
    case Constraint::FixedRowCount:
        minRows = _constraintCount;
        break;
    case Constraint::Flexible:
    {
        const float width = RectSize().x;
        // Adding one spacing makes up for the last column having no gap after it: a width of 340
        // with padding 20 gives 330 / 110 = 3. The 0.001 keeps an exact fit from being floored to
        // 2, and at least one column remains even when none fits.
        const int cellsX = Mathf::Max(
            1, Mathf::FloorToInt((width - static_cast<float>(Padding().Horizontal()) + _spacing.x + 0.001f) /
                                 (_cellSize.x + _spacing.x)));
        minRows = static_cast<int>(std::ceil(static_cast<float>(count) / static_cast<float>(cellsX)));
        break;
    }
    }
    const float space = static_cast<float>(Padding().Vertical()) +
                        (_cellSize.y + _spacing.y) * static_cast<float>(minRows) - _spacing.y;
    // Minimum and preferred height are the same, since the row count is already fixed by the
    // constraint or the width.
    SetLayoutInputForAxis(space, space, -1.0f, 1);
}

void GridLayoutGroup::SetLayoutHorizontal()
{
    SetCellsAlongAxis(0);
}

void GridLayoutGroup::SetLayoutVertical()
{
    SetCellsAlongAxis(1);
    LayoutDone();
}

void GridLayoutGroup::SetCellsAlongAxis(int axis)
{
    const int count = static_cast<int>(_rectChildren.size());
    if (axis == 0)
    {
        // The horizontal pass only sizes the cells; both positions are set in the vertical pass.
        for (RectTransform* child : _rectChildren)
        {
            // Written only where they differ, so a child that is already set up is left untouched.
            if (child->AnchorMin() != Vector2(0.0f, 1.0f) || child->AnchorMax() != Vector2(0.0f, 1.0f))
            {
                child->SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
            }
            if (child->SizeDelta() != _cellSize)
            {
                child->SetSizeDelta(_cellSize);
            }
        }
        return;
    }
    const Vector2 size = RectSize();
    int cellsX = 1;
    int cellsY = 1;
    if (_constraint == Constraint::FixedColumnCount)
    {
        cellsX = _constraintCount;
        if (count > cellsX)
        {
            // Integer division rounded up: 10 children in 3 columns make 3 full rows and one more.
            cellsY = count / cellsX + (count % cellsX > 0 ? 1 : 0);
        }
    }
    else if (_constraint == Constraint::FixedRowCount)
    {
        cellsY = _constraintCount;
        if (count > cellsY)
        {
            cellsX = count / cellsY + (count % cellsY > 0 ? 1 : 0);
        }
    }
    else
    {
        // A step of zero or less cannot be divided by, so the number of cells is taken as
        // unlimited; the clamps below bring it back to what the children need.
        cellsX = _cellSize.x + _spacing.x <= 0.0f
                     ? INT_MAX
                     : Mathf::Max(1, Mathf::FloorToInt((size.x - static_cast<float>(Padding().Horizontal()) +
                                                        _spacing.x + 0.001f) /
                                                       (_cellSize.x + _spacing.x)));
        cellsY = _cellSize.y + _spacing.y <= 0.0f
                     ? INT_MAX
                     : Mathf::Max(1, Mathf::FloorToInt((size.y - static_cast<float>(Padding().Vertical()) +
                                                        _spacing.y + 0.001f) /
                                                       (_cellSize.y + _spacing.y)));
    }
    // The corner's value holds two flags: the remainder mirrors the columns, the quotient the
    // rows. Value 3 mirrors both.
    const int cornerX = static_cast<int>(_startCorner) % 2;
    const int cornerY = static_cast<int>(_startCorner) / 2;
    int perMainAxis = 0;
    int actualX = 0;
    int actualY = 0;
    auto linesFor = [count](int perLine)
    { return static_cast<int>(std::ceil(static_cast<float>(count) / static_cast<float>(perLine))); };
    if (_startAxis == Axis::Horizontal)
    {
        perMainAxis = cellsX;
        // Counts only the cells in use, so that alignment and mirroring work on the occupied
        // block: with room for 8 columns but 5 children, the block is 5 wide.
        actualX = Mathf::Clamp(cellsX, 1, Mathf::Max(count, 1));
        actualY = Mathf::Clamp(cellsY, 1, Mathf::Max(linesFor(perMainAxis), 1));
    }
    else
    {
        perMainAxis = cellsY;
        actualY = Mathf::Clamp(cellsY, 1, Mathf::Max(count, 1));
        actualX = Mathf::Clamp(cellsX, 1, Mathf::Max(linesFor(perMainAxis), 1));
    }
    // Size of the occupied block without padding; n cells have n - 1 gaps between them.
    const Vector2 required(
        static_cast<float>(actualX) * _cellSize.x + static_cast<float>(actualX - 1) * _spacing.x,
        static_cast<float>(actualY) * _cellSize.y + static_cast<float>(actualY - 1) * _spacing.y);
    const Vector2 start(GetStartOffset(0, required.x), GetStartOffset(1, required.y));
    for (int i = 0; i < count; ++i)
    {
        int x = 0;
        int y = 0;
        // With 3 cells per line, child 5 lands in column 2, row 1 when filling rows, and in column
        // 1, row 2 when filling columns.
        if (_startAxis == Axis::Horizontal)
        {
            x = i % perMainAxis;
            y = i / perMainAxis;
        }
        else
        {
            x = i / perMainAxis;
            y = i % perMainAxis;
        }
        if (cornerX == 1)
        {
            // Mirrors within the used columns: of 3, column 0 becomes 2.
            x = actualX - 1 - x;
        }
        if (cornerY == 1)
        {
            y = actualY - 1 - y;
        }
        RectTransform& child = *_rectChildren[static_cast<std::size_t>(i)];
        // Cell and spacing together make one step: with cells of 100 and spacing 10, column 2
        // begins 220 after the start.
        SetChildAlongAxisWithSize(child, 0, start.x + (_cellSize.x + _spacing.x) * static_cast<float>(x),
                                  _cellSize.x);
        SetChildAlongAxisWithSize(child, 1, start.y + (_cellSize.y + _spacing.y) * static_cast<float>(y),
                                  _cellSize.y);
    }
}

} // namespace Vantrel::Platform
