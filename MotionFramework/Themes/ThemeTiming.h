#pragma once
// The durations of one theme build and where each part of the movie lies: the opening credits, the
// slides (a titled slide is preceded by its title's span), the titles and the closing credits. Slides,
// credits and the spans between them overlap by the transition duration at every join. Slides are
// counted across all groups, from 0.
// Thread contract: a value; immutable after construction.
#include <vector>

#include "MotionFramework/Core/MediaTime.h"

namespace Orbel::MotionFramework {

class ThemeTiming {
public:
    struct Durations {
        MediaTime slide;
        MediaTime transition;
        MediaTime title;
        MediaTime opening;
        MediaTime closing;
        MediaTime music;
    };

    // titleFlags: per slide, in order, whether it has a title.
    ThemeTiming(std::vector<bool> titleFlags, const Durations& durations, unsigned int minimumSlideCount,
                unsigned int maximumSlideCount);

    unsigned int slideCount() const { return static_cast<unsigned int>(m_title_flags.size()); }
    unsigned int titledSlideCount() const { return m_titled_slide_count; }
    const std::vector<bool>& titleFlags() const { return m_title_flags; }
    MediaTime slideDuration() const { return m_durations.slide; }
    MediaTime transitionDuration() const { return m_durations.transition; }
    MediaTime titleDuration() const { return m_durations.title; }
    MediaTime openingDuration() const { return m_durations.opening; }
    MediaTime closingDuration() const { return m_durations.closing; }
    MediaTime musicDuration() const { return m_durations.music; }
    // The range of slide counts the music would fit within the theme's shortest and longest slide.
    unsigned int minimumSlideCount() const { return m_minimum_slide_count; }
    unsigned int maximumSlideCount() const { return m_maximum_slide_count; }

    void getOpeningTimes(MediaTime& start, MediaTime& end) const;
    // The index must be below the slide count.
    void getSlideTimes(unsigned int index, MediaTime& start, MediaTime& end) const;
    // The span just before a titled slide; both 0 for an untitled one. The index must be below the count.
    void getTitleTimes(unsigned int index, MediaTime& start, MediaTime& end) const;
    void getClosingTimes(MediaTime& start, MediaTime& end) const;
    MediaTime totalDuration() const;

private:
    // Where the span of the slide begins: its title's start when it has one, else the slide's start.
    MediaTime slideSpanStart(unsigned int index) const;

    std::vector<bool> m_title_flags;
    unsigned int m_titled_slide_count = 0;
    Durations m_durations;
    unsigned int m_minimum_slide_count;
    unsigned int m_maximum_slide_count;
};

} // namespace Orbel::MotionFramework
