#pragma once
// 4x4 single-precision matrix routines in the OpenGL convention (column-major, element (r, c) at m[4c + r]).
// The record remembers what kind of matrix it holds so that affine products skip the fourth row and
// inversion picks a routine suited to the matrix. Plain functions on caller-owned records; no shared state.
#include <cstdint>

namespace Orbel::geometry {

enum GLmatrixFlag : std::uint32_t {
    matrix_flag_general = 0x001,
    matrix_flag_rotation = 0x002,
    matrix_flag_translation = 0x004,
    matrix_flag_uniform_scale = 0x008,
    matrix_flag_general_scale = 0x010,
    matrix_flag_general_3d = 0x020,
    matrix_flag_perspective = 0x040,
    matrix_flag_singular = 0x080,
    matrix_dirty_type = 0x100,
    matrix_dirty_flags = 0x200,
    matrix_dirty_inverse = 0x400,
};

inline constexpr std::uint32_t matrix_flags_geometry = 0x0FF;
inline constexpr std::uint32_t matrix_flags_dirty = 0x700;
// Any of these makes a matrix non-affine.
inline constexpr std::uint32_t matrix_flags_not_affine =
    matrix_flag_general | matrix_flag_perspective | matrix_flag_singular;

enum GLmatrixType {
    matrix_type_general = 0,
    matrix_type_identity = 1,
    matrix_type_3d_no_rot = 2,
    matrix_type_perspective = 3,
    matrix_type_2d = 4,
    matrix_type_2d_no_rot = 5,
    matrix_type_3d = 6,
};

struct GLmatrix {
    float* m = nullptr; // 16 floats, column-major
    float* inv = nullptr; // 16 floats once requested
    std::uint32_t flags = 0;
    GLmatrixType type = matrix_type_identity;
};

// Storage. Allocation failure throws std::bad_alloc.
void _math_matrix_ctr(GLmatrix* matrix);
void _math_matrix_dtr(GLmatrix* matrix);
void _math_matrix_alloc_inv(GLmatrix* matrix);
void _math_matrix_set_identity(GLmatrix* matrix);
void _math_matrix_loadf(GLmatrix* matrix, const float* values);
void _math_matrix_copy(GLmatrix* to, const GLmatrix* from);
void _math_transposef(float out[16], const float in[16]);

// Products: out = a × b, so b applies to a vector first. `out` may alias either input.
void matmul4(float* out, const float* a, const float* b);
void matmul34(float* out, const float* a, const float* b);
void _math_matrix_mul_matrix(GLmatrix* dest, const GLmatrix* a, const GLmatrix* b);
void _math_matrix_mul_floats(GLmatrix* matrix, const float* values);
void matrix_multf(GLmatrix* matrix, const float* factor, std::uint32_t factorFlags);

// Builders: each post-multiplies the matrix by a new factor.
void _math_matrix_translate(GLmatrix* matrix, float x, float y, float z);
void _math_matrix_scale(GLmatrix* matrix, float x, float y, float z);
void _math_matrix_rotate(GLmatrix* matrix, float angle, float x, float y, float z);
void _math_matrix_frustum(GLmatrix* matrix, float left, float right, float bottom, float top, float nearVal,
                          float farVal);
void _math_matrix_ortho(GLmatrix* matrix, float left, float right, float bottom, float top, float nearVal,
                        float farVal);
void _math_matrix_shadow(GLmatrix* matrix);
void _math_matrix_viewport(GLmatrix* matrix, int x, int y, int width, int height, float zNear, float zFar,
                           float depthMax);

// Analysis and queries.
void _math_matrix_analyse(GLmatrix* matrix);
bool _math_matrix_is_length_preserving(const GLmatrix* matrix);
bool _math_matrix_has_rotation(const GLmatrix* matrix);
bool _math_matrix_is_general_scale(const GLmatrix* matrix);
bool _math_matrix_is_dirty(const GLmatrix* matrix);
// Inverts by type into `inv` (which must exist); a failure sets the singular bit and leaves the identity.
bool _matrix_invert(GLmatrix* matrix);

} // namespace Orbel::geometry
