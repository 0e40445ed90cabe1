/*
 * Checks the C-style matrix routines by building a GLmatrix with rotate, scale, translate, frustum
 * and similar calls, then reading back its elements, flags, type and inverse. Elements are stored
 * column by column, so 12 to 14 hold the translation. Builder calls record what they did in the
 * flags, and the analysis turns those flags, or the bare elements after a reload, into a type.
 * Tests that need an inverse allocate its storage before they analyse, because the analysis fills
 * it.
 */
#include "OrbelFoundation/GLMatrix.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <functional>

using namespace Orbel::geometry;

namespace {

// A matrix record that frees its storage.
struct Matrix {
    GLmatrix g;
    Matrix() { _math_matrix_ctr(&g); }
    ~Matrix() { _math_matrix_dtr(&g); }
    // A copy would share the storage that the destructor releases, and it would be released twice.
    Matrix(const Matrix&) = delete;
    Matrix& operator=(const Matrix&) = delete;

    // Masks out the dirty bits, so a test can compare the geometry without caring what still
    // awaits analysis.
    std::uint32_t geometry() const { return g.flags & matrix_flags_geometry; }
    // Loads the current elements again, so that the analysis works from them alone.
    void reload()
    {
        // The load writes into g.m, so the elements pass through a local copy to keep source and
        // destination apart.
        float values[16];
        std::memcpy(values, g.m, sizeof values);
        _math_matrix_loadf(&g, values);
    }
};

const float Identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

TEST(GLMatrix, RotationBy90DegreesAboutZ)
{
    Matrix m;
    _math_matrix_rotate(&m.g, 90, 0, 0, 1);
    // A quarter turn in radians is not exact in float, so its cosine is a tiny negative number.
    // The expected value shows that the routine does not snap it to zero.
    EXPECT_FLOAT_EQ(m.g.m[0], -4.371139e-8f);
    EXPECT_FLOAT_EQ(m.g.m[5], -4.371139e-8f);
    EXPECT_EQ(m.g.m[1], 1.0f);
    EXPECT_EQ(m.g.m[4], -1.0f);
    // A builder knows which geometry it added, so only the type and the inverse are left to be
    // worked out.
    EXPECT_EQ(m.g.flags, unsigned(matrix_flag_rotation | matrix_dirty_type | matrix_dirty_inverse));
}

TEST(GLMatrix, SingleAxisRotationsFollowTheSignOfTheAxis)
{
    // The axis (0, 2, 0) has length 2 yet gives a plain quarter turn, so only its sign counts.
    // Turning about -x swaps the signs that a turn about +x would put in elements 6 and 9.
    Matrix y, negativeX;
    _math_matrix_rotate(&y.g, 90, 0, 2, 0);
    EXPECT_EQ(y.g.m[8], 1.0f);
    EXPECT_EQ(y.g.m[2], -1.0f);
    _math_matrix_rotate(&negativeX.g, 90, -1, 0, 0);
    EXPECT_EQ(negativeX.g.m[9], 1.0f);
    EXPECT_EQ(negativeX.g.m[6], -1.0f);
}

TEST(GLMatrix, NullAndTinyAxesChangeNothing)
{
    for (const auto& axis : {std::array<float, 3>{0, 0, 0}, std::array<float, 3>{1e-5f, 0, 1e-5f}}) {
        Matrix m;
        // Starting from a translation rather than the identity shows that the ignored rotation
        // leaves existing elements and flags alone.
        _math_matrix_translate(&m.g, 1, 2, 3);
        const std::uint32_t flags = m.g.flags;
        float before[16];
        std::memcpy(before, m.g.m, sizeof before);
        _math_matrix_rotate(&m.g, 45, axis[0], axis[1], axis[2]);
        EXPECT_EQ(std::memcmp(before, m.g.m, sizeof before), 0);
        EXPECT_EQ(m.g.flags, flags);
    }
}

TEST(GLMatrix, GeneralAxisRotationKeepsTheAxisFixed)
{
    Matrix m;
    _math_matrix_rotate(&m.g, 120, 1, 1, 1);
    // A third of a turn about (1, 1, 1) cycles the axes: x goes to y.
    EXPECT_NEAR(m.g.m[0], 0, 1e-6);
    // Column 0 is the image of the x axis, so a 1 in its second row means that x lands on y.
    EXPECT_NEAR(m.g.m[1], 1, 1e-6);
    EXPECT_NEAR(m.g.m[2], 0, 1e-6);
}

TEST(GLMatrix, UniformVersusGeneralScale)
{
    Matrix uniform, general;
    _math_matrix_scale(&uniform.g, 2, 2, 2);
    // A difference of 0.0001 in one factor is already enough to lose the uniform flag.
    _math_matrix_scale(&general.g, 2, 2, 2.0001f);
    EXPECT_EQ(uniform.geometry(), unsigned(matrix_flag_uniform_scale));
    EXPECT_EQ(general.geometry(), unsigned(matrix_flag_general_scale));
}

TEST(GLMatrix, IdentityLoadedAnalysesToIdentity)
{
    Matrix m;
    _math_matrix_loadf(&m.g, Identity);
    EXPECT_EQ(m.g.flags, 0x701u);
    // The load knows nothing about its elements and marks them for a full analysis, which here
    // finds no geometry and leaves every flag clear.
    _math_matrix_analyse(&m.g);
    EXPECT_EQ(m.g.type, matrix_type_identity);
    EXPECT_EQ(m.g.flags, 0u);
}

TEST(GLMatrix, TranslationInvertsToTheOppositeTranslation)
{
    Matrix m;
    _math_matrix_translate(&m.g, 1, 2, 3);
    m.reload();
    // Has to come before the analysis, which computes the inverse only into storage that already
    // exists.
    _math_matrix_alloc_inv(&m.g);
    _math_matrix_analyse(&m.g);
    EXPECT_EQ(m.g.type, matrix_type_3d_no_rot);
    EXPECT_EQ(m.geometry(), unsigned(matrix_flag_translation));
    EXPECT_EQ(m.g.inv[12], -1.0f);
    EXPECT_EQ(m.g.inv[13], -2.0f);
    EXPECT_EQ(m.g.inv[14], -3.0f);
    EXPECT_FALSE(_math_matrix_is_dirty(&m.g));
}

TEST(GLMatrix, SingularScaleInvertsToIdentityAndSetsTheSingularBit)
{
    Matrix m;
    _math_matrix_translate(&m.g, 0, 0, 1);
    // The zero x factor empties column 0, so no inverse exists. The analysis then stores the
    // identity and reports the failure through the singular bit, which callers must test before
    // they use the inverse.
    _math_matrix_scale(&m.g, 0, 2, 2);
    m.reload();
    _math_matrix_alloc_inv(&m.g);
    _math_matrix_analyse(&m.g);
    EXPECT_EQ(m.g.type, matrix_type_3d_no_rot);
    EXPECT_TRUE(m.g.flags & matrix_flag_singular);
    EXPECT_EQ(std::memcmp(m.g.inv, Identity, sizeof Identity), 0);
}

TEST(GLMatrix, ShadowPressesPointsOntoThePlaneBelow)
{
    Matrix m;
    // The height is replaced whatever it was: (5, 7, 9) becomes (5, -1, 9), with x and z
    // untouched.
    _math_matrix_shadow(&m.g);
    const float p[4] = {5, 7, 9, 1};
    float out[4];
    for (int r = 0; r < 4; ++r)
        out[r] = m.g.m[r] * p[0] + m.g.m[4 + r] * p[1] + m.g.m[8 + r] * p[2] + m.g.m[12 + r] * p[3];
    EXPECT_EQ(out[0], 5);
    EXPECT_EQ(out[1], -1);
    EXPECT_EQ(out[2], 9);
    EXPECT_TRUE(m.g.flags & matrix_flag_general);
}

TEST(GLMatrix, SetIdentityKeepsStaleGeometryBits)
{
    Matrix m;
    _math_matrix_rotate(&m.g, 30, 0, 0, 1);
    // Resets the elements and the type and clears the dirty bits, but the rotation bit survives.
    // After this call the type describes the matrix and the geometry bits do not.
    _math_matrix_set_identity(&m.g);
    EXPECT_EQ(m.g.type, matrix_type_identity);
    EXPECT_EQ(m.g.flags, unsigned(matrix_flag_rotation));
    EXPECT_EQ(std::memcmp(m.g.m, Identity, sizeof Identity), 0);
}

struct Classification {
    const char* name;
    std::function<void(GLmatrix*)> build;
    GLmatrixType fromElements;
    // Compared only after the reload; the first pass checks the type alone.
    std::uint32_t geometryFromElements;
    GLmatrixType fromFlags;
};

// Each matrix is classified twice: from its builder flags, and from its elements alone.
TEST(GLMatrix, ClassificationByType)
{
    const Classification cases[] = {
        {"identity", [](GLmatrix*) {}, matrix_type_identity, 0, matrix_type_identity},
        {"2-D scale and move",
         [](GLmatrix* g) {
             _math_matrix_translate(g, 4, 5, 0);
             _math_matrix_scale(g, 2, 3, 1);
         },
         matrix_type_2d_no_rot, matrix_flag_translation | matrix_flag_general_scale, matrix_type_2d_no_rot},
        {"2-D rotation", [](GLmatrix* g) { _math_matrix_rotate(g, 30, 0, 0, 1); }, matrix_type_2d, matrix_flag_rotation,
         matrix_type_2d},
        {"2-D shear",
         [](GLmatrix* g) {
             // Element 4 adds half of y to x. Columns 0 and 1 then have squared lengths 1 and 1.25
             // and a dot product of 0.5, which explains both the general scale bit and the general
             // 3-D bit.
             float shear[16] = {1, 0, 0, 0, 0.5f, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
             matrix_multf(g, shear, matrix_flag_general_3d);
         },
         matrix_type_2d, matrix_flag_general_3d | matrix_flag_general_scale, matrix_type_2d},
        {"3-D move", [](GLmatrix* g) { _math_matrix_translate(g, 1, 2, 3); }, matrix_type_3d_no_rot,
         matrix_flag_translation, matrix_type_3d_no_rot},
        {"3-D uniform scale", [](GLmatrix* g) { _math_matrix_scale(g, 2, 2, 2); }, matrix_type_3d_no_rot,
         matrix_flag_uniform_scale, matrix_type_3d_no_rot},
        {"3-D rotation", [](GLmatrix* g) { _math_matrix_rotate(g, 40, 1, 1, 0); }, matrix_type_3d, matrix_flag_rotation,
         matrix_type_3d},
        {"3-D scaled rotation",
         [](GLmatrix* g) {
             // After scaling, each column has length 3, but the cross product of the first two has
             // length 9, so the elements alone do not pass as a pure rotation.
             _math_matrix_rotate(g, 40, 0, 1, 0);
             _math_matrix_scale(g, 3, 3, 3);
         },
         // Column 2 is not the cross product of the scaled columns 0 and 1.
         matrix_type_3d, matrix_flag_general_3d | matrix_flag_uniform_scale, matrix_type_3d},
        {"perspective", [](GLmatrix* g) { _math_matrix_frustum(g, -1, 1, -1, 1, 1, 10); }, matrix_type_perspective,
         matrix_flag_general | matrix_flag_translation, matrix_type_perspective},
        {"general",
         [](GLmatrix* g) {
             _math_matrix_frustum(g, -1, 1, -1, 1, 1, 10);
             // Moves 1 into element 12, which the symmetric frustum leaves at 0, so the matrix no
             // longer has the perspective pattern.
             _math_matrix_translate(g, 1, 0, 0);
         },
         matrix_type_general, matrix_flag_general | matrix_flag_translation, matrix_type_general},
    };
    for (const Classification& c : cases) {
        SCOPED_TRACE(c.name);
        Matrix m;
        c.build(&m.g);
        _math_matrix_analyse(&m.g);
        EXPECT_EQ(m.g.type, c.fromFlags);

        // Drops the builder's flags, so the second analysis cannot lean on the first.
        m.reload();
        _math_matrix_analyse(&m.g);
        EXPECT_EQ(m.g.type, c.fromElements);
        EXPECT_EQ(m.geometry(), c.geometryFromElements);
    }
}

// The product of a matrix and its inverse, for every inversion routine.
TEST(GLMatrix, InverseTimesMatrixIsIdentityForEveryType)
{
    // The list mixes 2-D and 3-D, scaled and unscaled, affine and projective matrices, since the
    // type and flags decide how a matrix is inverted.
    const std::function<void(GLmatrix*)> builds[] = {
        [](GLmatrix* g) { _math_matrix_scale(g, 2, 4, 1), _math_matrix_translate(g, 3, 1, 0); },
        [](GLmatrix* g) { _math_matrix_translate(g, 3, 1, 7), _math_matrix_scale(g, 2, 4, 5); },
        [](GLmatrix* g) { _math_matrix_rotate(g, 33, 0, 0, 1), _math_matrix_translate(g, 3, 1, 0); },
        [](GLmatrix* g) { _math_matrix_rotate(g, 33, 1, 2, 3), _math_matrix_translate(g, 3, 1, 2); },
        [](GLmatrix* g) { _math_matrix_rotate(g, 33, 1, 2, 3), _math_matrix_scale(g, 2, 2, 2); },
        [](GLmatrix* g) { _math_matrix_rotate(g, 33, 1, 2, 3), _math_matrix_scale(g, 2, 3, 4); },
        [](GLmatrix* g) { _math_matrix_frustum(g, -1, 1, -2, 2, 1, 10); },
        [](GLmatrix* g) { _math_matrix_frustum(g, -1, 1, -2, 2, 1, 10), _math_matrix_rotate(g, 20, 1, 0, 0); },
        [](GLmatrix* g) { _math_matrix_ortho(g, 0, 640, 0, 480, -1, 1); },
    };
    int index = 0;
    for (const auto& build : builds) {
        SCOPED_TRACE(index++);
        for (bool fromElements : {false, true}) {
            Matrix m;
            build(&m.g);
            if (fromElements)
                m.reload();
            _math_matrix_alloc_inv(&m.g);
            _math_matrix_analyse(&m.g);
            // A singular matrix gets the identity as its inverse, so going on would only report
            // misleading element errors.
            ASSERT_FALSE(m.g.flags & matrix_flag_singular);
            float product[16];
            matmul4(product, m.g.m, m.g.inv);
            for (int i = 0; i < 16; ++i)
                EXPECT_NEAR(product[i], Identity[i], 1e-5) << "element " << i;
        }
    }
}

TEST(GLMatrix, AffineProductSkipsTheFourthRow)
{
    // The 9s fill a's fourth row. The full product carries them along, with full[3] = 9 * 2 = 18,
    // while the affine one ignores them and writes 0, 0, 0, 1.
    const float a[16] = {1, 2, 3, 9, 4, 5, 6, 9, 7, 8, 9, 9, 1, 1, 1, 9};
    const float b[16] = {2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 2, 0, 1, 2, 3, 1};
    float full[16], affine[16];
    matmul4(full, a, b);
    matmul34(affine, a, b);
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(affine[4 * c + r], full[4 * c + r]);
    }
    EXPECT_EQ(affine[12], 1 * 1 + 4 * 2 + 7 * 3 + 1); // a's fourth column adds only to the translation
    EXPECT_EQ(affine[3], 0);
    EXPECT_EQ(affine[15], 1);
}

TEST(GLMatrix, ViewportWritesScaleAndOffset)
{
    Matrix m;
    // Half the size is the scale and the corner is added to it: 640 / 2 = 320 and 320 + 10 = 330
    // for x, 240 and 260 for y. Type and flags are set outright, with no dirty bits, so no
    // analysis is needed.
    _math_matrix_viewport(&m.g, 10, 20, 640, 480, 0, 1, 1);
    EXPECT_EQ(m.g.m[0], 320);
    EXPECT_EQ(m.g.m[12], 330);
    EXPECT_EQ(m.g.m[5], 240);
    EXPECT_EQ(m.g.m[13], 260);
    EXPECT_EQ(m.g.m[10], 0.5f);
    EXPECT_EQ(m.g.m[14], 0.5f);
    EXPECT_EQ(m.g.flags, unsigned(matrix_flag_general_scale | matrix_flag_translation));
    EXPECT_EQ(m.g.type, matrix_type_3d_no_rot);
}

TEST(GLMatrix, CopyInvertsTheTargetWhenTheSourceHasNoInverse)
{
    Matrix from, to;
    _math_matrix_translate(&from.g, 5, 0, 0);
    _math_matrix_analyse(&from.g);
    // Only the target has room for an inverse. The copy has nothing to take over from the source
    // and must compute -5 itself, as no analysis of the target follows.
    _math_matrix_alloc_inv(&to.g);
    _math_matrix_copy(&to.g, &from.g);
    EXPECT_EQ(to.g.m[12], 5);
    EXPECT_EQ(to.g.inv[12], -5);
}

TEST(GLMatrix, Queries)
{
    Matrix m;
    _math_matrix_rotate(&m.g, 10, 0, 0, 1);
    _math_matrix_translate(&m.g, 1, 0, 0);
    EXPECT_TRUE(_math_matrix_is_length_preserving(&m.g));
    EXPECT_TRUE(_math_matrix_has_rotation(&m.g));
    EXPECT_FALSE(_math_matrix_is_general_scale(&m.g));
    // Rotation and translation keep lengths; doubling y alone ends that and sets the general scale
    // bit.
    _math_matrix_scale(&m.g, 1, 2, 1);
    EXPECT_FALSE(_math_matrix_is_length_preserving(&m.g));
    EXPECT_TRUE(_math_matrix_is_general_scale(&m.g));

    float transposed[16];
    // Each element equals its own index, so a transposed value tells where it came from: index 1
    // receives element 4.
    const float in[16] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    _math_transposef(transposed, in);
    EXPECT_EQ(transposed[1], 4);
    EXPECT_EQ(transposed[4], 1);
    EXPECT_EQ(transposed[15], 15);
}

} // namespace
