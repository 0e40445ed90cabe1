#pragma once
// A cell transition for the grid tests, registered under an identifier (a test one or a built-in one)
// for the life of the object: it records the progress, the properties and the extent of `from` of every
// call and answers `from` below progress 0.5 and `to` from there on.
#include "Imaging/PlugIns/TransitionPlugIn.h"
#include "OrbelFoundation/GeometryPrimitives.h"
#include "OrbelFoundation/Properties.h"
#include "OrbelFoundation/String.h"

#include <boost/shared_ptr.hpp>

#include <vector>

namespace TransitionTest {

struct RecordedCall {
    float progress;
    Orbel::Foundation::Properties properties;
    Orbel::geometry::Rectangle fromExtent;
};

class RecordingTransition {
public:
    explicit RecordingTransition(const Orbel::Foundation::String& identifier);
    ~RecordingTransition();
    RecordingTransition(const RecordingTransition&) = delete;
    RecordingTransition& operator=(const RecordingTransition&) = delete;

    const std::vector<RecordedCall>& calls() const;
    std::vector<float> progresses() const;
    void clear();

private:
    class PlugIn;
    const Orbel::Foundation::String m_identifier;
    const boost::shared_ptr<PlugIn> m_plugIn;
};

} // namespace TransitionTest
