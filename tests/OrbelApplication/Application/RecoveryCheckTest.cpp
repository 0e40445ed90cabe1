// Documents brought back after a crash: the recovery check at start-up over the logs in the data folder,
// the Recover Files dialog as the user answers it, and the replay of a log into a new window.
#include "RecoveryLogTestSupport.h"
#include "TestDocument.h"
#include "WindowTestSupport.h"

#include "OrbelApplication/Recovery/RecoverFilesDialog.h"
#include "OrbelApplication/Recovery/RecoveryLogElements.h"
#include "OrbelApplication/Storage/DocumentFileReplacement.h"

#include "OrbelFoundation/ArchiverNode.h"

#include "Platform/Files/FileIdentity.h"

#include "Support/FailedCheck.h"
#include "Support/TemporaryFolder.h"
#include "Support/WaitUntil.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QUuid>

#include <QProcess>

#include <algorithm>
#include <csignal>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

using namespace ApplicationTest;

namespace {

const QByteArray titleRecord("<set>\n"
                             "  <key>title</key>\n"
                             "  <object>document</object>\n"
                             "  <value type=\"string\">Holiday</value>\n"
                             "</set>\n");

QByteArray fileElement(const QString& path)
{
    return "<file>" + path.toHtmlEscaped().toUtf8() + "</file>\n";
}

QString archiveText(Orbel::Application::BaseDocumentModel& document)
{
    const auto root = boost::shared_ptr<Orbel::Foundation::Archiver>(new Orbel::Foundation::Archiver(L"kinemora"));
    Orbel::Foundation::String type;
    document.archive(root, type);
    return getQString(root->string());
}

// Edit number n of a document: titles, parts inserted and removed, a cover set and cleared.
void makeEdit(TestDocument& document, unsigned int n)
{
    switch (n % 5) {
    case 0:
        document.setTitle(QStringLiteral("edit %1").arg(n));
        break;
    case 1:
        document.insertPart(std::make_shared<TestPart>(QStringLiteral("part %1").arg(n), n % 4), 0);
        break;
    case 2:
        document.setCover(n % 2 ? nullptr : std::make_shared<TestPart>(QStringLiteral("cover %1").arg(n), 1));
        break;
    case 3:
        if (document.partCount() > 1)
            document.removePart(document.partCount() - 1);
        break;
    default:
        document.setTitle(QStringLiteral("title %1 & <more>").arg(n));
        break;
    }
}

// The log a program leaves that saved "Trip" to source, then retitled it "Trip edited" and crashed.
QByteArray logOfAnEditAfterASave(const QString& source)
{
    KinemoraApplicationName name;
    TestDocumentOwner document;
    document->setTitle("Trip");
    QFile file(source);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(archiveText(*document).toUtf8());
    file.close();
    document->resetHasDocumentChanged(source);
    document->setTitle("Trip edited");
    return readLog(document->recoveryLogPath());
}

// What copying, syncing and editing tools do to a file; each leaves the file a new identity.
void touchFile(const QString& path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(file.fileTime(QFileDevice::FileModificationTime).addSecs(3600),
                                 QFileDevice::FileModificationTime));
}

void copyAwayAndBack(const QString& path)
{
    const QString away = path + ".away";
    ASSERT_TRUE(QFile::copy(path, away));
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QFile::rename(away, path));
}

void writeInPlace(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

const QString editLoopRole("recovered-edit-loop");
const char sourceVariable[] = "KINEMORA_TEST_SOURCE_DOCUMENT";

QStringList logsInDataFolder()
{
    return QDir(BaseApplication::dataLocation()).entryList({"*.rlf", "*.failed"}, QDir::Files, QDir::Name);
}

// When the Recover Files dialog shows, calls answer with it (which should close it). The timer that
// looks for it goes once it has answered; delete it when no dialog may come.
QPointer<QTimer> answerRecoverFilesDialog(const std::function<void(RecoverFilesDialog*)>& answer)
{
    auto* timer = new QTimer(QCoreApplication::instance());
    timer->setInterval(0);
    QObject::connect(timer, &QTimer::timeout, [timer, answer] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* dialog = qobject_cast<RecoverFilesDialog*>(widget); dialog && dialog->isVisible()) {
                timer->stop();
                timer->deleteLater();
                answer(dialog);
                return;
            }
        }
    });
    timer->start();
    return timer;
}

