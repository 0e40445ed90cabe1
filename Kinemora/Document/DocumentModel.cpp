/*
 * Keeps a document's size, frame rate and render settings beside its movie, and announces each
 * change made through a setter. A setter copies the old value, then changes the member between the
 * begin and end notifications; key-value writes, undo and redo included, lead back to the same
 * code. The constructor seeds all from the preferences and listens to the master clip, whose
 * signals are passed to the window or to the code that moves linked clips and media. Saving and
 * loading share four child names, and loading fills the existing movie instead of replacing it.
 */
#include "Kinemora/Document/DocumentModel.h"

#include <cmath>

#include "Kinemora/Document/DocumentArchiveNames.h"
#include "Kinemora/Document/DocumentModelSpecifier.h"
#include "Kinemora/Document/DocumentModelWindow.h"
#include "Kinemora/Document/LinkedObjectClips.h"
#include "Kinemora/Preferences/Preferences.h"
#include "MotionFramework/Composition/CompositedClip.h"
#include "MotionFramework/Composition/MotionModel.h"
#include "MotionFramework/Core/ArchivableHandle.h"
#include "MotionFramework/Core/ReadValueRepair.h"
#include "MotionFramework/Core/TimelineState.h"
#include "MotionFramework/PhotoClips/KeyFrame.h"
#include "OrbelFoundation/Color.h"
#include "OrbelFoundation/GeometryArchiving.h"

using Orbel::Foundation::Properties;
using Orbel::Foundation::String;
using Orbel::MotionFramework::KeyFrame;
using Orbel::MotionFramework::MediaTime;
using Orbel::MotionFramework::NewMotionModel;
using Orbel::MotionFramework::ReadValueRepair::repairedProportion;

namespace {

// Both public key frame makers come through here and differ only in travel time and frame; the
// easing is read from the preferences at each call.
std::shared_ptr<KeyFrame> endpointKeyFrame(float motionDuration, const Orbel::geometry::Rectangle& frame)
{
    const Preferences& preferences = *Preferences::instance();
    return std::make_shared<KeyFrame>(true, MediaTime(0.0f), MediaTime(motionDuration), preferences.easeInEnabled(),
                                      preferences.easeInPercentage(), preferences.easeOutEnabled(),
                                      preferences.easeOutPercentage(), frame, true, Orbel::geometry::Point(),
                                      Orbel::geometry::Point(), true, 0.0f);
}

// 4:3 unless the preferred ratio is within 0.01 of 4:3 or 16:9.
float preferredAspectRatio()
{
    // A ratio close enough is kept as it is, not rounded: 1.34 is 0.007 from 4:3 and stays 1.34,
    // while 1.5 becomes 4:3.
    const float ratio = Preferences::instance()->aspectRatio();
    if (std::abs(double(ratio) - 4.0 / 3.0) > 0.01 && std::abs(double(ratio) - 16.0 / 9.0) > 0.01)
        return 4.0f / 3.0f;
    return ratio;
}

// 640 x 480 when the preferred size is not positive.
Orbel::geometry::Size preferredMovieSize()
{
    const Orbel::geometry::Size size = Preferences::instance()->movieSize();
    // Written as a negated test so that NaN, which fails every comparison, takes the default too.
    // One bad side replaces both: 800 x 0 gives 640 x 480.
    if (!(size.width > 0) || !(size.height > 0))
        return Orbel::geometry::Size(640, 480);
    return size;
}

// Any real or integer type.
float looseFloat(const boost::any& value)
{
    // Key-value callers may pass 30 as an int or 29.97 as a double; a plain any_cast to float
    // would throw on either.
    if (value.type() == typeid(float) || value.type() == typeid(double))
        return Orbel::Foundation::loose_real_cast<float>(value);
    return Orbel::Foundation::loose_int_cast<float>(value);
}

} // namespace

