/*
 * Keeps a 4x4 float matrix together with a type and flags that tell which kinds of transform went
 * into it, so that products and inverses can take shorter paths. Most operations change the
 * elements, add flags and mark the type and inverse dirty. _math_matrix_analyse later settles the
 * type, from the elements or from the flags, and then refreshes the inverse if one is allocated.
 * The inversion routine is picked by type, so the type has to be settled first.
 */
#include "OrbelFoundation/GLMatrix.h"

#include <cmath>
#include <cstring>
#include <utility>

namespace Orbel::geometry {

namespace {

const float Identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

// Element (row, column) of a column-major matrix.
inline float& at(float* m, int row, int column)
{
    // The translation is column 3, so its x part, at row 0, is m[12].
    return m[4 * column + row];
}
inline float at(const float* m, int row, int column)
{
    return m[4 * column + row];
}

inline float square(float v)
{
    return v * v;
}

// Geometry bits other than the allowed ones are set.
inline bool hasFlagsOutside(const GLmatrix* matrix, std::uint32_t allowed)
{
    // True means the matrix may hold more than the caller's shortcut can handle.
    return (matrix->flags & matrix_flags_geometry & ~allowed) != 0;
}

// Element-mask constants: bit i when m[i] is 0, bits 16, 21, 26 and 31 when m0, m5, m10, m15 are 1.
constexpr std::uint32_t mask_identity = 0x84217BDE;
// Leaves m0, m5, m12 and m13 free: scale and translation in x and y.
constexpr std::uint32_t mask_2d_no_rot = 0x84004BDE;
// Frees m1 and m4 as well, which a rotation or shear in the plane needs.
constexpr std::uint32_t mask_2d = 0x84004BCC;
// Leaves the diagonal m0, m5, m10 and the translation m12 to m14 free.
constexpr std::uint32_t mask_3d_no_rot = 0x80000BDE;
// Fixes just the bottom row at 0 0 0 1, which makes the matrix affine.
constexpr std::uint32_t mask_3d = 0x80000888;
// Covers the zeros alone; m[11] == -1 has no bit in the mask and is tested separately.
constexpr std::uint32_t mask_perspective = 0x0000B0DE;
constexpr std::uint32_t mask_no_translation = 0x00007000;
// Needs both m0 and m5 to be 1.
constexpr std::uint32_t mask_no_2d_scale = 0x00210000;

constexpr float tiny = 1e-12f; // (1e-6)², the squared tolerance of the analysis

inline bool containsMask(std::uint32_t mask, std::uint32_t required)
{
    // A superset test: extra zeros or ones in the matrix do not stop it from fitting a wider kind.
    return (mask & required) == required;
}

void analyseFromElements(GLmatrix* matrix)
{
    const float* m = matrix->m;
    std::uint32_t mask = 0;
    for (int i = 0; i < 16; ++i) {
        if (m[i] == 0.0f)
            mask |= 1u << i;
    }
    if (m[0] == 1.0f)
        mask |= 1u << 16;
    if (m[5] == 1.0f)
        mask |= 1u << 21;
    if (m[10] == 1.0f)
        mask |= 1u << 26;
    if (m[15] == 1.0f)
        mask |= 1u << 31;

    // The geometry flags are rebuilt from nothing here, so whatever earlier operations recorded is
    // dropped in favour of what the elements show.
    matrix->flags &= ~matrix_flags_geometry;
    if (!containsMask(mask, mask_no_translation))
        matrix->flags |= matrix_flag_translation;

    // The affine tests run from the narrowest kind to the widest. The order matters, because an
    // identity also satisfies the 2D and 3D masks below and would otherwise get a wider type and a
    // slower inverse.
    if (mask == mask_identity) {
        matrix->type = matrix_type_identity;
    } else if (containsMask(mask, mask_2d_no_rot)) {
        matrix->type = matrix_type_2d_no_rot;
        if (!containsMask(mask, mask_no_2d_scale))
            matrix->flags |= matrix_flag_general_scale;
    } else if (containsMask(mask, mask_2d)) {
        // The squared lengths of the two columns and their dot product. A 90 degree turn has
        // columns (0, 1) and (-1, 0), giving 1, 1 and 0, so it is flagged as a pure rotation. A
        // shear with columns (1, 0) and (1, 1) gives 1, 2 and 1, so it gets the general scale and
        // general 3D flags.
        const float mm = m[0] * m[0] + m[1] * m[1];
        const float m4m4 = m[4] * m[4] + m[5] * m[5];
        const float mm4 = m[0] * m[4] + m[1] * m[5];
        matrix->type = matrix_type_2d;
        if (square(mm - 1) > tiny || square(m4m4 - 1) > tiny)
            matrix->flags |= matrix_flag_general_scale;
        matrix->flags |= square(mm4) > tiny ? matrix_flag_general_3d : matrix_flag_rotation;
    } else if (containsMask(mask, mask_3d_no_rot)) {
        matrix->type = matrix_type_3d_no_rot;
        // A diagonal of 2, 2, 2 is a uniform scale, and 1, 1, 1 sets no scale flag at all, which
        // leaves a plain translation.
        if (square(m[0] - m[5]) < tiny && square(m[0] - m[10]) < tiny) {
            if (square(m[0] - 1) > tiny)
                matrix->flags |= matrix_flag_uniform_scale;
        } else {
            matrix->flags |= matrix_flag_general_scale;
        }
    } else if (containsMask(mask, mask_3d)) {
        // Squared column lengths; equal ones mean the same scale along the three axes.
        const float c1 = m[0] * m[0] + m[1] * m[1] + m[2] * m[2];
        const float c2 = m[4] * m[4] + m[5] * m[5] + m[6] * m[6];
        const float c3 = m[8] * m[8] + m[9] * m[9] + m[10] * m[10];
        const float d1 = m[0] * m[4] + m[1] * m[5] + m[2] * m[6];
        matrix->type = matrix_type_3d;
        if (square(c1 - c2) < tiny && square(c1 - c3) < tiny) {
            if (square(c1 - 1) > tiny)
                matrix->flags |= matrix_flag_uniform_scale;
        } else {
            matrix->flags |= matrix_flag_general_scale;
        }
        // A rotation needs columns 0 and 1 at right angles and column 2 equal to their cross
        // product. A rotation scaled by 2 fails this: the cross product has length 4 but column 2
        // has length 2. It is therefore marked general 3D and takes the full inverse, not the
        // transpose.
        bool rotation = false;
        if (square(d1) < tiny) {
            // Column 2 must be the cross product of columns 0 and 1.
            const float cx = m[1] * m[6] - m[2] * m[5] - m[8];
            const float cy = m[2] * m[4] - m[0] * m[6] - m[9];
            const float cz = m[0] * m[5] - m[1] * m[4] - m[10];
            rotation = cx * cx + cy * cy + cz * cz < tiny;
        }
        matrix->flags |= rotation ? matrix_flag_rotation : matrix_flag_general_3d;
    } else if (containsMask(mask, mask_perspective) && m[11] == -1.0f) {
        matrix->type = matrix_type_perspective;
        matrix->flags |= matrix_flag_general;
    } else {
        matrix->type = matrix_type_general;
        matrix->flags |= matrix_flag_general;
    }
}

// Settles the type from the recorded operations, with a few elements to tell flat from 3D. The
// flags can claim more than the elements hold: scaling by 2 and then by 0.5 restores the identity,
// yet the scale flag remains and the type becomes 2d_no_rot. That costs speed, not correctness.
void typeFromFlags(GLmatrix* matrix)
{
    const float* m = matrix->m;
    const std::uint32_t scaleAndTranslation =
        matrix_flag_translation | matrix_flag_uniform_scale | matrix_flag_general_scale;
    if ((matrix->flags & matrix_flags_geometry) == 0) {
        matrix->type = matrix_type_identity;
    } else if (!hasFlagsOutside(matrix, scaleAndTranslation)) {
        // With m[10] at 1 and m[14] at 0 the z axis is untouched, so the shorter 2D inverse is
        // enough.
        matrix->type = (m[10] == 1.0f && m[14] == 0.0f) ? matrix_type_2d_no_rot : matrix_type_3d_no_rot;
    } else if (matrix->flags & matrix_flags_not_affine) {
        const bool perspective = m[1] == 0.0f && m[2] == 0.0f && m[3] == 0.0f && m[4] == 0.0f && m[6] == 0.0f
            && m[7] == 0.0f && m[12] == 0.0f && m[13] == 0.0f && m[15] == 0.0f && m[11] == -1.0f;
        matrix->type = perspective ? matrix_type_perspective : matrix_type_general;
    } else {
        const bool flat =
            m[2] == 0.0f && m[6] == 0.0f && m[8] == 0.0f && m[9] == 0.0f && m[14] == 0.0f && m[10] == 1.0f;
        matrix->type = flat ? matrix_type_2d : matrix_type_3d;
    }
}

bool invertIdentity(GLmatrix* matrix)
{
    std::memcpy(matrix->inv, Identity, sizeof Identity);
    return true;
}

// Inverts each axis by itself: x' = 2x + 6 gives a scale of 0.5 and a translation of -(6 * 0.5) =
// -3. A zero scale has no inverse, and the test comes before any write or division.
bool invert2dNoRotation(GLmatrix* matrix)
{
    const float* in = matrix->m;
    float* out = matrix->inv;
    if (in[0] == 0.0f || in[5] == 0.0f)
        return false;
    std::memcpy(out, Identity, sizeof Identity);
    out[0] = 1.0f / in[0];
    out[5] = 1.0f / in[5];
    if (matrix->flags & matrix_flag_translation) {
        // Uses the inverted scale, so out[0] and out[5] must be set before this.
        out[12] = -(in[12] * out[0]);
        out[13] = -(in[13] * out[5]);
    }
    return true;
}

bool invert3dNoRotation(GLmatrix* matrix)
{
    const float* in = matrix->m;
    float* out = matrix->inv;
    if (in[0] == 0.0f || in[5] == 0.0f || in[10] == 0.0f)
        return false;
    std::memcpy(out, Identity, sizeof Identity);
    out[0] = 1.0f / in[0];
    out[5] = 1.0f / in[5];
    out[10] = 1.0f / in[10];
    if (matrix->flags & matrix_flag_translation) {
        out[12] = -(in[12] * out[0]);
        out[13] = -(in[13] * out[5]);
        out[14] = -(in[14] * out[10]);
    }
    return true;
}

// The translation column of the inverse: −(inverse 3x3 × translation).
void invertTranslation(const float* in, float* out)
{
    for (int row = 0; row < 3; ++row) {
        // Reads the 3x3 part of out, so the callers fill that part first.
        at(out, row, 3) =
            -(at(in, 0, 3) * at(out, row, 0) + at(in, 1, 3) * at(out, row, 1) + at(in, 2, 3) * at(out, row, 2));
    }
}

// Uses the flags to find the cheapest correct method: the full adjugate when a shear or uneven
// scale is possible, a transpose for rotations and uniform scales, and a negated column for
// translations.
bool invert3d(GLmatrix* matrix)
{
    const float* in = matrix->m;
    float* out = matrix->inv;
    const std::uint32_t anglePreserving = matrix_flag_rotation | matrix_flag_translation | matrix_flag_uniform_scale;

    if (hasFlagsOutside(matrix, anglePreserving)) {
        // Adjugate of the upper 3x3; positive and negative terms summed apart for accuracy.
        float positive = 0, negative = 0;
        auto accumulate = [&](float term) { (term >= 0 ? positive : negative) += term; };
        accumulate(at(in, 0, 0) * at(in, 1, 1) * at(in, 2, 2));
        accumulate(at(in, 1, 0) * at(in, 2, 1) * at(in, 0, 2));
        accumulate(at(in, 2, 0) * at(in, 0, 1) * at(in, 1, 2));
        accumulate(-at(in, 2, 0) * at(in, 1, 1) * at(in, 0, 2));
        accumulate(-at(in, 1, 0) * at(in, 0, 1) * at(in, 2, 2));
        accumulate(-at(in, 0, 0) * at(in, 2, 1) * at(in, 1, 2));
        float det = positive + negative;
        // Refuses a determinant smaller than about 3e-13 in size, not just zero. On this path a
        // scale of 1e-5 on three axes has a determinant of 1e-15 and counts as singular.
        if (det * det < 1e-25f)
            return false;
        det = 1.0f / det;
        at(out, 0, 0) = (at(in, 1, 1) * at(in, 2, 2) - at(in, 2, 1) * at(in, 1, 2)) * det;
        at(out, 0, 1) = -(at(in, 0, 1) * at(in, 2, 2) - at(in, 2, 1) * at(in, 0, 2)) * det;
        at(out, 0, 2) = (at(in, 0, 1) * at(in, 1, 2) - at(in, 1, 1) * at(in, 0, 2)) * det;
        at(out, 1, 0) = -(at(in, 1, 0) * at(in, 2, 2) - at(in, 2, 0) * at(in, 1, 2)) * det;
        at(out, 1, 1) = (at(in, 0, 0) * at(in, 2, 2) - at(in, 2, 0) * at(in, 0, 2)) * det;
        at(out, 1, 2) = -(at(in, 0, 0) * at(in, 1, 2) - at(in, 1, 0) * at(in, 0, 2)) * det;
        at(out, 2, 0) = (at(in, 1, 0) * at(in, 2, 1) - at(in, 2, 0) * at(in, 1, 1)) * det;
        at(out, 2, 1) = -(at(in, 0, 0) * at(in, 2, 1) - at(in, 2, 0) * at(in, 0, 1)) * det;
        at(out, 2, 2) = (at(in, 0, 0) * at(in, 1, 1) - at(in, 1, 0) * at(in, 0, 1)) * det;
        invertTranslation(in, out);
        return true;
    }

    // For a rotation R scaled by s, the inverse is the transpose divided by s squared. The squared
    // length of row 0 gives s squared: with s = 2 the factor is 1/4, which turns an element of 2
    // into 0.5. This must be tested before plain rotation, since both flags may be set.
    if (matrix->flags & matrix_flag_uniform_scale) {
        float scale = at(in, 0, 0) * at(in, 0, 0) + at(in, 0, 1) * at(in, 0, 1) + at(in, 0, 2) * at(in, 0, 2);
        if (scale == 0.0f)
            return false;
        scale = 1.0f / scale;
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 3; ++column)
                at(out, row, column) = scale * at(in, column, row);
        }
    } else if (matrix->flags & matrix_flag_rotation) {
        // The inverse of a pure rotation is its transpose.
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 3; ++column)
                at(out, row, column) = at(in, column, row);
        }
    } else {
        // Translation only.
        std::memcpy(out, Identity, sizeof Identity);
        out[12] = -in[12];
        out[13] = -in[13];
        out[14] = -in[14];
        return true;
    }

    if (matrix->flags & matrix_flag_translation) {
        invertTranslation(in, out);
    } else {
        // The buffer may still hold the translation of an earlier inverse.
        out[12] = out[13] = out[14] = 0.0f;
    }
    return true;
}

