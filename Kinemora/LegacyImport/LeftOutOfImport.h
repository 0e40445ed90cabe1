#pragma once
// What the import of an old document could not bring over, gathered while it reads so that the window can
// tell the user in one message. Each note also goes to standard error, as a line of its own.
// Thread contract: main thread only.
#include <QString>
#include <QStringList>

struct LeftOutOfImport {
    // Clips of an old kind without counterpart (or no clip at all) in a layer: left out.
    int unknownClips = 0;
    // Slides whose picture cannot be shown (a panorama, a missing picture): blank slides now.
    int blankSlides = 0;
    // The keys of effect parameters whose kind of value is not read, each once, in the order met.
    QStringList unreadParameters;
    // Clips of a photo layer that are no photo with key frames: left out.
    int photoClipsWithoutKeyFrames = 0;

    bool isEmpty() const
    {
        return unknownClips == 0 && blankSlides == 0 && unreadParameters.isEmpty() && photoClipsWithoutKeyFrames == 0;
    }
    bool operator==(const LeftOutOfImport& other) const
    {
        return unknownClips == other.unknownClips && blankSlides == other.blankSlides
            && unreadParameters == other.unreadParameters
            && photoClipsWithoutKeyFrames == other.photoClipsWithoutKeyFrames;
    }
};

// While it lives, the notes below go into `list` (and to standard error); without one, only to standard
// error. Scopes nest: the outer list comes back when an inner scope ends.
class LeftOutOfImportScope {
public:
    explicit LeftOutOfImportScope(LeftOutOfImport& list);
    ~LeftOutOfImportScope();
    LeftOutOfImportScope(const LeftOutOfImportScope&) = delete;
    LeftOutOfImportScope& operator=(const LeftOutOfImportScope&) = delete;

private:
    LeftOutOfImport* const m_outer;
};

void noteUnknownOldClipLeftOut(const char* where);
void noteOldPictureAsBlankSlide();
void noteUnreadOldParameter(const QString& key);
void noteOldPhotoClipWithoutKeyFramesLeftOut();
