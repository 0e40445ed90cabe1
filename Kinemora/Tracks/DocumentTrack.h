#pragma once
// A typed handle on one track of a document: the photo, audio or object track clip of the master clip.
// A wrapper holds nothing but the track clip (and keeps it alive), so any number of wrappers of one track
// may exist; they are made on demand, never stored in the model, and compare equal.
// Equality and hashing are defined for boost::shared_ptr<DocumentTrack>: compare and key wrappers as that
// type (with boost::hash), since for pointers of a derived type boost's own operators compare addresses.
// Thread contract: main thread only.
#include <memory>

#include <boost/enable_shared_from_this.hpp>
#include <boost/shared_ptr.hpp>

namespace Orbel::MotionFramework {
class NewClip;
class NewClipContainer;
} // namespace Orbel::MotionFramework

class AudioDocumentTrack;
class ObjectDocumentTrack;
class PhotoDocumentTrack;

class DocumentTrack : public boost::enable_shared_from_this<DocumentTrack> {
public:
    // The clip types of track clips; 0 is the master clip, never wrapped.
    static constexpr int PhotoTrackType = 1;
    static constexpr int AudioTrackType = 2;
    static constexpr int ObjectTrackType = 3;

    explicit DocumentTrack(std::shared_ptr<Orbel::MotionFramework::NewClip> trackClip);
    virtual ~DocumentTrack();

    // A new wrapper of the kind the clip's type names; any other type (or a clip that holds no clips)
    // fails "ASSERT FAILED 0".
    static boost::shared_ptr<DocumentTrack>
    createFromTrackClip(const std::shared_ptr<Orbel::MotionFramework::NewClip>& trackClip);

    // The track clip as a container; null when it is none.
    std::shared_ptr<Orbel::MotionFramework::NewClipContainer> clipContainer() const;
    // The container's clip type; 0 when the clip is no container.
    int clipType() const;
    bool isPhotoTrack() const;
    bool isAudioTrack() const;
    bool isObjectTrack() const;

    // A fresh wrapper of the same track clip when it is of that kind, else null (never this object).
    boost::shared_ptr<PhotoDocumentTrack> photoTrack() const;
    boost::shared_ptr<AudioDocumentTrack> audioTrack() const;
    boost::shared_ptr<ObjectDocumentTrack> objectTrack() const;

    // Whether the clip belongs to this track; each kind says which clips count.
    virtual bool containsClip(const std::shared_ptr<Orbel::MotionFramework::NewClip>& clip) const = 0;

    friend bool operator==(const boost::shared_ptr<DocumentTrack>& a, const boost::shared_ptr<DocumentTrack>& b);

protected:
    const std::shared_ptr<Orbel::MotionFramework::NewClip> m_track_clip;
};

// Wrappers of the same track clip object are equal (two null pointers too).
bool operator==(const boost::shared_ptr<DocumentTrack>& a, const boost::shared_ptr<DocumentTrack>& b);
bool operator!=(const boost::shared_ptr<DocumentTrack>& a, const boost::shared_ptr<DocumentTrack>& b);
// The same for every wrapper, so that equality decides in unordered containers.
std::size_t hash_value(const boost::shared_ptr<DocumentTrack>& track);
