#pragma once

namespace Vantrel::Platform
{

// A colour target a command reads or writes: the camera's own colour target, or a temporary target under a
// shader property id (Shader::PropertyToID). None names nothing.
class RenderTargetIdentifier
{
public:
    enum class Kind
    {
        None,
        CameraTarget,
        Temporary,
    };

    constexpr RenderTargetIdentifier() = default;

    static constexpr RenderTargetIdentifier CameraTarget()
    {
        return RenderTargetIdentifier(Kind::CameraTarget, 0);
    }
    static constexpr RenderTargetIdentifier Temporary(int propertyId)
    {
        return RenderTargetIdentifier(Kind::Temporary, propertyId);
    }

    constexpr Kind TargetKind() const { return _kind; }
    constexpr bool IsCameraTarget() const { return _kind == Kind::CameraTarget; }
    constexpr bool IsTemporary() const { return _kind == Kind::Temporary; }
    // The property id of a temporary target (0 otherwise).
    constexpr int PropertyId() const { return _id; }

    friend constexpr bool operator==(const RenderTargetIdentifier&, const RenderTargetIdentifier&) = default;

private:
    constexpr RenderTargetIdentifier(Kind kind, int id) : _kind(kind), _id(id) {}

    Kind _kind = Kind::None;
    int _id = 0;
};

} // namespace Vantrel::Platform
