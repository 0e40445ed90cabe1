#include "Platform/KeyedArchive/KeyedGeometryText.h"

#include <QRegularExpression>

#include <vector>

namespace Kinemora::Platform {
namespace {

// The numbers of a text of the given brace shape, or none when the text has another.
std::vector<double> keyedGeometryNumbers(const QString& text, bool rectangle)
{
    // Far longer than any geometry text; a file that shares one huge text among many objects then costs no
    // more than its size.
    constexpr int longestKeyedGeometryText = 256;
    if (text.size() > longestKeyedGeometryText)
        return {};
    static const QRegularExpression pairShape(QStringLiteral("^\\s*\\{([^{},]*),([^{},]*)\\}\\s*$"));
    static const QRegularExpression rectShape(
        QStringLiteral("^\\s*\\{\\s*\\{([^{},]*),([^{},]*)\\}\\s*,\\s*\\{([^{},]*),([^{},]*)\\}\\s*\\}\\s*$"));
    const QRegularExpressionMatch match = (rectangle ? rectShape : pairShape).match(text);
    if (!match.hasMatch())
        return {};
    std::vector<double> numbers;
    for (int i = 1; i <= match.lastCapturedIndex(); ++i) {
        bool ok = false;
        // QString's conversion always reads the C locale's form.
        const double number = match.captured(i).trimmed().toDouble(&ok);
        if (!ok)
            return {};
        numbers.push_back(number);
    }
    return numbers;
}

} // namespace

QPointF keyedPointFromText(const QString& text)
{
    const std::vector<double> numbers = keyedGeometryNumbers(text, false);
    return numbers.size() == 2 ? QPointF(numbers[0], numbers[1]) : QPointF();
}

QSizeF keyedSizeFromText(const QString& text)
{
    const std::vector<double> numbers = keyedGeometryNumbers(text, false);
    return numbers.size() == 2 ? QSizeF(numbers[0], numbers[1]) : QSizeF(0, 0);
}

QRectF keyedRectFromText(const QString& text)
{
    const std::vector<double> numbers = keyedGeometryNumbers(text, true);
    return numbers.size() == 4 ? QRectF(numbers[0], numbers[1], numbers[2], numbers[3]) : QRectF();
}

} // namespace Kinemora::Platform
