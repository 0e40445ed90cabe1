// Edit > Properties... of the program: the preferences dialog over the process's preferences, without a
// parent and application-modal; the command returns once the dialog has closed, and only OK stores.
#include "Kinemora/Dialogs/PreferencesDialog.h"
#include "Kinemora/Preferences/Preferences.h"
#include "Kinemora/Shell/Application.h"

#include "OrbelApplication/Actions/BaseActionManager.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

struct SeenPreferencesDialog {
    bool seen = false;
    Qt::WindowModality modality = Qt::NonModal;
    QWidget* parent = nullptr;
};

// Once the dialog runs, types the duration, notes how it runs and closes it with OK or Cancel.
SeenPreferencesDialog runPreferencesCommand(bool accept, const QString& duration)
{
    SeenPreferencesDialog seen;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<PreferencesDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        poll.stop();
        seen = {true, dialog->windowModality(), dialog->parentWidget()};
        dialog->motionDurationField()->setText(duration);
        if (accept)
            dialog->accept();
        else
            dialog->reject();
    });
    poll.start(10);
    auto* application = static_cast<Application*>(QCoreApplication::instance());
    application->actionManager()->action(QStringLiteral("preferences"))->trigger();
    return seen;
}

TEST(ApplicationPreferences, PropertiesRunsThePreferencesDialogApplicationModal)
{
    Preferences* preferences = Preferences::instance();
    const float kept = preferences->motionDuration();
    preferences->setMotionDuration(5);

    const SeenPreferencesDialog cancelled = runPreferencesCommand(false, QStringLiteral("7"));
    ASSERT_TRUE(cancelled.seen);
    EXPECT_EQ(cancelled.modality, Qt::ApplicationModal);
    EXPECT_EQ(cancelled.parent, nullptr);
    EXPECT_FLOAT_EQ(preferences->motionDuration(), 5);

    ASSERT_TRUE(runPreferencesCommand(true, QStringLiteral("7")).seen);
    EXPECT_FLOAT_EQ(preferences->motionDuration(), 7);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    preferences->setMotionDuration(kept);
}

} // namespace
