#include "editor/UserLevelEditorBehaviour.h"

#include "data/tables/DataManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/render/Screen.h"

namespace Vantrel::Engine::UserLevelEditor
{

void UserLevelEditorBehaviour::Awake()
{
    std::map<std::string, std::string> values;
    for (const auto& [key, value] : Data::DataManager::Instance().GameConfigData())
    {
        values.emplace(key, value);
    }
    _settings.CellSize = _cellSize;
    _settings.ZoomLevelValues = _zoomLevelValues;
    _settings.CameraMoveSpeeds = _cameraMoveSpeeds;
    _settings.FloorStartGrid = _floorStartGrid;
    _settings.FloorEndGrid = _floorEndGrid;
    _settings.LimitDrawLength = _limitDrawLength;
    _settings.LimitDrawColor = _limitDrawColor;
    _settings.ScreenSize = {static_cast<float>(Platform::Screen::Width()),
                            static_cast<float>(Platform::Screen::Height())};
    _controller = std::make_unique<UserLevelEditorController>(EditorConfig(std::move(values)), _settings);
    if (Platform::Camera* camera = _editorCamera.Get())
    {
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(_controller->Camera().OrthographicSize());
    }
}

void UserLevelEditorBehaviour::Update()
{
    if (_controller == nullptr)
    {
        return;
    }
    _controller->Update(Platform::Time::DeltaTime());
    if (Platform::Camera* camera = _editorCamera.Get())
    {
        const Platform::Vector3 pivot = _controller->Camera().Pivot();
        Platform::Transform& place = camera->transform();
        place.SetPosition({pivot.x, pivot.y, place.Position().z});
        camera->SetOrthographicSize(_controller->Camera().OrthographicSize());
    }
}

void UserLevelEditorBehaviour::OnDestroy()
{
    _controller.reset();
}

} // namespace Vantrel::Engine::UserLevelEditor