// Gauss-Jordan elimination with partial pivoting on [M | I].
bool invertGeneral(GLmatrix* matrix)
{
    float rowsStorage[4][8];
    // Row swaps exchange these pointers, not the eight floats of a row.
    float* rows[4];
    for (int r = 0; r < 4; ++r) {
        rows[r] = rowsStorage[r];
        for (int c = 0; c < 4; ++c) {
            rows[r][c] = at(matrix->m, r, c);
            rows[r][c + 4] = r == c ? 1.0f : 0.0f;
        }
    }

    // Forward pass: clears the elements below the diagonal. Bringing a large pivot up keeps the
    // factors small and lets a matrix with a zero on the diagonal still be inverted.
    for (int column = 0; column < 4; ++column) {
        // Pairwise from the bottom up: a row moves up only when strictly larger.
        for (int r = 3; r > column; --r) {
            if (std::fabs(rows[r][column]) > std::fabs(rows[r - 1][column]))
                std::swap(rows[r], rows[r - 1]);
        }
        // The pivot is the largest element left in its column, so zero means no row can supply one
        // and the matrix is singular.
        if (rows[column][column] == 0.0f)
            return false;
        for (int r = column + 1; r < 4; ++r) {
            const float factor = rows[r][column] / rows[column][column];
            // Starts after the pivot column: the elements below the pivot count as zero and are
            // not read again, so they keep their old values.
            for (int c = column + 1; c < 8; ++c)
                rows[r][c] -= factor * rows[column][c];
        }
    }

    // Backward pass: works on the right half alone, with the left half supplying the factors. The
    // row must be scaled before it is subtracted from the rows above it.
    for (int column = 3; column >= 0; --column) {
        const float scale = 1.0f / rows[column][column];
        for (int c = 4; c < 8; ++c)
            rows[column][c] *= scale;
        for (int r = 0; r < column; ++r) {
            const float factor = rows[r][column];
            for (int c = 4; c < 8; ++c)
                rows[r][c] -= factor * rows[column][c];
        }
    }

    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c)
            at(matrix->inv, r, c) = rows[r][c + 4];
    }
    return true;
}

