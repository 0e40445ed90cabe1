// Download Update against a local server: the progress sheet and its cancel, the installation of a signed
// archive of a fake program folder in place of the "running" one, every refusal leaving that folder as it
// was, and the restart question.
#include "OrbelApplication/Updates/UpdateInstallation.h"
#include "OrbelApplication/Updates/Updater.h"
#include "OrbelApplication/Updates/UpdaterDialog.h"
#include "OrbelApplication/Updates/UpdaterSettingsKeys.h"

#include "Support/ChildRun.h"
#include "Support/LocalHttpsServer.h"
#include "Support/ScopedVariable.h"
#include "Support/ScreenCapture.h"
#include "Support/TemporaryFolder.h"
#include "Support/WaitUntil.h"
#include "TextViewFactory.h"
#include "UpdatePackages.h"
#include "WindowTestSupport.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QWindow>

#include <unistd.h>

using namespace ApplicationTest;
using Kinemora::Testing::LocalHttpsServer;
using Kinemora::Testing::RecordedRequest;
using Kinemora::Testing::ScriptedReply;
using Kinemora::Testing::waitUntil;
using Orbel::Application::Updater;
using Orbel::Application::UpdaterDialog;

namespace {

const QString RunningVersion = QStringLiteral("5.2.1.3");
const QString TryAgain =
    QStringLiteral("Please try again later or visit the website and download the update directly.");

// marker brings its own spaces: " (md5) " gives "...downloading the update. (md5) Please try
// again...". The result is compared whole with what a BoxAnswerer has seen.
QString downloadFailure(const char* marker)
{
    return QStringLiteral("Auto Updater Problem|An error occurred while downloading the update.")
        + QLatin1String(marker) + TryAgain;
}

QString installFailure(const char* marker)
{
    return QStringLiteral("Auto Updater Problem|An error occurred while installing the update.") + QLatin1String(marker)
        + TryAgain;
}

QString md5Of(const QByteArray& data)
{
    return QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Md5).toHex());
}

// What the feed offers and the server hands out.
struct Offer {
    QByteArray archive;
    // What the feed claims. It need not match the version in the archive's Info.plist, and some
    // cases make the two differ on purpose.
    QString version = QStringLiteral("5.4");
    QString md5sum;
    // Base64; empty: no signature attribute.
    QByteArray signature;
    // The enclosure's "length"; 0: none.
    qint64 length = 0;
};

