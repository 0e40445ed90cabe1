/*
 * Builds lists of events first and replays them afterwards, so a check can also take a mouse list
 * and replay it itself. The two in-view functions only join both steps. The field readers go by
 * the text a field shows, not by any value behind it.
 */
#include "SimulatedInput.h"

#include "Kinemora/Inspector/InspectorValueTexts.h"
#include "UILibrary/MouseTracking/MouseTrackerEvent.h"
#include "UILibrary/MouseTracking/MouseTrackerWidget.h"

#include <QLineEdit>
#include <QLocale>
#include <QtTest>

namespace {

MouseTrackerEvent trackerEvent(QEvent::Type type, const QPointF& point, unsigned int modifiers)
{
    MouseTrackerEvent event;
    event.type = type;
    event.point = point;
    event.keys = modifiers;
    return event;
}

} // namespace

MouseTrackerEventList clickSequence(const QPointF& point, int count, unsigned int modifiers)
{
    MouseTrackerEventList list;
    for (int click = 0; click < count; ++click) {
        list.append(trackerEvent(QEvent::MouseButtonPress, point, modifiers));
        list.append(trackerEvent(QEvent::MouseButtonRelease, point, modifiers));
    }
    return list;
}

// The first move repeats the press point and the last one the release point. From (10, 10) to (30,
// 50) the moves go to (10, 10), (15, 20), (20, 30), (25, 40) and (30, 50).
MouseTrackerEventList dragSequence(const QPointF& from, const QPointF& to, unsigned int modifiers)
{
    MouseTrackerEventList list;
    list.append(trackerEvent(QEvent::MouseButtonPress, from, modifiers));
    const float fromX = static_cast<float>(from.x());
    const float fromY = static_cast<float>(from.y());
    const float stepX = static_cast<float>(to.x()) - fromX;
    const float stepY = static_cast<float>(to.y()) - fromY;
    for (const float fraction : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f})
        list.append(
            trackerEvent(QEvent::MouseMove, QPointF(fromX + fraction * stepX, fromY + fraction * stepY), modifiers));
    list.append(trackerEvent(QEvent::MouseButtonRelease, to, modifiers));
    return list;
}

void clickInView(MouseTrackerWidget& view, const QPointF& point, int count, unsigned int modifiers)
{
    clickSequence(point, count, modifiers).simulate(view);
}

void dragInView(MouseTrackerWidget& view, const QPointF& from, const QPointF& to, unsigned int modifiers)
{
    dragSequence(from, to, modifiers).simulate(view);
}

void typeString(QLineEdit* edit, const QString& text)
{
    // The selection makes the first typed key replace the old text; an empty text types nothing,
    // so the old text stays and only Return is sent.
    edit->selectAll();
    QTestEventList keys;
    for (const char byte : text.toUtf8())
        keys.addKeyClick(byte);
    keys.addKeyClick(Qt::Key_Return);
    keys.simulate(edit);
}

void returnPressed(QLineEdit* edit)
{
    QTest::keyClick(edit, Qt::Key_Return);
}

bool isNullFieldValue(QLineEdit* edit)
{
    return edit->text() == nullString();
}

QString stringValueFromField(QLineEdit* edit)
{
    return edit->text();
}

int intValueFromField(QLineEdit* edit)
{
    // A fraction is not cut off: a text such as 2.5 is no whole number and reads as 0.
    return QLocale::system().toInt(edit->text());
}

float floatValueFromField(QLineEdit* edit)
{
    return QLocale::system().toFloat(edit->text());
}
