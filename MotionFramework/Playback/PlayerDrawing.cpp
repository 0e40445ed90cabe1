// The player's frames: the mode they are built in, the framing around the movie, and the last good frame
// shown again when one cannot be built.
#include "MotionFramework/Playback/Player.h"

#include "Imaging/Models/ImageModelCache.h"
#include "Imaging/Models/ImageModelFactory.h"
#include "Imaging/Models/RenderSessionKeys.h"
#include "MotionFramework/Composition/MotionModel.h"
#include "MotionFramework/Composition/MotionSession.h"
#include "MotionFramework/Playback/MediaTimeValue.h"
#include "MotionFramework/Playback/PlayerPainter.h"
#include "MotionFramework/Rendering/Exporter.h"
#include "OrbelFoundation/Color.h"
#include "OrbelFoundation/ExceptionManager.h"

namespace Orbel::MotionFramework {

namespace Keys = Imaging::RenderSessionKeys;

namespace {

// The rectangle cleared to transparent, as large as the frame.
ImageModelPtr clearedRectangle(const geometry::Rectangle& rectangle, const geometry::Rectangle& frame)
{
    return Imaging::ImageModelFactory::instance()->imageModelWithColor(
        rectangle, geometry::Size(frame.size.width, frame.size.height), Graphics::Color::transparentWhite(),
        Imaging::CompositionModeSource);
}

} // namespace

// The rectangle is stored before anything else, because adjustImageModel and later calls of
// imageModelToDraw size their frames by it. An empty model draws nothing, yet still passes through
// the cache's unmark and purge.
void Player::drawImage(const std::shared_ptr<PlayerPainter>& painter, const geometry::Rectangle& rectangle)
{
    m_frame_rect = rectangle;
    m_session->imageModelCache->unmark();
    if (!m_model->isEmpty()) {
        const ImageModelPtr clear = clearedRectangle(m_frame_rect, m_frame_rect);
        // The exporter is handed the session but no mode, so the mode has to be set before the
        // frame is generated.
        m_session->setRenderingMode(currentMode());
        // Read once, so that generating and preparing work on the same moment even if the play
        // time moves on.
        const MediaTime t = m_play_time_value->value();
        ImageModelPtr m;
        try {
            m = m_exporter->generateImageModelForTime(t, m_frame_rect, m_session);
        } catch (...) {
            // The exception ends here. The assignment did not take place, so m is still null and
            // the code below falls back to the last frame.
            Foundation::ExceptionManager::instance().logStandardException("Player::drawImage");
        }
        if (m) {
            m = m_exporter->preparedImageModel(m, t, m_frame_rect, m_session);
            m = adjustImageModel(m, m_frame_rect, painter, m_session);
            const ImageModelPtr f = Imaging::ImageModelFactory::instance()->imageModelCompositedOver(
                m, clear, Imaging::CompositionModeSourceOver);
            painter->drawImageModel(f);
            // Kept after preparing and compositing, so a repeat can go straight to the painter. A
            // failed frame leaves it untouched, and several failures in a row go on showing the
            // same picture.
            m_last_image_model = f;
        } else if (m_last_image_model) {
            // The previous frame again.
            painter->drawImageModel(m_last_image_model);
        }
    }
    m_session->imageModelCache->purge();
}

// Puts the frame over a cleared rectangle, then adds the player's colour if the model's own
// background is not opaque: an alpha of 0.5 adds it, 1.0 returns the frame over the cleared
// rectangle alone.
ImageModelPtr Player::adjustImageModel(ImageModelPtr imageModel, const geometry::Rectangle& rectangle,
                                       const std::shared_ptr<PlayerPainter>& /*painter*/,
                                       const MotionSessionPtr& session)
{
    auto* factory = Imaging::ImageModelFactory::instance();
    ImageModelPtr m = factory->imageModelCompositedOver(imageModel, clearedRectangle(rectangle, m_frame_rect),
                                                        Imaging::CompositionModeSourceOver);
    if (m_model->backgroundColor().alphaComponent() < 1.0f) {
        // Drawn behind the frame, the player's colour shows only where the movie is not opaque.
        const Graphics::Color color =
            session->colorValueForKey(Keys::BackgroundColor, Graphics::Color::transparentWhite());
        const ImageModelPtr background =
            factory->imageModelWithColor(rectangle, geometry::Size(m_frame_rect.size.width, m_frame_rect.size.height),
                                         color, Imaging::CompositionModeDestinationOver);
        m = factory->imageModelCompositedOver(background, m, Imaging::CompositionModeSourceOver);
    }
    return m;
}

// Hands the frame back instead of painting it, in the rectangle of the last drawImage. A mode of
// -1 means the current one; other values, 0 included, go to the session as they are. An exception
// while generating reaches the caller, and the result is null if there is neither a new nor an
// earlier frame.
ImageModelPtr Player::imageModelToDraw(int mode)
{
    if (m_model->isEmpty())
        return {};
    m_session->setRenderingMode(mode == -1 ? currentMode() : mode);
    const MediaTime t = m_play_time_value->value();
    const ImageModelPtr m = m_exporter->generateImageModelForTime(t, m_frame_rect, m_session);
    if (m) {
        // Stored as generated, before preparing; the fallback below prepares the stored frame for
        // the present time and rectangle.
        m_last_image_model = m;
        return m_exporter->preparedImageModel(m, t, m_frame_rect, m_session);
    }
    if (m_last_image_model)
        return m_exporter->preparedImageModel(m_last_image_model, t, m_frame_rect, m_session);
    return {};
}

} // namespace Orbel::MotionFramework