// m_offer describes what the server's feed and download return, and the updater under test
// installs into a fake program folder beneath m_folder. The usual run is offered(),
// pressDownload(), then a wait for the requestRestart signal, counted by m_restarts, or for a
// message box recorded by a BoxAnswerer. Tests that loop over cases call makeUpdater again for
// each case.
class UpdateDownloadTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        QSettings().remove(QString::fromLatin1(Orbel::Application::UpdaterSettingsKeys::Group));
        m_version = QCoreApplication::applicationVersion();
        QCoreApplication::setApplicationVersion(RunningVersion);
        ASSERT_TRUE(m_server.start());
        QDir().mkpath(temporaryFolder());
        QDir().mkpath(programsFolder());
        // The steps below need the name: target() is the folder so called, and programEntries uses
        // it as the top folder of its entries.
        m_full_name = application().applicationFullName();
        writeEntries(programsFolder(), programEntries(RunningVersion));
        m_before = folderContents(target());
        makeUpdater();
    }

    void TearDown() override
    {
        // The application lets go of the updater first, then the spy that watches it is dropped,
        // and then the updater itself.
        application().setUpdater(nullptr);
        m_restarts.reset();
        m_updater.reset();
        QCoreApplication::setApplicationVersion(m_version);
        QSettings().remove(QString::fromLatin1(Orbel::Application::UpdaterSettingsKeys::Group));
        WindowTest::TearDown();
    }

    QString programsFolder() const { return m_folder.filePath(QStringLiteral("programs")); }
    QString target() const { return QDir(programsFolder()).filePath(m_full_name); }
    // The fake program writes this file when run, so its absence shows that nothing started it.
    QString marker() const { return m_folder.filePath(QStringLiteral("marker")); }
    // The process's temporary folder for the test (TMPDIR).
    QString temporaryFolder() const { return m_folder.filePath(QStringLiteral("tmp")); }

    QList<ArchiveEntry> programEntries(const QString& version, const QString& folder_name = {}) const
    {
        return programFolderEntries(folder_name.isEmpty() ? m_full_name : folder_name, version, marker());
    }

    // A good offer of version 5.4: its archive, sum and signature.
    Offer goodOffer() const
    {
        // The default version 5.4 also goes into the archive. Changing the version of the returned
        // offer therefore alters the feed alone.
        Offer offer;
        offer.archive = tarGz(programEntries(offer.version));
        offer.md5sum = md5Of(offer.archive);
        offer.signature = m_key.sign(offer.archive);
        return offer;
    }

    Orbel::Application::UpdateInstallation installation() const
    {
        Orbel::Application::UpdateInstallation made;
        made.programFolder = target();
        made.programPath = QDir(target()).filePath(QStringLiteral("program"));
        made.publisherKey = m_key.publicKey();
        return made;
    }

    // Replaces the updater and its spy together, so m_restarts counts from 0 for each new updater.
    // Limits set on the old updater do not carry over.
    void makeUpdater(const Orbel::Application::UpdateInstallation& chosen)
    {
        application().setUpdater(nullptr);
        m_restarts.reset();
        m_updater = std::make_shared<Updater>(std::make_shared<TextViewFactory>(), nullptr);
        m_updater->setUpdateUrl(m_server.url(QStringLiteral("/feed.xml")));
        m_updater->setInstallation(chosen);
        m_restarts = std::make_unique<QSignalSpy>(m_updater.get(), &Updater::requestRestart);
    }
    void makeUpdater() { makeUpdater(installation()); }

    // Checks for updates and waits for the offer of offer's version.
    ::testing::AssertionResult offered(const Offer& offer)
    {
        // Stored before the check, since answer() builds both the feed and the download from
        // m_offer at the moment of each request.
        m_offer = offer;
        m_updater->checkForUpdates();
        if (!waitUntil([] { return visibleDialog() != nullptr; }))
            return ::testing::AssertionFailure() << "no offer shown";
        return ::testing::AssertionSuccess();
    }

    static UpdaterDialog* visibleDialog()
    {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<UpdaterDialog*>(widget); dialog && dialog->isVisible())
                return dialog;
        return nullptr;
    }

    static QPushButton* button(QWidget* parent, const QString& text)
    {
        for (QPushButton* candidate : parent->findChildren<QPushButton*>())
            if (candidate->text() == text)
                return candidate;
        return nullptr;
    }

    // A failed ASSERT ends this function alone; the calling test carries on to its own wait.
    static void pressDownload()
    {
        UpdaterDialog* dialog = visibleDialog();
        ASSERT_NE(dialog, nullptr);
        QPushButton* download = button(dialog, QStringLiteral("Download Update"));
        ASSERT_NE(download, nullptr);
        download->click();
    }

    // The names in the programs' folder: the target alone once an installation has ended.
    QStringList programsFolderNames() const
    {
        // Hidden is included so that a side or staging folder whose name starts with a dot is seen
        // too.
        return QDir(programsFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }

    QStringList temporaryNames() const
    {
        return QDir(temporaryFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }

    // A target that does not start with "/download" gets the feed, whose enclosure points back to
    // this server. The first test checks that the query "?build=7" arrives unchanged.
    ScriptedReply answer(const RecordedRequest& request) const
    {
        ScriptedReply reply;
        if (request.target.startsWith("/download")) {
            reply.contentType = "application/gzip";
            reply.body = m_offer.archive;
            // Downloads alone are held back, so the offer still appears while m_hold_downloads is
            // set.
            reply.held = m_hold_downloads;
            return reply;
        }
        const QByteArray signature =
            m_offer.signature.isEmpty() ? QByteArray() : " sparkle:edSignature=\"" + m_offer.signature + "\"";
        reply.contentType = "application/rss+xml";
        reply.body = "<?xml version=\"1.0\"?><rss version=\"2.0\"><channel><item><title>New</title>"
                     "<pubDate>Mon, 01 Jun 2026 10:00:00 GMT</pubDate><description>notes</description>"
                     "<enclosure url=\""
            + m_server.url(QStringLiteral("/download/update.tar.gz?build=7")).toUtf8() + "\" sparkle:version=\""
            + m_offer.version.toUtf8() + "\" sparkle:md5Hash=\"" + m_offer.md5sum.toUtf8() + "\"" + signature
            + (m_offer.length > 0 ? " length=\"" + QByteArray::number(m_offer.length) + "\"" : QByteArray())
            + "/></item></channel></rss>";
        return reply;
    }

    // Declared first because m_temporary's initialiser calls temporaryFolder(), which reads it.
    // Destruction runs backwards, so m_temporary goes before the folder it names.
    Kinemora::Testing::TemporaryFolder m_folder;
    Kinemora::Testing::ScopedVariable m_temporary{"TMPDIR", QFile::encodeName(temporaryFolder())};
    SigningKey m_key;
    Offer m_offer;
    bool m_hold_downloads = false;
    // The handler reads m_offer and m_hold_downloads, which are declared above and so outlive the
    // server.
    LocalHttpsServer m_server{QSslCertificate(), QSslKey(),
                              [this](const RecordedRequest& request) { return answer(request); }, 200};
    QString m_full_name;
    QMap<QString, QByteArray> m_before;
    std::shared_ptr<Updater> m_updater;
    std::unique_ptr<QSignalSpy> m_restarts;
    QString m_version;
};

} // namespace

