#include "base/XMatrix.h"

#include "base/XEuler.h"
#include "base/XQuat.h"

namespace {

/// The signed determinant of what is left without one row and one column. In double precision, because translations
/// of hundreds of thousands of units stand beside rotation elements below one.
double Cofactor(const XMatrix& matrix, int row, int column) {
    const auto at = [&](int r, int c) -> double { return matrix.At(r < row ? r : r + 1, c < column ? c : c + 1); };
    const double minor = at(0, 0) * (at(1, 1) * at(2, 2) - at(1, 2) * at(2, 1)) -
                         at(0, 1) * (at(1, 0) * at(2, 2) - at(1, 2) * at(2, 0)) +
                         at(0, 2) * (at(1, 0) * at(2, 1) - at(1, 1) * at(2, 0));
    return (row + column) % 2 == 0 ? minor : -minor;
}

}  // namespace

XMatrix3 XMatrix3::FromEuler(const XEuler& angles) {
    XMatrix3 matrix;
    angles.ToAxes(&matrix.rows[0], &matrix.rows[1], &matrix.rows[2]);
    return matrix;
}

XMatrix3 XMatrix3::FromQuat(const XQuat& unit) {
    const auto [x, y, z, w] = unit;
    // The diagonal subtracts its two squares one after the other: summing them first rounds differently, and the
    // interpolated angles that come out of this matrix would change in their last bits.
    return {{{1.0f - 2.0f * y * y - 2.0f * z * z, 2.0f * x * y - 2.0f * z * w, 2.0f * x * z + 2.0f * y * w},
             {2.0f * x * y + 2.0f * z * w, 1.0f - 2.0f * x * x - 2.0f * z * z, 2.0f * y * z - 2.0f * x * w},
             {2.0f * x * z - 2.0f * y * w, 2.0f * y * z + 2.0f * x * w, 1.0f - 2.0f * x * x - 2.0f * y * y}}};
}

XMatrix XMatrix::MakeRotationAxis(const XVec3& axis, float radians) {
    const auto [x, y, z] = axis;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    const float u = 1.0f - c;
    return FromMatrix3({{{x * x * u + c, x * y * u + z * s, x * z * u - y * s},
                         {x * y * u - z * s, y * y * u + c, y * z * u + x * s},
                         {x * z * u + y * s, y * z * u - x * s, z * z * u + c}}});
}

XMatrix XMatrix::operator*(const XMatrix& other) const {
    XMatrix product;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            product.At(row, column) = At(row, 0) * other.At(0, column) + At(row, 1) * other.At(1, column) +
                                      At(row, 2) * other.At(2, column) + At(row, 3) * other.At(3, column);
        }
    }
    return product;
}

void XMatrix::SetRotation(const XEuler& angles) {
    *this = FromMatrix3(XMatrix3::FromEuler(angles).Transposed());
}

int XMatrix::Invert() {
    double determinant = 0.0;
    for (int column = 0; column < 4; ++column) determinant += At(0, column) * Cofactor(*this, 0, column);
    if (determinant == 0.0) return 1;

    XMatrix inverse;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            inverse.At(column, row) = static_cast<float>(Cofactor(*this, row, column) / determinant);
        }
    }
    *this = inverse;
    return 1;
}
