/*
 * Turns touches and panel buttons into edits of an ordered node list. A touch only records a cell
 * and picks the next state; the list itself changes in Confirm, Delete, SetPath and TakePath.
 * Marker numbers pass between the nodes and a first-in, first-out pool, so a number is in one of
 * the two and never in both.
 */
#include "editor/paths/PathNodeEditor.h"

#include <algorithm>

namespace Vantrel::Engine::UserLevelEditor
{

void PathNodeEditor::SetPath(const std::vector<Platform::Vector2Int>& cells)
{
    // Sends the old nodes' markers to the pool first, so the new nodes reuse them before any new
    // number is made.
    TakePath();
    for (const Platform::Vector2Int cell : cells)
    {
        CreateNode(cell);
    }
}

void PathNodeEditor::Touch(Platform::Vector2Int cell)
{
    switch (_mode)
    {
    case PathEditorMode::None:
    {
        _nodeGrid = cell;
        const auto found = std::find_if(_nodes.begin(), _nodes.end(),
                                        [&](const PathEditorNodeData& node) { return node.Grid == cell; });
        if (found != _nodes.end())
        {
            _selected = static_cast<std::size_t>(found - _nodes.begin());
            _mode = PathEditorMode::Select;
        }
        else
        {
            _selected.reset();
            _mode = PathEditorMode::Create;
        }
        break;
    }
    case PathEditorMode::Move:
        _nodeGrid = cell; // moved at the panel's confirm
        break;
    default:
        break;
    }
}

void PathNodeEditor::Confirm()
{
    if (_mode == PathEditorMode::Move && _selected)
    {
        _nodes[*_selected].Grid = _nodeGrid;
    }
    else if (_mode == PathEditorMode::Create)
    {
        CreateNode(_nodeGrid);
    }
    // A confirm in Select changes no node; it just drops the selection here.
    _selected.reset();
    _mode = PathEditorMode::None;
}

void PathNodeEditor::Cancel()
{
    _selected.reset();
    _mode = PathEditorMode::None;
}

void PathNodeEditor::Delete()
{
    if (_selected)
    {
        // The marker is read before the erase, which shifts the later nodes down and leaves the
        // index pointing at another node or past the end.
        _standBy.push_back(_nodes[*_selected].Marker);
        _nodes.erase(_nodes.begin() + static_cast<std::ptrdiff_t>(*_selected));
    }
    _selected.reset();
    _mode = PathEditorMode::None;
}

void PathNodeEditor::Move()
{
    if (_mode == PathEditorMode::Select && _selected)
    {
        _mode = PathEditorMode::Move;
    }
}

std::vector<Platform::Vector2Int> PathNodeEditor::TakePath()
{
    std::vector<Platform::Vector2Int> cells;
    cells.reserve(_nodes.size());
    for (const PathEditorNodeData& node : _nodes)
    {
        cells.push_back(node.Grid);
        _standBy.push_back(node.Marker);
    }
    _nodes.clear();
    _selected.reset();
    _mode = PathEditorMode::None;
    return cells;
}

void PathNodeEditor::CreateNode(Platform::Vector2Int cell)
{
    int marker = 0;
    if (!_standBy.empty())
    {
        marker = _standBy.front();
        _standBy.erase(_standBy.begin());
    }
    else
    {
        // With markers 0 and 1 in use and the pool empty, the next node gets 2.
        marker = _markerCount++;
    }
    _nodes.push_back({cell, marker});
}

} // namespace Vantrel::Engine::UserLevelEditor
