/*
 * Places the opening, slides, titles and closing on one time line where neighbours overlap by a
 * transition. Slide and title times both build on slideSpanStart, and the closing is counted back
 * from the total, so the span and total formulas must change together.
 */
#include "MotionFramework/Themes/ThemeTiming.h"

#include <algorithm>
#include <utility>

#include "OrbelFoundation/Exception.h"

namespace Orbel::MotionFramework {

// The count reads the member because the parameter has been moved from; m_title_flags must
// therefore be declared before m_titled_slide_count.
ThemeTiming::ThemeTiming(std::vector<bool> titleFlags, const Durations& durations, unsigned int minimumSlideCount,
                         unsigned int maximumSlideCount)
    : m_title_flags(std::move(titleFlags))
    , m_titled_slide_count(static_cast<unsigned int>(std::count(m_title_flags.begin(), m_title_flags.end(), true)))
    , m_durations(durations)
    , m_minimum_slide_count(minimumSlideCount)
    , m_maximum_slide_count(maximumSlideCount)
{
}

void ThemeTiming::getOpeningTimes(MediaTime& start, MediaTime& end) const
{
    start = MEDIA_TIME_ZERO;
    end = m_durations.opening;
}

MediaTime ThemeTiming::slideSpanStart(unsigned int index) const
{
    // Callers index the flags only after this check has passed.
    DoThrowCheck(index < m_title_flags.size());
    // With opening 5, slide 5, transition 1 and title 2, span 0 starts at 4. If it is titled, its
    // title runs 4 to 6, its slide 6 to 11, and span 1 starts at 10.
    MediaTime start = m_durations.opening - m_durations.transition;
    for (unsigned int i = 0; i < index; ++i) {
        start += m_durations.slide - m_durations.transition;
        if (m_title_flags[i])
            start += m_durations.title;
    }
    return start;
}

void ThemeTiming::getSlideTimes(unsigned int index, MediaTime& start, MediaTime& end) const
{
    start = slideSpanStart(index);
    if (m_title_flags[index])
        start += m_durations.title;
    end = start + m_durations.slide;
}

void ThemeTiming::getTitleTimes(unsigned int index, MediaTime& start, MediaTime& end) const
{
    const MediaTime spanStart = slideSpanStart(index);
    if (!m_title_flags[index]) {
        start = end = MEDIA_TIME_ZERO;
        return;
    }
    start = spanStart;
    end = start + m_durations.title;
}

void ThemeTiming::getClosingTimes(MediaTime& start, MediaTime& end) const
{
    end = totalDuration();
    start = end - m_durations.closing;
}

MediaTime ThemeTiming::totalDuration() const
{
    const float titles = static_cast<float>(m_titled_slide_count) * m_durations.title.seconds();
    const float slides =
        static_cast<float>(m_title_flags.size()) * (m_durations.slide.seconds() - m_durations.transition.seconds());
    // Two such slides, the first titled, give 2 + 8 + 4 + 5 = 19.
    return MediaTime(titles + slides) + (m_durations.opening - m_durations.transition) + m_durations.closing;
}

} // namespace Orbel::MotionFramework
