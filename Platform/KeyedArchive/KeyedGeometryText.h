#pragma once
// The text form of the platform's geometry values: "{x, y}", "{w, h}" and "{{x, y}, {w, h}}", numbers in
// the C locale's form. Text of another shape, or longer than 256 characters, gives zero.
// Thread contract: reentrant.
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

namespace Kinemora::Platform {

QPointF keyedPointFromText(const QString& text);
QSizeF keyedSizeFromText(const QString& text);
QRectF keyedRectFromText(const QString& text);

} // namespace Kinemora::Platform
