// Every transition given a numeric input far outside its range (huge, not a number, infinite) comes back:
// drawn, or refused with an exception, within a bound; a call that runs on is reported by name and ends
// the process rather than the suite's time-out.
#include "BuiltTransitions.h"
#include "SceneTransitions.h"
#include "TransitionTestSupport.h"

#include "Imaging/PlugIns/TransitionPlugIn.h"
#include "OrbelFoundation/String.h"
#include "Transitions/Catalogue/TransitionCatalogue.h"

#include <gtest/gtest.h>

#include <QString>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <limits>
#include <mutex>
#include <string>
#include <thread>

using namespace TransitionTest;
using namespace Orbel;

namespace {

// Aborts the process, naming the case, when a call has not returned within the bound.
class HangWatch {
public:
    explicit HangWatch(std::string what)
        : m_what(std::move(what))
        , m_thread([this] { watch(); })
    {
    }
    ~HangWatch()
    {
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_done = true;
        }
        m_changed.notify_one();
        m_thread.join();
    }
    HangWatch(const HangWatch&) = delete;
    HangWatch& operator=(const HangWatch&) = delete;

private:
    void watch()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        if (!m_changed.wait_for(lock, std::chrono::seconds(60), [this] { return m_done; })) {
            std::fprintf(stderr, "no return within 60 s: %s\n", m_what.c_str());
            std::abort();
        }
    }

    std::string m_what;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_done = false;
    std::thread m_thread;
};

constexpr float Infinity = std::numeric_limits<float>::infinity();

const float ExtremeReals[] = {1e10f,    -1e10f,   1e30f, -1e30f, std::numeric_limits<float>::quiet_NaN(),
                              Infinity, -Infinity};
const int ExtremeIntegers[] = {std::numeric_limits<int>::min(), -1, 0, std::numeric_limits<int>::max()};

std::string nameOf(const wchar_t* text)
{
    return QString::fromWCharArray(text).toStdString();
}

// Each numeric input of the transition in turn at each extreme value, the others at their defaults; the
// 2-D transitions are drawn, the 3-D ones return their drawing list.
void callWithExtremeInputs(const BuiltTransition& built, bool draw)
{
    const auto transition = built.make();
    const Transitions::TransitionCatalogueEntry& entry = Transitions::transitionCatalogueEntry(built.name);
    const auto call = [&](const Foundation::Properties& properties, const std::string& what) {
        const HangWatch watch(what);
        try {
            if (draw)
                renderTransition(*transition, 0.5f, properties);
            else
                transition->imageModelWithProperties(fromPicture(), toPicture(), 0.5f, properties);
        } catch (const std::exception&) {
            // A refusal is an answer.
        }
    };
    for (const Transitions::TransitionParameter& parameter : entry.parameters) {
        const std::string what = nameOf(built.name) + " " + nameOf(parameter.key) + "=";
        if (parameter.value == Transitions::TransitionParameter::Value::Real) {
            for (const float value : ExtremeReals) {
                Foundation::Properties properties = defaultProperties(*transition);
                properties.setPropertyForKey(value, parameter.key);
                call(properties, what + std::to_string(value));
            }
        } else if (parameter.value == Transitions::TransitionParameter::Value::Integer) {
            for (const int value : ExtremeIntegers) {
                Foundation::Properties properties = defaultProperties(*transition);
                properties.setPropertyForKey(value, parameter.key);
                call(properties, what + std::to_string(value));
            }
        }
    }
}

TEST(TransitionExtremeInputs, EveryFlatTransitionDrawsOrRefusesInBoundedTime)
{
    const RegisteredCellTransitions cells;
    for (const BuiltTransition& built : builtTransitions())
        callWithExtremeInputs(built, true);
}

TEST(TransitionExtremeInputs, EverySceneTransitionReturnsInBoundedTime)
{
    for (const BuiltTransition& built : sceneTransitions())
        callWithExtremeInputs(built, false);
}

// The wedge of a start angle of any size opens as that of the angle reduced by whole turns.
TEST(TransitionExtremeInputs, AHugeStartAngleOpensTheWedgeOfItsReducedAngle)
{
    for (const BuiltTransition& built : builtTransitions()) {
        if (Foundation::String(built.name) != Foundation::String(L"RadialWipe"))
            continue;
        const auto transition = built.make();
        for (const int rotation : {1, 2}) {
            Foundation::Properties properties = defaultProperties(*transition);
            properties.setPropertyForKey(rotation, L"inputRotationDirection");
            properties.setPropertyForKey(-1e10f, L"inputStartAngle");
            const QImage frame = [&] {
                const HangWatch watch("RadialWipe inputStartAngle=-1e10");
                return renderTransition(*transition, 0.5f, properties);
            }();
            // Halfway, half the frame shows each picture (blue tells them apart).
            int arrived = 0;
            for (int y = 5; y < Height; y += 10) {
                for (int x = 5; x < Width; x += 10)
                    arrived += pixelAt(frame, x, y).blue() > 128 ? 1 : 0;
            }
            const int probes = (Width / 10) * (Height / 10);
            EXPECT_NEAR(arrived, probes / 2, probes / 10) << rotation;
        }
    }
}

} // namespace
