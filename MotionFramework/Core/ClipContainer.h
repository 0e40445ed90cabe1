#pragma once
// The abstract clip that holds other clips (connected and composited clips): what the clip base asks
// of the container that holds a clip, and the chain that carries changes deep in the clip tree up to
// the top container, where the document listens.
// Thread contract: main thread only; the signals fire synchronously.
#include <list>
#include <vector>

#include "MotionFramework/Core/Clip.h"
#include "MotionFramework/Core/TimedClips.h"

namespace Orbel::MotionFramework {

class NewClipContainer : public NewClip {
public:
    using MediaSignal = boost::signals2::signal<void(std::shared_ptr<NewClip>, std::shared_ptr<MediaReferences>)>;
    using TimingChangedSignal = boost::signals2::signal<void(std::shared_ptr<NewClip>)>;
    using ClipList = TimedClips::ClipList;
    // The clips of one timing report, in the order of their one-clip signals.
    using TimingsChangedSignal = boost::signals2::signal<void(const TimedClips&)>;
    // The amount, then the times from and until which media moves, in this container's time: what starts
    // at or after the first and before the second.
    using SlipMediaSignal = boost::signals2::signal<void(MediaTime, MediaTime, MediaTime)>;

    NewClipContainer();
    ~NewClipContainer() override;

    // The container an element of type "connected-clip" or "composited-clip" holds (made with the aspect
    // ratio 1, then read from the element); null for any other type.
    static std::shared_ptr<NewClipContainer>
    unarchiveClipContainer(const boost::shared_ptr<Foundation::UnarchiverNode>& node);

    std::shared_ptr<NewClipContainer> shared_from_this();
    std::shared_ptr<const NewClipContainer> shared_from_this() const;

    MediaSignal& didAddMediaSignal() { return m_did_add_media_signal; }
    MediaSignal& willRemoveMediaSignal() { return m_will_remove_media_signal; }
    TimingChangedSignal& timingChangedSignal() { return m_timing_changed_signal; }
    // Once per timing report, with all its clips, after the one-clip signals of the same level.
    TimingsChangedSignal& timingsChangedSignal() { return m_timings_changed_signal; }
    SlipMediaSignal& slipMediaSignal() { return m_slip_media_signal; }

    virtual unsigned int clipCount() const = 0;
    virtual std::shared_ptr<NewClip> clipAtIndex(unsigned int index) const = 0;
    // NOT_FOUND when the clip is not in this container.
    virtual unsigned int indexOfClip(const std::shared_ptr<NewClip>& clip) const = 0;
    virtual std::list<std::shared_ptr<NewClip>> clips() const = 0;
    virtual std::shared_ptr<Foundation::ObjectSpecifier>
    objectSpecifierForClip(const std::shared_ptr<NewClip>& clip) const = 0;
    virtual void containedClipDurationChanged(const std::shared_ptr<NewClip>& clip, const MediaTime& oldDuration,
                                              const MediaTime& newDuration) = 0;

    // The chain: each container fires its own signal, then its owner's operation. Timing and image
    // source changes carry the clip where they started; media changes carry, at each level, the
    // container that announces them.
    virtual void containedClipTimingChanged(const std::shared_ptr<NewClip>& clip);
    // The timing report of several clips, in order: at each level the one-clip signal for each of them,
    // then the signal of the whole list, then the owner's operation with the list. A one-clip report fires
    // the list signal too, with a list of one, and goes on through the owner's one-clip operation. The
    // report's clips are read only where one-clip signals have listeners or a listener asks for them.
    virtual void containedClipsTimingChanged(const TimedClips& clips);
    virtual void containedClipDidAddMedia(const std::shared_ptr<NewClip>& clip,
                                          const std::shared_ptr<MediaReferences>& references);
    virtual void containedClipWillRemoveMedia(const std::shared_ptr<NewClip>& clip,
                                              const std::shared_ptr<MediaReferences>& references);
    virtual void containedClipImageSourceChanged(const std::shared_ptr<NewClip>& clip, bool flag);
    // The media from `time` until `until` moves by the amount. Both times are relative to the start of
    // the clip; each level turns them into its own time, so the top signal carries movie time. The clip
    // must belong to this container.
    virtual void containedClipSlipMedia(const std::shared_ptr<NewClip>& clip, const MediaTime& amount,
                                        const MediaTime& time, const MediaTime& until);
    // Forwarded to the owner with this container; the signal-less end of the chain does nothing.
    virtual void containedClipAspectRatioBehaviorChanged(const std::shared_ptr<NewClip>& clip);

    // Where the clip starts and ends inside this container.
    virtual MediaTime startTimeForClip(const std::shared_ptr<NewClip>& clip) const = 0;
    virtual MediaTime endTimeForClip(const std::shared_ptr<NewClip>& clip) const = 0;
    // The role of a track clip.
    virtual int clipType() const = 0;

protected:
    // containedClipSlipMedia for a contained clip that starts at `start` in this container.
    void slipMediaOfClipAt(const MediaTime& start, const MediaTime& amount, const MediaTime& time,
                           const MediaTime& until);

    MediaSignal m_did_add_media_signal;
    MediaSignal m_will_remove_media_signal;
    TimingChangedSignal m_timing_changed_signal;
    TimingsChangedSignal m_timings_changed_signal;
    SlipMediaSignal m_slip_media_signal;
};

// Every container hashes to 1, like every clip.
std::size_t hash_value(const std::shared_ptr<NewClipContainer>& container);

} // namespace Orbel::MotionFramework
