#pragma once

#include "editor/paths/PathEditorMode.h"
#include "editor/paths/PathEditorNodeData.h"
#include "platform/engine/math/Vector2Int.h"

#include <optional>
#include <vector>

namespace Vantrel::Engine::UserLevelEditor
{

// The path tool's nodes and states: a touch on a node selects it, a touch elsewhere offers a new node at the
// end of the path; the node panel confirms, cancels, deletes or moves. Markers are pooled: a deleted node's
// marker waits to show the next new node, and all of them wait once the path is handed back.
class PathNodeEditor
{
public:
    // Lays the path's cells out as nodes, in order.
    void SetPath(const std::vector<Platform::Vector2Int>& cells);
    // A touch on the cell in the path tool: in None the cell is taken and the node on it selected (Select)
    // or a new one offered there (Create); in Move the cell is the selected node's new one; in Create and
    // Select the panel is to be answered first and the touch does nothing.
    void Touch(Platform::Vector2Int cell);
    // The panel's buttons. Confirm adds the offered node or moves the selected one; each ends in None but
    // Move, which waits for the node's new cell.
    void Confirm();
    void Cancel();
    void Delete();
    void Move();
    // The node cells in order, and the tool emptied: every marker back in the pool.
    std::vector<Platform::Vector2Int> TakePath();

    PathEditorMode Mode() const { return _mode; }
    const std::vector<PathEditorNodeData>& Nodes() const { return _nodes; }
    // The last touched cell.
    Platform::Vector2Int TouchedCell() const { return _nodeGrid; }
    // The index of the selected node in the path, or none.
    std::optional<std::size_t> SelectedNode() const { return _selected; }
    // Markers made so far (each shows a node or waits in the pool).
    int MarkerCount() const { return _markerCount; }
    const std::vector<int>& StandByMarkers() const { return _standBy; }

private:
    void CreateNode(Platform::Vector2Int cell);

    PathEditorMode _mode = PathEditorMode::None;
    std::vector<PathEditorNodeData> _nodes;
    std::vector<int> _standBy;
    int _markerCount = 0;
    Platform::Vector2Int _nodeGrid{0, 0};
    std::optional<std::size_t> _selected;
};

} // namespace Vantrel::Engine::UserLevelEditor
