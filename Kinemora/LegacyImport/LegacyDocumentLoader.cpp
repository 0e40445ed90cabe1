/*
 * Opens the cleaned bytes as a keyed archive, registers the reader classes, decodes the whole old
 * movie and only then starts to change the model. The decoded movie is converted into current
 * clips, whose layers are handed one by one to a helper that adds a photo, object or audio track.
 * Movie size and frame rate follow at the end. Notes made by the readers and helpers on the way
 * gather in the list that is returned.
 */
#include "Kinemora/LegacyImport/LegacyDocumentLoader.h"

#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/LegacyImport/ClipReadersV4.h"
#include "Kinemora/LegacyImport/KeyedReading.h"
#include "Kinemora/LegacyImport/LeftOutOfImport.h"
#include "Kinemora/LegacyImport/LegacyReaderClasses.h"
#include "Kinemora/LegacyImport/PlatformValueConverters.h"
#include "Kinemora/LegacyImport/UnarchiverCleaner.h"
#include "Kinemora/Tracks/AudioDocumentTrack.h"
#include "Kinemora/Tracks/ObjectDocumentTrack.h"
#include "Kinemora/Tracks/PhotoDocumentTrack.h"
#include "MotionFramework/Composition/ClipCompositor.h"
#include "MotionFramework/Composition/ClipConnector.h"
#include "MotionFramework/Composition/CompositedClip.h"
#include "MotionFramework/Composition/ConnectedClip.h"
#include "MotionFramework/Composition/MotionModel.h"
#include "MotionFramework/Effects/Transition.h"
#include "MotionFramework/ObjectClips/ObjectClip.h"
#include "MotionFramework/PhotoClips/MotionPath.h"
#include "OrbelFoundation/Color.h"
#include "Platform/KeyedArchive/KeyedUnarchiver.h"

#include <cmath>
#include <stdexcept>

namespace {

namespace MF = Orbel::MotionFramework;

bool legacyLoaderPositive(double value)
{
    return std::isfinite(value) && value > 0;
}

// The connector clips one after another, each joined to the one before by the transition that followed
// that one in the old file; the last connector's transition has no clip to lead to. Clips of a track are
// always joined by a transition: where the old file had none, a cut (a dissolve of no duration).
void legacyLoaderPhotoTrack(DocumentModel& model, const MF::NewConnectedClip& layer)
{
    // The track is added before any clip is looked at, so a layer whose clips are all left out
    // still leaves an empty photo track.
    const auto track = model.addPhotoTrack();
    std::shared_ptr<MF::Transition> carried;
    for (const auto& connector : layer.clipConnectors()) {
        const auto path = std::dynamic_pointer_cast<MF::NewMotionPath>(connector->clip()->copy(false));
        if (!path || path->keyFrames().empty()) {
            noteOldPhotoClipWithoutKeyFramesLeftOut();
            // Skipping leaves `carried` untouched: the next usable clip is joined by the
            // transition of the last clip that was kept, and the skipped clip's own transition is
            // lost.
            continue;
        }
        track->insertSequenceClip(path, carried, nullptr, false);
        // For clips A with transition t1, B with none and C with t3, A goes in with no transition,
        // B with one made from t1, C with a cut of duration 0, and t3 is dropped.
        carried = connector->transition() ? std::make_shared<MF::Transition>(connector->transition())
                                          : std::make_shared<MF::Transition>(MF::MediaTime(0));
    }
}

// The first clip decides the kind of track; the others join it whatever their kind.
void legacyLoaderCompositedTrack(DocumentModel& model, const MF::NewCompositedClip& layer)
{
    // Needs a layer with at least one clip; the caller checks clipCount() first.
    const bool objects = std::dynamic_pointer_cast<MF::NewObjectClip>(layer.clipAtIndex(0)) != nullptr;
    const std::shared_ptr<MF::NewCompositedClip> trackClip =
        objects ? model.addObjectTrack()->compositedClip() : model.addAudioTrack()->compositedClip();
    for (const auto& compositor : layer.clipCompositors())
        trackClip->addClip(compositor->clip()->copy(false), compositor->frame(), compositor->startTime());
}

} // namespace