// The held download brings no progress of its own, so the sheet moves when the test calls
// updateDownloadProgress. Cancelling must then hide the sheet without a message box and leave the
// offer usable for a second, complete download.
TEST_F(UpdateDownloadTest, ProgressSheetFollowsTheDownloadAndCancelLeavesTheOfferOpen)
{
    BoxAnswerer answerer;
    m_hold_downloads = true;
    ASSERT_TRUE(offered(goodOffer()));
    pressDownload();
    ASSERT_TRUE(waitUntil([this] { return m_server.heldReplyCount() == 1; }));
    const RecordedRequest request = m_server.completeRequests().last();
    EXPECT_EQ(request.method, QByteArray("GET"));
    EXPECT_EQ(request.target, QByteArray("/download/update.tar.gz?build=7"));
    EXPECT_TRUE(request.header("user-agent").startsWith(m_full_name.toUtf8() + " (Linux"));

    auto* sheet = visibleDialog()->findChild<QProgressDialog*>();
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_EQ(sheet->labelText(), QStringLiteral("Downloading update..."));
    EXPECT_NE(button(sheet, QStringLiteral("Cancel Download")), nullptr);
    EXPECT_EQ(sheet->minimum(), 0);
    EXPECT_EQ(sheet->maximum(), 1000);
    EXPECT_EQ(sheet->windowModality(), Qt::WindowModal);
    EXPECT_GE(sheet->minimumWidth(), 320);

    // Received / total x 1000, truncated; an unknown or empty total and values past the end leave the bar.
    struct Step {
        qint64 received;
        qint64 total;
        int value;
    };
    // Order matters, since an ignored step expects the value before it. 1 of 3 gives 333.3, cut to
    // 333; totals of -1 and 0 keep 333. 201 of 100 would be 2010 and -5 of 100 would be -50, both
    // outside 0 to 1000, so 999 stays. The last step needs the sheet to keep its value at the
    // maximum, where a QProgressDialog resets itself by default.
    const Step steps[] = {{0, 100, 0},      {1, 3, 333},     {250, -1, 333}, {250, 0, 333},
                          {999, 1000, 999}, {201, 100, 999}, {-5, 100, 999}, {7, 7, 1000}};
    for (const Step& step : steps) {
        SCOPED_TRACE(QStringLiteral("%1/%2").arg(step.received).arg(step.total).toStdString());
        m_updater->updateDownloadProgress(step.received, step.total);
        EXPECT_EQ(sheet->value(), step.value);
    }

    QPushButton* cancel = button(sheet, QStringLiteral("Cancel Download"));
    ASSERT_NE(cancel, nullptr);
    cancel->click();
    // Checked without a wait: the sheet has to be gone by the time click returns.
    EXPECT_FALSE(sheet->isVisible());
    EXPECT_NE(visibleDialog(), nullptr) << "the offer stays open";

    // The cancelled download is over: a second press downloads again, and installs.
    m_hold_downloads = false;
    pressDownload();
    ASSERT_TRUE(waitUntil([this] { return m_restarts->count() == 1; }));
    EXPECT_EQ(m_server.completeRequestCount("/download"), 2);
    EXPECT_TRUE(answerer.seen.isEmpty()) << answerer.seen.join('\n').toStdString();
}

