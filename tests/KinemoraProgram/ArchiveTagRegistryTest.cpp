// The archive types of recovery logs: unknown to the process-wide registry until the first recovery log
// of the run is read, then the model's twenty, filled once.
#include "Kinemora/Shell/Application.h"

#include "MotionFramework/Composition/ConnectedClip.h"
#include "MotionFramework/Core/Marker.h"
#include "MotionFramework/Video/VideoSource.h"
#include "OrbelFoundation/ArchiveTestSupport.h"
#include "OrbelFoundation/UnarchiverManager.h"

#include "Support/TemporaryFolder.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

using Kinemora::Testing::TemporaryFolder;
using Orbel::Foundation::UnarchiverManager;

namespace {

Application& application()
{
    return *static_cast<Application*>(QCoreApplication::instance());
}

boost::shared_ptr<Orbel::Foundation::Unarchivable> recreated(const QByteArray& element)
{
    return UnarchiverManager::instance().unarchiveObject(Kinemora::Testing::parseRoot(element));
}

// Opens a recovery log that does not fit this program, answering the message its replay gives.
void openUnfitRecoveryLog(const TemporaryFolder& folder, const QString& name)
{
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible())
                box->done(QMessageBox::Ok);
    });
    answer.start(5);
    EXPECT_FALSE(application().openFile(folder.writeFile(name, "<log/>")));
}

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
    const QByteArray marker = Kinemora::Testing::archiveBytesOf(
        std::make_shared<Orbel::MotionFramework::NewMarker>(Orbel::MotionFramework::MediaTime(1.5f)), L"value");
    QByteArray decorator =
        Kinemora::Testing::archiveBytesOf(std::make_shared<Orbel::MotionFramework::NewConnectedClip>(1.5f), L"value");
    decorator.replace("type=\"connected-clip\"", "type=\"decorator-clip\"");
    ASSERT_TRUE(decorator.contains("decorator-clip"));
    const QByteArray fileVideoSource =
        Kinemora::Testing::archiveBytesOf(Orbel::MotionFramework::VideoSource::makeFileVideoSource(), L"value");
    const QByteArray clipEffect = "<value type=\"clip-effect\"/>";

    testing::internal::CaptureStderr();
    EXPECT_EQ(recreated(marker), nullptr);
    testing::internal::GetCapturedStderr();

    TemporaryFolder folder;
    openUnfitRecoveryLog(folder, "first.rlf");
    const auto markerObject = recreated(marker);
    EXPECT_NE(dynamic_cast<Orbel::MotionFramework::NewMarker*>(markerObject.get()), nullptr);
    const auto decoratorObject = recreated(decorator);
    EXPECT_NE(dynamic_cast<Orbel::MotionFramework::NewConnectedClip*>(decoratorObject.get()), nullptr);
    const auto sourceObject = recreated(fileVideoSource);
    ASSERT_NE(sourceObject, nullptr);
    const auto platformSource = Orbel::MotionFramework::VideoSource::makeFileVideoSource();
    const auto& recreatedSource = *sourceObject;
    const auto& expectedSource = *platformSource;
    EXPECT_EQ(typeid(recreatedSource), typeid(expectedSource));

    testing::internal::CaptureStderr();
    EXPECT_EQ(recreated(clipEffect), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "UnarchiverManager::unarchiveObject: Unknown type clip-effect\n");

    // A second log leaves the registry as it is.
    const boost::shared_ptr<SecondHandler> second(new SecondHandler);
    UnarchiverManager::instance().registerHandler(L"marker", second);
    openUnfitRecoveryLog(folder, "second.rlf");
    recreated(marker);
    EXPECT_EQ(second->calls, 1);
}

} // namespace
