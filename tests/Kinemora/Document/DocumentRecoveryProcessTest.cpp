// A document killed while it is being edited comes back: a child process (this test program again) opens
// a saved document, imports photos, links a title, replaces a file and changes timings, reporting each
// finished edit, and is killed with SIGKILL. At the next start the recovery check offers its log, and the
// replay gives the document that the same edits reach here after the last reported one. Here the child
// holds still after the edit the test kills it at; the soak (scripts/crash-soak.sh) kills a child that
// also saves at any moment, inside edits and saves.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QThread>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include <unistd.h>

#include "DocumentSupport.h"
#include "Kinemora/Shell/ArchiveTagRegistry.h"
#include "Kinemora/Tracks/ObjectDocumentTrack.h"
#include "Kinemora/Tracks/PhotoDocumentTrack.h"
#include "MediaFileSupport.h"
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
#include "OrbelApplication/Recovery/RecoverFilesDialog.h"
#include "OrbelApplication/Windows/BaseDocumentWindow.h"
#include "OrbelFoundation/Data.h"
#include "OrbelFoundation/Unarchiver.h"
#include "RecoveryLogTestSupport.h"
#include "SettingsTestSupport.h"
#include "Support/TemporaryFolder.h"
#include "TestBaseApplication.h"
#include "TitleClipTestSupport.h"

using namespace ApplicationTest;
using Kinemora::Testing::documentText;
using Kinemora::Testing::fileURL;
using Orbel::MotionFramework::MediaTime;
using Orbel::MotionFramework::NewMotionPath;

