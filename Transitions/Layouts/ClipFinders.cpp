/*
 * Sorts a group's connectors into lists around a time. One finder compares every clip's start and
 * end with the time and a window, the other finds the current position and counts neighbours from
 * it. A connector goes into its own list and the combined ones in the same step, which keeps them
 * all in the order of the walk.
 */
#include "Transitions/Layouts/ClipFinders.h"

#include "MotionFramework/Composition/ClipConnector.h"
#include "MotionFramework/Composition/ConnectedClip.h"
#include "OrbelFoundation/Exception.h"

namespace Orbel::Layouts {

using MotionFramework::ClipConnector;
using MotionFramework::MediaTime;
using MotionFramework::NewConnectedClip;

namespace {

// The unit and line that the count check has always reported.
constexpr char CountCheckSource[] = "Transitions/TransitionsUtility";
constexpr int CountCheckLine = 424;

} // namespace

ContinuousClipFinder::ContinuousClipFinder(const std::shared_ptr<NewConnectedClip>& clip, const MediaTime& t,
                                           const MediaTime& window)
{
    DoThrowCheck(clip != nullptr);
    for (const auto& connector : clip->clipConnectors()) {
        const MediaTime s = clip->startTimeForClip(connector->clip());
        const MediaTime e = clip->endTimeForClip(connector->clip());
        if (s <= t && t < e) {
            m_current_connector = connector;
            m_current_and_next_connectors.push_back(connector);
            m_previous_and_current_connectors.push_back(connector);
            m_all_connectors.push_back(connector);
        } else if (s <= t && t < s + window) {
            // The first test has failed, so s <= t means that the clip has ended. The window
            // counts from the start: with 30 s, a clip from 10 to 20 is listed from t = 20 until
            // just before 40.
            m_previous_connectors.push_back(connector);
            m_previous_and_current_connectors.push_back(connector);
            m_all_connectors.push_back(connector);
        } else if (e - window <= t && t < e) {
            // Here t lies before the start. With a window of 30 s, a clip from 40 to 50 is listed
            // from t = 20.
            m_next_connectors.push_back(connector);
            m_current_and_next_connectors.push_back(connector);
            m_all_connectors.push_back(connector);
        } else if (m_current_connector) {
            // Clips that match nothing are passed over until a current one is found; after that
            // the first such clip ends the scan.
            break;
        }
    }
}

DiscreteClipFinder::DiscreteClipFinder(const std::shared_ptr<NewConnectedClip>& clip, const MediaTime& t,
                                       unsigned int count, bool wrap)
{
    DoThrowAt(CountCheckSource, CountCheckLine, count > 0);
    DoThrowCheck(clip != nullptr);
    const auto connectors = clip->clipConnectors();
    const long long number = static_cast<long long>(connectors.size());
    // Nothing to find, not even an empty current entry.
    if (number == 0)
        return;
    long long i = 0;
    for (; i < number; ++i) {
        const auto& candidate = connectors[static_cast<std::size_t>(i)]->clip();
        if (clip->startTimeForClip(candidate) <= t && t < clip->endTimeForClip(candidate)) {
            m_current_connector = connectors[static_cast<std::size_t>(i)];
            break;
        }
    }
    // Null for an index outside the sequence without wrap.
    const auto at = [&](long long k) -> std::shared_ptr<ClipConnector> {
        // The remainder keeps the sign of k, so number is added back: with 5 connectors, -1
        // becomes 4.
        if (wrap)
            k = ((k % number) + number) % number;
        if (k < 0 || k >= number)
            return nullptr;
        return connectors[static_cast<std::size_t>(k)];
    };
    // Signed, because the positions below can fall under 0.
    const long long n = count;
    // With i = 4 and n = 2, the before connector is 1, the previous ones are 2 and 3, the next one
    // is 5 and the after connector is 6. With wrap, a small group can list a connector twice: for
    // 3 connectors and i = 0, connector 1 is both previous and next.
    m_before_connector = at(i - n - 1);
    for (long long k = i - n; k < i; ++k) {
        if (const auto connector = at(k)) {
            m_previous_connectors.push_back(connector);
            m_previous_and_current_connectors.push_back(connector);
            m_all_connectors.push_back(connector);
        }
    }
    m_previous_and_current_connectors.push_back(m_current_connector);
    m_all_connectors.push_back(m_current_connector);
    m_current_and_next_connectors.push_back(m_current_connector);
    for (long long k = i + 1; k < i + n; ++k) {
        if (const auto connector = at(k)) {
            m_next_connectors.push_back(connector);
            m_current_and_next_connectors.push_back(connector);
            m_all_connectors.push_back(connector);
        }
    }
    m_after_connector = at(i + n);
}

} // namespace Orbel::Layouts
