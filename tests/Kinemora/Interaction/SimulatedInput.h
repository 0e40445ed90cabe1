#pragma once
// The input of the interaction checks: mouse events built as recorded lists and replayed synchronously into
// a view's trackers (no window-system events), and key clicks typed into the inspectors' line edits.
// Points are in the target view's tracker coordinates.
// Thread contract: main thread only.
#include <QPointF>
#include <QString>

class MouseTrackerEventList;
class MouseTrackerWidget;
class QLineEdit;

// count times press and release at the point; empty for a count of 0 or less.
MouseTrackerEventList clickSequence(const QPointF& point, int count, unsigned int modifiers);
// Press at from, moves at from + f × (to − from) for f = 0, 0.25, 0.5, 0.75, 1 (in float), release at to.
MouseTrackerEventList dragSequence(const QPointF& from, const QPointF& to, unsigned int modifiers);

// Each replays its list into the view and returns when the view has handled the last event.
void clickInView(MouseTrackerWidget& view, const QPointF& point, int count, unsigned int modifiers);
void dragInView(MouseTrackerWidget& view, const QPointF& from, const QPointF& to, unsigned int modifiers);

// Selects all of the edit's text, then clicks the key of each byte of the text's UTF-8 form and Return.
void typeString(QLineEdit* edit, const QString& text);
void returnPressed(QLineEdit* edit);

// The field readers: numbers in the system locale, 0 when the text is not one. A null field shows the
// inspectors' text for mixed values, "-".
bool isNullFieldValue(QLineEdit* edit);
QString stringValueFromField(QLineEdit* edit);
int intValueFromField(QLineEdit* edit);
float floatValueFromField(QLineEdit* edit);
