/*
 * Splits the recorder in two: an inner plug-in answers the render calls and appends one entry per
 * call to its list, while the outer object registers that plug-in for its own lifetime and reads
 * or empties the list. Calls therefore arrive through the manager, and the test sees them through
 * the shared pointer kept here.
 */
#include "RecordingTransition.h"

#include "Imaging/Models/ImageModel.h"
#include "Imaging/PlugIns/TransitionPlugInManager.h"

namespace TransitionTest {

using namespace Orbel;

class RecordingTransition::PlugIn : public Imaging::TransitionPlugIn {
public:
    explicit PlugIn(const Foundation::String& identifier)
        : m_identifier(identifier)
    {
    }

    boost::shared_ptr<Imaging::ImageModel> imageModelWithProperties(boost::shared_ptr<Imaging::ImageModel> from,
                                                                    boost::shared_ptr<Imaging::ImageModel> to,
                                                                    float progress,
                                                                    const Foundation::Properties& properties) override
    {
        // Reads the extent through `from`, so a call needs a non-null first picture; `to` is only
        // passed on.
        calls.push_back({progress, properties, from->extent()});
        return progress < 0.5f ? from : to;
    }
    Foundation::String identifier() const override { return m_identifier; }
    Foundation::String displayName() const override { return m_identifier; }
    Foundation::String attributeForKey(const Foundation::String&) const override { return {}; }
    std::list<Foundation::Properties> parameterDescriptions() const override { return {}; }

    std::vector<RecordedCall> calls;

private:
    const Foundation::String m_identifier;
};

RecordingTransition::RecordingTransition(const Foundation::String& identifier)
    : m_identifier(identifier)
    , m_plugIn(new PlugIn(identifier))
{
    // The manager's check refuses an identifier it already holds, so a built-in identifier works
    // here only while the built-in plug-in is not registered.
    Imaging::TransitionPlugInManager::instance()->registerTransitionPlugIn(identifier, m_plugIn);
}

RecordingTransition::~RecordingTransition()
{
    Imaging::TransitionPlugInManager::instance()->unregisterTransitionPlugIn(m_identifier);
}

// Refers to the live list: a later render or clear() changes it and can invalidate references to
// its elements, whereas progresses() returns a copy.
const std::vector<RecordedCall>& RecordingTransition::calls() const
{
    return m_plugIn->calls;
}

std::vector<float> RecordingTransition::progresses() const
{
    std::vector<float> values;
    for (const RecordedCall& call : m_plugIn->calls)
        values.push_back(call.progress);
    return values;
}

void RecordingTransition::clear()
{
    m_plugIn->calls.clear();
}

} // namespace TransitionTest