namespace {

const QString editLoopRole("document-edit-loop");
const QString soakLoopRole("document-soak-loop");
// How many kills the soak makes and for how long at most; set by scripts/crash-soak.sh.
const char soakCountVariable[] = "KINEMORA_SOAK_COUNT";
const char soakSecondsVariable[] = "KINEMORA_SOAK_SECONDS";
// The soak child saves after every edit whose number this divides.
constexpr unsigned int SoakSaveEvery = 4;
// The folder of the saved document and its pictures, handed to the child.
const char folderVariable[] = "KINEMORA_TEST_DOCUMENT_FOLDER";
// The seed of the C library's random generator, which the import preset draws from, handed to the child.
const char seedVariable[] = "KINEMORA_TEST_PRESET_SEED";
// The edit after which the child holds still until it is killed.
const char lastEditVariable[] = "KINEMORA_TEST_LAST_EDIT";
const QString documentName("Trip.knm53");
constexpr unsigned int PictureCount = 4;

QString pictureName(unsigned int n)
{
    return QStringLiteral("photo-%1.png").arg(n % PictureCount);
}

// A window of the program's documents, which a recovery log is replayed into.
class DocumentWindow : public BaseDocumentWindow {
public:
    DocumentWindow()
        : BaseDocumentWindow(QStringLiteral("Kinemora Document"), QStringLiteral("knm53"), QStringLiteral("kinemora"))
    {
        setBaseDocumentModel(std::make_shared<DocumentModel>(nullptr));
        attachActionManager(nullptr);
        cleanDocument();
    }
    std::shared_ptr<DocumentModel> document() const
    {
        return std::static_pointer_cast<DocumentModel>(baseDocumentModel());
    }
};

// The saved document as opening reads it: out of undo, then watched, its log naming the file.
std::shared_ptr<DocumentModel> openSavedDocument(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    const Orbel::Foundation::Unarchiver unarchiver(Orbel::Foundation::makeData(file.readAll()));
    const auto model = Kinemora::Testing::newDocument();
    model->disableUndo();
    model->unarchive(unarchiver.root());
    model->beginObserving();
    model->enableUndo();
    model->resetHasDocumentChanged(path);
    return model;
}

// Edit number n, one undo group as a command of the window makes it: an imported photo, the title linked
// to the last photo, the last photo pointed at another picture (of another size every other time), or a
// hold of the last photo changed (which moves a title linked to it in the same edit).
void makeEdit(DocumentModel& model, const QDir& folder, unsigned int n)
{
    const auto track = model.firstPhotoTrack();
    const auto last = std::dynamic_pointer_cast<NewMotionPath>(track->lastSequenceClip());
    model.beginUndoGroup();
    switch (n % 4) {
    case 1:
        model.receiveImage(nullptr, fileURL(folder.filePath(pictureName(n))), track, nullptr, true);
        break;
    case 2: {
        const auto title = model.allObjectTracks().front()->objectClips().front();
        title->setValueForClipAttribute(last->uuid().toString(), DocumentModel::SyncTimingClipAttribute);
        model.clipTimingChanged(last);
        break;
    }
    case 3:
        model.changeMotionPath(last, fileURL(folder.filePath(n % 8 == 3 ? "wide.png" : pictureName(n + 1))));
        break;
    default:
        last->keyFrameAtIndex(0)->setHoldDuration(MediaTime(0.5f + 0.25f * static_cast<float>(n % 7)));
        break;
    }
    model.endUndoGroup();
}

// Straight to the pipe, unbuffered: what was printed is out of the process when it dies.
void printLine(const QByteArray& line)
{
    const QByteArray text = line + '\n';
    ASSERT_EQ(::write(STDOUT_FILENO, text.constData(), static_cast<size_t>(text.size())), text.size());
}

// The text with every uuid named by the order it first appears in, so that two runs that made their clips
// alike compare equal, links included.
QString withNumberedUuids(const QByteArray& text)
{
    QString result = QString::fromUtf8(text);
    static const QRegularExpression uuid(
        "\\{?[0-9a-fA-F]{8}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{12}\\}?");
    QStringList seen;
    QString numbered;
    int from = 0;
    auto match = uuid.globalMatch(result);
    while (match.hasNext()) {
        const auto found = match.next();
        const QString id = found.captured().toLower().remove('{').remove('}');
        if (!seen.contains(id))
            seen.append(id);
        numbered += result.mid(from, found.capturedStart() - from) + QStringLiteral("uuid-%1").arg(seen.indexOf(id));
        from = found.capturedEnd();
    }
    return numbered + result.mid(from);
}

// Answers what the recovery check shows while it lives: the Recover Files dialog with every log checked
// and Open, a message box with OK (its text kept).
class RecoveryAnswers {
public:
    RecoveryAnswers()
    {
        m_timer.setInterval(0);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { answer(); });
        m_timer.start();
    }

    int offered = 0;
    QString message;

private:
    void answer()
    {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (!widget->isVisible())
                continue;
            if (auto* box = qobject_cast<QMessageBox*>(widget)) {
                message += box->text();
                box->button(QMessageBox::Ok)->click();
                return;
            }
            if (auto* dialog = qobject_cast<RecoverFilesDialog*>(widget)) {
                const QList<QCheckBox*> boxes = dialog->findChildren<QCheckBox*>();
                offered += boxes.size();
                for (QCheckBox* box : boxes)
                    box->setChecked(true);
                dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Open)->click();
                return;
            }
        }
    }

    QTimer m_timer;
};

class DocumentRecoveryProcess : public Kinemora::Testing::EmptySettingsTest {
protected:
    void SetUp() override
    {
        EmptySettingsTest::SetUp();
        if (childRole().isEmpty())
            removeLogs();
    }
    void TearDown() override
    {
        if (childRole().isEmpty())
            removeLogs();
        testBaseApplication().makeReplayWindow = nullptr;
        EmptySettingsTest::TearDown();
    }
    static void removeLogs()
    {
        QDir data(BaseApplication::dataLocation());
        for (const QString& name : data.entryList({"*.rlf", "*.rlf.failed"}, QDir::Files))
            data.remove(name);
    }

