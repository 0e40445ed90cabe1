/*
 * Writes each note to the log and, while a LeftOutOfImportScope lives, also records it in that
 * scope's list. Scopes and notes meet in one file-wide pointer, so the readers need not pass the
 * list along.
 */
#include "Kinemora/LegacyImport/LeftOutOfImport.h"

#include <QDebug>

namespace {

LeftOutOfImport* currentLeftOutOfImport = nullptr;

} // namespace

// Only the address is kept, so the list must outlive the scope.
LeftOutOfImportScope::LeftOutOfImportScope(LeftOutOfImport& list)
    : m_outer(currentLeftOutOfImport)
{
    currentLeftOutOfImport = &list;
}

LeftOutOfImportScope::~LeftOutOfImportScope()
{
    currentLeftOutOfImport = m_outer;
}

void noteUnknownOldClipLeftOut(const char* where)
{
    qWarning("An old %s's clip of a kind without counterpart, or none, is left out.", where);
    if (currentLeftOutOfImport)
        ++currentLeftOutOfImport->unknownClips;
}

void noteOldPictureAsBlankSlide()
{
    qWarning("An old slide's picture cannot be shown (a panorama or a missing picture); it becomes a blank slide.");
    if (currentLeftOutOfImport)
        ++currentLeftOutOfImport->blankSlides;
}

void noteUnreadOldParameter(const QString& key)
{
    qWarning().noquote() << "Old document: the parameter" << key << "has a kind of value that is not read";
    // The log gets a line for each occurrence, the list one entry per key: three effects with the
    // same unread key give three lines and one entry.
    if (currentLeftOutOfImport && !currentLeftOutOfImport->unreadParameters.contains(key))
        currentLeftOutOfImport->unreadParameters << key;
}

void noteOldPhotoClipWithoutKeyFramesLeftOut()
{
    qWarning("An old photo track's clip that is no photo with key frames is left out.");
    if (currentLeftOutOfImport)
        ++currentLeftOutOfImport->photoClipsWithoutKeyFrames;
}
