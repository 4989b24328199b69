#pragma once

#include "editor/save/EditorSaveHooks.h"
#include "editor/save/ILevelThumbnailRenderer.h"
#include "level/UserLevelData.h"
#include "platform/async/Task.h"

#include <string>

namespace Vantrel::Engine::UserLevelEditor
{

class UserLevelEditorController;

// The save of the level being edited: its snapshot around the centre of everything placed, the level data
// and metadata files and the thumbnail in local storage (each written whole through a temporary file), the
// three uploaded to cloud storage, and the level registered with the backend through the user level store
// under its mode name. Paths come from the record's creator id and the edited map name of the hand-off
// preferences. Main thread only; nothing else may change the level while a save runs.
class EditorLevelSave
{
public:
    static constexpr int kThumbnailWidth = 455;
    static constexpr int kThumbnailHeight = 256;
    static constexpr const char* kFailedToSaveText = "Failed to save map";

    // `playFieldOfView` is the play camera's vertical field of view in degrees.
    EditorLevelSave(UserLevelEditorController& controller, ILevelThumbnailRenderer& renderer,
                    EditorSaveHooks hooks = {}, float playFieldOfView = 60.0f);

    // The whole save. True when the backend took the level (the saved popup is shown); false when it did not
    // ("Failed to save map" in the message popup; the files stay written). A snapshot that fails, a file
    // that cannot be written or an upload that fails fail the task, with the helpers shown again.
    Platform::Task<bool> SaveLevel();
    // The level data file "<local path>.km" and the metadata file "<local path>.kmmeta"; both uploaded when
    // asked, at the same time.
    Platform::Task<void> WriteLevelData(UserLevelData record, bool upload);
    // The thumbnail "<local path>.png", 455 x 256, 24-bit RGB; uploaded when asked.
    Platform::Task<void> WriteThumbnail(UserLevelData record, bool upload);

    // Where the thumbnail's camera stands for the editor view: the editor's pivot, backed off so that the
    // play camera's field of view sees the editor view's height.
    LevelThumbnailView ThumbnailView() const;

private:
    UserLevelEditorController& _controller;
    ILevelThumbnailRenderer& _renderer;
    EditorSaveHooks _hooks;
    float _playFieldOfView;
};

} // namespace Vantrel::Engine::UserLevelEditor
