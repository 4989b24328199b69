/*
 * Builds, combines and inverts 4x4 transforms, and applies them to points and directions. The
 * builders start from a zeroed or identity matrix and write cells through operator()(row, col), so
 * the column-major layout matters directly only in Inverse and Determinant, which index the flat
 * array. Rotations come from Quaternion: Rotate expands one into the upper 3x3, TRS and LookAt
 * build on that, and Rotation goes back through Quaternion::LookRotation. Apart from the
 * constructor, SetColumn and SetRow, the methods here leave their matrix unchanged and return new
 * values.
 */
#include "platform/engine/math/Matrix4x4.h"

#include <cmath>

namespace Vantrel::Platform
{

Matrix4x4::Matrix4x4(const Vector4& c0, const Vector4& c1, const Vector4& c2, const Vector4& c3)
{
    SetColumn(0, c0);
    SetColumn(1, c1);
    SetColumn(2, c2);
    SetColumn(3, c3);
}

Matrix4x4 Matrix4x4::Identity()
{
    Matrix4x4 r;
    r(0, 0) = r(1, 1) = r(2, 2) = r(3, 3) = 1.0f;
    return r;
}

Matrix4x4 Matrix4x4::Translate(const Vector3& t)
{
    Matrix4x4 r = Identity();
    r(0, 3) = t.x;
    r(1, 3) = t.y;
    r(2, 3) = t.z;
    return r;
}

// Uses the same terms as Quaternion::operator*, so both turn a vector the same way. q must have
// unit length, since nothing here normalises it. For a quarter turn about z, z = w = 0.7071, so zz
// = wz = 1 and column 0 becomes (0, 1, 0): x turns onto y.
Matrix4x4 Matrix4x4::Rotate(const Quaternion& q)
{
    const float x2 = q.x * 2.0f, y2 = q.y * 2.0f, z2 = q.z * 2.0f;
    const float xx = q.x * x2, yy = q.y * y2, zz = q.z * z2;
    const float xy = q.x * y2, xz = q.x * z2, yz = q.y * z2;
    const float wx = q.w * x2, wy = q.w * y2, wz = q.w * z2;
    Matrix4x4 r;
    r(0, 0) = 1.0f - (yy + zz);
    r(1, 0) = xy + wz;
    r(2, 0) = xz - wy;
    r(0, 1) = xy - wz;
    r(1, 1) = 1.0f - (xx + zz);
    r(2, 1) = yz + wx;
    r(0, 2) = xz + wy;
    r(1, 2) = yz - wx;
    r(2, 2) = 1.0f - (xx + yy);
    r(3, 3) = 1.0f;
    return r;
}

Matrix4x4 Matrix4x4::Scale(const Vector3& s)
{
    Matrix4x4 r;
    r(0, 0) = s.x;
    r(1, 1) = s.y;
    r(2, 2) = s.z;
    r(3, 3) = 1.0f;
    return r;
}

Matrix4x4 Matrix4x4::TRS(const Vector3& t, const Quaternion& q, const Vector3& s)
{
    Matrix4x4 r = Rotate(q);
    // A scale on the right of a product multiplies columns, so s.x touches just column 0 and two
    // full matrix products are saved. Scaling rows instead would apply the scale after the
    // rotation.
    for (int row = 0; row < 3; ++row)
    {
        r(row, 0) *= s.x;
        r(row, 1) *= s.y;
        r(row, 2) *= s.z;
    }
    r(0, 3) = t.x;
    r(1, 3) = t.y;
    r(2, 3) = t.z;
    return r;
}

// Maps the box to -1..1 on each axis, with the viewer looking down negative z: z = -zNear gives -1
// and z = -zFar gives 1. With left = 0 and right = 800 the x scale is 0.0025 and the offset -1, so
// x = 800 lands on 1. The two bounds of each pair must differ, as their difference is a divisor.
Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar)
{
    Matrix4x4 r = Identity();
    r(0, 0) = 2.0f / (right - left);
    r(1, 1) = 2.0f / (top - bottom);
    r(2, 2) = -2.0f / (zFar - zNear);
    r(0, 3) = -(right + left) / (right - left);
    r(1, 3) = -(top + bottom) / (top - bottom);
    r(2, 3) = -(zFar + zNear) / (zFar - zNear);
    return r;
}

