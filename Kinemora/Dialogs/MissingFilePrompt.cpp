/*
 * Builds the text of a dialog that looks for a missing file by picking a prompt for the media
 * role, translating it and adding the file's name in quotes.
 */
#include "Kinemora/Dialogs/MissingFilePrompt.h"

#include <QCoreApplication>
#include <QFileInfo>

QString missingFilePrompt(Orbel::MotionFramework::MediaReference::MediaRole role, const QString& missingPath)
{
    using Orbel::MotionFramework::MediaReference;
    // Translated where the Missing Media Manager's Locate... first asked.
    const char* prompt = nullptr;
    // A role outside these cases leaves prompt null just as MEDIA_ROLE_NONE does, and the result
    // is then empty.
    switch (role) {
    case MediaReference::MEDIA_ROLE_IMAGE:
    case MediaReference::MEDIA_ROLE_GRAPHIC:
        prompt = QT_TRANSLATE_NOOP("CheckMediaDialog", "Please select photo to replace");
        break;
    case MediaReference::MEDIA_ROLE_VIDEO:
        prompt = QT_TRANSLATE_NOOP("CheckMediaDialog", "Please select video to replace");
        break;
    case MediaReference::MEDIA_ROLE_AUDIO:
        prompt = QT_TRANSLATE_NOOP("CheckMediaDialog", "Please select audio to replace");
        break;
    case MediaReference::MEDIA_ROLE_NONE:
        break;
    }
    if (!prompt)
        return QString();
    // Both arguments go in with a single arg() call, so a file name that itself contains "%1" or
    // "%2" stays as it is.
    return QStringLiteral("%1 \"%2\"")
        .arg(QCoreApplication::translate("CheckMediaDialog", prompt), QFileInfo(missingPath).fileName());
}
