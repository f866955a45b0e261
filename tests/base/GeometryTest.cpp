/*
 * Checks the vector, angle, quaternion, matrix and box types against each other and against
 * results worked out by hand. Turn is the reference for what three angles mean; axes and matrices
 * are compared with it, and conversions are also sent there and back. Angles are in degrees,
 * except where a matrix is made from an axis, and y points up. Vectors are rows and stand left of
 * the matrix.
 */
#include <gmock/gmock.h>

#include <limits>

#include "base/XBBox.h"
#include "base/XEuler.h"
#include "base/XMatrix.h"
#include "base/XQuat.h"

namespace {

// Yaw, the first number, stays strictly between -90 and 90. At those limits several triples
// describe one orientation, and the way there and back could end at another one.
constexpr XEuler kOrientations[] = {{0, 0, 0}, {30, 0, 0}, {0, -120, 0}, {0, 0, 75}, {-50, 170, 20}, {80, -35, -140}};

testing::AssertionResult Near(const XVec3& actual, const XVec3& expected, float tolerance = 1e-5f) {
    // A result that is not a number fails as well, because the comparison is false for it.
    if (Distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "got (" << actual.x << ", " << actual.y << ", " << actual.z << "), expected ("
                                       << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

testing::AssertionResult Near(const XEuler& actual, const XEuler& expected, float tolerance = 2e-3f) {
    // Compares the plain numbers, so 180 and -180 count as far apart.
    return Near(actual.AsVec3(), expected.AsVec3(), tolerance);
}

/// What a triple of angles means, one turn at a time.
XVec3 Turn(const XEuler& angles, XVec3 vector) {
    // The order matters: roll about x, then yaw about z, then pitch about y, with the axes staying
    // fixed.
    vector = XVec3::RotateAroundAxis({1, 0, 0}, vector, angles.roll);
    vector = XVec3::RotateAroundAxis({0, 0, 1}, vector, angles.yaw);
    return XVec3::RotateAroundAxis({0, 1, 0}, vector, angles.pitch);
}

TEST(Truncate, CutsTowardZeroAndSaturates) {
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    // 2147483520 is the last float below 2 to the 31st power; the next one no longer fits and
    // saturates.
    const std::pair<float, int32_t> cases[] = {
        {1.9f, 1},
        {-1.9f, -1},
        {2147483520.0f, 2147483520},
        {2147483648.0f, INT32_MAX},
        {-3e9f, INT32_MIN},
        {kInfinity, INT32_MAX},
        {-kInfinity, INT32_MIN},
        {std::nanf(""), 0},
    };
    for (const auto& [value, expected] : cases) EXPECT_EQ(Truncate(value), expected) << value;

    EXPECT_EQ(Truncate64(-5e12 - 0.5), -5'000'000'000'000);
    EXPECT_EQ(Truncate64(0x1p63), INT64_MAX);
    EXPECT_EQ(Truncate64(-1e300), INT64_MIN);
    EXPECT_EQ(Truncate64(std::nan("")), 0);
}

TEST(Vector, NormalizesToUnitLengthOrToZero) {
    EXPECT_TRUE(Near(XVec3{3, 0, -4}.Normalized(), {0.6f, 0, -0.8f}));
    // The shortest length that is still normalized lies between 5e-7 and 2e-6; below it the result
    // is zero.
    EXPECT_TRUE(Near(XVec3{2e-6f, 0, 0}.Normalized(), {1, 0, 0}));
    EXPECT_EQ((XVec3{5e-7f, 0, 0}.Normalized()), kZeroVector);
}

TEST(Vector, ProductsAreRightHanded) {
    EXPECT_EQ(Cross({1, 2, 3}, {4, 5, 7}), (XVec3{-1, 5, -3}));
    EXPECT_EQ(Dot({1, 2, 3}, {4, 5, 7}), 35.0f);
}

TEST(Vector, RotatesAboutAnAxisOfAnyLength) {
    EXPECT_TRUE(Near(XVec3::RotateAroundAxis({0, 0, 1}, {1, 0, 0}, 90), {0, 1, 0}));
    EXPECT_TRUE(Near(XVec3::RotateAroundAxis({0, 2, 0}, {1, 0, 0}, 90), {0, 0, -1}));
    // A third of a turn about the diagonal passes x to y, y to z and z to x.
    EXPECT_TRUE(Near(XVec3::RotateAroundAxis({1, 1, 1}, {1, 2, 3}, 120), {3, 1, 2}));
}

TEST(Vector, GivesTheAnglesOfItsDirectionWithoutWrapping) {
    // Pitch is not brought into a common range: the first direction gives 270 rather than -90, the
    // last -225 rather than 135. The zero vector gives the same angles as -z.
    const std::pair<XVec3, XEuler> cases[] = {
        {{0, 0, 1}, {0, 270, 0}}, {{0, 0, -1}, {0, 90, 0}},  {{0, 0, 0}, {0, 90, 0}},
        {{1, 0, 0}, {0, 0, 0}},   {{0, 1, 0}, {90, -90, 0}}, {{-1, 0, -1}, {0, -225, 0}},
    };
    for (const auto& [direction, angles] : cases) {
        EXPECT_TRUE(Near(direction.ToEuler(), angles));
        // GetYaw matches the field called pitch, not the one called yaw.
        EXPECT_NEAR(direction.GetYaw(), angles.pitch, 1e-3f);
    }
    for (const XVec3& direction : {XVec3{0, 0, 5}, XVec3{-3, 2, 1}, XVec3{100, -900, -20}}) {
        EXPECT_TRUE(Near(direction.ToEuler().ToForward(), direction.Normalized()));
    }
}

TEST(Vector, KeepsTheSignOfALevelDirectionsZeroElevation) {
    // signbit is needed because -0 and 0 compare as equal.
    EXPECT_TRUE(std::signbit(XVec3{1, -0.0f, 0}.ToEuler().yaw));
    EXPECT_FALSE(std::signbit(XVec3{1, 0, 0}.ToEuler().yaw));
    EXPECT_FALSE(std::signbit(XVec3{0, -0.0f, 1}.ToEuler().yaw));
}

TEST(Angles, YawLooksUpAndPitchTurnsTowardMinusZ) {
    EXPECT_TRUE(Near(XEuler{90, 33, 0}.ToForward(), {0, 1, 0}));
    EXPECT_TRUE(Near(XEuler{0, 90, 0}.ToForward(), {0, 0, -1}));
}

TEST(Angles, AxesAreRollThenYawThenPitch) {
    for (const XEuler& angles : kOrientations) {
        EXPECT_TRUE(Near(angles.ToForward(), Turn(angles, {1, 0, 0})));
        EXPECT_TRUE(Near(angles.ToSide(), Turn(angles, {0, 1, 0})));
        EXPECT_TRUE(Near(angles.ToUp(), Turn(angles, {0, 0, 1})));
    }
}

TEST(Angles, ComeBackFromTheirMatrixAndQuaternion) {
    for (const XEuler& angles : kOrientations) {
        EXPECT_TRUE(Near(XEuler::FromMatrix(XMatrix::FromMatrix3(XMatrix3::FromEuler(angles))), angles));
        EXPECT_TRUE(Near(XEuler::FromMatrix3(XMatrix3::FromQuat(XQuat::FromEuler(angles))), angles));
    }
}

TEST(Angles, RollGoesIntoPitchWhenLookingStraightUpOrDown) {
    // Looking straight up, roll and pitch turn about the same line, so 30 and 20 add up to 50;
    // looking down they oppose each other and leave 10.
    EXPECT_TRUE(Near(XEuler::FromMatrix3(XMatrix3::FromEuler({90, 30, 20})), {90, 50, 0}));
    EXPECT_TRUE(Near(XEuler::FromMatrix3(XMatrix3::FromEuler({-90, 30, 20})), {-90, 10, 0}));

    XMatrix3 rounded = XMatrix3::FromEuler({90, 0, 0});
    // Rounding can push a sine past 1, where an arcsine is not a number; the angle must still come
    // out as 90.
    rounded.rows[0].y = 1.0001f;
    EXPECT_TRUE(Near(XEuler::FromMatrix3(rounded), {90, 0, 0}));
}

TEST(Angles, SlerpMovesEvenlyAlongTheShorterArc) {
    EXPECT_TRUE(Near(XEuler::Slerp({0, 0, 0}, {0, 120, 0}, 0.25f), {0, 30, 0}));
    // From 170 to -150 is 40 degrees by way of 180, so halfway lies 190, which is -170.
    EXPECT_TRUE(Near(XEuler::Slerp({0, 170, 0}, {0, -150, 0}, 0.5f), {0, -170, 0}));
    EXPECT_TRUE(Near(XEuler::Slerp({0, 0, 0}, {0, 360.5f, 0}, 0.5f), {0, 0.25f, 0}));
    for (const XEuler& angles : kOrientations) EXPECT_TRUE(Near(XEuler::Slerp(angles, angles, 0.3f), angles));
}

TEST(Box, GrowsAroundItsPoints) {
    XBBox box = XBBox::Empty();
    box.AddPoint({1, 2, 3});
    EXPECT_EQ(box, (XBBox{{1, 2, 3}, {1, 2, 3}}));
    box.AddPoint({-1, 5, 0});
    EXPECT_EQ(box, (XBBox{{-1, 2, 0}, {1, 5, 3}}));

    EXPECT_TRUE(box.Contains({1, 2, 0}));
    // Each point fails on a single axis, x, y and z in turn; the corner tested above counts as
    // inside.
    for (const XVec3& outside : {XVec3{2, 3, 1}, XVec3{0, 1, 1}, XVec3{0, 3, 4}}) EXPECT_FALSE(box.Contains(outside));
}

TEST(Matrix, FromEulerStoresRowsAndSetRotationColumns) {
    constexpr XEuler kAngles{-50, 170, 20};
    constexpr XVec3 kLocal{1, 2, 3};
    EXPECT_TRUE(Near(kLocal * XMatrix3::FromEuler(kAngles), Turn(kAngles, kLocal)));

    XMatrix columns = XMatrix::MakeTranslation(7, 8, 9);
    columns.SetRotation(kAngles);
    // SetRotation stores the inverse turn, which leads the turned vector back. The earlier
    // translation by 7, 8, 9 no longer shows in the result.
    EXPECT_TRUE(Near(columns.TransformPoint(Turn(kAngles, kLocal)), kLocal));
}

TEST(Matrix, DiagonalOfAQuaternionsMatrixSubtractsEachSquareInTurn) {
    // One minus two squares, taken one at a time; their sum rounds otherwise for these quaternions.
    const XMatrix3 first = XMatrix3::FromQuat({-0x1.1edd42p-2f, -0x1.acf0d4p-3f, -0x1.ef4c5p-4f, 0x1.dba542p-1f});
    // The comparison is exact, so rearranging the arithmetic in FromQuat can break it even where
    // the algebra stays equal.
    EXPECT_EQ(first.rows[0].x, 0x1.c41b7ep-1f);
    const XMatrix3 second = XMatrix3::FromQuat({-0x1.37ea2cp-2f, -0x1.173f78p-2f, -0x1.bf2f3p-2f, 0x1.9a48b4p-1f});
    EXPECT_EQ(second.rows[0].x, 0x1.e11f62p-2f);
    EXPECT_EQ(second.rows[1].y, 0x1.bb67aep-2f);
    const XMatrix3 third = XMatrix3::FromQuat({-0x1.352346p-2f, -0x1.09f84p-2f, -0x1.71f454p-2f, 0x1.afaf0ep-1f});
    EXPECT_EQ(third.rows[2].z, 0x1.5d977ap-1f);
}

TEST(Matrix, AProductAppliesItsLeftFactorFirst) {
    XMatrix matrix = XMatrix::MakeRotationAxis({0, 0, 1}, kHalfPi);
    matrix.MultiplyBy(XMatrix::MakeTranslation(10, 0, 0));
    EXPECT_TRUE(Near(matrix.TransformPoint({1, 0, 0}), {10, 1, 0}));
    EXPECT_TRUE(Near(matrix.TransformNormal({1, 0, 0}), {0, 1, 0}));

    // The matrix is both the result and the right factor. The origin moves to (0, 5, 0), turns to
    // (-5, 0, 0) and is shifted by 10 to (5, 0, 0).
    matrix.Multiply(XMatrix::MakeTranslation(0, 5, 0), matrix);
    EXPECT_TRUE(Near(matrix.GetTranslation(), {5, 0, 0}));

    const XMatrix3 product = XMatrix3::FromEuler({40, 0, 0}) * XMatrix3::FromEuler({0, 70, 0});
    EXPECT_TRUE(Near(XEuler::FromMatrix3(product), {40, 70, 0}));
}

TEST(Matrix, AxisRotationAgreesWithTheVectorOperation) {
    const XVec3 axis = XVec3{1, -2, 3}.Normalized();
    // The matrix takes its angle in radians, the vector operation in degrees.
    EXPECT_TRUE(Near(XMatrix::MakeRotationAxis(axis, ToRadians(50)).TransformPoint({3, 1, 2}),
                     XVec3::RotateAroundAxis(axis, {3, 1, 2}, 50)));
}

TEST(Matrix, InvertsAnyRegularMatrixAndKeepsASingularOne) {
    constexpr XMatrix kRegular{{0, 2, 1, 1, 3, 0, -1, 0, 1, 4, 0, 2, 5, -2, 7, 1}};
    XMatrix inverse = kRegular;
    EXPECT_EQ(inverse.Invert(), 1);
    EXPECT_THAT((kRegular * inverse).m, testing::Pointwise(testing::FloatNear(1e-5f), XMatrix{}.m));

    XMatrix singular = kRegular;
    singular.SetRow(1, kZeroVector);
    const XMatrix before = singular;
    // The return value is 1 here too, so it does not tell a caller that nothing was inverted.
    EXPECT_EQ(singular.Invert(), 1);
    EXPECT_EQ(singular, before);
}

}  // namespace