// Relies on a settled type; with a stale one it may choose a routine that ignores elements in use.
// Perspective has no routine of its own and shares the general elimination.
bool invertByType(GLmatrix* matrix)
{
    switch (matrix->type) {
    case matrix_type_identity:
        return invertIdentity(matrix);
    case matrix_type_3d_no_rot:
        return invert3dNoRotation(matrix);
    case matrix_type_2d_no_rot:
        return invert2dNoRotation(matrix);
    case matrix_type_2d:
    case matrix_type_3d:
        return invert3d(matrix);
    case matrix_type_general:
    case matrix_type_perspective:
        break;
    }
    return invertGeneral(matrix);
}

} // namespace

// Sets up raw storage and does not free older arrays, so calling it on a live matrix would leak
// them. The matrix owns m and inv until _math_matrix_dtr.
void _math_matrix_ctr(GLmatrix* matrix)
{
    matrix->m = new float[16];
    std::memcpy(matrix->m, Identity, sizeof Identity);
    matrix->inv = nullptr;
    matrix->flags = 0;
    matrix->type = matrix_type_identity;
}

void _math_matrix_dtr(GLmatrix* matrix)
{
    delete[] matrix->m;
    // Cleared so that a second call deletes null, which does nothing.
    matrix->m = nullptr;
    delete[] matrix->inv;
    matrix->inv = nullptr;
}

