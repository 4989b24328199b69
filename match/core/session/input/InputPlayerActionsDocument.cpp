/*
 * Supplies the JSON text from which the default constructor of InputPlayerActions builds its
 * action asset. The map name and the ten action names are a contract with that constructor, which
 * looks each of them up and throws std::out_of_range if one is absent. Bindings refer to their
 * action by name as well, so renaming an action means changing its entry, its bindings and the
 * lookup together. The text is a compile-time constant that all instances read, while each of them
 * parses its own asset from it.
 */
#include "match/core/session/input/InputPlayerActionsDocument.h"

namespace Vantrel::Engine
{

namespace
{

// Move is the only Value action and the only one with an initial state check; the others are
// buttons. Its keyboard binding is a 2DVector composite whose eight parts follow it, two keys per
// direction: w and upArrow both feed "up", for example. The gamepad's left stick is a separate,
// plain binding. SwitchDirection, Wire, Slide and PlayerReady have no binding here, so no default
// key or button triggers them, and Restart has a keyboard key only. Everything between the raw
// string delimiters is part of the JSON, so a C++ comment placed there would end up in the parsed
// text.
constexpr std::string_view kDocument = R"({
  "name": "InputPlayerActions",
  "maps": [
    {
      "name": "Player",
      "id": "4e0c3b7a-5d21-4f8e-9a61-0b7f1c2d3e01",
      "actions": [
        { "name": "Move", "type": "Value", "id": "9b1f7c20-3a44-4d0e-8e15-6f2a7b8c9d02",
          "expectedControlType": "Vector2", "interactions": "", "initialStateCheck": true },
        { "name": "Jump", "type": "Button", "id": "1c2d3e4f-5a6b-4c7d-8e9f-0a1b2c3d4e03",
          "expectedControlType": "Button", "interactions": "", "initialStateCheck": false },
        { "name": "Item", "type": "Button", "id": "2d3e4f5a-6b7c-4d8e-9f0a-1b2c3d4e5f04",
          "expectedControlType": "Button", "interactions": "", "initialStateCheck": false },
        { "name": "Skill1", "type": "Button", "id": "3e4f5a6b-7c8d-4e9f-0a1b-2c3d4e5f6a05",
          "expectedControlType": "Button", "interactions": "", "initialStateCheck": false },
        { "name": "Disconnect", "type": "Button", "id": "4f5a6b7c-8d9e-4f0a-1b2c-3d4e5f6a7b06",
          "expectedControlType": "Button", "interactions": "Press", "initialStateCheck": false },
        { "name": "Restart", "type": "Button", "id": "5a6b7c8d-9e0f-4a1b-2c3d-4e5f6a7b8c07",
          "expectedControlType": "Button", "interactions": "Press", "initialStateCheck": false },
        { "name": "SwitchDirection", "type": "Button", "id": "6b7c8d9e-0f1a-4b2c-3d4e-5f6a7b8c9d08",
          "expectedControlType": "Button", "interactions": "", "initialStateCheck": false },
        { "name": "Wire", "type": "Button", "id": "7c8d9e0f-1a2b-4c3d-4e5f-6a7b8c9d0e09",
          "expectedControlType": "Button", "interactions": "", "initialStateCheck": false },
        { "name": "Slide", "type": "Button", "id": "8d9e0f1a-2b3c-4d4e-5f6a-7b8c9d0e1f10",
          "expectedControlType": "Button", "interactions": "", "initialStateCheck": false },
        { "name": "PlayerReady", "type": "Button", "id": "9e0f1a2b-3c4d-4e5f-6a7b-8c9d0e1f2a11",
          "expectedControlType": "Button", "interactions": "", "initialStateCheck": false }
      ],
      "bindings": [
        { "name": "", "path": "<Keyboard>/escape", "interactions": "Press", "action": "Disconnect" },
        { "name": "", "path": "<Gamepad>/select", "interactions": "Press", "action": "Disconnect" },
        { "name": "", "path": "<Keyboard>/x", "interactions": "Press", "action": "Skill1" },
        { "name": "", "path": "<Keyboard>/period", "interactions": "Press", "action": "Skill1" },
        { "name": "", "path": "<Gamepad>/buttonEast", "interactions": "Press", "action": "Skill1" },
        { "name": "WASD", "path": "2DVector", "interactions": "", "action": "Move", "isComposite": true },
        { "name": "up", "path": "<Keyboard>/w", "action": "Move", "isPartOfComposite": true },
        { "name": "up", "path": "<Keyboard>/upArrow", "action": "Move", "isPartOfComposite": true },
        { "name": "down", "path": "<Keyboard>/s", "action": "Move", "isPartOfComposite": true },
        { "name": "down", "path": "<Keyboard>/downArrow", "action": "Move", "isPartOfComposite": true },
        { "name": "left", "path": "<Keyboard>/a", "action": "Move", "isPartOfComposite": true },
        { "name": "left", "path": "<Keyboard>/leftArrow", "action": "Move", "isPartOfComposite": true },
        { "name": "right", "path": "<Keyboard>/d", "action": "Move", "isPartOfComposite": true },
        { "name": "right", "path": "<Keyboard>/rightArrow", "action": "Move", "isPartOfComposite": true },
        { "name": "", "path": "<Gamepad>/leftStick", "interactions": "", "action": "Move" },
        { "name": "", "path": "<Keyboard>/z", "interactions": "Press", "action": "Item" },
        { "name": "", "path": "<Keyboard>/comma", "interactions": "Press", "action": "Item" },
        { "name": "", "path": "<Gamepad>/buttonWest", "interactions": "Press", "action": "Item" },
        { "name": "", "path": "<Keyboard>/space", "interactions": "Press", "action": "Jump" },
        { "name": "", "path": "<Gamepad>/buttonSouth", "interactions": "Press", "action": "Jump" },
        { "name": "", "path": "<Keyboard>/r", "interactions": "Press", "action": "Restart" }
      ]
    }
  ],
  "controlSchemes": []
})";

} // namespace

// The view refers to a string literal, which has static storage, so callers may keep it for the
// life of the process without copying.
std::string_view InputPlayerActionsDocument()
{
    return kDocument;
}

} // namespace Vantrel::Engine