Matrix4x4 Matrix4x4::Perspective(float fovDeg, float aspect, float zNear, float zFar)
{
    // Half the field of view is the angle from the view axis to the top edge; 90 degrees gives
    // tan(45) = 1, so a point as high as it is far lands on the edge.
    const float cotangent = 1.0f / std::tan(fovDeg * Mathf::Deg2Rad * 0.5f);
    // Negative when zFar is beyond zNear. With 1 and 3 it is -2, so the z row holds -2 and -3: z =
    // -1 gives -1 with w = 1, and z = -3 gives 3 with w = 3, which divide to -1 and 1.
    const float depth = zNear - zFar;
    Matrix4x4 r;
    r(0, 0) = cotangent / aspect;
    r(1, 1) = cotangent;
    r(2, 2) = (zFar + zNear) / depth;
    r(2, 3) = 2.0f * zNear * zFar / depth;
    // Copies -z into w, so the later divide by w shrinks things with distance. The matrix
    // therefore needs MultiplyPoint; MultiplyPoint3x4 would skip that divide.
    r(3, 2) = -1.0f;
    return r;
}

// The result takes local coordinates to world ones, with local +z pointing at the target. It is
// not a view matrix; that would need the inverse, and the projections above look down negative z.
Matrix4x4 Matrix4x4::LookAt(const Vector3& from, const Vector3& to, const Vector3& up)
{
    Matrix4x4 r = Rotate(Quaternion::LookRotation(to - from, up));
    r(0, 3) = from.x;
    r(1, 3) = from.y;
    r(2, 3) = from.z;
    return r;
}

Vector4 Matrix4x4::GetColumn(int col) const
{
    return {(*this)(0, col), (*this)(1, col), (*this)(2, col), (*this)(3, col)};
}

Vector4 Matrix4x4::GetRow(int row) const
{
    return {(*this)(row, 0), (*this)(row, 1), (*this)(row, 2), (*this)(row, 3)};
}

void Matrix4x4::SetColumn(int col, const Vector4& v)
{
    (*this)(0, col) = v.x;
    (*this)(1, col) = v.y;
    (*this)(2, col) = v.z;
    (*this)(3, col) = v.w;
}

void Matrix4x4::SetRow(int row, const Vector4& v)
{
    (*this)(row, 0) = v.x;
    (*this)(row, 1) = v.y;
    (*this)(row, 2) = v.z;
    (*this)(row, 3) = v.w;
}

// Rotation columns have length 1, so after TRS the length of a column is the size of that axis's
// scale. A scale of -2 comes back as 2.
Vector3 Matrix4x4::LossyScale() const
{
    return {Vector3((*this)(0, 0), (*this)(1, 0), (*this)(2, 0)).Magnitude(),
            Vector3((*this)(0, 1), (*this)(1, 1), (*this)(2, 1)).Magnitude(),
            Vector3((*this)(0, 2), (*this)(1, 2), (*this)(2, 2)).Magnitude()};
}

// Only the y and z columns are read, and LookRotation uses just their directions, which is how
// positive scale drops out. A zero z column yields the identity rotation.
Quaternion Matrix4x4::Rotation() const
{
    const Vector3 forward((*this)(0, 2), (*this)(1, 2), (*this)(2, 2));
    const Vector3 up((*this)(0, 1), (*this)(1, 1), (*this)(2, 1));
    return Quaternion::LookRotation(forward, up);
}

Matrix4x4 Matrix4x4::Transpose() const
{
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col)
            r(row, col) = (*this)(col, row);
    return r;
}

