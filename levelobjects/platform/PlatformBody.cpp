/*
 * Lays out a platform of variable length from a few recorded transforms. Record stores the
 * starting places, and Build offsets from those instead of the current ones, so repeated builds do
 * not add up. TakePiece feeds Build from the hidden pool first and copies the piece only when the
 * pool runs dry.
 */
#include "levelobjects/platform/PlatformBody.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

namespace Vantrel::Engine
{

void PlatformBody::Record(Platform::Transform* scaled, Platform::Transform* body, Platform::Transform* end,
                          Platform::Transform* piece, Shape shape)
{
    _scaled = scaled;
    _body = body;
    _end = end;
    _piece = piece;
    _shape = shape;
    _bodyPosition = body != nullptr ? body->LocalPosition() : Platform::Vector3();
    _endPosition = end != nullptr ? end->LocalPosition() : Platform::Vector3();
    _piecePosition = piece != nullptr ? piece->LocalPosition() : Platform::Vector3();
    _recorded = true;
}

void PlatformBody::Build(int length)
{
    if (Platform::Transform* scaled = _scaled.Get())
    {
        scaled->SetLocalScale(Platform::Vector3(static_cast<float>(length), 1.0f, 1.0f));
    }
    // All shown pieces go back to the pool before any is taken, so a rebuild to the same length
    // reuses them.
    for (const auto& shown : _shown)
    {
        if (Platform::Transform* piece = shown.Get())
        {
            piece->gameObject().SetActive(false);
            _spare.push_back(shown);
        }
    }
    _shown.clear();
    // With kBelt and length 5 this gives 3: pieces at offsets 0, 1 and 2, the end piece at 3 and
    // the body moved by -1.5. A count of zero or less shows no pieces.
    const int middle = MiddleCount(length);
    for (int i = 0; i < middle; ++i)
    {
        Platform::Transform* piece = TakePiece();
        if (piece == nullptr)
        {
            break;
        }
        piece->SetLocalPosition(_piecePosition +
                                Platform::Vector3(static_cast<float>(i) * _shape.Spacing, 0.0f, 0.0f));
        piece->gameObject().SetActive(true);
        _shown.emplace_back(piece);
    }
    if (Platform::Transform* end = _end.Get())
    {
        end->SetLocalPosition(_endPosition +
                              Platform::Vector3(static_cast<float>(middle) * _shape.Spacing, 0.0f, 0.0f));
    }
    if (Platform::Transform* body = _body.Get())
    {
        body->SetLocalPosition(_bodyPosition +
                               Platform::Vector3(static_cast<float>(middle) * -0.5f, 0.0f, 0.0f));
    }
}

Platform::Transform* PlatformBody::TakePiece()
{
    while (!_spare.empty())
    {
        // The reference is copied out before the erase destroys its entry. References whose piece
        // has since been destroyed are dropped by the loop.
        Platform::Ref<Platform::Transform> spare = _spare.front();
        _spare.erase(_spare.begin());
        if (Platform::Transform* piece = spare.Get())
        {
            return piece;
        }
    }
    Platform::Transform* asset = _piece.Get();
    if (asset == nullptr)
    {
        return nullptr;
    }
    // Copies go under the body when there is one, so they follow its centring shift.
    Platform::Transform* parent = _body.Get() != nullptr ? _body.Get() : asset->Parent();
    Platform::GameObject& copy = Platform::Object::Instantiate(asset->gameObject(), parent, false);
    return &copy.transform();
}

} // namespace Vantrel::Engine