DocumentModel::DocumentModel(DocumentModelWindow* window)
    : m_document_window(window)
{
    Preferences& preferences = *Preferences::instance();
    // The movie must exist before setMovieSize below, which reads its aspect ratio and hands it
    // the size.
    m_motion_model = NewMotionModel::newMotionModel(preferredAspectRatio(), preferences.backgroundColor());
    // Assigned directly, so unlike the size and the rate it is not announced.
    m_export_settings = preferences.exportSettings();
    setMovieSize(preferredMovieSize());
    setFrameRate(preferences.frameRate());

    // The handlers run only while this model lives: the connections end with it, and the movie may not.
    const auto master = m_motion_model->compositedClip();
    m_master_clip_connections.emplace_back(
        master->clipCompositorsChangedSignal().connect([this](const auto&) { tracksChanged(); }));
    m_master_clip_connections.emplace_back(master->imageSourceChangedSignal().connect(
        [this](const Clip& clip, bool flag) { clipImageSourceChanged(clip, flag); }));
    m_master_clip_connections.emplace_back(
        master->slipMediaSignal().connect([this](const MediaTime& shift, const MediaTime& from,
                                                 const MediaTime& until) { slipMedia(shift, from, until); }));
    m_master_clip_connections.emplace_back(master->timingsChangedSignal().connect(
        [this](const Orbel::MotionFramework::TimedClips& clips) { alignLinkedObjectClips(*this, clips); }));
}

// Members die in reverse order of declaration, so the scoped connections end before the model lets
// go of the movie; keep them declared after m_motion_model.
DocumentModel::~DocumentModel() = default;

void DocumentModel::setMovieSize(const Orbel::geometry::Size& size)
{
    // The given width is dropped: 640 x 480 stays so in a 4:3 movie but becomes 853.33 x 480 in a
    // 16:9 one.
    storeMovieSize(Orbel::geometry::Size(m_motion_model->aspectRatio() * size.height, size.height));
}

void DocumentModel::storeMovieSize(const Orbel::geometry::Size& size)
{
    const Orbel::geometry::Size oldSize = m_movie_size;
    beginNotifyChangeAttribute(MovieSizeKey, oldSize);
    m_movie_size = size;
    // Done before the end notification, so an observer told of the change finds document and movie
    // agreeing.
    m_motion_model->setMovieSize(m_movie_size);
    endNotifyChangeAttribute(MovieSizeKey, oldSize, m_movie_size);
}

void DocumentModel::setFrameRate(float frameRate)
{
    // The rate is taken as given; unarchive repairs the one it reads before calling here.
    const float oldRate = m_frame_rate;
    beginNotifyChangeAttribute(FrameRateKey, oldRate);
    m_frame_rate = frameRate;
    endNotifyChangeAttribute(FrameRateKey, oldRate, m_frame_rate);
}

void DocumentModel::setRenderSettings(const Properties& settings)
{
    const Properties oldSettings = m_export_settings;
    beginNotifyChangeAttribute(ExportSettingsKey, oldSettings);
    m_export_settings = settings;
    endNotifyChangeAttribute(ExportSettingsKey, oldSettings, m_export_settings);
}

void DocumentModel::setAspectRatio(float aspectRatio)
{
    // After 4:3 turns into 16:9, a movie size of 640 x 480 stays until the caller passes it to
    // setMovieSize, which makes it 853.33 x 480.
    inUndoGroup([&] { m_motion_model->setAspectRatio(aspectRatio); });
}

std::shared_ptr<Orbel::MotionFramework::TimelineState> DocumentModel::getTimelineState() const
{
    return m_motion_model->getTimelineState();
}

void DocumentModel::setTimelineState(const std::shared_ptr<Orbel::MotionFramework::TimelineState>& state)
{
    inUndoGroup([&] { m_motion_model->setTimelineState(state); });
}

std::shared_ptr<KeyFrame> DocumentModel::emptyKeyFrameWithDuration(float duration, float aspectRatio)
{
    // Frames are measured in clip heights: 16:9 gives a frame about 1.78 wide and 1 high.
    return endpointKeyFrame(duration, Orbel::geometry::Rectangle(0.0f, 0.0f, aspectRatio, 1.0f));
}

std::shared_ptr<KeyFrame> DocumentModel::defaultKeyFrameWithFrame(const Orbel::geometry::Rectangle& frame)
{
    return endpointKeyFrame(0.0f, frame);
}

std::list<String> DocumentModel::allAttributeKeys() const
{
    // A new attribute needs its key here and a branch in both valueForKey and setValueForKey.
    return {MovieSizeKey, FrameRateKey, ExportSettingsKey};
}

std::list<String> DocumentModel::toOneKeys() const
{
    return {MotionModelKey};
}

