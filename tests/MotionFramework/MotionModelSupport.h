#pragma once
// A small movie for the motion model tests: a photo track of two layout groups of motion paths joined
// by transitions, with an empty audio track and an empty object track above it.
#include "CompositedClipSupport.h"
#include "MotionPathTestSupport.h"

#include "MotionFramework/Composition/ConnectedClip.h"
#include "MotionFramework/Composition/MasterClip.h"
#include "MotionFramework/Composition/MotionModel.h"
#include "MotionFramework/Core/TrackRole.h"

namespace MotionTest {

// A motion path of two endpoints lasting hold + motion + lastHold seconds.
inline std::shared_ptr<NewMotionPath> photoPath(float hold, float motion, float lastHold)
{
    using Kinemora::Testing::keyFrame;
    return Kinemora::Testing::motionPath({keyFrame(true, hold, motion, Orbel::geometry::Rectangle(0, 0, 320, 240)),
                                          keyFrame(true, lastHold, 0, Orbel::geometry::Rectangle(40, 30, 160, 120))});
}

inline std::shared_ptr<ClipConnector> connected(const std::shared_ptr<NewClip>& clip, float transitionSeconds = -1.0f)
{
    const auto connector = std::make_shared<ClipConnector>();
    connector->initialize(clip,
                          transitionSeconds < 0 ? nullptr : std::make_shared<Transition>(MediaTime(transitionSeconds)));
    return connector;
}

inline std::shared_ptr<NewConnectedClip> connectedClipOf(const std::vector<std::shared_ptr<ClipConnector>>& connectors)
{
    const auto clip = std::make_shared<NewConnectedClip>(4.0f / 3.0f);
    clip->setClipType(PhotoTrackRole);
    for (const auto& connector : connectors)
        clip->insertClipConnector(connector, clip->clipCount());
    return clip;
}

struct SmallMovie {
    std::shared_ptr<NewMotionModel> model;
    std::shared_ptr<NewConnectedClip> photoTrack;
    // 4 s and 3 s photos joined by a 1 s transition: 6 s.
    std::shared_ptr<NewConnectedClip> firstGroup;
    // One 5 s photo.
    std::shared_ptr<NewConnectedClip> secondGroup;
    std::shared_ptr<NewCompositedClip> audioTrack;
    std::shared_ptr<NewCompositedClip> objectTrack;
};

// The groups are joined by a 1 s transition, so the movie lasts 6 + 5 - 1 = 10 s.
inline SmallMovie smallMovie()
{
    SmallMovie movie;
    movie.model = NewMotionModel::newMotionModel(4.0f / 3.0f, Orbel::Graphics::Color::black());
    movie.firstGroup = connectedClipOf({connected(photoPath(1, 2, 1), 1.0f), connected(photoPath(1, 1, 1))});
    movie.secondGroup = connectedClipOf({connected(photoPath(2, 1, 2))});
    movie.photoTrack = connectedClipOf({connected(movie.firstGroup, 1.0f), connected(movie.secondGroup)});
    movie.audioTrack = std::make_shared<NewCompositedClip>(4.0f / 3.0f);
    movie.audioTrack->setClipType(AudioTrackRole);
    movie.objectTrack = std::make_shared<NewCompositedClip>(4.0f / 3.0f);
    movie.objectTrack->setClipType(ObjectTrackRole);
    const auto master = movie.model->compositedClip();
    const Orbel::geometry::Rectangle whole(0, 0, 1, 1);
    master->addClip(movie.photoTrack, whole, MEDIA_TIME_ZERO);
    master->addClip(movie.audioTrack, whole, MEDIA_TIME_ZERO);
    master->addClip(movie.objectTrack, whole, MEDIA_TIME_ZERO);
    return movie;
}

// The bytes of the movie written as child "motion-model" of a root "document".
inline QByteArray documentBytes(const std::shared_ptr<NewMotionModel>& model)
{
    const auto root = Kinemora::Testing::makeArchiver(L"document");
    root->addChild(L"motion-model", archivableHandle(model));
    return Kinemora::Testing::archiveBytes(root);
}

inline std::shared_ptr<NewMotionModel> readDocument(const QByteArray& bytes)
{
    return NewMotionModel::unarchiveMotionModel(Kinemora::Testing::parseRoot(bytes)->child(L"motion-model"));
}

} // namespace MotionTest
