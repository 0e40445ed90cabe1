// Typing a key frame's centre and size into the key-frame inspector: a centre is taken as typed, also off
// the photo; a size keeps the centre, may exceed the photo and is at least the minimum frame (320 x 240 for
// the 640 x 480 movie). Every step starts from the frames of resetFrames.
#include "KinemoraTest.h"
#include "SimulatedInput.h"
#include "TestImages.h"

#include "Kinemora/Inspector/ImageKeyFrameInspector.h"

#include <QImage>
#include <QLineEdit>
#include <QtTest>

namespace {

// What one field shows after a step: its whole text, or the whole number read from it.
struct FieldReading {
    QLineEdit* field;
    const char* text;
    int number;
};

FieldReading reads(QLineEdit* field, const char* text)
{
    return {field, text, 0};
}

FieldReading holds(QLineEdit* field, int number)
{
    return {field, nullptr, number};
}

bool shows(const FieldReading& reading)
{
    if (reading.text)
        return reading.field->text() == QLatin1String(reading.text);
    return intValueFromField(reading.field) == reading.number;
}

} // namespace

void KinemoraTest::testFrameSizing()
{
    setImage(makeImage(2048, 1536));
    ImageKeyFrameInspector* inspector = keyFrameInspector();
    QLineEdit* const x = inspector->xField();
    QLineEdit* const y = inspector->yField();
    QLineEdit* const width = inspector->widthField();
    QLineEdit* const height = inspector->heightField();

    struct Step {
        QLineEdit* field;
        const char* typed;
        FieldReading reading;
        // A size step also keeps the centre at (460, 320).
        bool keepsCentre;
    };
    const Step steps[] = {
        {x, "-1", reads(x, "-1"), false},          {y, "-1", reads(y, "-1"), false},
        {x, "2000", holds(x, 2000), false},        {x, "20", reads(x, "20"), false},
        {y, "2000", holds(y, 2000), false},        {y, "20", reads(y, "20"), false},
        {width, "3000", holds(width, 3000), true}, {height, "2000", holds(height, 2000), true},
        {width, "0", reads(width, "320"), true},   {height, "0", reads(height, "240"), true},
    };
    int number = 0;
    for (const Step& step : steps) {
        const QByteArray where = QByteArray("step ") + QByteArray::number(++number);
        resetFrames();
        typeString(step.field, QLatin1String(step.typed));
        QVERIFY2(shows(step.reading), where.constData());
        if (step.keepsCentre) {
            QVERIFY2(x->text() == QLatin1String("460"), where.constData());
            QVERIFY2(y->text() == QLatin1String("320"), where.constData());
        }
    }
}