    // The pictures and the saved document the child starts from: one photo and a title.
    void makeSavedDocument()
    {
        for (unsigned int n = 0; n < PictureCount; ++n) {
            ASSERT_TRUE(Kinemora::Testing::writePicture(folder.filePath(pictureName(n)), {160, 90},
                                                        QColor::fromHsv(static_cast<int>(n) * 80, 200, 200)));
        }
        ASSERT_TRUE(Kinemora::Testing::writePicture(folder.filePath("wide.png"), {240, 90}));
        const auto model = Kinemora::Testing::newDocument();
        const auto track = model->addPhotoTrack();
        model->receiveImage(nullptr, fileURL(folder.filePath(pictureName(0))), track, nullptr, true);
        model->addObjectTrack()->compositedClip()->addClip(
            std::make_shared<Orbel::MotionFramework::NewTitleClip>(TitleTest::titleText(L"Trip"),
                                                                   Orbel::geometry::Point(0.5f, 0.5f), MediaTime(3),
                                                                   MediaTime(0.5f), MediaTime(0.5f)),
            Orbel::geometry::Rectangle(0, 0, 1, 1), MediaTime(1));
        folder.writeFile(documentName, documentText(model));
    }

    Kinemora::Testing::TemporaryFolder folder;
};

TEST_F(DocumentRecoveryProcess, EditsUntilKilled)
{
    if (childRole() != editLoopRole)
        GTEST_SKIP() << "the edits of the child that AKilledEditorsDocumentComesBackWithEveryReportedEdit kills";
    KinemoraApplicationName name;
    const QDir media(qEnvironmentVariable(folderVariable));
    const auto model = openSavedDocument(media.filePath(documentName));
    std::srand(qEnvironmentVariable(seedVariable).toUInt());
    printLine("log " + QFile::encodeName(model->recoveryLogPath()));
    const unsigned int lastEdit = qEnvironmentVariable(lastEditVariable).toUInt();
    for (unsigned int n = 1;; ++n) {
        makeEdit(*model, media, n);
        printLine("edit " + QByteArray::number(n));
        while (n == lastEdit)
            ::pause();
    }
}

TEST_F(DocumentRecoveryProcess, AKilledEditorsDocumentComesBackWithEveryReportedEdit)
{
    makeSavedDocument();
    // The model's archive types, registered as the program registers them before its first replay.
    fillArchiveTagRegistry();
    const QDir media(folder.path());
    const unsigned int seed = std::random_device()();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    ChildRun run = childRun("DocumentRecoveryProcess.EditsUntilKilled", editLoopRole);
    run.environment.insert(folderVariable, folder.path());
    for (int attempt = 0; attempt < 3; ++attempt) {
        // Killed once it has reported this many edits.
        const unsigned int target = std::uniform_int_distribution<unsigned int>(1, 24)(random);
        SCOPED_TRACE("killed after edit " + std::to_string(target));
        run.environment.insert(lastEditVariable, QString::number(target));
        const unsigned int presetSeed = random();
        run.environment.insert(seedVariable, QString::number(presetSeed));
        QProcess child;
        child.setProcessEnvironment(run.environment);
        child.start(run.program, run.arguments);
        QString logPath;
        unsigned int reported = 0;
        auto readLines = [&] {
            while (child.canReadLine()) {
                const QByteArray line = child.readLine().trimmed();
                if (line.startsWith("log "))
                    logPath = QFile::decodeName(line.mid(4));
                else if (line.startsWith("edit "))
                    reported = line.mid(5).toUInt();
            }
        };
        while (reported < target && child.state() != QProcess::NotRunning) {
            if (!child.waitForReadyRead(60000))
                break;
            readLines();
        }
        ASSERT_EQ(reported, target) << child.readAllStandardError().toStdString();
        child.kill();
        ASSERT_TRUE(child.waitForFinished(60000));
        readLines();
        ASSERT_FALSE(logPath.isEmpty());
        ASSERT_TRUE(QFile::exists(logPath));

        // The same edits here.
        QString expected;
        {
            KinemoraApplicationName name;
            const auto reference = openSavedDocument(media.filePath(documentName));
            std::srand(presetSeed);
            for (unsigned int n = 1; n <= target; ++n)
                makeEdit(*reference, media, n);
            expected = withNumberedUuids(documentText(reference));
            reference->endObserving();
        }

        // The next start: the check offers the log, and opening it replays it into a document window.
        KinemoraApplicationName name;
        QPointer<DocumentWindow> recovered;
        testBaseApplication().makeReplayWindow = [&recovered] {
            recovered = new DocumentWindow;
            return recovered.data();
        };
        {
            RecoveryAnswers answers;
            testBaseApplication().checkForRecoveryFiles(1, QStringLiteral("Kinemora"));
            EXPECT_EQ(answers.offered, 1);
            EXPECT_TRUE(answers.message.isEmpty()) << answers.message.toStdString();
        }
        ASSERT_TRUE(recovered);
        const QString replayed = withNumberedUuids(documentText(recovered->document()));
        EXPECT_EQ(replayed.toStdString(), expected.toStdString());
        EXPECT_EQ(recovered->filePath(), media.filePath(documentName));
        EXPECT_FALSE(QFile::exists(logPath)) << "a replayed log is not offered again";
        delete recovered.data();
    }
}