void _math_matrix_alloc_inv(GLmatrix* matrix)
{
    if (!matrix->inv) {
        matrix->inv = new float[16];
        std::memcpy(matrix->inv, Identity, sizeof Identity);
    }
}

void _math_matrix_set_identity(GLmatrix* matrix)
{
    std::memcpy(matrix->m, Identity, sizeof Identity);
    if (matrix->inv)
        std::memcpy(matrix->inv, Identity, sizeof Identity);
    matrix->type = matrix_type_identity;
    matrix->flags &= ~matrix_flags_dirty;
}

void _math_matrix_loadf(GLmatrix* matrix, const float* values)
{
    std::memcpy(matrix->m, values, 16 * sizeof(float));
    // Nothing is known about the loaded elements, so the old flags are replaced, not added to, and
    // the type stays stale until the next analysis.
    matrix->flags = matrix_flag_general | matrix_flags_dirty;
}

void _math_matrix_copy(GLmatrix* to, const GLmatrix* from)
{
    // memcpy must not be given overlapping ranges, so copying onto itself stops here.
    if (to == from)
        return;
    std::memcpy(to->m, from->m, 16 * sizeof(float));
    to->flags = from->flags;
    to->type = from->type;
    // The inverse is kept up only where the target already has one; if the source has none to
    // copy, it is computed from the copied elements and type.
    if (to->inv) {
        if (from->inv)
            std::memcpy(to->inv, from->inv, 16 * sizeof(float));
        else
            _matrix_invert(to);
    }
}

