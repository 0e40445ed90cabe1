/*
 * Turns the record of what a read left out into one warning box. Each of the two kinds of record
 * has a text function and a show function; the text function returns an empty string for an empty
 * record, and openWarning takes that as the sign to open nothing and return false. The show
 * functions pass this answer on, so a caller can try the second message only when the first had
 * nothing to say.
 */
#include "Kinemora/Shell/LeftOutOfImportMessage.h"

#include "Kinemora/LegacyImport/LeftOutOfImport.h"

#include "MotionFramework/Core/SkippedClips.h"
#include "OrbelFoundation/String.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QStringList>

namespace {

// Free functions have no tr of their own, so the texts here are looked up under this one context.
QString leftOutTr(const char* text)
{
    return QCoreApplication::translate("LeftOutOfImportMessage", text);
}

// The line of one count, in its singular or plural form; none for 0.
void addLeftOutLine(QStringList& lines, int count, const char* one, const char* many)
{
    // The singular text has no placeholder, so it is taken without arg; a count of 3 fills the
    // plural one, as in "3 clips of a kind this version cannot read were left out."
    if (count == 1)
        lines << leftOutTr(one);
    else if (count > 1)
        lines << leftOutTr(many).arg(count);
}

} // namespace

QString leftOutOfImportText(const LeftOutOfImport& leftOut, const QString& fileName)
{
    // Without this an empty record would still give the heading line, and the box would open with
    // no entries.
    if (leftOut.isEmpty())
        return {};
    QStringList lines;
    addLeftOutLine(lines, leftOut.unknownClips, "A clip of a kind this version cannot read was left out.",
                   "%1 clips of a kind this version cannot read were left out.");
    addLeftOutLine(lines, leftOut.blankSlides,
                   "A slide whose picture cannot be shown (a panorama or a missing picture) became a blank slide.",
                   "%1 slides whose pictures cannot be shown (panoramas or missing pictures) became blank slides.");
    if (!leftOut.unreadParameters.isEmpty())
        lines << leftOutTr("Effect settings that could not be read were left out: %1.")
                     .arg(leftOut.unreadParameters.join(QStringLiteral(", ")));
    addLeftOutLine(lines, leftOut.photoClipsWithoutKeyFrames,
                   "A clip of a photo track that is no photo with key frames was left out.",
                   "%1 clips of a photo track that are no photos with key frames were left out.");
    QString text = leftOutTr("Parts of the old document \"%1\" could not be brought over:").arg(fileName);
    for (const QString& line : lines)
        text += QStringLiteral("\n\u2022 ") + line;
    return text;
}

namespace {

bool openWarning(const char* title, const QString& text, QWidget* window)
{
    if (text.isEmpty())
        return false;
    auto* box = new QMessageBox(QMessageBox::Warning, leftOutTr(title), text, QMessageBox::Ok, window);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // The call returns at once, so true means that the box was opened, not that it was read.
    box->open();
    return true;
}

} // namespace

bool showLeftOutOfImportMessage(const LeftOutOfImport& leftOut, const QString& fileName, QWidget* window)
{
    return openWarning("Old Document", leftOutOfImportText(leftOut, fileName), window);
}

QString skippedClipsText(const Orbel::MotionFramework::SkippedClips& skipped, const QString& fileName)
{
    if (skipped.isEmpty())
        return {};
    QStringList kinds;
    for (const Orbel::Foundation::String& kind : skipped.unknownKinds)
        kinds << QStringLiteral("\"%1\"").arg(Orbel::Foundation::getQString(kind));
    // The count goes in first and the file name last, so a name that contains "%1" is not filled
    // in again.
    QString text = skipped.count == 1
        ? leftOutTr("A clip of the document \"%1\" could not be read and was left out.").arg(fileName)
        : leftOutTr("%1 clips of the document \"%2\" could not be read and were left out.")
              .arg(skipped.count)
              .arg(fileName);
    // The count and the kinds are separate, so the sentence about kinds is added only when there
    // are names to list.
    if (!kinds.isEmpty())
        text += QStringLiteral(" ") + leftOutTr("Kinds this version does not know: %1.").arg(kinds.join(", "));
    return text + QStringLiteral("\n") + leftOutTr("Saving the document keeps only what was read.");
}

bool showSkippedClipsMessage(const Orbel::MotionFramework::SkippedClips& skipped, const QString& fileName,
                             QWidget* window)
{
    return openWarning("Clips Left Out", skippedClipsText(skipped, fileName), window);
}
