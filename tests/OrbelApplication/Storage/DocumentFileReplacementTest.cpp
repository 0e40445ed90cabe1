// Replacing a document file: written beside it (unnamed until it is whole, then under its temporary
// name) and renamed over it, so a failed or short write leaves the previous version byte for byte and no
// temporary file behind.
#include "OrbelApplication/Storage/DocumentFileReplacement.h"

#include "Support/TemporaryFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

using namespace Orbel::Application;
using Kinemora::Testing::TemporaryFolder;

namespace {

// The names of the files the document's bytes were written to.
QStringList s_written_names;

// Records the file behind each write before doing the write. The /proc link of a descriptor gives
// a path even for a file that has no name yet; its folder is right though its last part is made up
// by the system, so the tests compare only the folder.
long recordingWrite(int descriptor, const void* bytes, unsigned long size)
{
    s_written_names.append(QFile::symLinkTarget(QStringLiteral("/proc/self/fd/%1").arg(descriptor)));
    return ::write(descriptor, bytes, size);
}

// Half of the first write arrives, then the disk is full.
int s_short_write_calls = 0;
// Acts on the count of calls since the last scope began: a first call with 100000 bytes passes on
// 50000 and returns what the system wrote, and each later call returns -1 with ENOSPC. The caller
// therefore has to notice the short count and go on writing before it meets the error.
long shortWrite(int descriptor, const void* bytes, unsigned long size)
{
    if (s_short_write_calls++ == 0)
        return ::write(descriptor, bytes, size / 2);
    errno = ENOSPC;
    return -1;
}

// Installs a write function for its lifetime and starts the recorded names and the call count
// afresh. The setter returns the function it replaces, which the destructor installs again, also
// when a failed ASSERT leaves the test early.
class WriteFunctionScope {
public:
    explicit WriteFunctionScope(WriteFunction write)
        : m_previous(setDocumentWriteFunction(write))
    {
        s_written_names.clear();
        s_short_write_calls = 0;
    }
    ~WriteFunctionScope() { setDocumentWriteFunction(m_previous); }

private:
    WriteFunction m_previous;
};

TEST(DocumentFileReplacement, TheTemporaryNameAddsATildeBeforeTheLastDot)
{
    // Only the last dot counts, so "Holiday.2014" keeps its own dot and the tilde follows 2014. A
    // name without a dot gets the tilde and a dot with nothing after it.
    const struct {
        const char* path;
        const char* temporary;
    } cases[] = {
        {"/d/Holiday.2014.knm53", "/d/Holiday.2014~.knm53"},
        {"/d/Trip.knm53", "/d/Trip~.knm53"},
        {"/d/Notes", "/d/Notes~."},
    };
    for (const auto& entry : cases)
        EXPECT_EQ(documentTemporaryPath(entry.path), entry.temporary) << entry.path;
}

TEST(DocumentFileReplacement, WritesThroughTheTemporaryNameAndReplacesTheOldVersion)
{
    TemporaryFolder folder;
    const QString path = folder.writeFile("Holiday.2014.knm53", "old version");
    ::chmod(QFile::encodeName(path).constData(), 0640);
    const WriteFunctionScope scope(recordingWrite);
    QString announced;
    // The result is the text of the failure, so an empty string means that the document was saved.
    EXPECT_EQ(replaceDocumentFile(
                  path, "new version",
                  [&](const QString& temporary, const Kinemora::Platform::FileIdentity&) { announced = temporary; }),
              QString());
    EXPECT_EQ(folder.readFile("Holiday.2014.knm53"), "new version");
    EXPECT_EQ(announced, folder.filePath("Holiday.2014~.knm53"));
    // Written in the document's folder (where the file system allows, before the file has its name).
    ASSERT_EQ(s_written_names.size(), 1);
    // The path from /proc has its links resolved, so it is compared with the canonical folder; the
    // plain path could differ if the temporary folder is itself reached through a link.
    EXPECT_EQ(QFileInfo(s_written_names.first()).absolutePath(), QFileInfo(path).canonicalPath());
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"Holiday.2014.knm53"});
    // The mask 0x0777 keeps the user, group and other digits and drops the separate owner digit
    // that Qt reports at 0x7000. Mode 0640 then reads as 0x0640, so the new file must have taken
    // over the mode of the old one.
    EXPECT_EQ(QFileInfo(path).permissions() & 0x0777,
              QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ReadGroup);
}

// The temporary name of Trip.knm53 is Trip~.knm53, which is taken here by a file the save did not
// make. The save must still succeed without overwriting, renaming or removing that file. The
// document does not exist beforehand, so this covers a first save too.
TEST(DocumentFileReplacement, AForeignFileWithTheTemporaryNameIsLeftAlone)
{
    TemporaryFolder folder;
    const QString path = folder.filePath("Trip.knm53");
    folder.writeFile("Trip~.knm53", "someone else's");
    const WriteFunctionScope scope(recordingWrite);
    EXPECT_EQ(replaceDocumentFile(path, "trip"), QString());
    EXPECT_EQ(folder.readFile("Trip.knm53"), "trip");
    EXPECT_EQ(folder.readFile("Trip~.knm53"), "someone else's");
    ASSERT_EQ(s_written_names.size(), 1);
    EXPECT_EQ(QFileInfo(s_written_names.first()).absolutePath(), QFileInfo(path).canonicalPath());
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), (QStringList{"Trip.knm53", "Trip~.knm53"}));
}

