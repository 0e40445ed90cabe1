// Writing the document to its archive text and reading it back into the emptied window: the values survive
// and the document read back is wired as a built one.
#include "CheckVocabulary.h"
#include "KinemoraTest.h"
#include "TestImages.h"

#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Editors/ImageWideView.h"
#include "Kinemora/Tracks/PhotoDocumentTrack.h"
#include "Kinemora/Window/DocumentWindow.h"

#include "Imaging/Loading/FileImageProxy.h"
#include "Imaging/Loading/ImageSourceProperties.h"
#include "MotionFramework/Composition/MotionModel.h"
#include "MotionFramework/Effects/ConfigurableEffect.h"
#include "MotionFramework/Effects/Transition.h"
#include "MotionFramework/PhotoClips/KeyFrame.h"
#include "MotionFramework/PhotoClips/KeyFrameContainer.h"
#include "MotionFramework/PhotoClips/MotionPath.h"
#include "OrbelFoundation/String.h"
#include "OrbelFoundation/URL.h"

#include <QImage>
#include <QTemporaryFile>

#include <cmath>

// Takes one photo with two key frames through the archive text and back. The two frames differ in
// place and size and the duration is set by hand, so a frame lost, swapped or reset on the way
// shows up in the comparisons at the end.
void KinemoraTest::testSaveLoad()
{
    const QImage image = makeImage(2048, 1536);
    // In the working folder; removed when the check ends, also at a failed check.
    QTemporaryFile file(QStringLiteral("XXXXXX.TIFF"));
    QString fileName;
    // QTemporaryFile has no usable name until it is opened. Closing it keeps the file on disk, so
    // the image can be written under that name.
    if (file.open()) {
        fileName = file.fileName();
        file.close();
    }
    image.save(fileName, "TIFF", -1);

    const Orbel::Foundation::String path = Orbel::Foundation::makeString(fileName);
    const Orbel::Foundation::URL url = Orbel::Foundation::URL::fromLocalFile(path);
    // Built only after the TIFF is written, because the natural size taken from these properties
    // becomes the proxy's rectangle.
    const auto properties = std::make_shared<Orbel::Imaging::ImageSourceProperties>(path);
    const Size natural = properties->naturalSize();
    const boost::shared_ptr<Orbel::Imaging::ImageProxy> proxy(
        new Orbel::Imaging::FileImageProxy(url, Rectangle(0, 0, natural.width, natural.height)));
    oldInsertImageProxy(photoTrack(), proxy, properties, motionModel()->aspectRatio());
    setFrameAtIndex(documentModel(), 0, Rectangle(300, 200, 320, 240));
    setFrameAtIndex(documentModel(), 1, Rectangle(500, 600, 640, 480));
    setFirstMotionPathDuration(documentModel(), 6.0f);

    // The text has to be taken while the photo is still in the model. Emptying the model and
    // proving it empty before reading back ensures that the values compared below come from the
    // text and not from leftovers.
    const QString saved = documentWindow()->documentContent();
    removeAllObjects(documentModel());
    // clang-format off
    KINEMORA_VERIFY(documentModel()->allTracks().empty());
    documentWindow()->setDocumentContent(saved);
    KINEMORA_VERIFY(EqualRectsAlmost(startRect(documentModel()),Orbel::geometry::Rectangle(300,200,320,240),SMALL_AMOUNT));
    KINEMORA_VERIFY(EqualRectsAlmost(frameAtIndex(documentModel(),1),Orbel::geometry::Rectangle(500,600,640,480),SMALL_AMOUNT));
    // Frames and duration are compared within SMALL_AMOUNT, the image size below exactly.
    KINEMORA_VERIFY(std::fabs(double(firstMotionPathDuration(documentModel())) - 6.0) < SMALL_AMOUNT);
    KINEMORA_VERIFY(loneImageSize(documentModel()) == Orbel::geometry::Size(2048,1536));
    // clang-format on
}

// Checks the links inside a document read back, not its values: a key frame must know its
// container again, and a transition's effect must have its behavior. Two photos are needed so that
// there is a transition between them.
void KinemoraTest::testLoadModelIntegrity()
{
    const QImage imageA = makeImage(2048, 1536);
    const QImage imageB = makeImage(2048, 1536);
    setImage(imageA);
    addImage(documentModel(), imageB);
    const QString saved = documentWindow()->documentContent();
    removeAllObjects(documentModel());
    documentWindow()->setDocumentContent(saved);

    // clang-format off
    KINEMORA_VERIFY(keyFrameAtIndex(documentModel(),0)->keyFrameContainer() != NULL);
    // clang-format on
    const QPoint centre = imageWideView()->rect().center();
    // A press 20 pixels left of the view's centre makes the editor work on the key frames read
    // back. Its result is not compared; the check goes on to the transition after it.
    doMousePressInImageWideViewAt(QPointF(centre.x() - 20, centre.y()));
    const auto transition = photoTrack()->transitionForSequenceClip(motionPathAtIndex(documentModel(), 0));
    // clang-format off
    KINEMORA_VERIFY(transition->transitionEffect()->behavior() != NULL);
    // clang-format on
}
