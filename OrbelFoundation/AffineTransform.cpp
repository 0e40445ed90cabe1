/*
 * Wraps the matrix routines in a value type that owns one matrix, narrowing double arguments to
 * the floats the routines take. The builders change the matrix in place, so the order of calls
 * matters, and flip() is composed from two of them. Two free functions convert to and from Qt's
 * 2-D transform.
 */
#include "OrbelFoundation/AffineTransform.h"

#include <QTransform>

#include <cmath>
#include <cstring>
#include <iostream>

namespace Orbel::geometry {

AffineTransform::AffineTransform()
{
    _math_matrix_ctr(&m_matrix);
}

AffineTransform::AffineTransform(const AffineTransform& other)
{
    _math_matrix_ctr(&m_matrix);
    std::memcpy(m_matrix.m, other.m_matrix.m, 16 * sizeof(float));
    m_matrix.flags = other.m_matrix.flags;
    m_matrix.type = other.m_matrix.type;
}

AffineTransform& AffineTransform::operator=(const AffineTransform& other)
{
    _math_matrix_copy(&m_matrix, &other.m_matrix);
    return *this;
}

AffineTransform::~AffineTransform()
{
    _math_matrix_dtr(&m_matrix);
}

void AffineTransform::identity()
{
    _math_matrix_set_identity(&m_matrix);
}

void AffineTransform::load(const float* columnMajor)
{
    _math_matrix_loadf(&m_matrix, columnMajor);
}

const float* AffineTransform::matrixFloats() const
{
    // The pointer leads into this object's own matrix: it must not outlive the object, and later
    // operations change what it shows.
    return m_matrix.m;
}

void AffineTransform::translate(double x, double y, double z)
{
    _math_matrix_translate(&m_matrix, static_cast<float>(x), static_cast<float>(y), static_cast<float>(z));
}

void AffineTransform::scale(double x, double y, double z)
{
    _math_matrix_scale(&m_matrix, static_cast<float>(x), static_cast<float>(y), static_cast<float>(z));
}

void AffineTransform::rotate(double angleDegrees, double x, double y, double z)
{
    _math_matrix_rotate(&m_matrix, static_cast<float>(angleDegrees), static_cast<float>(x), static_cast<float>(y),
                        static_cast<float>(z));
}

void AffineTransform::frustum(double left, double right, double bottom, double top, double nearVal, double farVal)
{
    _math_matrix_frustum(&m_matrix, static_cast<float>(left), static_cast<float>(right), static_cast<float>(bottom),
                         static_cast<float>(top), static_cast<float>(nearVal), static_cast<float>(farVal));
}

void AffineTransform::shadow()
{
    _math_matrix_shadow(&m_matrix);
}

// Example: when this moves x by 10 and t doubles it, a point at x = 3 goes to 6 and then to 16.
void AffineTransform::prepend(const AffineTransform& t)
{
    _math_matrix_mul_matrix(&m_matrix, &m_matrix, &t.m_matrix);
}

void AffineTransform::append(const AffineTransform& t)
{
    _math_matrix_mul_matrix(&m_matrix, &t.m_matrix, &m_matrix);
}

void AffineTransform::invert()
{
    // The inverse needs its storage before the analysis can write to it, and the dirty flag makes
    // the analysis compute it afresh.
    _math_matrix_alloc_inv(&m_matrix);
    m_matrix.flags |= matrix_dirty_inverse;
    _math_matrix_analyse(&m_matrix);
    std::memcpy(m_matrix.m, m_matrix.inv, 16 * sizeof(float));
    // The floats are now the inverse, so what the analysis found no longer describes them; general
    // and dirty flags have it worked out again.
    m_matrix.flags = matrix_flag_general | matrix_flags_dirty;
}

void AffineTransform::flip(double progress, int kind, bool faceUp)
{
    double angle = 0;
    double axisX = 0, axisY = 0;
    switch (kind) {
    case 1:
        angle = 180 * progress;
        axisY = 1;
        break;
    case 2:
        angle = -180 * progress;
        axisY = 1;
        break;
    case 3:
        angle = 180 * progress;
        axisX = 1;
        break;
    case 4:
        angle = -180 * progress;
        axisX = 1;
        break;
    default:
        break; // the null axis: the rotation below changes nothing
    }
    const float narrowedAngle = static_cast<float>(angle);
    // The plane moves back as it turns edge-on: kind 1 at progress 0.5 gives 90 degrees and a
    // depth of about -4.0001, against -3.0001 at progress 0 and 1.
    const float depth = static_cast<float>(-3.0 - std::fabs(std::sin(narrowedAngle * M_PI / 180.0)) - 1.0 / 8192.0);
    // Translating first in code means the rotation reaches a point first, so the page turns about
    // its own axis and is then moved away.
    translate(0, 0, depth);
    rotate(faceUp ? narrowedAngle : narrowedAngle + 180.0f, axisX, axisY, 0);
}

bool AffineTransform::operator==(const AffineTransform& other) const
{
    for (int i = 0; i < 16; ++i) {
        // The comparison is exact, without tolerance; a NaN element makes a matrix unequal even to
        // itself.
        if (!(m_matrix.m[i] == other.m_matrix.m[i]))
            return false;
    }
    return true;
}

void AffineTransform::describe() const
{
    std::cout << "Matrix: ";
    for (int i = 0; i < 16; ++i)
        std::cout << m_matrix.m[i] << " ";
    std::cout << std::endl;
}

QTransform getQTransform(const AffineTransform& t)
{
    const float* m = t.matrixFloats();
    return QTransform(m[0], m[1], m[4], m[5], m[12], m[13]);
}

AffineTransform makeAffineTransform(const QTransform& t)
{
    // Each row of the Qt transform fills one column here: a shift by (5, 7) lands in elements 12
    // and 13. Perspective terms are dropped, and z passes through unchanged.
    const float m[16] = {float(t.m11()), float(t.m12()), 0, 0, float(t.m21()), float(t.m22()), 0, 0, 0, 0, 1, 0,
                         float(t.dx()),  float(t.dy()),  0, 1};
    AffineTransform result;
    result.load(m);
    return result;
}

} // namespace Orbel::geometry