TEST_F(UpdateDownloadTest, SignedArchiveReplacesTheProgramFolder)
{
    struct Case {
        const char* name;
        const char* feed_version;
        bool upper_case_sum;
    };
    const Case cases[] = {{"as offered", "5.4", false},
                          {"sum in upper case", "5.4", true},
                          {"missing parts count as 0", "5.4.0.0", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case before has left version 5.4 here, so the running version's folder is written
        // afresh.
        QDir(target()).removeRecursively();
        writeEntries(programsFolder(), programEntries(RunningVersion));
        makeUpdater();
        BoxAnswerer answerer;
        Offer offer = goodOffer();
        offer.version = QString::fromLatin1(c.feed_version);
        if (c.upper_case_sum)
            offer.md5sum = offer.md5sum.toUpper();
        ASSERT_TRUE(offered(offer));
        pressDownload();
        ASSERT_TRUE(waitUntil([this] { return m_restarts->count() == 1; }));
        EXPECT_EQ(visibleDialog(), nullptr) << "the offer closes";
        EXPECT_TRUE(answerer.seen.isEmpty()) << answerer.seen.join('\n').toStdString();

        const QString expected = m_folder.filePath(QStringLiteral("expected"));
        QDir(expected).removeRecursively();
        writeEntries(expected, programEntries(QStringLiteral("5.4")));
        EXPECT_EQ(folderContents(target()), folderContents(QDir(expected).filePath(m_full_name)));
        // folderContents records no permissions, so the execute bit is checked on its own.
        EXPECT_TRUE(QFileInfo(QDir(target()).filePath(QStringLiteral("program"))).isExecutable());
        EXPECT_EQ(programsFolderNames(), QStringList{m_full_name}) << "no side or staging folder is left";
        // A count of 1 in the later cases also shows that the previous updater's copy is gone.
        EXPECT_EQ(temporaryNames().size(), 1)
            << "only the relaunch copy's folder: " << temporaryNames().join(' ').toStdString();
        EXPECT_FALSE(QFile::exists(marker())) << "nothing new runs before the restart";
    }
}

// Versioned library links lead through one another and through a linked folder, and may come before the
// links they lead through: every chain that resolves inside the program folder is installed.
TEST_F(UpdateDownloadTest, AnUpdateWhoseLinksLeadThroughOtherLinksInsideInstalls)
{
    // The longest chain starts at "libk": current leads to lib, lib/.. is the program folder
    // again, and current/libk.so is lib/libk.so, which leads through libk.so.1 to the file
    // libk.so.1.2. Both libk.so and libk.so.1 stand before the entries they name.
    const QString lib = m_full_name + QStringLiteral("/lib");
    Offer offer;
    offer.archive =
        tarGz(programEntries(offer.version)
              + QList<ArchiveEntry>{
                  {lib, QByteArray(), ArchiveEntry::Folder},
                  {lib + QStringLiteral("/libk.so"), "libk.so.1", ArchiveEntry::SymbolicLink},
                  {lib + QStringLiteral("/libk.so.1"), "libk.so.1.2", ArchiveEntry::SymbolicLink},
                  {lib + QStringLiteral("/libk.so.1.2"), "the library"},
                  {m_full_name + QStringLiteral("/current"), "lib", ArchiveEntry::SymbolicLink},
                  {m_full_name + QStringLiteral("/libk"), "current/../current/libk.so", ArchiveEntry::SymbolicLink}});
    offer.md5sum = md5Of(offer.archive);
    offer.signature = m_key.sign(offer.archive);
    BoxAnswerer answerer;
    ASSERT_TRUE(offered(offer));
    pressDownload();
    // A message box ends the wait too, so a refusal is reported by its text in the next check and
    // not as a timeout.
    ASSERT_TRUE(waitUntil([&] { return m_restarts->count() == 1 || !answerer.seen.isEmpty(); }));
    EXPECT_TRUE(answerer.seen.isEmpty()) << answerer.seen.join('\n').toStdString();
    const QDir installed(target());
    // symLinkTarget follows one step, which shows that the link was installed as a link; opening
    // "libk" below follows the whole chain.
    EXPECT_EQ(QFileInfo(installed.filePath(QStringLiteral("lib/libk.so"))).symLinkTarget(),
              installed.filePath(QStringLiteral("lib/libk.so.1")));
    QFile library(installed.filePath(QStringLiteral("libk")));
    ASSERT_TRUE(library.open(QIODevice::ReadOnly));
    EXPECT_EQ(library.readAll(), "the library");
}

// Each case spoils one thing in an otherwise good update, and the message's marker tells which
// check refused it: the sum, the signature, the entries' names and links (" (mount) ") or the
// version and folder name (" (version) "). The program folder is not rewritten between cases, so
// m_before must hold after each one.
TEST_F(UpdateDownloadTest, RefusedDownloadsLeaveTheProgramFolderAsItWas)
{
    const Offer good = goodOffer();
    const QList<ArchiveEntry> entries = programEntries(QStringLiteral("5.4"));
    // If the archive is unpacked in a folder directly inside programsFolder(), "/../../../outside"
    // goes up from the program folder three times and lands here. So does "outside" below a link
    // to "../../..".
    const QString outside = m_folder.filePath(QStringLiteral("outside"));
    SigningKey other_key;
    QByteArray flipped = good.archive;
    // One bit changes and the size stays. The sum is later taken over these bytes and so agrees;
    // the signature was made for the good archive and does not.
    flipped[flipped.size() / 2] = static_cast<char>(flipped[flipped.size() / 2] ^ 0x01);

    // None leaves the signature out of the feed. NoPublisherKey sends a good signature but clears
    // the key in the installation, so there is nothing to check it against.
    enum class Signing { Publisher, OtherKey, None, NoPublisherKey };
    struct Case {
        const char* name;
        QList<ArchiveEntry> entries; // empty: the archive below
        // Used when entries is empty. A case that sets it and signs with m_key gets the good
        // archive's signature, whatever bytes it sends.
        QByteArray archive;
        Signing signing;
        QString message;
        bool wrong_sum = false;
    };
    // The links count by where they lead once followed, not by their text. "x" to "lib/.." reads
    // as the program folder, but lib leads through inner to the folder above it, and the last ".."
    // climbs one more. With "s" leading to ".", "s/../.." ends two folders above the program
    // folder, whichever link comes first. A hard link to a symbolic link puts the same text in
    // another place: "../.." in deep/er is the program folder, while at "h" it lies two folders
    // above.
    const Case cases[] = {
        {"wrong sum", {}, good.archive, Signing::Publisher, downloadFailure(" (md5) "), true},
        {"one byte flipped", {}, flipped, Signing::Publisher, downloadFailure(" (signature) ")},
        {"another key", {}, good.archive, Signing::OtherKey, downloadFailure(" (signature) ")},
        {"no signature", {}, good.archive, Signing::None, downloadFailure(" (signature) ")},
        {"no publisher key", {}, good.archive, Signing::NoPublisherKey, downloadFailure(" (signature) ")},
        {"a name climbing out",
         entries + QList<ArchiveEntry>{{m_full_name + QStringLiteral("/../../../outside"), "escaped"}},
         {},
         Signing::Publisher,
         installFailure(" (mount) ")},
        {"an absolute name",
         entries + QList<ArchiveEntry>{{outside, "escaped"}},
         {},
         Signing::Publisher,
         installFailure(" (mount) ")},
        {"a link leading out",
         entries
             + QList<ArchiveEntry>{{m_full_name + QStringLiteral("/lib"), "../../..", ArchiveEntry::SymbolicLink},
                                   {m_full_name + QStringLiteral("/lib/outside"), "escaped"}},
         {},
         Signing::Publisher,
         installFailure(" (mount) ")},
        {"a link to the folder, then a link through it",
         entries
             + QList<ArchiveEntry>{{m_full_name + QStringLiteral("/s"), ".", ArchiveEntry::SymbolicLink},
                                   {m_full_name + QStringLiteral("/b"), "s/../..", ArchiveEntry::SymbolicLink}},
         {},
         Signing::Publisher,
         installFailure(" (mount) ")},
        {"a link through a name that a later link takes",
         entries
             + QList<ArchiveEntry>{{m_full_name + QStringLiteral("/b"), "s/../..", ArchiveEntry::SymbolicLink},
                                   {m_full_name + QStringLiteral("/s"), ".", ArchiveEntry::SymbolicLink}},
         {},
         Signing::Publisher,
         installFailure(" (mount) ")},
        {"a hard link to a symbolic link",
         entries
             + QList<ArchiveEntry>{{m_full_name + QStringLiteral("/deep/er/l"), "../..", ArchiveEntry::SymbolicLink},
                                   {m_full_name + QStringLiteral("/h"),
                                    (m_full_name + QStringLiteral("/deep/er/l")).toUtf8(), ArchiveEntry::HardLink}},
         {},
         Signing::Publisher,
         installFailure(" (mount) ")},
        {"a chain whose last link climbs out",
         entries
             + QList<ArchiveEntry>{{m_full_name + QStringLiteral("/inner"), "..", ArchiveEntry::SymbolicLink},
                                   {m_full_name + QStringLiteral("/lib"), "inner", ArchiveEntry::SymbolicLink},
                                   {m_full_name + QStringLiteral("/x"), "lib/..", ArchiveEntry::SymbolicLink}},
         {},
         Signing::Publisher,
         installFailure(" (mount) ")},
        {"a chain that a later link turns outwards",
         entries
             + QList<ArchiveEntry>{{m_full_name + QStringLiteral("/x"), "a/b/../..", ArchiveEntry::SymbolicLink},
                                   {m_full_name + QStringLiteral("/a"), "c", ArchiveEntry::SymbolicLink},
                                   {m_full_name + QStringLiteral("/c"), "..", ArchiveEntry::SymbolicLink}},
         {},
         Signing::Publisher,
         installFailure(" (mount) ")},
        {"links leading round a loop",
         entries
             + QList<ArchiveEntry>{{m_full_name + QStringLiteral("/a"), "b", ArchiveEntry::SymbolicLink},
                                   {m_full_name + QStringLiteral("/b"), "a", ArchiveEntry::SymbolicLink}},
         {},
         Signing::Publisher,
         installFailure(" (mount) ")},
        {"a hard link through a linked folder to a symbolic link",
         entries
             + QList<ArchiveEntry>{{m_full_name + QStringLiteral("/d"), "sub", ArchiveEntry::SymbolicLink},
                                   {m_full_name + QStringLiteral("/sub/l"), "../..", ArchiveEntry::SymbolicLink},
                                   {m_full_name + QStringLiteral("/h"), (m_full_name + QStringLiteral("/d/l")).toUtf8(),
                                    ArchiveEntry::HardLink}},
         {},
         Signing::Publisher,
         installFailure(" (mount) ")},
        {"a hard link to a file outside",
         entries
             + QList<ArchiveEntry>{{m_full_name + QStringLiteral("/passwd"), "/etc/passwd", ArchiveEntry::HardLink}},
         {},
         Signing::Publisher,
         installFailure(" (mount) ")},
        {"another version inside",
         programEntries(QStringLiteral("5.3")),
         {},
         Signing::Publisher,
         installFailure(" (version) ")},
        {"no folder of the program's name",
         programEntries(QStringLiteral("5.4"), QStringLiteral("Other")),
         {},
         Signing::Publisher,
         installFailure(" (version) ")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Orbel::Application::UpdateInstallation chosen = installation();
        if (c.signing == Signing::NoPublisherKey)
            chosen.publisherKey.clear();
        makeUpdater(chosen);
        BoxAnswerer answerer;
        Offer offer;
        offer.archive = c.entries.isEmpty() ? c.archive : tarGz(c.entries);
        // Except for "wrong sum", the sum fits the bytes sent, changed ones included, so the later
        // checks are reached.
        offer.md5sum = md5Of(c.wrong_sum ? QByteArray("something else") : offer.archive);
        if (c.signing == Signing::OtherKey)
            offer.signature = other_key.sign(offer.archive);
        else if (c.signing != Signing::None)
            offer.signature = m_key.sign(c.archive.isEmpty() ? offer.archive : good.archive);
        ASSERT_TRUE(offered(offer));
        pressDownload();
        ASSERT_TRUE(waitUntil([&] { return !answerer.seen.isEmpty(); }));
        EXPECT_EQ(answerer.seen, QStringList{c.message});
        EXPECT_EQ(visibleDialog(), nullptr) << "the report closes the offer";
        EXPECT_EQ(m_restarts->count(), 0);
        EXPECT_EQ(folderContents(target()), m_before);
        EXPECT_EQ(programsFolderNames(), QStringList{m_full_name});
        EXPECT_TRUE(temporaryNames().isEmpty()) << temporaryNames().join(' ').toStdString();
        EXPECT_FALSE(QFile::exists(outside));
        EXPECT_FALSE(QFile::exists(marker()));
    }
}

// The rename hook makes one chosen call fail and passes the others to QFile::rename. In the second
// case the old folder has already moved aside when the failure comes, so it has to be brought back
// for m_before to match.
TEST_F(UpdateDownloadTest, FailedReplacementPutsTheOldFolderBack)
{
    struct Case {
        const char* name;
        int failing_rename; // 1: the old folder to its side name, 2: the new one into place
    };
    const Case cases[] = {{"old folder cannot move aside", 1}, {"new folder cannot move in", 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Orbel::Application::UpdateInstallation chosen = installation();
        int renames = 0;
        QStringList side_names;
        chosen.rename = [&](const QString& from, const QString& to) {
            if (from == target())
                side_names.append(QFileInfo(to).fileName());
            // The count rises on each call: with failing_rename 2 the first call is passed on, the
            // second fails, and a third is passed on again.
            if (++renames == c.failing_rename)
                return false;
            return QFile::rename(from, to);
        };
        makeUpdater(chosen);
        BoxAnswerer answerer;
        ASSERT_TRUE(offered(goodOffer()));
        pressDownload();
        ASSERT_TRUE(waitUntil([&] { return !answerer.seen.isEmpty(); }));
        EXPECT_EQ(answerer.seen, QStringList{installFailure(" (version) ")});
        EXPECT_EQ(side_names.value(0), m_full_name + QStringLiteral(" (5.2.1.3)"));
        EXPECT_EQ(folderContents(target()), m_before);
        EXPECT_EQ(programsFolderNames(), QStringList{m_full_name});
        EXPECT_EQ(m_restarts->count(), 0);
    }
}

// The user's files are laid over the running version's folder, and "program" gets other content.
// That tells a file the new version replaces from files it does not bring.
TEST_F(UpdateDownloadTest, WhatTheProgramFolderHoldsBesidesTheProgramStaysThroughTheUpdate)
{
    const QList<ArchiveEntry> users = {{m_full_name + QStringLiteral("/notes.txt"), "the user's notes"},
                                       {m_full_name + QStringLiteral("/mine"), QByteArray(), ArchiveEntry::Folder},
                                       {m_full_name + QStringLiteral("/mine/plugin.so"), "a plug-in"},
                                       {m_full_name + QStringLiteral("/program"), "the old program"}};
    writeEntries(programsFolder(), users);
    // writeEntries makes no links, so this one is made directly. Its target is relative, yet
    // folderContents reports it as an absolute path under target().
    ASSERT_EQ(
        ::symlink("notes.txt", QFile::encodeName(QDir(target()).filePath(QStringLiteral("shortcut"))).constData()), 0);
    BoxAnswerer answerer;
    ASSERT_TRUE(offered(goodOffer()));
    pressDownload();
    ASSERT_TRUE(waitUntil([this] { return m_restarts->count() == 1; }));
    EXPECT_TRUE(answerer.seen.isEmpty()) << answerer.seen.join('\n').toStdString();

    const QString expected = m_folder.filePath(QStringLiteral("expected"));
    QDir(expected).removeRecursively();
    writeEntries(expected, programEntries(QStringLiteral("5.4")));
    // The program's own files are the new version's; the user's entries are there as they were.
    const QMap<QString, QByteArray> after = folderContents(target());
    EXPECT_EQ(after.value(QStringLiteral("notes.txt")), "the user's notes");
    EXPECT_EQ(after.value(QStringLiteral("mine/plugin.so")), "a plug-in");
    EXPECT_EQ(after.value(QStringLiteral("shortcut")),
              "-> " + QFile::encodeName(QDir(target()).filePath(QStringLiteral("notes.txt"))));
    EXPECT_EQ(after.value(QStringLiteral("program")),
              folderContents(QDir(expected).filePath(m_full_name)).value(QStringLiteral("program")));
    EXPECT_EQ(programsFolderNames(), QStringList{m_full_name});
}

// The archive brings a relaunch tool of its own, but the copy comes from the installed folder.
// With the tool missing there, the update has to stop before it replaces anything.
TEST_F(UpdateDownloadTest, WithoutACopyOfTheRelaunchToolNothingIsReplaced)
{
    QFile::remove(QDir(target()).filePath(QStringLiteral("relaunch")));
    // Taken after the removal: m_before still lists "relaunch" and would not match.
    const QMap<QString, QByteArray> before = folderContents(target());
    BoxAnswerer answerer;
    ASSERT_TRUE(offered(goodOffer()));
    pressDownload();
    ASSERT_TRUE(waitUntil([&] { return !answerer.seen.isEmpty(); }));
    EXPECT_EQ(answerer.seen, QStringList{installFailure(" (version) ")});
    EXPECT_EQ(folderContents(target()), before);
    EXPECT_EQ(programsFolderNames(), QStringList{m_full_name});
    EXPECT_EQ(m_restarts->count(), 0);
}

// A download's size is bounded by the length in the feed, if stated, and by the updater's maximum,
// and the smaller one counts. A server that stops sending is the other reason to give up. Both
// reasons end in the retrieval message, which carries no marker.
TEST_F(UpdateDownloadTest, ADownloadLargerThanItsLimitOrThatStallsIsAbortedAndInstallsNothing)
{
    const QString retrieval =
        QStringLiteral("Auto Updater Problem|An error occurred in retrieving update information. ") + TryAgain;
    const qint64 size = goodOffer().archive.size();
    struct Case {
        const char* name;
        qint64 feed_length;
        qint64 maximum;
        bool stalls;
    };
    // The first three limits come out at size - 1, one byte too few: from the feed, from the
    // maximum alone, and from the maximum although the feed states twice the size. In the last
    // case the maximum leaves ample room, so the stall has to end the download.
    const Case cases[] = {
        {"longer than the feed states", size - 1, qint64(1) << 30, false},
        {"longer than the maximum, the feed stating no size", 0, size - 1, false},
        {"longer than the maximum the feed states more than", size * 2, size - 1, false},
        {"the server stops sending", 0, qint64(1) << 30, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        makeUpdater();
        m_updater->setDownloadLimits(c.maximum, 300);
        m_hold_downloads = c.stalls;
        BoxAnswerer answerer;
        Offer offer = goodOffer();
        offer.length = c.feed_length;
        ASSERT_TRUE(offered(offer));
        pressDownload();
        ASSERT_TRUE(waitUntil([&] { return !answerer.seen.isEmpty(); }));
        m_hold_downloads = false;
        m_server.releaseHeldReplies();
        EXPECT_EQ(answerer.seen, QStringList{retrieval});
        EXPECT_EQ(folderContents(target()), m_before);
        EXPECT_EQ(m_restarts->count(), 0);
    }
    // The size the feed states is enough.
    makeUpdater();
    BoxAnswerer answerer;
    Offer offer = goodOffer();
    // A length equal to the archive's size must pass: the limit includes its last byte.
    offer.length = size;
    ASSERT_TRUE(offered(offer));
    pressDownload();
    ASSERT_TRUE(waitUntil([this] { return m_restarts->count() == 1; }));
    EXPECT_TRUE(answerer.seen.isEmpty()) << answerer.seen.join('\n').toStdString();
}

TEST_F(UpdateDownloadTest, ReadOnlyProgramFolderIsNotReplaced)
{
    // Permissions do not bind the superuser: the test then runs again as the unprivileged "nobody".
    if (geteuid() == 0) {
        if (QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty())
            GTEST_SKIP() << "running as the superuser, and setpriv is missing";
        QByteArray output;
        // The child is this test again under user id 65534, so geteuid() is no longer 0 there and
        // it takes the path below. It gets TMPDIR=/tmp because the current value points into this
        // test's own folder, made by the superuser.
        EXPECT_TRUE(Kinemora::Testing::passesInChildProcess(
            {{{"TMPDIR", "/tmp"}},
             {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups", "--inh-caps=-all", "--"}},
            &output))
            << output.toStdString();
        return;
    }
    // Renaming an entry needs write permission on the folder that holds it, so the parent is
    // locked and the program folder's own permissions stay as they are.
    QFile::setPermissions(programsFolder(), QFile::ReadOwner | QFile::ExeOwner);
    BoxAnswerer answerer;
    ASSERT_TRUE(offered(goodOffer()));
    pressDownload();
    ASSERT_TRUE(waitUntil([&] { return !answerer.seen.isEmpty(); }));
    // Given back before the checks, since entries cannot be removed from this folder while it is
    // read-only.
    QFile::setPermissions(programsFolder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(answerer.seen, QStringList{installFailure(" (version) ")});
    EXPECT_EQ(folderContents(target()), m_before);
    EXPECT_EQ(programsFolderNames(), QStringList{m_full_name});
    EXPECT_EQ(m_restarts->count(), 0);
}

// The updater signals, and the question appears once the application has been given that updater
// with setUpdater. The No pass must leave no relaunch copy and request no quit; the Yes pass must
// request one quit and start the copy.
TEST_F(UpdateDownloadTest, RestartQuestionStartsTheRelaunchToolOnlyOnYes)
{
    const QString relaunch_record = marker() + QStringLiteral(".relaunch");
    struct Case {
        QMessageBox::StandardButton answer;
        int quits;
    };
    const Case cases[] = {{QMessageBox::No, 0}, {QMessageBox::Yes, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.quits);
        QDir(target()).removeRecursively();
        writeEntries(programsFolder(), programEntries(RunningVersion));
        makeUpdater();
        application().setUpdater(m_updater);
        // The counter runs on across the passes, so its increase is what gets compared.
        const int quits_before = application().quitRequests;
        BoxAnswerer answerer(c.answer);
        ASSERT_TRUE(offered(goodOffer()));
        pressDownload();
        ASSERT_TRUE(waitUntil([this] { return m_restarts->count() == 1; }));
        ASSERT_TRUE(waitUntil([&] { return !answerer.seen.isEmpty(); }));
        EXPECT_EQ(answerer.seen,
                  QStringList{QStringLiteral("Restart Application|A new version of %1 has been installed. You need to "
                                             "save your documents and relaunch.\n\nDo you want to restart now?")
                                  .arg(m_full_name)});
        EXPECT_EQ(application().quitRequests - quits_before, c.quits);
        if (c.answer == QMessageBox::No) {
            EXPECT_TRUE(temporaryNames().isEmpty()) << "the relaunch copy is gone: nothing can start";
            continue;
        }
        // The relaunch copy (the old folder's) got the program and this process's id, each whole.
        ASSERT_TRUE(waitUntil([&] { return QFile::exists(relaunch_record); }));
        // The fake tool writes to a ".part" file and renames it, so once this name exists the
        // record is complete and needs no further wait.
        QFile record(relaunch_record);
        ASSERT_TRUE(record.open(QIODevice::ReadOnly));
        EXPECT_EQ(QString::fromUtf8(record.readAll()),
                  installation().programPath + QLatin1Char('\n') + QString::number(QCoreApplication::applicationPid())
                      + QLatin1Char('\n'));
    }
}

TEST_F(UpdateDownloadTest, ProgressSheetOnScreen)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        GTEST_SKIP() << "no X display in this environment";
    // A running QGuiApplication cannot change its platform, so the test runs again in a child
    // process with xcb, and the child's result becomes this test's result.
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        QByteArray output;
        EXPECT_TRUE(Kinemora::Testing::passesInChildProcess({{{"QT_QPA_PLATFORM", "xcb"}}, {}}, &output))
            << output.toStdString();
        return;
    }
    m_hold_downloads = true;
    ASSERT_TRUE(offered(goodOffer()));
    UpdaterDialog* dialog = visibleDialog();
    dialog->move(300, 200);
    pressDownload();
    auto* sheet = dialog->findChild<QProgressDialog*>();
    ASSERT_NE(sheet, nullptr);
    // windowHandle() is null until the native window exists, and a window that is not exposed
    // shows nothing, so the picture has to wait for both.
    ASSERT_TRUE(waitUntil([&] { return sheet->windowHandle() && sheet->windowHandle()->isExposed(); }));
    m_updater->updateDownloadProgress(2, 5);
    ASSERT_TRUE(waitUntil([&] { return sheet->value() == 400; }));
    const QImage shown = Kinemora::Testing::grabbedWindow(*sheet);
    const QString path = Kinemora::Testing::keptAsArtifact(shown, QStringLiteral("update-dialog"),
                                                           QStringLiteral("download-progress.png"));
    EXPECT_GE(shown.width(), 320) << path.toStdString();
    // The bar's filled part: the left of its groove differs from the right.
    auto* bar = sheet->findChild<QProgressBar*>();
    ASSERT_NE(bar, nullptr);
    // The picture shows the sheet, so the bar's corner is mapped into the sheet's coordinates.
    // They serve as pixel positions, which takes one image pixel per widget unit.
    const QPoint origin = bar->mapTo(sheet, QPoint(0, 0));
    const int y = origin.y() + bar->height() / 2;
    // 2 of 5 puts the bar at 400 of 1000, so its filled part ends at 40% of the width: 1/8 (12.5%)
    // lies inside it and 7/8 (87.5%) beyond. Both points keep clear of the middle, where a
    // percentage text may stand.
    EXPECT_NE(shown.pixel(origin.x() + bar->width() / 8, y), shown.pixel(origin.x() + bar->width() * 7 / 8, y))
        << "the bar shows no progress; see " << path.toStdString();
}