void _math_transposef(float out[16], const float in[16])
{
    float result[16];
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c)
            result[4 * c + r] = in[4 * r + c];
    }
    std::memcpy(out, result, sizeof result);
}

// Computes a * b in a local array, so out may be the same array as a or b. _math_matrix_mul_floats
// and matrix_multf rely on this when they multiply in place.
void matmul4(float* out, const float* a, const float* b)
{
    float result[16];
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            result[4 * c + r] = at(a, r, 0) * at(b, 0, c) + at(a, r, 1) * at(b, 1, c) + at(a, r, 2) * at(b, 2, c)
                + at(a, r, 3) * at(b, 3, c);
        }
    }
    std::memcpy(out, result, sizeof result);
}

// Takes the bottom row of both factors to be 0 0 0 1 and writes that row as constants. A
// projective row in either factor would be lost without notice, so the callers check the flags
// first.
void matmul34(float* out, const float* a, const float* b)
{
    float result[16];
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c)
            result[4 * c + r] = at(a, r, 0) * at(b, 0, c) + at(a, r, 1) * at(b, 1, c) + at(a, r, 2) * at(b, 2, c);
        result[12 + r] =
            at(a, r, 0) * at(b, 0, 3) + at(a, r, 1) * at(b, 1, 3) + at(a, r, 2) * at(b, 2, 3) + at(a, r, 3);
    }
    result[3] = result[7] = result[11] = 0.0f;
    result[15] = 1.0f;
    std::memcpy(out, result, sizeof result);
}