boost::any DocumentModel::valueForKey(const String& key)
{
    if (key == MovieSizeKey)
        return m_movie_size;
    if (key == FrameRateKey)
        return m_frame_rate;
    if (key == ExportSettingsKey)
        return m_export_settings;
    return BaseDocumentModel::valueForKey(key);
}

// Other keys, "motionModel" among them, are ignored without an error. As an example of the undo
// case, take a change from 4:3 to 16:9 followed by one from 640 x 480 to 853.33 x 480. Undo
// restores the size first, while the movie is still 16:9, and setMovieSize would turn 640 x 480
// straight back into 853.33 x 480.
void DocumentModel::setValueForKey(const boost::any& value, const String& key)
{
    // Undo and redo give back the size as it was recorded: the ratio it followed may be undone after it.
    if (key == MovieSizeKey && (isUndoing() || isRedoing()))
        storeMovieSize(boost::any_cast<Orbel::geometry::Size>(value));
    else if (key == MovieSizeKey)
        setMovieSize(boost::any_cast<Orbel::geometry::Size>(value));
    else if (key == FrameRateKey)
        setFrameRate(looseFloat(value));
    else if (key == ExportSettingsKey)
        setRenderSettings(boost::any_cast<Properties>(value));
}

std::shared_ptr<Orbel::Foundation::Observable> DocumentModel::objectForKey(const String& key)
{
    if (key == MotionModelKey)
        return m_motion_model;
    return nullptr;
}

std::shared_ptr<Orbel::Foundation::ObjectSpecifier> DocumentModel::objectSpecifier() const
{
    return std::make_shared<DocumentModelSpecifier>();
}

void DocumentModel::archive(const boost::shared_ptr<Orbel::Foundation::ArchiverNode>& node, String& typeName)
{
    namespace Names = DocumentArchiveNames;
    archiveVersionInfo(node, Names::CurrentVersion, Names::ReadVersion, Names::WriteVersion);
    // unarchive requires each of these four names, so a child dropped or renamed here makes the
    // saved file unreadable to it.
    node->addChild(Names::Model, Orbel::MotionFramework::archivableHandle(m_motion_model));
    node->addChildValue(Names::MovieSize, m_movie_size);
    node->addChildValue(Names::FrameRate, m_frame_rate);
    node->addChildValue(Names::ExportSettings, m_export_settings);
    typeName = Names::DocumentType;
}

void DocumentModel::unarchive(const boost::shared_ptr<Orbel::Foundation::UnarchiverNode>& node)
{
    namespace Names = DocumentArchiveNames;
    // Every child once, checked before the movie changes.
    const auto modelNode = node->requiredChild(Names::Model);
    const auto sizeNode = node->requiredChild(Names::MovieSize);
    const auto rateNode = node->requiredChild(Names::FrameRate);
    const auto settingsNode = node->requiredChild(Names::ExportSettings);

    inUndoGroup([&] {
        // The movie comes first, because setMovieSize below derives the width from the aspect
        // ratio just read.
        m_motion_model->unarchive(modelNode);
        Orbel::geometry::Size size = Orbel::Foundation::unarchive<Orbel::geometry::Size>(sizeNode);
        // The fallback of 0 marks a height that cannot be used. A stored height of -480 yields 0,
        // so the preferred size steps in, and setMovieSize then fits its width to the movie.
        if (repairedProportion(size.height, 0) == 0)
            size = preferredMovieSize();
        setMovieSize(size);
        setFrameRate(
            repairedProportion(Orbel::Foundation::unarchive<float>(rateNode), Preferences::instance()->frameRate()));
        setRenderSettings(Orbel::Foundation::unarchive<Properties>(settingsNode));
        // Last, since it works on the tracks just read, and inside the group so that its changes
        // are undone together with the reading.
        configureTracks();
    });
}

void DocumentModel::tracksChanged()
{
    // The constructor accepts a null window; such a model works on and tells no one.
    if (m_document_window)
        m_document_window->tracksChanged();
}

void DocumentModel::clipImageSourceChanged(const Clip& clip, bool flag)
{
    // A signal with a null clip stops here, so the window is always given a clip.
    if (clip && m_document_window)
        m_document_window->imageSourceChangedForSequenceClip(clip, flag);
}
