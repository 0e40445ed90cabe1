#pragma once
// The interaction checks of the program: run by Qt Test on the first document window of the running
// program (InteractionMain.cpp). Before every check the preferences are put into a fixed state; after it
// the window's document is emptied, so the next check starts from an empty document and undo history.
// Thread contract: main thread only.
#include <QObject>
#include <QPointF>
#include <QString>

#include <memory>

#include <boost/shared_ptr.hpp>

class AudioDocumentTrack;
class DocumentModel;
class DocumentWindow;
class ObjectDocumentTrack;
class PhotoDocumentTrack;
class PreviewView;
class Selection;

namespace Orbel::MotionFramework {
class NewCompositedClip;
class NewMotionModel;
} // namespace Orbel::MotionFramework

class KinemoraTest : public QObject {
    Q_OBJECT

public:
    // The first document window of the running application.
    DocumentWindow* documentWindow() const;
    std::shared_ptr<DocumentModel> documentModel() const;
    std::shared_ptr<Orbel::MotionFramework::NewMotionModel> motionModel() const;
    std::shared_ptr<Selection> selection() const;
    // The window's preview; null while the window shows none.
    PreviewView* previewView() const;

    // Simulated input into the preview (tracker points, y up; the modifiers on every event).
    void doMouseDragInPreviewFrom(const QPointF& from, const QPointF& to, unsigned int modifiers = 0) const;
    void doMousePressInPreviewAt(const QPointF& point, int count = 1, unsigned int modifiers = 0) const;

    // The first track of the kind, added when the document has none.
    boost::shared_ptr<PhotoDocumentTrack> photoTrack() const;
    std::shared_ptr<Orbel::MotionFramework::NewCompositedClip> audioTrack() const;
    std::shared_ptr<Orbel::MotionFramework::NewCompositedClip> objectTrack() const;

    // The absolute path of the name inside the program's data folder.
    static QString pathForTestResource(const QString& name);
    // Copies the compiled-in source to pathForTestResource(name) unless a file is there already.
    static void CopyResource(const QString& name, const QString& sourcePath);

    // The document and preferences the running check leaves stay for inspection: the next cleanup does
    // nothing.
    void skipCleanup();
    // All tracks of the model removed inside one change bracket of the window's motion model.
    void removeAllObjects(const std::shared_ptr<DocumentModel>& model) const;

    // Samples the ease curve of KeyFrame::accelForParam from 0 to 1 in steps of 1/3000: it never falls,
    // and no step exceeds the step at t by more than a hundredth. Stops at the first failed verification.
    static void checkAccelerationCalculation(float t, float easeIn, float easeOut);

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void testAccelerationCalculation();

private:
    bool m_skip_cleanup = false;
};
