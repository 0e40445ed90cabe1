/*
 * Checks which folder the picker returns, when it asks the user, and what it writes to the
 * caller's flags. Each test builds a temporary home folder first, because the expected default
 * folders lie inside it. The picker blocks while its chooser is open, so a timer started
 * beforehand finds the modal dialog and hands it to the test's callback, which reads the dialog
 * and then accepts or rejects it.
 */
#include "Kinemora/LegacyImport/DirectoryPicker.h"
#include "Kinemora/LegacyImport/OldPreferences.h"

#include "Support/FileDialogChoice.h"
#include "Support/ScopedVariable.h"
#include "Support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QTimer>

#include <functional>

namespace {

using Kinemora::Testing::ScopedVariable;
using Kinemora::Testing::TemporaryFolder;

// Compared with the chooser's window title as a whole, so any change of wording in the picker has
// to be repeated here.
const char* const audioQuestion = "Where would you like to save audio that were previously embedded in the document?";
const char* const photosQuestion = "Where would you like to save photos that were previously embedded in the document?";

// A home folder of its own with "Music" and "Pictures", for one test.
class PickerHome {
public:
    PickerHome()
        : m_home("HOME", QFile::encodeName(m_folder.path()))
    {
        QDir(m_folder.path()).mkpath(QStringLiteral("Music"));
        QDir(m_folder.path()).mkpath(QStringLiteral("Pictures/Kept"));
    }
    QString path(const QString& name) const { return QDir(m_folder.path()).filePath(name); }

private:
    // Must stay declared before m_home: members are initialised in declaration order, and m_home's
    // value is built from this folder's path.
    TemporaryFolder m_folder;
    ScopedVariable m_home;
};

// Runs the picker; while its chooser is up, answer is given the chooser (none when no chooser appeared).
QString pickWith(int kind, int* flags, const std::function<void(QFileDialog&)>& answer, bool& asked)
{
    // Reset on each call, so a true left over from an earlier call can't pass for a chooser that
    // appeared in this one.
    asked = false;
    QTimer poll;
    poll.setInterval(10);
    // Fires from the event loop that the modal chooser runs inside the picker call. If no chooser
    // opens, the callback finds no dialog and asked stays false.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto* chooser = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            // Stopped before answering, so that a further tick can't answer the same chooser twice
            // if the answer runs events.
            poll.stop();
            asked = true;
            answer(*chooser);
        }
    });
    poll.start();
    return DirectoryPicker::getExpulsionDirectory(kind, flags);
}

TEST(DirectoryPicker, TheDefaultFoldersAreTheHomeFoldersMusicAndPictures)
{
    const PickerHome home;
    OldPreferences& preferences = OldPreferences::preferences();
    EXPECT_EQ(&preferences, &OldPreferences::preferences());
    EXPECT_EQ(preferences.musicDirectory(), home.path(QStringLiteral("Music")));
    EXPECT_EQ(preferences.picturesDirectory(), home.path(QStringLiteral("Pictures")));
    // The setters leave both getters unchanged: the folders still come from the home folder.
    preferences.setMusicDirectory(QStringLiteral("/elsewhere"));
    preferences.setPicturesDirectory(QStringLiteral("/elsewhere"));
    EXPECT_EQ(preferences.musicDirectory(), home.path(QStringLiteral("Music")));
    EXPECT_EQ(preferences.picturesDirectory(), home.path(QStringLiteral("Pictures")));
}

TEST(DirectoryPicker, WithItsFlagsSetItAnswersWithoutAsking)
{
    const PickerHome home;
    // Closes a chooser that appears against expectation, so the test fails on asked instead of
    // waiting for a user.
    const auto refuse = [](QFileDialog& chooser) { chooser.reject(); };
    bool asked = true;
    int flags = DirectoryPicker::Photos;
    // The Photos flag silences the question for Audio too, and each kind still gets its own
    // folder.
    EXPECT_EQ(pickWith(DirectoryPicker::Audio, &flags, refuse, asked), home.path(QStringLiteral("Music")));
    EXPECT_FALSE(asked);
    EXPECT_EQ(pickWith(DirectoryPicker::Photos, &flags, refuse, asked), home.path(QStringLiteral("Pictures")));
    EXPECT_FALSE(asked);
    // A kind that is neither Audio nor Photos gives an empty path here, again without a chooser.
    EXPECT_EQ(pickWith(3, &flags, refuse, asked), QString());
    EXPECT_FALSE(asked);
    EXPECT_EQ(flags, int(DirectoryPicker::Photos));
}

TEST(DirectoryPicker, OtherwiseItAsksWithTheKindsMessageInItsDefaultFolder)
{
    const PickerHome home;
    const QString kept = home.path(QStringLiteral("Pictures/Kept"));
    bool asked = false;
    int flags = 0;
    QString title;
    QString shownFolder;
    const auto choose = [&](QFileDialog& chooser) {
        title = chooser.windowTitle();
        shownFolder = chooser.directory().absolutePath();
        EXPECT_EQ(chooser.fileMode(), QFileDialog::Directory);
        EXPECT_TRUE(chooser.testOption(QFileDialog::ShowDirsOnly));
        EXPECT_FALSE(chooser.testOption(QFileDialog::ReadOnly));
        Kinemora::Testing::chooseInFileDialog(chooser, kept);
        // Through QDialog, where accept is public: the chooser's own accept checks the choice.
        static_cast<QDialog&>(chooser).accept();
    };
    EXPECT_EQ(pickWith(DirectoryPicker::Photos, &flags, choose, asked), kept);
    EXPECT_TRUE(asked);
    EXPECT_EQ(title, QString::fromLatin1(photosQuestion));
    EXPECT_EQ(shownFolder, home.path(QStringLiteral("Pictures")));
    // Accepting a folder changed the flags from 0 to Photos, the value with which the earlier test
    // is answered without a question.
    EXPECT_EQ(flags, int(DirectoryPicker::Photos));

    // Cancelled: nothing, and the flags stay as they were.
    flags = 0;
    const auto cancel = [&](QFileDialog& chooser) {
        title = chooser.windowTitle();
        shownFolder = chooser.directory().absolutePath();
        chooser.reject();
    };
    EXPECT_EQ(pickWith(DirectoryPicker::Audio, &flags, cancel, asked), QString());
    EXPECT_TRUE(asked);
    EXPECT_EQ(title, QString::fromLatin1(audioQuestion));
    EXPECT_EQ(shownFolder, home.path(QStringLiteral("Music")));
    EXPECT_EQ(flags, 0);

    // Kind 0 asks whatever the flags, with neither message (the chooser's own title).
    flags = 2;
    EXPECT_EQ(pickWith(0, &flags, cancel, asked), QString());
    EXPECT_TRUE(asked);
    // The title still held the audio question from the previous call, so this also shows that
    // cancel read a new one.
    EXPECT_NE(title, QString::fromLatin1(audioQuestion));
    EXPECT_NE(title, QString::fromLatin1(photosQuestion));
}

} // namespace