// The soak's child: the saved document in a window, edited without end and saved through the window
// after every fourth edit; "edit N" is printed once edit N (and its save) is done.
TEST_F(DocumentRecoveryProcess, EditsAndSavesUntilKilled)
{
    if (childRole() != soakLoopRole)
        GTEST_SKIP() << "the child that SoakKilledAtRandomPointsComesBackAtTheLastWholeEdit kills";
    KinemoraApplicationName name;
    const QDir media(qEnvironmentVariable(folderVariable));
    const QString path = media.filePath(documentName);
    auto* window = new DocumentWindow;
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const Orbel::Foundation::Unarchiver unarchiver(Orbel::Foundation::makeData(file.readAll()));
        const auto model = window->document();
        model->disableUndo();
        model->endObserving();
        model->unarchive(unarchiver.root());
        model->beginObserving();
        model->enableUndo();
    }
    window->setFilePath(path);
    window->cleanDocument();
    std::srand(qEnvironmentVariable(seedVariable).toUInt());
    printLine("log " + QFile::encodeName(window->document()->recoveryLogPath()));
    for (unsigned int n = 1;; ++n) {
        makeEdit(*window->document(), media, n);
        if (n % SoakSaveEvery == 0) {
            ASSERT_TRUE(window->saveFile(path));
        }
        printLine("edit " + QByteArray::number(n));
    }
}

