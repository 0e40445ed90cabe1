// The archive types of recovery logs: unknown to the process-wide registry until the first recovery log
// of the run is read, then the model's twenty, filled once.
#include "Kinemora/Shell/Application.h"

#include "MotionFramework/Audio/AudioClip.h"
#include "MotionFramework/Composition/ClipCompositor.h"
#include "MotionFramework/Composition/ClipConnector.h"
#include "MotionFramework/Composition/CompositedClip.h"
#include "MotionFramework/Composition/ConnectedClip.h"
#include "MotionFramework/Composition/CutClip.h"
#include "MotionFramework/Core/Marker.h"
#include "MotionFramework/Core/MediaReference.h"
#include "MotionFramework/Effects/ConfigurableEffect.h"
#include "MotionFramework/Effects/Transition.h"
#include "MotionFramework/ObjectClips/GraphicClip.h"
#include "MotionFramework/ObjectClips/ShapeClip.h"
#include "MotionFramework/ObjectClips/TitleClip.h"
#include "MotionFramework/PhotoClips/BlankImageSource.h"
#include "MotionFramework/PhotoClips/ImageSetEntry.h"
#include "MotionFramework/PhotoClips/KeyFrame.h"
#include "MotionFramework/PhotoClips/MotionPath.h"
#include "MotionFramework/Video/VideoClip.h"
#include "MotionFramework/Video/VideoSource.h"
#include "OrbelFoundation/ArchiveTestSupport.h"
#include "OrbelFoundation/UnarchiverManager.h"

#include "Support/TemporaryFolder.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <functional>
#include <vector>

#include <gtest/gtest.h>

using Kinemora::Testing::TemporaryFolder;
using Orbel::Foundation::UnarchiverManager;

namespace {

// Follows the process-wide UnarchiverManager through one sequence: the model's type names give
// null at first, opening a recovery log fills the registry, and from then on each name recreates
// an object of its class. modelTypes supplies the table of names, class checks and elements, and
// recreated sends an element through the registry. The order of the steps is the test itself,
// since nothing here empties the registry again. A handler put in place before a second log shows
// that the filling is not repeated.
Application& registryApplication()
{
    return *static_cast<Application*>(QCoreApplication::instance());
}

// Gives null for a type the registry does not know. A class that refuses its element may throw
// instead, which the caller has to expect.
boost::shared_ptr<Orbel::Foundation::Unarchivable> recreated(const QByteArray& element)
{
    return UnarchiverManager::instance().unarchiveObject(Kinemora::Testing::parseRoot(element));
}

// Opens a recovery log that does not fit this program, answering the message its replay gives.
void openUnfitRecoveryLog(const TemporaryFolder& folder, const QString& name)
{
    // openFile may sit in the modal loop of its message box, so the answer has to come from a
    // timer that this loop serves.
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible())
                box->done(QMessageBox::Ok);
    });
    // The timer repeats, so a box that shows up late is answered too; it stops when the function
    // returns.
    answer.start(5);
    // The log is unfit, so opening fails, but the reading gets far enough to fill the registry,
    // which is all the caller needs.
    EXPECT_FALSE(registryApplication().openFile(folder.writeFile(name, "<log/>")));
}

// A type name of the registry and whether an object is of the class it recreates; the element to
// recreate it from, when the class refuses an element that holds nothing more than the type.
struct RegisteredType {
    const char* name;
    // False for null as well, because a dynamic_cast of null gives null.
    std::function<bool(const Orbel::Foundation::Unarchivable*)> isOfClass;
    QByteArray element;

    // For "marker" without an element of its own this gives <value type="marker"/>; an archived
    // element is returned as it stands.
    QByteArray elementToRead() const
    {
        return element.isEmpty() ? QByteArray("<value type=\"") + name + "\"/>" : element;
    }
};

// The class is used in the check alone, and the dynamic_cast also accepts classes derived from it.
template <typename T>
RegisteredType registered(const char* name)
{
    return {name,
            [](const Orbel::Foundation::Unarchivable* object) { return dynamic_cast<const T*>(object) != nullptr; },
            QByteArray()};
}

// The model's twenty, in the order they are registered.
std::vector<RegisteredType> modelTypes()
{
    using namespace Orbel::MotionFramework;
    // Two names, "connected-clip" and "decorator-clip", lead to the same class. The video clip and
    // the video source carry whole archived elements and borrow just the class check from
    // registered.
    return {registered<ClipCompositor>("clip-compositor"),
            registered<ClipConnector>("clip-connector"),
            registered<NewCompositedClip>("composited-clip"),
            registered<NewConnectedClip>("connected-clip"),
            registered<NewCutClip>("cut-clip"),
            registered<NewConnectedClip>("decorator-clip"),
            registered<NewAudioClip>("audio-clip"),
            registered<NewShapeClip>("shape-clip"),
            registered<GraphicClip>("graphic-clip"),
            registered<NewTitleClip>("title-clip"),
            registered<Transition>("transition"),
            registered<KeyFrame>("key-frame"),
            registered<NewMotionPath>("motion-clip"),
            registered<BlankImageSource>("blank-image-source"),
            registered<ImageSetEntry>("bitmap-image-source"),
            {"video-clip", registered<VideoClip>("").isOfClass,
             Kinemora::Testing::archiveBytesOf(VideoClip::newVideoClip(VideoSource::makeFileVideoSource(), 1.5f),
                                               L"value")},
            {"file-video-source", registered<VideoSource>("").isOfClass,
             Kinemora::Testing::archiveBytesOf(VideoSource::makeFileVideoSource(), L"value")},
            registered<ConfigurableEffect>("configurable-effect"),
            registered<MediaReference>("media-reference"),
            registered<NewMarker>("marker")};
}