OldArchiveWithoutMovie::OldArchiveWithoutMovie()
    : std::runtime_error("The keyed archive holds no movie")
{
}

LeftOutOfImport LoadMacDataV4(const std::shared_ptr<DocumentModel>& model, const QByteArray& data,
                              const TitleTypesetSize& typesetSize)
{
    LeftOutOfImport leftOut;
    // Opened before any decoding, since the reader classes make notes too while the coder builds
    // them.
    const LeftOutOfImportScope gathering(leftOut);
    Kinemora::Platform::KeyedUnarchiver coder(cleanForKeyedUnarchiver(data));
    if (!coder.isOpen())
        throw std::runtime_error("The file is no keyed archive: " + coder.errorString().toStdString());
    const std::shared_ptr<MF::NewMotionModel> movie = model->motionModel();
    float documentRatio = movie->aspectRatio();
    setVersion4ReaderClasses(coder);
    // The lambda reads documentRatio when it is called, not now, so a title sees the value the
    // variable has at that moment.
    setTitleReaderClass(
        coder, [&documentRatio] { return documentRatio; }, typesetSize);
    setOldestReaderClasses(coder);

    // Must be read before "composited-clip": decoding that clip can build titles, which would
    // otherwise be given the new document's ratio instead of the archived one.
    const float ratio = coder.decodeFloatForKey(QStringLiteral("ratio"));
    if (legacyLoaderPositive(ratio))
        documentRatio = ratio;
    // These reads only fill local variables, and the check for the movie comes before the first
    // setter, so an archive refused here has not changed the model.
    const auto background = decodeKeyedAs<Kinemora::Platform::KeyedColor>(coder, "background-color");
    const auto displayName = decodeKeyedAs<Kinemora::Platform::KeyedString>(coder, "display-name");
    const auto composited = decodeKeyedAs<CompositedClipV4>(coder, "composited-clip");
    if (!composited)
        throw OldArchiveWithoutMovie();

    if (legacyLoaderPositive(ratio))
        model->setAspectRatio(ratio);
    else
        qWarning("An old document without a usable aspect ratio keeps the new document's.");
    if (background)
        movie->setBackgroundColor(Orbel::Graphics::makeColor(NSColorToQColor(background.get())));
    if (displayName)
        movie->setDisplayName(NSStringToString(displayName.get()));
    const std::shared_ptr<MF::NewCompositedClip> converted = composited->compositedClip();
    for (const auto& layer : converted->clips()) {
        converted->removeClip(layer);
        // A connected layer becomes a photo track, a nested composited one an object or audio
        // track. An empty layer, or one of neither kind, adds no track.
        if (const auto connected = std::dynamic_pointer_cast<MF::NewConnectedClip>(layer)) {
            if (connected->clipCount() > 0)
                legacyLoaderPhotoTrack(*model, *connected);
        } else if (const auto stack = std::dynamic_pointer_cast<MF::NewCompositedClip>(layer)) {
            if (stack->clipCount() > 0)
                legacyLoaderCompositedTrack(*model, *stack);
        }
    }
    if (coder.containsValueForKey(QStringLiteral("movie-size"))) {
        const QSizeF size = coder.decodeSizeForKey(QStringLiteral("movie-size"));
        // The sides are tested after narrowing to float, as the model receives them: 1e-60 is
        // above 0 as a double but becomes 0 and is refused. Both sides must pass, so 640 by 0
        // changes nothing.
        if (legacyLoaderPositive(float(size.width())) && legacyLoaderPositive(float(size.height())))
            model->setMovieSize(Orbel::geometry::Size(float(size.width()), float(size.height())));
    }
    if (coder.containsValueForKey(QStringLiteral("frame-rate"))) {
        const float rate = coder.decodeFloatForKey(QStringLiteral("frame-rate"));
        if (legacyLoaderPositive(rate))
            model->setFrameRate(rate);
    }
    // Comes after the last key is read; a load that throws does not reach it.
    coder.finishDecoding();
    return leftOut;
}
