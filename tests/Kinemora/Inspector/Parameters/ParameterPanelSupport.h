/*
 * Lets a test drive a real parameter panel from values written in code and read back what it
 * reports. Descriptions go into Panel, which builds the rows, takes the widget and then connects;
 * effects go to its controller, and each change the controller signals is appended to the reports.
 * A report keeps its values untyped until a test asks for them as one type. The functions are
 * inline or templates, so several test sources can include them.
 */
#pragma once
// What the tests of the parameter panels share: descriptions and effects made in code, a panel of given
// descriptions that owns its widget, the reports it makes, and the standard error a call writes.
#include "Imaging/PlugIns/TransitionPlugIn.h"
#include "Kinemora/Inspector/Parameters/ConfigurableEffectParametersController.h"
#include "Kinemora/Inspector/Parameters/ImageIdInterface.h"
#include "MotionFramework/Effects/ConfigurableEffect.h"
#include "OrbelFoundation/Properties.h"
#include "OrbelFoundation/String.h"
#include "OrbelFoundation/URL.h"

#include <boost/any.hpp>

#include <QString>
#include <QWidget>

#include <initializer_list>
#include <iostream>
#include <list>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace ParameterPanelTest {

using Orbel::Foundation::Properties;
using Orbel::Foundation::String;
using Orbel::MotionFramework::ConfigurableEffect;

inline std::string plainText(const String& string)
{
    return Orbel::Foundation::getQString(string).toStdString();
}

// Photo layouts without pictures, for the image editor.
class NoPictures : public ImageIdInterface {
public:
    void addImageSource(const Orbel::Foundation::URL&, const String&) override {}
    // Every id gets an empty URL, whatever was added before.
    Orbel::Foundation::URL urlForImageId(const QString&) override { return {}; }
};

inline Properties parameterDescription(const String& key, const String& type, const QString& label = QString())
{
    Properties description;
    description.setPropertyForKey(key, Orbel::Imaging::TRANSITION_DESCRIPTION_KEY);
    description.setPropertyForKey(type, Orbel::Imaging::TRANSITION_DESCRIPTION_TYPE);
    // Null and empty differ here: a default QString leaves the label out, while "" would still be
    // described as a label.
    if (!label.isNull())
        description.setPropertyForKey(Orbel::Foundation::makeString(label),
                                      Orbel::Imaging::TRANSITION_DESCRIPTION_LABEL);
    return description;
}

// One effect per value, each holding it under the key.
inline ConfigurableEffectList effectsHolding(const String& key, std::initializer_list<boost::any> values)
{
    ConfigurableEffectList effects;
    for (const boost::any& value : values) {
        Properties parameters;
        parameters.setPropertyForKey(value, key);
        effects.push_back(std::make_shared<ConfigurableEffect>(L"com.example.effect", parameters));
    }
    return effects;
}

struct Report {
    ConfigurableEffectValueArray values;
    String key;

    template <typename T>
    std::vector<T> valuesAs() const
    {
        std::vector<T> typed;
        // The cast wants the exact type and throws otherwise, so asking for int also proves that
        // an int was reported.
        for (const boost::any& value : values)
            typed.push_back(boost::any_cast<T>(value));
        return typed;
    }
};

// A panel of the descriptions, built and connected; it owns its widget.
struct Panel {
    ConfigurableEffectParametersController controller{nullptr};
    std::unique_ptr<QWidget> widget;
    std::vector<Report> reports;

    explicit Panel(const std::list<Properties>& descriptions, bool connected = true)
    {
        build(descriptions);
        if (connected)
            connect();
    }
    Panel() = default;

    void build(const std::list<Properties>& descriptions)
    {
        try {
            controller.build(descriptions);
        } catch (...) {
            // The widget is taken on failure too, so the rows built before the exception stay
            // reachable and are deleted with the panel.
            widget.reset(controller.widget());
            throw;
        }
        widget.reset(controller.widget());
    }
    void connect()
    {
        controller.connectAll();
        // The lambda holds this, so the panel must not move; the connection ends with the
        // controller, a member of the same panel. A second call would record each change twice.
        QObject::connect(&controller, &ConfigurableEffectParametersController::changeConfigurableEffectParameter,
                         [this](const ConfigurableEffectValueArray& values, const String& key) {
                             reports.push_back({values, key});
                         });
    }

    ConfigurableEffectParameterController* row(int index = 0) const
    {
        auto controllers = controller.parameterControllers();
        auto it = controllers.begin();
        // Counts editors, not layout rows, and the index may be at most their number; exactly that
        // number gives null.
        std::advance(it, index);
        return it == controllers.end() ? nullptr : *it;
    }
    template <typename Kind>
    Kind* rowOfKind(int index = 0) const
    {
        // Null also when the row exists but its editor is of another kind.
        return dynamic_cast<Kind*>(row(index));
    }
};

// What the call wrote on standard error.
template <typename Call>
std::string standardErrorOf(Call&& call)
{
    std::ostringstream captured;
    // Catches what goes through std::cerr only; text written straight to the C stream passes by.
    std::streambuf* previous = std::cerr.rdbuf(captured.rdbuf());
    try {
        call();
    } catch (...) {
        // Restored on this path as well: the buffer dies with this function, and std::cerr would
        // be left pointing at it.
        std::cerr.rdbuf(previous);
        throw;
    }
    std::cerr.rdbuf(previous);
    return captured.str();
}

} // namespace ParameterPanelTest