void _math_matrix_mul_matrix(GLmatrix* dest, const GLmatrix* a, const GLmatrix* b)
{
    // The product may hold whatever either factor holds, so the flags are joined. They are set
    // before the product because they choose between the full and the affine one.
    dest->flags = a->flags | b->flags | matrix_dirty_type | matrix_dirty_inverse;
    if (dest->flags & matrix_flags_not_affine)
        matmul4(dest->m, a->m, b->m);
    else
        matmul34(dest->m, a->m, b->m);
}

void _math_matrix_mul_floats(GLmatrix* matrix, const float* values)
{
    // The factor is arbitrary, so the flags can no longer be believed and the next analysis has to
    // look at the elements.
    matrix->flags |= matrix_flag_general | matrix_flags_dirty;
    matmul4(matrix->m, matrix->m, values);
}

// Multiplies on the right, so the factor acts on points before the transform already there.
// factorFlags must cover all that the factor does: they steer both the choice of product and the
// later type and inverse.
void matrix_multf(GLmatrix* matrix, const float* factor, std::uint32_t factorFlags)
{
    matrix->flags |= factorFlags | matrix_dirty_type | matrix_dirty_inverse;
    if (matrix->flags & matrix_flags_not_affine)
        matmul4(matrix->m, matrix->m, factor);
    else
        matmul34(matrix->m, matrix->m, factor);
}

void _math_matrix_translate(GLmatrix* matrix, float x, float y, float z)
{
    float* m = matrix->m;
    // Multiplying by a translation on the right changes just the last column, so no full product
    // is needed. After a scale by 2, moving by 3 gives m[12] = 2 * 3 + 0 = 6.
    m[12] = m[0] * x + m[4] * y + m[8] * z + m[12];
    m[13] = m[1] * x + m[5] * y + m[9] * z + m[13];
    m[14] = m[2] * x + m[6] * y + m[10] * z + m[14];
    m[15] = m[3] * x + m[7] * y + m[11] * z + m[15];
    matrix->flags |= matrix_flag_translation | matrix_dirty_type | matrix_dirty_inverse;
}

