#pragma once
// A small movie of generated photos for the render job's tests: two photos panned and zoomed, joined by
// a dissolve, with a sound clip.
#include <QBuffer>
#include <QImage>
#include <QPainter>

#include "ClipStructureSupport.h"
#include "MotionPathTestSupport.h"
#include "SteppedSoundSupport.h"

#include "MotionFramework/Audio/AudioClip.h"
#include "MotionFramework/Composition/CompositedClip.h"
#include "MotionFramework/Composition/ConnectedClip.h"
#include "MotionFramework/Composition/MasterClip.h"
#include "MotionFramework/Composition/MotionModel.h"
#include "MotionFramework/Core/MediaReference.h"
#include "MotionFramework/Core/TrackRole.h"
#include "MotionFramework/PhotoClips/ImageSetEntry.h"
#include "OrbelFoundation/Data.h"
#include "OrbelFoundation/URL.h"
#include "Support/TemporaryFolder.h"

namespace PhotoMovie {

using namespace MotionTest;
using Kinemora::Testing::keyFrame;
using Kinemora::Testing::TemporaryFolder;
using Orbel::geometry::Rectangle;
using Orbel::geometry::Size;

inline const float Aspect = 4.0f / 3.0f;

inline QByteArray photoBytes(int index)
{
    QImage photo(160, 120, QImage::Format_RGB32);
    QPainter painter(&photo);
    for (int y = 0; y < photo.height(); y += 8)
        painter.fillRect(0, y, photo.width(), 8, QColor::fromHsv((index * 70 + y * 2) % 360, 160, 110 + y));
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    photo.save(&buffer, "JPEG", 95);
    return bytes;
}

// Two photos of 1 s, each from the whole photo to a centred crop, joined by a 0.5 s dissolve (1.5 s),
// with a sound clip of the given whole seconds at the start of the audio track.
inline std::shared_ptr<NewMotionModel> movie(const TemporaryFolder& folder, int soundSeconds)
{
    const auto photos = std::make_shared<NewConnectedClip>(Aspect);
    photos->setClipType(PhotoTrackRole);
    for (int i = 0; i < 2; ++i) {
        const QString path = folder.writeFile(QString("photo%1.jpg").arg(i), photoBytes(i));
        const auto pathClip = Kinemora::Testing::motionPathOfPhotoFile(
            path, Size(160, 120),
            {keyFrame(true, 0, 1, Rectangle(0, 0, 160, 120)), keyFrame(true, 0, 0, Rectangle(40, 30, 80, 60))}, Aspect);
        const auto connector = std::make_shared<ClipConnector>();
        connector->initialize(pathClip, i == 0 ? std::make_shared<Transition>(MediaTime(0.5f)) : nullptr);
        photos->insertClipConnector(connector, photos->clipCount());
    }
    const auto sound = std::make_shared<NewCompositedClip>(Aspect);
    sound->setClipType(AudioTrackRole);
    const QString wav = folder.writeFile("sound.wav", MixTest::steppedWav(soundSeconds));
    sound->addClip(
        std::make_shared<NewAudioClip>(Orbel::Foundation::URL::fromLocalFile(Orbel::Foundation::makeString(wav))),
        Rectangle(0, 0, 1, 1), MEDIA_TIME_ZERO);

    const auto model = NewMotionModel::newMotionModel(Aspect, Orbel::Graphics::Color::black());
    model->compositedClip()->addClip(photos, Rectangle(0, 0, 1, 1), MEDIA_TIME_ZERO);
    model->compositedClip()->addClip(sound, Rectangle(0, 0, 1, 1), MEDIA_TIME_ZERO);
    return model;
}

} // namespace PhotoMovie
