/*
 * Saves the edited level in stages, each of which needs the one before. SaveLevel takes one
 * snapshot, hands a copy to WriteLevelData and another to WriteThumbnail, waits for both, and then
 * registers the level. Each writer puts its files in local storage before uploading them, so a
 * failed upload leaves the local copies in place. Scene helpers are hidden along the way and shown
 * again before any failure travels on.
 */
#include "editor/save/EditorLevelSave.h"

#include "data/tables/ModeType.h"
#include "editor/UserLevelEditorController.h"
#include "editor/save/EditorLevelIdentity.h"
#include "framework/debug/DebugPrint.h"
#include "level/MapUtils.h"
#include "level/UserLevelSerializer.h"
#include "platform/async/WhenAll.h"
#include "platform/engine/AtomicFile.h"
#include "platform/render/ImageCodec.h"
#include "ui/AnnouncementUI.h"
#include "ui/levels/LevelDataContainer.h"

#include <cmath>
#include <exception>
#include <numbers>
#include <stdexcept>

namespace Vantrel::Engine::UserLevelEditor
{

namespace
{

void Call(const std::function<void(bool)>& hook, bool value)
{
    if (hook)
    {
        hook(value);
    }
}

std::string CreatorOf(const UserLevelData& record)
{
    return record.CreatorId.value_or(std::string());
}

} // namespace

EditorLevelSave::EditorLevelSave(UserLevelEditorController& controller, ILevelThumbnailRenderer& renderer,
                                 EditorSaveHooks hooks, float playFieldOfView)
    : _controller(controller), _renderer(renderer), _hooks(std::move(hooks)),
      _playFieldOfView(playFieldOfView)
{
}

LevelThumbnailView EditorLevelSave::ThumbnailView() const
{
    const EditorCamera& camera = _controller.Camera();
    // Degrees to radians and halved in one step: 60 * pi / 360 is 30 degrees. The field of view
    // must lie above 0 and below 180, as the tangent is 0 at 0 and the distance would be infinite.
    const float halfAngle = _playFieldOfView * std::numbers::pi_v<float> / 360.0f;
    LevelThumbnailView view;
    view.Width = kThumbnailWidth;
    view.Height = kThumbnailHeight;
    view.FieldOfView = _playFieldOfView;
    // Half the view's height over the tangent of the half angle gives the distance. An
    // orthographic size of 5 at 60 degrees gives 5 / 0.577, about 8.66, so z is -8.66.
    view.CameraPosition = {camera.Pivot().x, camera.Pivot().y,
                           -(camera.OrthographicSize() / std::tan(halfAngle))};
    return view;
}

Platform::Task<void> EditorLevelSave::WriteLevelData(UserLevelData record, bool upload)
{
    const std::string mapName = EditorLevelIdentity::MapName();
    const std::string local = MapUtils::MapLocalPath(CreatorOf(record), mapName);
    const std::string dataFile = MapUtils::WithExtension(local, "km");
    Core::DebugPrint::Log("Write level data to " + dataFile);
    Platform::AtomicFile::Write(dataFile, UserLevelSerializer::Serialize(record));
    const std::string metaFile = MapUtils::WithExtension(local, "kmmeta");
    Core::DebugPrint::Log("Write level metadata to " + metaFile);
    // Written after the level data, so a failure here leaves the new data file beside the older
    // metadata.
    Platform::AtomicFile::Write(metaFile, UserLevelSerializer::Serialize(record.GetMetaData()));
    if (upload)
    {
        const std::string remote = MapUtils::MapRemotePath(CreatorOf(record), mapName);
        Platform::Task<std::string> data = MapUtils::UploadMap(local, remote, "km");
        Platform::Task<std::string> meta = MapUtils::UploadMap(local, remote, "kmmeta");
        Platform::Task<std::tuple<std::string, std::string>> both = Platform::WhenAll(data, meta);
        co_await both;
    }
}

Platform::Task<void> EditorLevelSave::WriteThumbnail(UserLevelData record, bool upload)
{
    const std::string mapName = EditorLevelIdentity::MapName();
    const std::string local = MapUtils::MapLocalPath(CreatorOf(record), mapName);
    const std::string file = MapUtils::WithExtension(local, "png");
    Core::DebugPrint::Log("Write thumbnail to " + file);
    // A local of the coroutine, so the reference given to the renderer stays valid while the task
    // is suspended.
    const LevelThumbnailView view = ThumbnailView();
    Call(_hooks.SetGridHelperVisible, false);
    std::vector<Platform::Color32> pixels;
    std::exception_ptr failure;
    try
    {
        Platform::Task<std::vector<Platform::Color32>> drawn = _renderer.Render(view);
        pixels = co_await drawn;
    }
    catch (...)
    {
        // The failure is kept rather than thrown on at once, so that the one call below shows the
        // grid helper again on both outcomes.
        failure = std::current_exception();
    }
    Call(_hooks.SetGridHelperVisible, true);
    if (failure)
    {
        std::rethrow_exception(failure);
    }
    const std::vector<std::uint8_t> png = Platform::ImageCodec::EncodePngRgb(view.Width, view.Height, pixels);
    // An empty result counts as a failed encoding; stopping here keeps an empty file from
    // replacing an earlier thumbnail.
    if (png.empty())
    {
        throw std::runtime_error("the thumbnail could not be encoded: " + file);
    }
    Platform::AtomicFile::Write(file, png);
    if (upload)
    {
        const std::string remote = MapUtils::MapRemotePath(CreatorOf(record), mapName);
        Platform::Task<std::string> uploaded = MapUtils::UploadMap(local, remote, "png");
        co_await uploaded;
    }
}

Platform::Task<bool> EditorLevelSave::SaveLevel()
{
    // Taken before the checkpoints are hidden and outside the try, so a snapshot that throws has
    // nothing to put back.
    const UserLevelData record = _controller.GetUserLevelDataSaved(_controller.GetMapCenter());
    Call(_hooks.SetCheckPointsVisible, false);
    bool accepted = false;
    std::exception_ptr failure;
    try
    {
        Platform::Task<void> data = WriteLevelData(record, true);
        Platform::Task<void> thumbnail = WriteThumbnail(record, true);
        Platform::Task<void> both = Platform::WhenAll(data, thumbnail);
        // Both must succeed before registration; if either fails, the backend is not asked to take
        // the level.
        co_await both;
        Platform::Task<bool> registered = UI::LevelDataContainer::SaveMyMap(
            record.Name.value_or(std::string()), std::string(Data::EnumName(record.ModeType)));
        accepted = co_await registered;
    }
    catch (...)
    {
        failure = std::current_exception();
    }
    // Reached after success, refusal and failure alike, and before the rethrow.
    Call(_hooks.SetCheckPointsVisible, true);
    if (failure)
    {
        std::rethrow_exception(failure);
    }
    if (accepted)
    {
        if (_hooks.ShowSavedPopup)
        {
            _hooks.ShowSavedPopup();
        }
    }
    else
    {
        // The message is not awaited, so the save returns false without waiting for it to close.
        UI::AnnouncementUI::Open(kFailedToSaveText).Forget();
    }
    co_return accepted;
}

} // namespace Vantrel::Engine::UserLevelEditor
