#pragma once
// The drag-and-drop of a photo track's selection: its data (the selection as timeline data and the
// document's identity), its picture (the first represented clip's thumbnail at half opacity, with the
// number of clips in a red badge at its bottom-left corner when there are several) and how it runs.
// Running a drag on X11 is a nested event loop that replayed events cannot end, so tests put a runner of
// their own in its place. Thread contract: main thread only.
#include <QPixmap>

#include <functional>
#include <memory>

class QDrag;
class QMimeData;
class QUuid;
class QWidget;
class Selection;

// Both formats: "application/kinemora-timeline-data" and "application/kinemora-document-uuid".
std::unique_ptr<QMimeData> makeSequenceClipMimeData(const Selection& selection, const QUuid& document);
// Null without a represented clip or its thumbnail.
QPixmap makeSequenceClipDragPixmap(const Selection& selection);

// Takes the drag and runs it: the default executes it (copy or move, move by default) and Qt disposes of it
// afterwards; another runner owns it from then on.
using SequenceClipDragRunner = std::function<void(QDrag* drag)>;
// Puts the runner in place (an empty one brings the default back) and returns the one it replaces.
SequenceClipDragRunner setSequenceClipDragRunner(SequenceClipDragRunner runner);

// A drag of the selection from the source widget, handed to the runner.
void runSequenceClipDrag(QWidget* source, const Selection& selection, const QUuid& document);
