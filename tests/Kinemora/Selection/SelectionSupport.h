#pragma once
// Selections over small documents built in code: photo tracks written as text (PhotoTrackSupport.h),
// photos with several key frames, and a count of the selection's notifications.
#include <memory>
#include <string>
#include <vector>

#include <boost/signals2/connection.hpp>

#include "DocumentSupport.h"
#include "Kinemora/Selection/Selection.h"
#include "Kinemora/Tracks/PhotoDocumentTrack.h"
#include "Kinemora/Tracks/PhotoLayout.h"
#include "MotionFramework/Composition/ConnectedClip.h"
#include "PhotoTrackSupport.h"
#include "SettingsTestSupport.h"

namespace Kinemora::Testing {

class SelectionTest : public EmptySettingsTest {
protected:
    using Unit = Orbel::geometry::Rectangle;

    void SetUp() override
    {
        EmptySettingsTest::SetUp();
        model = newDocument();
        selection = std::make_shared<Selection>(model);
        connection = selection->changedSignal.connect([this] { ++notifications; });
    }

    // A photo whose motion path has `count` key frames, each a motion endpoint; the track text then
    // names it without seconds.
    std::shared_ptr<NewMotionPath> photoWithKeyFrames(const std::string& name, int count)
    {
        std::vector<std::shared_ptr<KeyFrame>> keyFrames;
        for (int index = 0; index < count; ++index)
            keyFrames.push_back(keyFrame(true, 1, 1));
        return fixture.adopt(name,
                             motionPathOfPhotoFile(QString::fromStdString("/nowhere/" + name + ".jpg"),
                                                   Orbel::geometry::Size(1600, 900), keyFrames,
                                                   PhotoTrackFixture::AspectRatio));
    }

    // A photo track as the text says, put on top of the document's tracks.
    boost::shared_ptr<PhotoDocumentTrack> addPhotoTrack(const std::string& text)
    {
        model->insertTrack(fixture.track(text), Unit(0, 0, 1, 1), 0, nullptr);
        return model->allPhotoTracks().back();
    }

    // Runs the call and answers how many notifications it caused.
    template <typename Call>
    int notificationsOf(Call&& call)
    {
        const int before = notifications;
        call();
        return notifications - before;
    }

    std::shared_ptr<DocumentModel> model;
    std::shared_ptr<Selection> selection;
    PhotoTrackFixture fixture;
    int notifications = 0;
    boost::signals2::scoped_connection connection;
};

} // namespace Kinemora::Testing
