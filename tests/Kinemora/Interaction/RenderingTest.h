#pragma once
// The rendering comparison, run with "--rendering-check": every registered transition is drawn between the
// two test photos at five moments, in a full frame and in a narrow layout, and each frame is compared with
// its reference image in the reference folder (RenderingReferences.h). A frame that differs is written
// beside its reference as "-rendered.png". Unlike KinemoraTest it opens its own document windows.
// Thread contract: main thread only.
#include "OrbelFoundation/GeometryPrimitives.h"

#include <QObject>
#include <QSize>
#include <QStringList>
#include <QVector>
#include <QtGlobal>

class DocumentWindow;

class RenderingTest : public QObject {
    Q_OBJECT

public:
    // What one frame may differ from its reference: the sum of absolute differences of subtractImages.
    static const qint64 Tolerance;
    // Frames are drawn at this size whatever the window's preview measures, so that the references do not
    // follow the window's layout.
    static const Orbel::geometry::Rectangle FrameRectangle;
    static QSize frameSize();

    // The moments of a transition's frames: 5.1 s, then 0.2 s further (added in double, kept as float)
    // while before 6 s.
    static QVector<float> comparedTimes();
    // A new window over the two test photos, with the layout frame and aspect-ratio behaviour; every
    // identifier's transition is compared at 5.1, 5.3, 5.5, 5.7 and 5.9 s, every frame even after a failure.
    static void testTransitions(const QStringList& identifiers, int index, const Orbel::geometry::Rectangle& frame,
                                int aspectRatioBehavior);
    // The reference document "%1-%2.knm45" read into a window of its own and compared at the time.
    static void runCompareTest(const QString& name, int index, float time, qint64 tolerance);
    // The window's frame at the time against "%1-%2-%3.png"; false with a message when the window has no
    // frame to draw, the reference is missing (unless references are being written) or the frames differ.
    static bool runCompareTestOnDocumentWindow(DocumentWindow* window, const QString& name, int index, float time,
                                               qint64 tolerance);
    // The preferences of every run: the fixed ones of the program's checks with a 16:9 movie.
    static void writeRenderingPreferences();
    // A new shown window whose document holds the folder's "Mojave.jpg" and "Pier.jpg", joined by the
    // default transition; and its end, with the document emptied and marked clean.
    static DocumentWindow* newWindowWithTestPhotos(const QString& folder);
    static void deleteTestWindow(DocumentWindow* window);

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void testRendering();
    // The reference document "document-001.knm45" at 2.5 s.
    void testReferenceDocument();
};