void clickDialogButton(RecoverFilesDialog* dialog, QDialogButtonBox::StandardButton button)
{
    dialog->findChild<QDialogButtonBox*>()->button(button)->click();
}

class RecoveryCheck : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        removeLogs();
    }
    void TearDown() override
    {
        WindowTest::TearDown();
        removeLogs();
    }

    static void removeLogs()
    {
        for (const QString& name : logsInDataFolder())
            QFile::remove(QDir(BaseApplication::dataLocation()).filePath(name));
    }

    // A log left in the data folder as a crashed program leaves it; its path.
    static QString leaveLog(const QByteArray& bytes)
    {
        const QString path = QDir(BaseApplication::dataLocation()).filePath(QUuid::createUuid().toString() + ".rlf");
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    void check() { application().checkForRecoveryFiles(1, QStringLiteral("Kinemora")); }

    // The windows the check opened, with the titles of their documents.
    QStringList openTitles() const
    {
        QStringList titles;
        for (BaseDocumentWindow* window : testBaseApplication().baseDocumentWindows())
            titles.append(static_cast<TestDocumentWindow*>(window)->document().title());
        return titles;
    }

    Kinemora::Testing::TemporaryFolder m_folder;
};

TEST_F(RecoveryCheck, LogsOfOpenDocumentsAndRunningProgramsStayAndUnusableOnesGoWithoutAQuestion)
{
    TestDocumentWindow* open = application().openWindow();
    open->document().setTitle("Live");
    const QString openLog = open->document().recoveryLogPath();
    const QString locked = leaveLog(logHeader + titleRecord);
    const int descriptor = ::open(QFile::encodeName(locked).constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(::flock(descriptor, LOCK_EX | LOCK_NB), 0);
    const QString headerOnly = leaveLog(logHeader);
    const QString saved = leaveLog(logHeader + fileElement(m_folder.filePath("Trip.knm53")));
    const QString otherProgram = leaveLog("<log version=\"1\" app=\"Pressrun\"/>" + titleRecord);
    // Logs a crash stopped before they got their name; the locked one is still being made.
    const QString unnamed = leaveLog(logHeader + titleRecord) + ".new";
    QFile::rename(QString(unnamed).chopped(4), unnamed);
    const QString unnamedLive = leaveLog(logHeader) + ".new";
    QFile::rename(QString(unnamedLive).chopped(4), unnamedLive);
    const int unnamedDescriptor = ::open(QFile::encodeName(unnamedLive).constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(::flock(unnamedDescriptor, LOCK_EX | LOCK_NB), 0);
    bool asked = false;
    answerRecoverFilesDialog([&](RecoverFilesDialog* dialog) {
        asked = true;
        dialog->reject();
    });

    check();

    ::close(descriptor);
    ::close(unnamedDescriptor);
    EXPECT_FALSE(QFile::exists(unnamed));
    EXPECT_TRUE(QFile::exists(unnamedLive));
    QFile::remove(unnamedLive);
    EXPECT_FALSE(asked);
    EXPECT_TRUE(QFile::exists(openLog));
    EXPECT_TRUE(QFile::exists(locked));
    EXPECT_FALSE(QFile::exists(headerOnly));
    EXPECT_FALSE(QFile::exists(saved));
    EXPECT_FALSE(QFile::exists(otherProgram));
    EXPECT_EQ(openTitles(), QStringList{"Live"});
    // Let the pending question go, so no later test meets it.
    check();
    EXPECT_TRUE(asked);
}

TEST_F(RecoveryCheck, OpenReplaysTheCheckedLogsAndDeletesEveryOffered)
{
    const QString kept = leaveLog(logHeader + titleRecord);
    const QString dropped = leaveLog(logHeader + QByteArray(titleRecord).replace("Holiday", "Other"));
    QStringList labels;
    QString title;
    QString question;
    answerRecoverFilesDialog([&](RecoverFilesDialog* dialog) {
        title = dialog->windowTitle();
        question = dialog->findChild<QLabel*>()->text();
        const QList<QCheckBox*> boxes = dialog->findChildren<QCheckBox*>();
        for (QCheckBox* box : boxes)
            labels.append(box->isChecked() ? "checked" : "unchecked");
        // The boxes are in the order of the logs' names.
        boxes[kept < dropped ? 1 : 0]->setChecked(false);
        EXPECT_EQ(dialog->selectedFiles(), QStringList{kept});
        clickDialogButton(dialog, QDialogButtonBox::Open);
    });

    check();

    EXPECT_EQ(title, "Recover Files");
    EXPECT_EQ(question, "Please select the files that you would like to recover:");
    EXPECT_EQ(labels, QStringList({"checked", "checked"}));
    EXPECT_EQ(openTitles(), QStringList{"Holiday"});
    EXPECT_TRUE(logsInDataFolder().size() == 1) << logsInDataFolder().join(' ').toStdString();
    EXPECT_FALSE(QFile::exists(kept));
    EXPECT_FALSE(QFile::exists(dropped));
    EXPECT_TRUE(testBaseApplication().baseDocumentWindows().first()->isWindowModified());
}

TEST_F(RecoveryCheck, CancelKeepsEveryLogForTheNextStart)
{
    const QStringList logs = {leaveLog(logHeader + titleRecord), leaveLog(titleRecord)};
    int questions = 0;
    const auto cancel = [&](RecoverFilesDialog* dialog) {
        ++questions;
        EXPECT_EQ(dialog->selectedFiles().size(), 2);
        clickDialogButton(dialog, QDialogButtonBox::Cancel);
    };
    answerRecoverFilesDialog(cancel);
    check();
    answerRecoverFilesDialog(cancel);
    check();

    EXPECT_EQ(questions, 2);
    EXPECT_TRUE(openTitles().isEmpty());
    for (const QString& log : logs)
        EXPECT_TRUE(QFile::exists(log));
}

TEST_F(RecoveryCheck, ALogWhoseReplayFailsIsKeptAndNotOfferedAgain)
{
    const QByteArray bytes = logHeader + titleRecord
        + "<remove>\n  <key>parts</key>\n  <object>document.parts[3]</object>\n  <index>0</index>\n</remove>\n";
    const QString failing = leaveLog(bytes);
    answerRecoverFilesDialog([](RecoverFilesDialog* dialog) { clickDialogButton(dialog, QDialogButtonBox::Open); });
    QString report;
    answerNextMessageBox([&](QMessageBox* box) {
        report = describe(box);
        box->done(QMessageBox::Ok);
    });

    check();

    EXPECT_FALSE(report.isEmpty());
    EXPECT_FALSE(QFile::exists(failing));
    EXPECT_EQ(readLog(failing + ".failed"), bytes);
    // The records before the failing one stay applied in the window, which stays open.
    EXPECT_EQ(openTitles(), QStringList{"Holiday"});
    bool asked = false;
    answerRecoverFilesDialog([&](RecoverFilesDialog* dialog) {
        asked = true;
        dialog->reject();
    });
    check();
    EXPECT_FALSE(asked);
    leaveLog(titleRecord);
    check();
    EXPECT_TRUE(asked);
}

// A log refused because its document's bytes changed says so, and stays to be offered again: once the
// file is back as it was, the log gives the edits back.
TEST_F(RecoveryCheck, ALogRefusedForAChangedSourceIsOfferedAgainUntilTheFileIsBack)
{
    const QString source = m_folder.filePath("Trip.knm53");
    const QByteArray log = logOfAnEditAfterASave(source);
    const QString left = leaveLog(log);
    QFile original(source);
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    const QByteArray saved = original.readAll();
    original.close();
    writeInPlace(source, "<kinemora><title type=\"string\">Another</title></kinemora>");
    registerTestPart();

    answerRecoverFilesDialog([](RecoverFilesDialog* dialog) { clickDialogButton(dialog, QDialogButtonBox::Open); });
    QString text;
    QString note;
    answerNextMessageBox([&](QMessageBox* box) {
        text = box->text();
        note = box->informativeText();
        box->done(QMessageBox::Ok);
    });
    check();
    EXPECT_EQ(text,
              "Unable to read document recovery log because the source document was changed after the log "
              "was written.");
    EXPECT_EQ(note, "The recovery log is kept and offered again the next time the application starts.");
    EXPECT_TRUE(openTitles().isEmpty());
    EXPECT_EQ(readLog(left), log);
    EXPECT_EQ(logsInDataFolder(), QStringList{QFileInfo(left).fileName()});

    writeInPlace(source, saved);
    answerRecoverFilesDialog([](RecoverFilesDialog* dialog) { clickDialogButton(dialog, QDialogButtonBox::Open); });
    check();
    EXPECT_EQ(openTitles(), QStringList{"Trip edited"});
    EXPECT_FALSE(QFile::exists(left));
}

class Replay : public RecoveryCheck {
protected:
    // Replays the log into a new window; the window, or null when the replay deleted it.
    TestDocumentWindow* replay(const QByteArray& log, bool* replayed, QString* error)
    {
        registerTestPart();
        QPointer<TestDocumentWindow> window = application().openWindow();
        *replayed = application().replayFile(log, window, *error);
        deleteClosedWidgets();
        return window.data();
    }
};

struct RefusedCase {
    std::string name;
    QByteArray log;
    QString error;
};

TEST_F(Replay, ALogOfAnotherProgramOrWithoutItsSourceLeavesNoWindow)
{
    const QString notCompatible = "Unable to read document recovery log because it is not compatible with this "
                                  "version of the application.";
    const QString moved = m_folder.filePath("Moved.knm53");
    const std::vector<RefusedCase> cases = {
        {"another version", "<log version=\"2\" app=\"Kinemora\"/>" + titleRecord, notCompatible},
        {"another application", "<log version=\"1\" app=\"Pressrun\"/>" + titleRecord, notCompatible},
        {"no header version", "<log app=\"Kinemora\"/>" + titleRecord, notCompatible},
        {"the source document moved", logHeader + fileElement(moved) + titleRecord,
         "Unable to read document recovery log because the source document could not be found."},
        {"the source is a folder", logHeader + fileElement(m_folder.path()) + titleRecord,
         "Unable to read document recovery log because the source document could not be found."},
        {"the source is another version than the log starts from",
         markedLogHeader + "<file device=\"1\" inode=\"1\" size=\"1\" modified=\"1\">"
             + m_folder.writeFile("Changed.knm53", "<kinemora/>").toUtf8() + "</file>\n" + titleRecord + editMark,
         "Unable to read document recovery log because the source document was changed after the log was "
         "written."},
    };
    for (const RefusedCase& entry : cases) {
        bool replayed = true;
        QString error;
        EXPECT_EQ(replay(entry.log, &replayed, &error), nullptr) << entry.name;
        EXPECT_FALSE(replayed) << entry.name;
        EXPECT_EQ(error, entry.error) << entry.name;
        EXPECT_TRUE(testBaseApplication().baseDocumentWindows().isEmpty()) << entry.name;
    }
}

// The real log of a saved document edited in every way a log records, replayed onto the saved file.
TEST_F(Replay, GivesTheDocumentAsItWasAtTheLastRecordAndKeepsTheLoadOutOfUndo)
{
    KinemoraApplicationName name;
    const QString source = m_folder.filePath("A & B.knm53");
    QByteArray log;
    QString expected;
    QString saved;
    {
        TestDocumentOwner document;
        document->setTitle("Trip");
        document->insertPart(std::make_shared<TestPart>("first", 2), 0);
        saved = archiveText(*document);
        m_folder.writeFile("A & B.knm53", saved.toUtf8());
        document->resetHasDocumentChanged(source);
        document->setTitle("Trip <2>");
        document->insertPart(std::make_shared<TestPart>("second", 3), 1);
        document->insertPart(std::make_shared<TestPart>("third"), 0);
        document->removePart(1);
        document->setCover(std::make_shared<TestPart>("front", 1));
        document->setCover(nullptr);
        document->setCover(std::make_shared<TestPart>("back"));
        document->undo();
        document->redo();
        document->setTitle("Trip & more");
        document->undo();
        log = readLog(document->recoveryLogPath());
        expected = archiveText(*document);
    }
    ASSERT_TRUE(log.startsWith(markedLogHeader + writtenFileElement(source))) << log.toStdString();

    bool replayed = false;
    QString error;
    TestDocumentWindow* window = replay(log, &replayed, &error);
    ASSERT_TRUE(replayed) << error.toStdString();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->documentContent(), expected);
    EXPECT_EQ(window->filePath(), source);
    EXPECT_TRUE(window->isWindowModified());
    // Its own log starts again from the source and holds the replayed records.
    EXPECT_TRUE(readLog(window->document().recoveryLogPath())
                    .startsWith(markedLogHeader + writtenFileElement(source) + "<set>"));
    // Undoing every replayed change gives the saved document, never an empty one.
    while (window->document().canUndo())
        window->document().undo();
    EXPECT_EQ(window->documentContent(), saved);
}

// The file a log starts from under a new identity: the same bytes take the log's edits, other bytes
// refuse them.
TEST_F(Replay, ASourceWithItsBytesUnchangedTakesTheEditsWhateverItsIdentity)
{
    KinemoraApplicationName name;
    const QByteArray other = "<kinemora><title type=\"string\">Another</title></kinemora>";
    struct SourceCase {
        std::string name;
        std::function<void(const QString& path, const QByteArray& saved)> change;
        bool replays;
    };
    const std::vector<SourceCase> cases = {
        {"touched", [](const QString& path, const QByteArray&) { touchFile(path); }, true},
        {"copied away and back", [](const QString& path, const QByteArray&) { copyAwayAndBack(path); }, true},
        {"the same bytes written again and touched",
         [](const QString& path, const QByteArray& saved) {
             writeInPlace(path, saved);
             touchFile(path);
         },
         true},
        {"other bytes written in place", [&](const QString& path, const QByteArray&) { writeInPlace(path, other); },
         false},
        {"other bytes under a new inode",
         [&](const QString& path, const QByteArray&) {
             writeInPlace(path, other);
             copyAwayAndBack(path);
         },
         false},
    };
    for (const SourceCase& entry : cases) {
        const QString source = m_folder.filePath(QString::fromStdString(entry.name) + ".knm53");
        const QByteArray log = logOfAnEditAfterASave(source);
        QFile file(source);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray saved = file.readAll();
        file.close();
        const auto before = Kinemora::Platform::fileIdentity(source);
        entry.change(source, saved);
        ASSERT_NE(Kinemora::Platform::fileIdentity(source), before) << entry.name;

        bool replayed = false;
        QString error;
        TestDocumentWindow* window = replay(log, &replayed, &error);
        EXPECT_EQ(replayed, entry.replays) << entry.name << ": " << error.toStdString();
        if (entry.replays) {
            ASSERT_NE(window, nullptr) << entry.name;
            EXPECT_EQ(window->document().title(), "Trip edited") << entry.name;
            window->cleanDocument();
            delete window;
        } else {
            EXPECT_EQ(window, nullptr) << entry.name;
            EXPECT_EQ(error,
                      "Unable to read document recovery log because the source document was changed after "
                      "the log was written.")
                << entry.name;
        }
    }
}

// A log cut at every byte length, as a crash inside a write leaves it, replays exactly the edits whose
// records and closing mark lie wholly inside the cut.
TEST_F(Replay, ALogCutAnywhereReplaysTheWholeEditsInsideTheCut)
{
    KinemoraApplicationName name;
    QByteArray log;
    std::vector<int> sizeAfter;
    QStringList archiveAfter;
    {
        TestDocumentOwner document;
        for (unsigned int n = 0; n <= 5; ++n) {
            if (n > 0)
                makeEdit(*document, n);
            sizeAfter.push_back(readLog(document->recoveryLogPath()).size());
            archiveAfter.append(archiveText(*document));
        }
        log = readLog(document->recoveryLogPath());
    }
    // Each edit here writes one record, then its mark: the record's element ends before "\n<edit/>\n",
    // the mark's before its own line break.
    const int markSize = editMark.size();
    // Every cut keeps the whole elements (the element reading, which the check and the replay share); the
    // replay itself is run at the cuts around each record's and each mark's end and inside each record.
    std::vector<int> replayedCuts;
    for (size_t edit = 1; edit < sizeAfter.size(); ++edit) {
        const int end = sizeAfter[edit];
        for (const int length : {(sizeAfter[edit - 1] + end) / 2, end - markSize - 2, end - markSize - 1,
                                 end - markSize, end - 2, end - 1, end})
            replayedCuts.push_back(length);
    }
    for (int length = 0; length <= log.size(); ++length) {
        int whole = 0;
        int elements = length < markedLogHeader.size() ? 0 : 1;
        for (size_t edit = 1; edit < sizeAfter.size(); ++edit) {
            // An edit that changed nothing wrote nothing.
            if (sizeAfter[edit] == sizeAfter[edit - 1]) {
                if (static_cast<size_t>(whole) + 1 == edit)
                    ++whole;
                continue;
            }
            const bool recordWhole = sizeAfter[edit] - markSize - 1 <= length;
            const bool markWhole = sizeAfter[edit] - 1 <= length;
            elements += (recordWhole ? 1 : 0) + (markWhole ? 1 : 0);
            if (markWhole)
                whole = static_cast<int>(edit);
        }
        ASSERT_EQ(Orbel::Application::readRecoveryLogElements(log.left(length)).elements.size(), elements)
            << "cut after " << length << " bytes";
        if (std::find(replayedCuts.begin(), replayedCuts.end(), length) == replayedCuts.end())
            continue;
        bool replayed = false;
        QString error;
        TestDocumentWindow* window = replay(log.left(length), &replayed, &error);
        ASSERT_TRUE(replayed) << length;
        ASSERT_EQ(window->documentContent(), archiveAfter[whole]) << "cut after " << length << " bytes";
        window->cleanDocument();
        delete window;
    }
}

TEST_F(Replay, OnlyAValueWithoutATypeMeansNoObject)
{
    const QByteArray cover("<change>\n"
                           "  <key>cover</key>\n"
                           "  <object>document</object>\n"
                           "  <value type=\"part\">\n"
                           "      <name type=\"string\">front</name>\n"
                           "  </value>\n"
                           "</change>\n");
    QByteArray unknown = cover;
    unknown.replace("type=\"part\"", "type=\"clip-effect-group\"");
    QByteArray none = cover.left(cover.indexOf("  <value")) + "  <value/>\n</change>\n";
    QByteArray insertUnknown = unknown;
    insertUnknown.replace("change>", "insert>").replace("<key>cover</key>", "<key>parts</key>\n  <index>0</index>");

    bool replayed = false;
    QString error;
    TestDocumentWindow* window = replay(logHeader + cover + none, &replayed, &error);
    ASSERT_TRUE(replayed);
    EXPECT_EQ(window->document().objectForKey(L"cover"), nullptr);

    for (const QByteArray& failing : {unknown, insertUnknown}) {
        window = nullptr;
        std::string failure;
        failure =
            Kinemora::Testing::failedCheck([&] { window = replay(logHeader + cover + failing, &replayed, &error); });
        EXPECT_EQ(failure, "ASSERT FAILED value != NULL") << failing.toStdString();
    }
    // The record before the failing one stays applied.
    const QList<BaseDocumentWindow*> windows = testBaseApplication().baseDocumentWindows();
    ASSERT_EQ(windows.size(), 3);
    EXPECT_NE(static_cast<TestDocumentWindow*>(windows.last())->document().objectForKey(L"cover"), nullptr);
    EXPECT_EQ(static_cast<TestDocumentWindow*>(windows.last())->document().partCount(), 0u);
}

TEST_F(Replay, ALogNamesTheFileADocumentWasReadFromUnderAnotherSuffix)
{
    const QString older = m_folder.writeFile("Trip.knm45", "<kinemora><title type=\"string\">Old</title></kinemora>");
    TestDocumentWindow* window = application().openWindow();
    application().didLoadFromPath(older, m_folder.filePath("Trip.knm53"), window);
    EXPECT_EQ(window->filePath(), m_folder.filePath("Trip.knm53"));
    EXPECT_EQ(readLog(window->document().recoveryLogPath()), markedLogHeader + writtenFileElement(older));
}

TEST_F(RecoveryCheck, EditsUntilKilled)
{
    if (childRole() != editLoopRole)
        GTEST_SKIP() << "the edits of the child that AKilledEditorsDocumentComesBackAtTheNextStart kills";
    const QString source = qEnvironmentVariable(sourceVariable);
    TestDocumentOwner document;
    document->setTitle("saved");
    document->insertPart(std::make_shared<TestPart>("saved part", 2), 0);
    QFile file(source);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(archiveText(*document).toUtf8());
    file.close();
    document->resetHasDocumentChanged(source);
    printLine("ready");
    for (unsigned int n = 1;; ++n) {
        makeEdit(*document, n);
        printLine("edit " + QByteArray::number(n));
    }
}

// A child editing a saved document is killed at random moments; at the next start its log is offered
// and replays to the document after the last edit it reported, or after the one it was making.
TEST_F(RecoveryCheck, AKilledEditorsDocumentComesBackAtTheNextStart)
{
    const unsigned int seed = std::random_device()();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    ChildRun run = childRun("RecoveryCheck.EditsUntilKilled", editLoopRole);
    const QString source = m_folder.filePath("Killed.knm53");
    run.environment.insert(sourceVariable, source);
    registerTestPart();
    for (int attempt = 0; attempt < 4; ++attempt) {
        const unsigned int target = std::uniform_int_distribution<unsigned int>(1, 60)(random);
        SCOPED_TRACE("killed after edit " + std::to_string(target));
        KilledEditor child(run);
        child.readUntil(target);
        ASSERT_GE(child.reported(), target) << child.standardError().toStdString();
        ASSERT_TRUE(child.kill());
        const unsigned int reported = child.reported();

        QStringList expected;
        {
            KinemoraApplicationName name;
            TestDocumentOwner document;
            document->setTitle("saved");
            document->insertPart(std::make_shared<TestPart>("saved part", 2), 0);
            for (unsigned int n = 1; n <= reported + 1; ++n) {
                makeEdit(*document, n);
                if (n >= reported)
                    expected.append(archiveText(*document));
            }
        }
        ASSERT_EQ(logsInDataFolder().size(), 1);
        int offered = 0;
        answerRecoverFilesDialog([&](RecoverFilesDialog* dialog) {
            offered = dialog->selectedFiles().size();
            clickDialogButton(dialog, QDialogButtonBox::Open);
        });
        check();
        EXPECT_EQ(offered, 1);
        const QList<BaseDocumentWindow*> windows = testBaseApplication().baseDocumentWindows();
        ASSERT_EQ(windows.size(), 1);
        EXPECT_TRUE(expected.contains(windows.first()->documentContent()))
            << windows.first()->documentContent().toStdString();
        EXPECT_EQ(windows.first()->filePath(), source);
        closeAllWindows();
        EXPECT_TRUE(logsInDataFolder().isEmpty()) << logsInDataFolder().join(' ').toStdString();
    }
}

const QString killedSaveRole("killed-save");
const char killPointVariable[] = "KINEMORA_TEST_KILL_POINT";

void killThisProcess()
{
    ::raise(SIGKILL);
}

// Half of the document reaches its temporary file, then the process dies.
long killingWrite(int descriptor, const void* bytes, unsigned long size)
{
    if (::write(descriptor, bytes, size / 2) < 0)
        return -1;
    killThisProcess();
    return -1;
}

// The document after its first save, then after each of the two edits that follow; the last edit is
// always whole when the child dies.
void makeSavedEdit(TestDocument& document, int n)
{
    if (n == 0) {
        document.setTitle("saved");
        document.insertPart(std::make_shared<TestPart>("saved part", 2), 0);
    } else if (n == 1) {
        document.beginUndoGroup();
        document.insertPart(std::make_shared<TestPart>("inserted", 1), 0);
        document.setTitle("after the insert");
        document.endUndoGroup();
    } else {
        document.beginUndoGroup();
        document.removePart(1);
        document.setTitle("after the removal");
        document.endUndoGroup();
    }
}

TEST_F(RecoveryCheck, SavesAndEditsUntilKilledAtAPlacedPoint)
{
    if (childRole() != killedSaveRole)
        GTEST_SKIP() << "the child that AKillPlacedInASaveOrInsideAnEditGivesBackTheLastWholeEdit kills";
    KinemoraApplicationName name;
    const QString source = qEnvironmentVariable(sourceVariable);
    const QString point = qEnvironmentVariable(killPointVariable);
    TestDocumentWindow* window = application().openWindow();
    makeSavedEdit(window->document(), 0);
    ASSERT_TRUE(window->saveFile(source));
    makeSavedEdit(window->document(), 1);
    makeSavedEdit(window->document(), 2);
    if (point == "after the rename") {
        Orbel::Application::setDocumentRenamedFunction(killThisProcess);
        window->saveFile(source);
    } else if (point == "inside the write") {
        Orbel::Application::setDocumentWriteFunction(killingWrite);
        window->saveFile(source);
    } else if (point == "between two records of one edit") {
        window->document().beginUndoGroup();
        window->document().insertPart(std::make_shared<TestPart>("half an edit", 1), 0);
        killThisProcess();
    }
    FAIL() << "not killed at " << point.toStdString();
}

// A save or an edit killed at the worst moments: the next start gives back the document after its last
// whole edit, once, and removes what the save left.
TEST_F(RecoveryCheck, AKillPlacedInASaveOrInsideAnEditGivesBackTheLastWholeEdit)
{
    registerTestPart();
    QString afterFirstSave;
    QString afterLastEdit;
    {
        KinemoraApplicationName name;
        TestDocumentOwner document;
        makeSavedEdit(*document, 0);
        afterFirstSave = archiveText(*document);
        makeSavedEdit(*document, 1);
        makeSavedEdit(*document, 2);
        afterLastEdit = archiveText(*document);
    }
    const struct {
        const char* point;
        // The file on disk after the kill, and whether its log still has edits to give back.
        const QString& file;
        bool offered;
    } cases[] = {
        {"after the rename", afterLastEdit, false},
        {"inside the write", afterFirstSave, true},
        {"between two records of one edit", afterFirstSave, true},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.point);
        const Kinemora::Testing::TemporaryFolder folder;
        const QString source = folder.filePath("Trip.knm53");
        ChildRun run = childRun("RecoveryCheck.SavesAndEditsUntilKilledAtAPlacedPoint", killedSaveRole);
        run.environment.insert(sourceVariable, source);
        run.environment.insert(killPointVariable, entry.point);
        QProcess child;
        child.setProcessEnvironment(run.environment);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(run.program, run.arguments);
        ASSERT_TRUE(child.waitForFinished(60000));
        ASSERT_EQ(child.exitStatus(), QProcess::CrashExit) << child.readAll().toStdString();
        EXPECT_EQ(folder.readFile("Trip.knm53"), entry.file.toUtf8());
        ASSERT_EQ(logsInDataFolder().size(), 1);

        int offered = 0;
        const QPointer<QTimer> answering = answerRecoverFilesDialog([&](RecoverFilesDialog* dialog) {
            offered = dialog->selectedFiles().size();
            clickDialogButton(dialog, QDialogButtonBox::Open);
        });
        check();
        delete answering.data();
        EXPECT_EQ(offered, entry.offered ? 1 : 0);
        const QList<BaseDocumentWindow*> windows = testBaseApplication().baseDocumentWindows();
        ASSERT_EQ(windows.size(), entry.offered ? 1 : 0);
        if (entry.offered) {
            EXPECT_EQ(windows.first()->documentContent(), afterLastEdit);
            EXPECT_EQ(windows.first()->filePath(), source);
        }
        closeAllWindows();
        EXPECT_TRUE(logsInDataFolder().isEmpty()) << logsInDataFolder().join(' ').toStdString();
        // The temporary file of the killed save is gone; the document is the only file left.
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"Trip.knm53"});
    }
}

} // namespace
