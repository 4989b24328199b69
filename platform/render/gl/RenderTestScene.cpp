/*
 * Builds a fixed scene in code: a camera, solid meshes standing on a floor, a line, and a canvas
 * with a panel that parents the title and the button. Build returns handles to the parts a caller
 * may want to inspect or change. Positions are chosen together with sizes, so changing a scale
 * usually means changing a height too.
 */
#include "platform/render/gl/RenderTestScene.h"

#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"

namespace Vantrel::Platform
{

namespace
{

// Creates the object, places it and gives it a coloured mesh. The position is the mesh's centre,
// so an object standing on the floor needs a y of half its height.
MeshRenderer& AddMesh(const char* name, PrimitiveType type, const Vector3& position, const Vector3& scale,
                      const Color& color)
{
    GameObject& object = GameObject::Create(name);
    object.Transform().SetPosition(position);
    object.Transform().SetLocalScale(scale);
    MeshRenderer& renderer = object.AddComponent<MeshRenderer>(type);
    renderer.SetColor(color);
    return renderer;
}

} // namespace

RenderTestScene::Handles RenderTestScene::Build(const std::shared_ptr<const Font>& font)
{
    Handles handles;

    GameObject& cameraObject = GameObject::Create("Main Camera");
    cameraObject.SetTag(Camera::kMainCameraTag);
    cameraObject.Transform().SetPosition({0.0f, 4.0f, -11.0f});
    // Comes after SetPosition because the direction is worked out from where the camera stands.
    cameraObject.Transform().LookAt(Vector3(0.0f, 1.2f, 0.0f));
    Camera& camera = cameraObject.AddComponent<Camera>();
    camera.SetClearFlags(CameraClearFlags::SolidColor);
    camera.SetBackgroundColor(kSkyColor);
    handles.camera = camera;

    // The floor's top lies at y 0: its centre is at -0.1 and half its thickness is 0.1. The
    // heights of the other objects count from there.
    AddMesh("Floor", PrimitiveType::Cube, {0.0f, -0.1f, 2.0f}, {16.0f, 0.2f, 12.0f},
            {0.45f, 0.55f, 0.40f, 1.0f});
    AddMesh("Box Red", PrimitiveType::Cube, {-3.2f, 0.5f, 0.5f}, {1.0f, 1.0f, 1.0f},
            {0.85f, 0.20f, 0.20f, 1.0f});
    // Half of the 1.5 edge is 0.75, which puts the bottom face exactly on the floor.
    AddMesh("Box Blue", PrimitiveType::Cube, {3.2f, 0.75f, 1.0f}, {1.5f, 1.5f, 1.5f},
            {0.20f, 0.35f, 0.85f, 1.0f});
    AddMesh("Box Yellow", PrimitiveType::Cube, {1.2f, 0.4f, 4.0f}, {0.8f, 0.8f, 0.8f},
            {0.90f, 0.80f, 0.20f, 1.0f});
    AddMesh("Ball", PrimitiveType::Sphere, {-1.6f, 0.5f, 3.0f}, {1.0f, 1.0f, 1.0f},
            {0.95f, 0.95f, 0.95f, 1.0f});
    // The capsule mesh is two units tall at scale 1, so a centre at y 1 puts its lower end on the
    // floor.
    handles.capsule =
        AddMesh("Runner", PrimitiveType::Capsule, {0.0f, 1.0f, 0.0f}, {1.0f, 1.0f, 1.0f}, kCapsuleColor);

    GameObject& lineObject = GameObject::Create("Track Line");
    LineRenderer& line = lineObject.AddComponent<LineRenderer>();
    // Raised to y 0.05 so the line does not share a plane with the floor's top, where the two
    // would flicker.
    line.SetPositions({{-5.0f, 0.05f, -1.5f}, {0.0f, 0.05f, -2.0f}, {5.0f, 0.05f, -1.5f}});
    line.SetWidth(0.15f);
    line.SetColor({1.0f, 1.0f, 1.0f, 1.0f});

    Canvas& canvas = UIFactory::CreateCanvas("Test Canvas");
    handles.canvas = canvas;
    Transform& root = canvas.transform();

    Image& panel = UIFactory::CreateImage("Panel", root, {760.0f, 250.0f});
    RectTransform& panelRect = UIFactory::RectOf(panel.gameObject());
    // Anchors and pivot at the bottom centre keep the panel centred at any canvas width. Its lower
    // edge sits 30 above the canvas's bottom and, at 250 tall, its top at 280.
    panelRect.SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    panelRect.SetPivot({0.5f, 0.0f});
    panelRect.SetAnchoredPosition({0.0f, 30.0f});
    panel.SetColor(kPanelColor);
    handles.panel = panel;

    Text& text = UIFactory::CreateText("Title", panel.transform(), kRichText, {700.0f, 80.0f});
    RectTransform& textRect = UIFactory::RectOf(text.gameObject());
    textRect.SetAnchoredPosition({0.0f, 65.0f});
    text.SetFontSize(40);
    text.SetAlignment(TextAnchor::MiddleCenter);
    text.SetColor(Color::White());
    // Without a font the text keeps the one it was created with.
    if (font)
    {
        text.SetFont(font);
    }
    handles.text = text;

    Button& button = UIFactory::CreateButton("Play Button", panel.transform(), "PLAY", {260.0f, 80.0f});
    RectTransform& buttonRect = UIFactory::RectOf(button.gameObject());
    // The title's offset is 65 and this one's -55, so the centres are 120 apart; with both 80
    // tall, a gap of 40 remains, given equal anchors and pivots.
    buttonRect.SetAnchoredPosition({0.0f, -55.0f});
    handles.button = button;
    // The background image is looked up on the button's own object; if there is none, the
    // buttonImage handle stays unset.
    if (Image* image = button.gameObject().GetComponent<Image>())
    {
        image->SetColor(kButtonColor);
        handles.buttonImage = image;
    }
    // Relies on the label being a child named "Text". If the child or its Text component is
    // absent, the label goes unstyled and its handle stays unset.
    if (Transform* label = button.transform().Find("Text"))
    {
        if (Text* labelText = label->gameObject().GetComponent<Text>())
        {
            labelText->SetFontSize(32);
            labelText->SetAlignment(TextAnchor::MiddleCenter);
            labelText->SetColor(Color::White());
            if (font)
            {
                labelText->SetFont(font);
            }
            handles.buttonLabel = labelText;
        }
    }
    return handles;
}

} // namespace Vantrel::Platform
