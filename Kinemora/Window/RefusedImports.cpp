/*
 * Explains to the user why files were left out of an import. The reason is worked out from the
 * file on disk and its suffix, not from a decoder's error: the checks run from the file's state to
 * its kind, and the first that fits decides. showRefusedImports then turns path and reason pairs
 * into lines and puts them in a single box, without waiting for an answer.
 */
#include "Kinemora/Window/RefusedImports.h"

#include "Kinemora/Window/DocumentWindow.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QStringList>

namespace {

// The box lists this many files; the whole list is in its details.
constexpr int RefusedImportsListed = 12;

// Gives the free functions here a tr() with the translation context "RefusedImports".
class RefusedImportTexts {
    Q_DECLARE_TR_FUNCTIONS(RefusedImports)
};

// Compares the part of a pattern after its last dot, ignoring case: "*.jpg" matches the suffix
// "JPG". A pattern without a dot is compared whole.
bool suffixMatches(const QString& suffix, const QStringList& patterns)
{
    for (const QString& pattern : patterns)
        if (suffix.compare(pattern.section(QLatin1Char('.'), -1), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

QString refusedImportLine(const RefusedImport& entry)
{
    // Both values go into one arg call, so a "%2" inside a file name is not taken for a
    // placeholder.
    return QStringLiteral("%1: %2").arg(QFileInfo(entry.path).fileName(), entry.reason);
}

} // namespace

QString refusedImportReason(const QString& path)
{
    const QFileInfo file(path);
    // A missing path and a folder end here too, since isFile is false for both.
    if (!file.isFile() || !file.isReadable())
        return RefusedImportTexts::tr("The file cannot be read.");
    // Tested before the suffix, so an empty picture file is called empty and not damaged.
    if (file.size() == 0)
        return RefusedImportTexts::tr("The file is empty.");
    const QString suffix = file.suffix();
    // Stands ahead of the format lists, so this more exact reason wins even if the sound formats
    // include the suffix.
    if (suffix == QLatin1String("m4p"))
        return RefusedImportTexts::tr("Protected audio (.m4p) cannot be used.");
    // From here on the file is readable and not empty, so a suffix the program supports leaves the
    // content as the cause.
    if (suffixMatches(suffix, DocumentWindow::supportedImageFormats()))
        return RefusedImportTexts::tr("The photo is damaged or not a picture that can be read.");
    if (suffixMatches(suffix, DocumentWindow::supportedVideoFormats()))
        return RefusedImportTexts::tr("The video is damaged or cannot be played.");
    if (suffixMatches(suffix, DocumentWindow::supportedAudioFormats()))
        return RefusedImportTexts::tr("The sound is damaged or cannot be played.");
    return RefusedImportTexts::tr("Files of this kind cannot be added to a movie.");
}

QString refusedImportWithoutPhotoTrack()
{
    return RefusedImportTexts::tr("The photo track it was meant for is gone.");
}

QMessageBox* showRefusedImports(QWidget* window, const QList<RefusedImport>& refused)
{
    if (refused.isEmpty())
        return nullptr;
    QStringList lines;
    for (const RefusedImport& entry : refused)
        lines.append(refusedImportLine(entry));
    const int count = int(refused.size());
    const QString heading = count == 1
        ? RefusedImportTexts::tr("This file could not be added to your document:")
        : RefusedImportTexts::tr("These %1 files could not be added to your document:").arg(count);
    // For 15 files the box shows 12 lines and "and 3 more."; for 12 or fewer, mid returns them all
    // and there is no details text.
    QStringList listed = lines.mid(0, RefusedImportsListed);
    if (count > RefusedImportsListed)
        listed.append(RefusedImportTexts::tr("and %1 more.").arg(count - RefusedImportsListed));
    // Plain text: file names are the user's own and may look like markup.
    auto* box =
        new QMessageBox(QMessageBox::Warning, RefusedImportTexts::tr("Files Not Added"),
                        heading + QStringLiteral("\n\n") + listed.join(QLatin1Char('\n')), QMessageBox::Ok, window);
    box->setObjectName(QStringLiteral("refusedImports"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setTextFormat(Qt::PlainText);
    if (count > RefusedImportsListed)
        box->setDetailedText(lines.join(QLatin1Char('\n')));
    box->setWindowModality(Qt::WindowModal);
    // open returns at once, so the caller gets the box while it is still showing. It must not keep
    // a plain pointer past the closing, which deletes the box.
    box->open();
    return box;
}