TEST(DocumentFileReplacement, ADocumentReachedThroughLinksIsReplacedWhereItLivesAndTheLinksStay)
{
    TemporaryFolder folder;
    const QString real = folder.writeFile("real/Trip.knm53", "old version");
    ::chmod(QFile::encodeName(real).constData(), 0640);
    ASSERT_TRUE(QDir(folder.path()).mkpath("links"));
    // A relative link, and an absolute link to that link.
    const QString relative = folder.filePath("links/Relative.knm53");
    // The target of a relative link is resolved from the folder of the link, so from links it
    // leads up and into real.
    ASSERT_EQ(::symlink("../real/Trip.knm53", QFile::encodeName(relative).constData()), 0);
    const QString chained = folder.filePath("links/Chained.knm53");
    ASSERT_TRUE(QFile::link(relative, chained));
    // Both links have to be followed to reach the real file, while a path that is no link comes
    // back as it was given.
    EXPECT_EQ(documentFileTarget(chained), QFileInfo(real).absoluteFilePath());
    EXPECT_EQ(documentFileTarget(real), real);

    for (const QString& link : {relative, chained}) {
        SCOPED_TRACE(link.toStdString());
        const WriteFunctionScope scope(recordingWrite);
        // The content names the link, so the second pass cannot succeed on the bytes left by the
        // first.
        const QByteArray version = "saved through " + QFileInfo(link).fileName().toUtf8();
        EXPECT_EQ(replaceDocumentFile(link, version), QString());
        EXPECT_EQ(folder.readFile("real/Trip.knm53"), version);
        EXPECT_TRUE(QFileInfo(link).isSymLink());
        EXPECT_EQ(QFileInfo(link).canonicalFilePath(), QFileInfo(real).canonicalFilePath());
        ASSERT_EQ(s_written_names.size(), 1);
        EXPECT_EQ(QFileInfo(s_written_names.first()).absolutePath(), QFileInfo(real).canonicalPath());
        EXPECT_EQ(QDir(folder.filePath("real")).entryList(QDir::Files), QStringList{"Trip.knm53"});
        // QDir::System also lists links whose target is missing, so a dangling leftover would show
        // here as well.
        EXPECT_EQ(QDir(folder.filePath("links")).entryList(QDir::Files | QDir::System),
                  (QStringList{"Chained.knm53", "Relative.knm53"}));
        // The second pass replaces the file the first one made, so the mode has to survive two
        // replacements in a row.
        EXPECT_EQ(QFileInfo(real).permissions() & 0x0777,
                  QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ReadGroup);
    }
}

TEST(DocumentFileReplacement, TheTemporaryFileIsAnnouncedBeforeItIsWritten)
{
    TemporaryFolder folder;
    const QString path = folder.writeFile("Trip.knm53", "old version");
    QString announced;
    // The size starts at -1 so that the expected 0 can come only from the callback. A size of 0
    // shows that the announcement came before the first byte was written.
    qint64 announced_size = -1;
    quint64 announced_inode = 0;
    EXPECT_EQ(replaceDocumentFile(path, "new version",
                                  [&](const QString& temporary, const Kinemora::Platform::FileIdentity& identity) {
                                      announced = temporary;
                                      announced_size = identity.size;
                                      announced_inode = identity.inode;
                                  }),
              QString());
    EXPECT_EQ(announced, folder.filePath("Trip~.knm53"));
    EXPECT_EQ(announced_size, 0);
    // The rename keeps the file: the saved document is the file announced.
    ASSERT_TRUE(Kinemora::Platform::fileIdentity(path));
    EXPECT_EQ(Kinemora::Platform::fileIdentity(path)->inode, announced_inode);
}

TEST(DocumentFileReplacement, AFailedSaveLeavesTheOldFileAndNoTemporaryFile)
{
    const QByteArray old = "the old version, which must survive";
    struct Case {
        const char* name;
        QString file;
        WriteFunction write;
        bool needsUnprivileged;
    };
    // A name of the longest length a folder takes: the temporary name cannot be made.
    const QString longest = QString(250, 'n') + ".knm5";
    // The long name has 250 + 5 = 255 characters, the usual limit for one name, and the added
    // tilde would make it 256. The last case relies on folder permissions and is skipped for the
    // superuser.
    const Case cases[] = {
        {"a short write, then a full disk", "Short.knm53", shortWrite, false},
        {"a name too long for a temporary file", longest, nullptr, false},
        {"a read-only folder", "ReadOnly/Locked.knm53", nullptr, true},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.name);
        const TemporaryFolder folder;
        if (entry.needsUnprivileged && ::geteuid() == 0)
            continue; // permissions do not stop the superuser
        const QString path = folder.writeFile(entry.file, old);
        // Only the last case has a subfolder as parent; in the others it is the temporary folder
        // itself.
        const QString parent = QFileInfo(path).absolutePath();
        // The old file is written before this, because in a folder of mode 0555 no entry can be
        // made, renamed or removed. Write permission comes back straight after the save, ahead of
        // the checks, so a failing check does not leave the folder locked.
        if (entry.needsUnprivileged)
            ::chmod(QFile::encodeName(parent).constData(), 0555);
        const WriteFunctionScope scope(entry.write);
        const QString failure = replaceDocumentFile(path, QByteArray(100000, 'x'));
        ::chmod(QFile::encodeName(parent).constData(), 0755);
        EXPECT_FALSE(failure.isEmpty());
        EXPECT_EQ(folder.readFile(entry.file), old);
        // The old document must be the only file listed, so a temporary file left under its name
        // would fail the test.
        EXPECT_EQ(QDir(parent).entryList(QDir::Files), QStringList{QFileInfo(path).fileName()});
    }
}

} // namespace
