#pragma once
// A 4x4 transform over the matrix routines: 16 floats in column-major (OpenGL) order, so m12, m13, m14
// translate. The builders post-multiply: the newest operation applies to a point first.
// Not shared between threads.
#include "OrbelFoundation/GLMatrix.h"

class QTransform;

namespace Orbel::geometry {

class AffineTransform {
public:
    AffineTransform();
    AffineTransform(const AffineTransform& other);
    AffineTransform& operator=(const AffineTransform& other);
    ~AffineTransform();

    void identity();
    void load(const float* columnMajor);
    const float* matrixFloats() const;

    void translate(double x, double y, double z);
    void scale(double x, double y, double z);
    void rotate(double angleDegrees, double x, double y, double z);
    void frustum(double left, double right, double bottom, double top, double nearVal, double farVal);
    void shadow();

    // this = this × t: t applies first.
    void prepend(const AffineTransform& t);
    // this = t × this: t applies last.
    void append(const AffineTransform& t);

    // A singular matrix inverts to the identity.
    void invert();

    // A page turn: kinds 1 and 2 turn about y (positive and negative), 3 and 4 about x; other kinds only
    // move the plane back.
    void flip(double progress, int kind, bool faceUp);

    bool operator==(const AffineTransform& other) const;
    bool operator!=(const AffineTransform& other) const { return !(*this == other); }

    // "Matrix: " and the 16 floats on standard output.
    void describe() const;

private:
    GLmatrix m_matrix;
};

// The 2-D part: m0, m1, m4, m5, m12, m13 (the third column is ignored).
QTransform getQTransform(const AffineTransform& t);
AffineTransform makeAffineTransform(const QTransform& t);

} // namespace Orbel::geometry