// Run by scripts/crash-soak.sh: the soak child is killed with SIGKILL at random moments (inside edits,
// between the records of one, inside saves and right after their renames), and every next start must
// give back the document after the last edit it reported or after the one it was finishing: from the
// replayed log, or from the saved file when the log holds nothing newer. Nothing is left beside it.
TEST_F(DocumentRecoveryProcess, SoakKilledAtRandomPointsComesBackAtTheLastWholeEdit)
{
    const int count = qEnvironmentVariableIntValue(soakCountVariable);
    if (count <= 0 || !childRole().isEmpty())
        GTEST_SKIP() << "run by scripts/crash-soak.sh";
    const int seconds =
        qEnvironmentVariableIsSet(soakSecondsVariable) ? qEnvironmentVariableIntValue(soakSecondsVariable) : 1800;
    makeSavedDocument();
    fillArchiveTagRegistry();
    const QDir media(folder.path());
    const QByteArray pristine = folder.readFile(documentName);
    folder.writeFile(documentName + ".pristine", pristine);
    const unsigned int seed = std::random_device()();
    std::mt19937 random(seed);
    ChildRun run = childRun("DocumentRecoveryProcess.EditsAndSavesUntilKilled", soakLoopRole);
    run.environment.insert(folderVariable, folder.path());

    const auto started = std::chrono::steady_clock::now();
    int runs = 0;
    int wrong = 0;
    int replayed = 0;
    int fromFile = 0;
    for (; runs < count; ++runs) {
        if (std::chrono::steady_clock::now() - started > std::chrono::seconds(seconds))
            break;
        folder.writeFile(documentName, pristine);
        const unsigned int target = std::uniform_int_distribution<unsigned int>(1, 16)(random);
        const int delayMicroseconds = std::uniform_int_distribution<int>(0, 20000)(random);
        const unsigned int presetSeed = random();
        run.environment.insert(seedVariable, QString::number(presetSeed));
        QProcess child;
        child.setProcessEnvironment(run.environment);
        child.start(run.program, run.arguments);
        unsigned int reported = 0;
        auto readLines = [&] {
            while (child.canReadLine()) {
                const QByteArray line = child.readLine().trimmed();
                if (line.startsWith("edit "))
                    reported = line.mid(5).toUInt();
            }
        };
        while (reported < target && child.state() != QProcess::NotRunning) {
            if (!child.waitForReadyRead(60000))
                break;
            readLines();
        }
        ASSERT_GE(reported, target) << child.readAllStandardError().toStdString();
        QThread::usleep(static_cast<unsigned long>(delayMicroseconds));
        child.kill();
        ASSERT_TRUE(child.waitForFinished(60000));
        readLines();

        // The document after the last reported edit and after the next one.
        QStringList expected;
        {
            KinemoraApplicationName name;
            const auto reference = openSavedDocument(media.filePath(documentName + ".pristine"));
            std::srand(presetSeed);
            for (unsigned int n = 1; n <= reported + 1; ++n) {
                makeEdit(*reference, media, n);
                if (n >= reported)
                    expected.append(withNumberedUuids(documentText(reference)));
            }
            reference->endObserving();
        }

        KinemoraApplicationName name;
        QPointer<DocumentWindow> recovered;
        testBaseApplication().makeReplayWindow = [&recovered] {
            recovered = new DocumentWindow;
            return recovered.data();
        };
        QString message;
        {
            RecoveryAnswers answers;
            testBaseApplication().checkForRecoveryFiles(1, QStringLiteral("Kinemora"));
            message = answers.message;
        }
        QString got;
        if (recovered) {
            ++replayed;
            got = withNumberedUuids(documentText(recovered->document()));
            delete recovered.data();
        } else {
            ++fromFile;
            const auto saved = openSavedDocument(media.filePath(documentName));
            got = withNumberedUuids(documentText(saved));
            saved->endObserving();
        }
        const QStringList left = QDir(folder.path()).entryList({"Trip~*"}, QDir::Files | QDir::Hidden | QDir::System);
        const QStringList logs = QDir(BaseApplication::dataLocation()).entryList({"*.rlf*"}, QDir::Files);
        if (!expected.contains(got) || !message.isEmpty() || !left.isEmpty() || !logs.isEmpty()) {
            ++wrong;
            ADD_FAILURE() << "run " << runs << " (seed " << seed << "), killed after edit " << reported << ": "
                          << (expected.contains(got) ? "" : "another document; ") << message.toStdString() << " left "
                          << left.join(' ').toStdString() << " " << logs.join(' ').toStdString();
        }
        removeLogs();
        for (const QString& leftover : left)
            QFile::remove(folder.filePath(leftover));
    }
    std::printf(
        "crash soak: %d kills, %d wrong, %d replayed from the log, %d from the saved file, %lld s (seed %u)\n", runs,
        wrong, replayed, fromFile,
        static_cast<long long>(
            std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - started).count()),
        seed);
    EXPECT_EQ(wrong, 0);
}

} // namespace