void _math_matrix_scale(GLmatrix* matrix, float x, float y, float z)
{
    float* m = matrix->m;
    // Column by column, the same as multiplying by a scale matrix on the right; the translation
    // column is not touched.
    for (int i = 0; i < 4; ++i) {
        m[i] *= x;
        m[4 + i] *= y;
        m[8 + i] *= z;
    }
    // (2, 2, 2) counts as uniform and (2, 2, 1) as general, which later decides whether the
    // inverse can use the transpose.
    if (std::fabs(x - y) < 1e-8f && std::fabs(x - z) < 1e-8f)
        matrix->flags |= matrix_flag_uniform_scale;
    else
        matrix->flags |= matrix_flag_general_scale;
    matrix->flags |= matrix_dirty_type | matrix_dirty_inverse;
}

// Takes the angle in degrees and an axis of any length, builds a rotation matrix and multiplies it
// on the right.
void _math_matrix_rotate(GLmatrix* matrix, float angle, float x, float y, float z)
{
    const float radians = static_cast<float>(angle * 0.017453292519943295);
    const float s = std::sin(radians);
    const float c = std::cos(radians);
    float m[16];
    std::memcpy(m, Identity, sizeof Identity);

    bool singleAxis = false;
    // On a coordinate axis just the sign of the component matters, so (0, 0, 5) turns like (0, 0,
    // 1) and no division adds rounding. A turn of 90 degrees about +z sets m[1] = 1 and m[4] = -1,
    // taking the x axis to the y axis.
    if (x == 0.0f && y == 0.0f && z != 0.0f) {
        singleAxis = true;
        m[0] = m[5] = c;
        m[4] = z < 0 ? s : -s;
        m[1] = z < 0 ? -s : s;
    } else if (x == 0.0f && y != 0.0f && z == 0.0f) {
        singleAxis = true;
        m[0] = m[10] = c;
        m[8] = y < 0 ? -s : s;
        m[2] = y < 0 ? s : -s;
    } else if (x != 0.0f && y == 0.0f && z == 0.0f) {
        singleAxis = true;
        m[5] = m[10] = c;
        m[9] = x < 0 ? s : -s;
        m[6] = x < 0 ? -s : s;
    }

    if (!singleAxis) {
        const float length = std::sqrt(x * x + y * y + z * z);
        // Applies to slanted and zero axes alone: (1e-5, 1e-5, 0) is ignored, while (1e-5, 0, 0)
        // has already been handled above and still rotates. Returning here leaves the flags clean.
        if (length <= 1.0e-4f)
            return; // a null axis rotates nothing
        // The formula below gives a true rotation for a unit axis only, and the rotation flag
        // promises an inverse equal to the transpose.
        x /= length;
        y /= length;
        z /= length;
        const float one = 1.0f - c;
        m[0] = x * x * one + c;
        m[4] = x * y * one - z * s;
        m[8] = z * x * one + y * s;
        m[1] = x * y * one + z * s;
        m[5] = y * y * one + c;
        m[9] = y * z * one - x * s;
        m[2] = z * x * one - y * s;
        m[6] = y * z * one + x * s;
        m[10] = z * z * one + c;
    }
    matrix_multf(matrix, m, matrix_flag_rotation);
}

// Maps the view volume to the range -1 to 1 after division by w. With near 1 and far 3, m[10] is
// -2 and m[14] is -3: z = -1 gives -1 / 1 = -1, and z = -3 gives 3 / 3 = 1. Opposite planes must
// differ, or the divisions are by zero.
void _math_matrix_frustum(GLmatrix* matrix, float left, float right, float bottom, float top, float nearVal,
                          float farVal)
{
    float m[16] = {};
    m[0] = (2 * nearVal) / (right - left);
    m[5] = (2 * nearVal) / (top - bottom);
    m[8] = (right + left) / (right - left);
    m[9] = (top + bottom) / (top - bottom);
    m[10] = -(farVal + nearVal) / (farVal - nearVal);
    // Makes w equal to -z, so that distant points shrink.
    m[11] = -1;
    m[14] = -(2 * farVal * nearVal) / (farVal - nearVal);
    matrix_multf(matrix, m, matrix_flag_perspective);
}

