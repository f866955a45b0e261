#pragma once

#include "base/XVec3.h"

struct XQuat;

// Both matrices are row-major and act on row vectors: `p * a * b` applies a, then b. They are the identity by default.

/// A rotation whose rows are the three axes, which takes local directions to the world.
struct XMatrix3 {
    XVec3 rows[3] = {{1.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 1.0f}};

    static XMatrix3 FromEuler(const XEuler& angles);
    static XMatrix3 FromQuat(const XQuat& unit);

    static constexpr XMatrix3 Multiply(const XMatrix3& a, const XMatrix3& b) {
        return {{a.rows[0] * b, a.rows[1] * b, a.rows[2] * b}};
    }

    constexpr bool operator==(const XMatrix3&) const = default;
    constexpr XMatrix3 operator*(const XMatrix3& other) const { return Multiply(*this, other); }

    friend constexpr XVec3 operator*(const XVec3& v, const XMatrix3& matrix) {
        return v.x * matrix.rows[0] + v.y * matrix.rows[1] + v.z * matrix.rows[2];
    }

    constexpr XVec3 Column(int index) const { return {rows[0][index], rows[1][index], rows[2][index]}; }
    [[nodiscard]] constexpr XMatrix3 Transposed() const { return {{Column(0), Column(1), Column(2)}}; }
};

static_assert(sizeof(XMatrix3) == 36);

/// A 4x4 transform: rows 0 to 2 are the axes and row 3 (elements 12, 13, 14) is the translation.
struct XMatrix {
    float m[16] = {1.0f, 0.0f, 0.0f, 0.0f,  //
                   0.0f, 1.0f, 0.0f, 0.0f,  //
                   0.0f, 0.0f, 1.0f, 0.0f,  //
                   0.0f, 0.0f, 0.0f, 1.0f};

    static constexpr XMatrix FromMatrix3(const XMatrix3& rotation, const XVec3& translation = {}) {
        XMatrix matrix;
        for (int row = 0; row < 3; ++row) matrix.SetRow(row, rotation.rows[row]);
        matrix.SetTranslation(translation);
        return matrix;
    }

    static constexpr XMatrix MakeTranslation(const XVec3& offset) { return FromMatrix3({}, offset); }
    static constexpr XMatrix MakeTranslation(float x, float y, float z) { return MakeTranslation({x, y, z}); }

    /// A turn about a unit axis by the right-hand rule.
    static XMatrix MakeRotationAxis(const XVec3& axis, float radians);

    constexpr bool operator==(const XMatrix&) const = default;
    XMatrix operator*(const XMatrix& other) const;

    constexpr float& At(int row, int column) { return m[row * 4 + column]; }
    constexpr float At(int row, int column) const { return m[row * 4 + column]; }

    /// The first three elements of a row.
    constexpr XVec3 Row(int row) const { return {At(row, 0), At(row, 1), At(row, 2)}; }
    constexpr void SetRow(int row, const XVec3& value) {
        for (int column = 0; column < 3; ++column) At(row, column) = value[column];
    }

    constexpr XMatrix3 ToMatrix3() const { return {{Row(0), Row(1), Row(2)}}; }
    constexpr XVec3 GetTranslation() const { return Row(3); }
    constexpr void SetTranslation(const XVec3& translation) { SetRow(3, translation); }
    constexpr void SetIdentity() { *this = {}; }

    /// Becomes a pure rotation with the angles' axes as its COLUMNS: the transpose of XMatrix3::FromEuler.
    void SetRotation(const XEuler& angles);

    /// Rotates and translates; there is no division by w.
    constexpr XVec3 TransformPoint(const XVec3& point) const { return TransformNormal(point) + GetTranslation(); }
    /// Rotates only.
    constexpr XVec3 TransformNormal(const XVec3& direction) const { return direction * ToMatrix3(); }

    void Multiply(const XMatrix& a, const XMatrix& b) { *this = a * b; }
    void MultiplyBy(const XMatrix& other) { *this = *this * other; }

    /// The general inverse, in place; a singular matrix stays as it is. The result is always 1.
    int Invert();
};

static_assert(sizeof(XMatrix) == 64);