// Computes the adjugate (the transposed cofactors) and divides it by the determinant. It makes no
// assumption about the bottom row, so projections can be inverted as well as TRS matrices.
Matrix4x4 Matrix4x4::Inverse() const
{
    const auto& a = m;
    std::array<float, 16> inv{};
    inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] +
             a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
    inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] -
             a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
    inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] +
             a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
    inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] -
              a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
    inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] -
             a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
    inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] +
             a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
    inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] -
             a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
    inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] +
              a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
    inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] +
             a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
    inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] -
             a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
    inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] +
              a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
    inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] -
              a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
    inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] -
             a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
    inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] +
             a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
    inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] -
              a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
    inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] +
              a[8] * a[1] * a[6] - a[8] * a[2] * a[5];
    // The first row of the adjugate times the first column of the matrix gives the determinant, so
    // the cofactors already computed are reused.
    const float det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
    Matrix4x4 r;
    // Compares with exact zero because a small determinant can be legitimate: a uniform scale of
    // 0.01 has one of about 0.000001 and still inverts. r is still all zeros at this point.
    if (det == 0.0f)
        return r;
    const float invDet = 1.0f / det;
    for (std::size_t i = 0; i < 16; ++i)
        r.m[i] = inv[i] * invDet;
    return r;
}

// Expands along the first column with the same four cofactors that Inverse stores in inv[0],
// inv[4], inv[8] and inv[12]. Keep the two sets of signs in step when editing either.
float Matrix4x4::Determinant() const
{
    const auto& a = m;
    const float c0 = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] +
                     a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
    const float c1 = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] -
                     a[8] * a[7] * a[14] - a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
    const float c2 = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] +
                     a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
    const float c3 = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] -
                     a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
    return a[0] * c0 + a[1] * c1 + a[2] * c2 + a[3] * c3;
}

// Exact comparison without tolerance, so a matrix multiplied by its computed inverse may fail this
// through rounding alone.
bool Matrix4x4::IsIdentity() const
{
    return *this == Identity();
}

// With column vectors the right operand acts first: (A * B) * v equals A * (B * v). The sums go
// into a separate r, so neither operand is overwritten while still being read.
Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const
{
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col)
        {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k)
                sum += (*this)(row, k) * o(k, col);
            r(row, col) = sum;
        }
    return r;
}

Vector4 Matrix4x4::operator*(const Vector4& v) const
{
    Vector4 r;
    r.x = (*this)(0, 0) * v.x + (*this)(0, 1) * v.y + (*this)(0, 2) * v.z + (*this)(0, 3) * v.w;
    r.y = (*this)(1, 0) * v.x + (*this)(1, 1) * v.y + (*this)(1, 2) * v.z + (*this)(1, 3) * v.w;
    r.z = (*this)(2, 0) * v.x + (*this)(2, 1) * v.y + (*this)(2, 2) * v.z + (*this)(2, 3) * v.w;
    r.w = (*this)(3, 0) * v.x + (*this)(3, 1) * v.y + (*this)(3, 2) * v.z + (*this)(3, 3) * v.w;
    return r;
}

Vector3 Matrix4x4::MultiplyPoint(const Vector3& p) const
{
    const Vector4 r = *this * Vector4(p.x, p.y, p.z, 1.0f);
    // A w of zero has no finite point to divide down to, so x, y and z are then returned undivided
    // instead of becoming infinite or NaN.
    const float w = r.w == 0.0f ? 1.0f : 1.0f / r.w;
    return {r.x * w, r.y * w, r.z * w};
}

// Ignores the bottom row, so it matches MultiplyPoint only when that row is (0, 0, 0, 1), as in
// the results of TRS and LookAt.
Vector3 Matrix4x4::MultiplyPoint3x4(const Vector3& p) const
{
    return {(*this)(0, 0) * p.x + (*this)(0, 1) * p.y + (*this)(0, 2) * p.z + (*this)(0, 3),
            (*this)(1, 0) * p.x + (*this)(1, 1) * p.y + (*this)(1, 2) * p.z + (*this)(1, 3),
            (*this)(2, 0) * p.x + (*this)(2, 1) * p.y + (*this)(2, 2) * p.z + (*this)(2, 3)};
}

// Scale still applies, so a unit direction may not stay unit length. Surface normals under
// non-uniform scale need the inverse transpose instead.
Vector3 Matrix4x4::MultiplyVector(const Vector3& v) const
{
    return {(*this)(0, 0) * v.x + (*this)(0, 1) * v.y + (*this)(0, 2) * v.z,
            (*this)(1, 0) * v.x + (*this)(1, 1) * v.y + (*this)(1, 2) * v.z,
            (*this)(2, 0) * v.x + (*this)(2, 1) * v.y + (*this)(2, 2) * v.z};
}

} // namespace Vantrel::Platform