void _math_matrix_ortho(GLmatrix* matrix, float left, float right, float bottom, float top, float nearVal, float farVal)
{
    float m[16] = {};
    // Maps each range to -1 to 1: with left 0 and right 800, m[0] is 0.0025 and m[12] is -1, so x
    // = 0 gives -1 and x = 800 gives 1. Equal bounds would divide by zero.
    m[0] = 2 / (right - left);
    m[5] = 2 / (top - bottom);
    m[10] = -2 / (farVal - nearVal);
    m[12] = -(right + left) / (right - left);
    m[13] = -(top + bottom) / (top - bottom);
    m[14] = -(farVal + nearVal) / (farVal - nearVal);
    m[15] = 1;
    matrix_multf(matrix, m, matrix_flag_general_scale | matrix_flag_translation);
}

void _math_matrix_shadow(GLmatrix* matrix)
{
    // Presses every point onto the plane y = −1.
    float m[16] = {};
    // m[5] stays 0 and drops the old y, so no inverse exists; m[13] supplies the new one.
    m[0] = 1;
    m[10] = 1;
    m[13] = -1;
    m[15] = 1;
    matrix_multf(matrix, m, matrix_flag_general);
}

// Maps -1 to 1 onto the window: width 800 at x = 10 gives m[0] = 400 and m[12] = 410, so the edges
// land on 10 and 810. It writes six elements and leaves the others as they are, so they must
// already match an identity.
void _math_matrix_viewport(GLmatrix* matrix, int x, int y, int width, int height, float zNear, float zFar,
                           float depthMax)
{
    float* m = matrix->m;
    m[0] = static_cast<float>(width) / 2.0f;
    m[12] = m[0] + static_cast<float>(x);
    m[5] = static_cast<float>(height) / 2.0f;
    m[13] = m[5] + static_cast<float>(y);
    m[10] = depthMax * ((zFar - zNear) / 2.0f);
    m[14] = depthMax * ((zFar - zNear) / 2.0f + zNear);
    matrix->flags = matrix_flag_general_scale | matrix_flag_translation;
    matrix->type = matrix_type_3d_no_rot;
}

// Brings the type, and the inverse if allocated, up to date. The type comes first because the
// inversion is chosen by it, and the dirty flags are cleared last because both steps test them. To
// be filled here, the inverse must be allocated before the call.
void _math_matrix_analyse(GLmatrix* matrix)
{
    if (matrix->flags & matrix_dirty_type) {
        if (matrix->flags & matrix_dirty_flags)
            analyseFromElements(matrix);
        else
            typeFromFlags(matrix);
    }
    if (matrix->inv && (matrix->flags & matrix_dirty_inverse))
        _matrix_invert(matrix);
    matrix->flags &= ~matrix_flags_dirty;
}

bool _math_matrix_is_length_preserving(const GLmatrix* matrix)
{
    return (matrix->flags & 0xF9) == 0;
}

bool _math_matrix_has_rotation(const GLmatrix* matrix)
{
    // Answers from the flags, so a loaded matrix reports a rotation until it is analysed, even if
    // it is an identity.
    return (matrix->flags
            & (matrix_flag_rotation | matrix_flag_general_3d | matrix_flag_general | matrix_flag_perspective))
        != 0;
}

bool _math_matrix_is_general_scale(const GLmatrix* matrix)
{
    // A uniform scale has its own flag and does not count here.
    return (matrix->flags & matrix_flag_general_scale) != 0;
}

bool _math_matrix_is_dirty(const GLmatrix* matrix)
{
    return (matrix->flags & matrix_flags_dirty) != 0;
}

// Needs an allocated inv. When no inverse exists, inv becomes the identity, so that readers find
// defined values, and the singular flag tells this apart from a real result; the next successful
// inversion clears the flag.
bool _matrix_invert(GLmatrix* matrix)
{
    if (invertByType(matrix)) {
        matrix->flags &= ~matrix_flag_singular;
        return true;
    }
    matrix->flags |= matrix_flag_singular;
    std::memcpy(matrix->inv, Identity, sizeof Identity);
    return false;
}

} // namespace Orbel::geometry