// Takes the place of a registered handler and counts how often it is asked; the null it returns
// does not matter to the test.
class SecondHandler : public UnarchiverManager::Handler {
public:
    boost::shared_ptr<Orbel::Foundation::Unarchivable>
    unarchiveObject(const Orbel::Foundation::String&,
                    const boost::shared_ptr<Orbel::Foundation::UnarchiverNode>&) override
    {
        ++calls;
        return nullptr;
    }
    int calls = 0;
};

// Runs alone: it sees the registry before anything filled it.
TEST(ArchiveTagRegistry, TheFirstRecoveryLogFillsTheModelsTypesOnce)
{
    // Written out before the registry is filled: archiving an object does not depend on the
    // registry, recreating it does.
    const QByteArray marker = Kinemora::Testing::archiveBytesOf(
        std::make_shared<Orbel::MotionFramework::NewMarker>(Orbel::MotionFramework::MediaTime(1.5f)), L"value");
    QByteArray decorator =
        Kinemora::Testing::archiveBytesOf(std::make_shared<Orbel::MotionFramework::NewConnectedClip>(1.5f), L"value");
    // The element of a connected clip is given the other type name that leads to the same class.
    // replace does nothing when the text is not found, so the next line checks that it took
    // effect.
    decorator.replace("type=\"connected-clip\"", "type=\"decorator-clip\"");
    ASSERT_TRUE(decorator.contains("decorator-clip"));
    const QByteArray fileVideoSource =
        Kinemora::Testing::archiveBytesOf(Orbel::MotionFramework::VideoSource::makeFileVideoSource(), L"value");
    const QByteArray clipEffect = "<value type=\"clip-effect\"/>";

    const std::vector<RegisteredType> types = modelTypes();
    ASSERT_EQ(types.size(), 20u);
    // An unknown type writes a line to the error output; these expected ones are caught and
    // dropped.
    testing::internal::CaptureStderr();
    for (const auto& type : types)
        EXPECT_EQ(recreated(type.elementToRead()), nullptr) << type.name;
    // Ends the capture. GoogleTest allows one at a time, so the later capture could not start
    // without this.
    testing::internal::GetCapturedStderr();

    TemporaryFolder folder;
    openUnfitRecoveryLog(folder, "first.rlf");
    // Each name recreates its class.
    for (const auto& type : types) {
        SCOPED_TRACE(type.name);
        boost::shared_ptr<Orbel::Foundation::Unarchivable> object;
        // Assigned inside the macro but declared outside it, so that the object can still be
        // examined afterwards.
        EXPECT_NO_THROW(object = recreated(type.elementToRead()));
        EXPECT_TRUE(object && type.isOfClass(object.get()));
    }
    // A full element, with the marker's contents, has to work as well as the bare type name in the
    // loop above.
    const auto markerObject = recreated(marker);
    EXPECT_NE(dynamic_cast<Orbel::MotionFramework::NewMarker*>(markerObject.get()), nullptr);
    const auto decoratorObject = recreated(decorator);
    EXPECT_NE(dynamic_cast<Orbel::MotionFramework::NewConnectedClip*>(decoratorObject.get()), nullptr);
    const auto sourceObject = recreated(fileVideoSource);
    ASSERT_NE(sourceObject, nullptr);
    // A fresh source tells which concrete class this platform uses; the recreated one has to be
    // exactly that class, not merely some VideoSource.
    const auto platformSource = Orbel::MotionFramework::VideoSource::makeFileVideoSource();
    // typeid gives the dynamic type when applied to a reference to a polymorphic object, so both
    // pointers are dereferenced into references first.
    const auto& recreatedSource = *sourceObject;
    const auto& expectedSource = *platformSource;
    EXPECT_EQ(typeid(recreatedSource), typeid(expectedSource));

    testing::internal::CaptureStderr();
    // "clip-effect" is not one of the twenty, so it stays unknown after the filling and writes
    // exactly one line.
    EXPECT_EQ(recreated(clipEffect), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "UnarchiverManager::unarchiveObject: Unknown type clip-effect\n");

    // A second log leaves the registry as it is.
    const boost::shared_ptr<SecondHandler> second(new SecondHandler);
    // Replaces the model's handler for "marker". If the second log filled the registry again, the
    // model's handler would be back and the count below would stay at 0.
    UnarchiverManager::instance().registerHandler(L"marker", second);
    openUnfitRecoveryLog(folder, "second.rlf");
    recreated(marker);
    EXPECT_EQ(second->calls, 1);
}

} // namespace
