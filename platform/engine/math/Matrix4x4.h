#pragma once

#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/math/Vector4.h"

#include <array>
#include <cstddef>

namespace Vantrel::Platform
{

// A 4x4 matrix acting on column vectors (p' = M * p), stored column-major: element (row, col) is
// m[row + col * 4].
struct Matrix4x4
{
    std::array<float, 16> m{};

    constexpr Matrix4x4() = default;
    // Columns c0..c3.
    Matrix4x4(const Vector4& c0, const Vector4& c1, const Vector4& c2, const Vector4& c3);

    static Matrix4x4 Identity();
    static Matrix4x4 Zero() { return Matrix4x4(); }
    static Matrix4x4 Translate(const Vector3& t);
    static Matrix4x4 Rotate(const Quaternion& q);
    static Matrix4x4 Scale(const Vector3& s);
    // Translation * Rotation * Scale.
    static Matrix4x4 TRS(const Vector3& t, const Quaternion& q, const Vector3& s);
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);
    // fov is the vertical field of view in degrees.
    static Matrix4x4 Perspective(float fovDeg, float aspect, float zNear, float zFar);
    // Rotation and translation that place an object at `from` looking at `to`.
    static Matrix4x4 LookAt(const Vector3& from, const Vector3& to, const Vector3& up);

    float& operator()(int row, int col) { return m[static_cast<std::size_t>(row + col * 4)]; }
    float operator()(int row, int col) const { return m[static_cast<std::size_t>(row + col * 4)]; }
    float& operator[](int index) { return m[static_cast<std::size_t>(index)]; }
    float operator[](int index) const { return m[static_cast<std::size_t>(index)]; }

    Vector4 GetColumn(int col) const;
    Vector4 GetRow(int row) const;
    void SetColumn(int col, const Vector4& v);
    void SetRow(int row, const Vector4& v);
    Vector3 GetPosition() const { return {(*this)(0, 3), (*this)(1, 3), (*this)(2, 3)}; }
    // The rotation part of a TRS matrix (scale removed).
    Quaternion Rotation() const;
    // The scale part of a TRS matrix (column lengths; no shear or negative scale recovered).
    Vector3 LossyScale() const;

    Matrix4x4 Transpose() const;
    // General inverse; the zero matrix when singular.
    Matrix4x4 Inverse() const;
    float Determinant() const;
    bool IsIdentity() const;

    Matrix4x4 operator*(const Matrix4x4& o) const;
    Vector4 operator*(const Vector4& v) const;
    bool operator==(const Matrix4x4& o) const { return m == o.m; }
    bool operator!=(const Matrix4x4& o) const { return !(*this == o); }

    // Transforms a point with the projective divide.
    Vector3 MultiplyPoint(const Vector3& p) const;
    // Transforms a point by the affine part only (faster, no divide).
    Vector3 MultiplyPoint3x4(const Vector3& p) const;
    // Transforms a direction (no translation).
    Vector3 MultiplyVector(const Vector3& v) const;
};

} // namespace Vantrel::Platform
