// The panels of the built-in plug-ins: every registered plug-in of every kind gets a panel whose editors
// show its defaults, and two differing effects, without an exception or an unreadable value; and three
// plug-ins' panels side by side on the X display, as a user sees them (kept as
// <build>/test-artifacts/parameter-panels/three-plug-ins.png). Registration stays for the whole process,
// so this suite runs in a process of its own.
#include <gtest/gtest.h>

#include "BuiltInPlugInsSupport.h"
#include "ParameterPanelSupport.h"

#include "Imaging/PlugIns/TransitionPlugInManager.h"
#include "Kinemora/Inspector/Parameters/ImageConfigurableEffectParameterController.h"
#include "Kinemora/Inspector/Parameters/ImageIdInterface.h"
#include "MotionFramework/PlugIns/BackgroundPlugIn.h"
#include "MotionFramework/PlugIns/BackgroundPlugInManager.h"
#include "MotionFramework/PlugIns/ClipEffectPlugIn.h"
#include "MotionFramework/PlugIns/ClipEffectPlugInManager.h"
#include "MotionFramework/PlugIns/LayoutPlugIn.h"
#include "MotionFramework/PlugIns/LayoutPlugInManager.h"
#include "MotionFramework/PlugIns/TextBackgroundPlugIn.h"
#include "MotionFramework/PlugIns/TextBackgroundPlugInManager.h"
#include "MotionFramework/Themes/ThemePlugIn.h"
#include "MotionFramework/Themes/ThemePlugInManager.h"
#include "OrbelFoundation/Color.h"
#include "OrbelFoundation/URL.h"
#include "Support/ScreenCapture.h"
#include "Support/WaitUntil.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace ParameterPanelTest;

// Collects the parameter descriptions of the registered plug-ins of six kinds into one list and
// builds real panels from them. The first test walks the whole list and fills each panel with
// effects made from the described defaults, then with altered ones. The second picks the
// transition, clip effect and background with the most parameters and checks how their panels are
// drawn. Both reach the list through registeredPlugIns, which registers the plug-ins before it
// reads the managers. The list lives as long as the process, so references into it stay valid.
struct PlugInPanelSource {
    std::string kind;
    String identifier;
    String displayName;
    std::list<Properties> descriptions;
};

// A template, because each manager hands out its own plug-in type; all it needs is a range of
// pointers to something with these three methods.
template <typename PlugIns>
void addPlugIns(std::vector<PlugInPanelSource>& sources, const std::string& kind, const PlugIns& plugIns)
{
    for (const auto& plugIn : plugIns)
        sources.push_back({kind, plugIn->identifier(), plugIn->displayName(), plugIn->parameterDescriptions()});
}

// Every registered plug-in of every kind.
const std::vector<PlugInPanelSource>& registeredPlugIns()
{
    Kinemora::Testing::registerBuiltInPlugInsOnce();
    // Filled once, at the first call and after the registration above; a plug-in registered later
    // would not appear in it.
    static const std::vector<PlugInPanelSource> sources = [] {
        using namespace Orbel::MotionFramework;
        std::vector<PlugInPanelSource> all;
        addPlugIns(all, "transition", Orbel::Imaging::TransitionPlugInManager::instance()->transitionPlugIns());
        addPlugIns(all, "clip effect", ClipEffectPlugInManager::instance()->clipEffectPlugIns());
        addPlugIns(all, "layout", LayoutPlugInManager::instance()->layoutPlugIns());
        addPlugIns(all, "background", BackgroundPlugInManager::instance()->backgroundPlugIns());
        addPlugIns(all, "text background", TextBackgroundPlugInManager::instance()->textBackgroundPlugIns());
        addPlugIns(all, "theme", ThemePlugInManager::instance()->themePlugIns());
        return all;
    }();
    return sources;
}

// A panel of the plug-in's descriptions, with the image kind a photo layout's background adds.
struct PlugInPanel : Panel {
    NoPictures pictures;

    // The base is made empty on purpose: the image factory must be in place before build, or an
    // "image pick" row would get no editor.
    explicit PlugInPanel(const PlugInPanelSource& source)
    {
        controller.addControllerFactory(
            L"image pick", [this](const Properties& description, ConfigurableEffectParametersController* owner) {
                // Hands out the address of a member, so the panel must stay where it was made for
                // as long as its editors live.
                return new ImageConfigurableEffectParameterController(&pictures, description, owner);
            });
        build(source.descriptions);
        connect();
    }
};

// The value of another effect: the same type, another value where the type allows.
boost::any otherValue(const boost::any& value)
{
    // The pointer form of any_cast gives null on a mismatch and matches exact types only. A float
    // is never taken for an int, and the result keeps the type its editor expects: 2 becomes 3,
    // 0.25f becomes 0.75f.
    if (const int* number = boost::any_cast<int>(&value))
        return *number + 1;
    if (const float* number = boost::any_cast<float>(&value))
        return *number + 0.5f;
    if (const double* number = boost::any_cast<double>(&value))
        return *number + 0.5;
    if (const bool* flag = boost::any_cast<bool>(&value))
        return !*flag;
    // Black turns white and any other colour turns black, so the result differs from the input
    // whatever it was.
    if (const auto* colour = boost::any_cast<Orbel::Graphics::Color>(&value))
        return *colour == Orbel::Graphics::Color::black() ? Orbel::Graphics::Color::white()
                                                          : Orbel::Graphics::Color::black();
    // Appends to a copy, as the default itself belongs to the description.
    if (const String* identifier = boost::any_cast<String>(&value))
        return String(*identifier).append(L"-other");
    // A value of any other type comes back unchanged, so both effects agree on that parameter.
    return value;
}

// An effect of the plug-in holding each described default, or another value of its type.
Orbel::MotionFramework::ConfigurableEffectPtr effectOf(const PlugInPanelSource& source, bool otherValues)
{
    Properties parameters;
    for (const Properties& description : source.descriptions) {
        const boost::any value = description.propertyForKey(Orbel::Imaging::TRANSITION_DESCRIPTION_DEFAULT);
        // Stored just as described, without conversion, so a default of a type its editor cannot
        // read shows up as an error when inspected.
        parameters.setPropertyForKey(
            otherValues ? otherValue(value) : value,
            boost::any_cast<String>(description.propertyForKey(Orbel::Imaging::TRANSITION_DESCRIPTION_KEY)));
    }
    return std::make_shared<ConfigurableEffect>(source.identifier, parameters);
}

TEST(ParameterPanelPlugIns, EveryRegisteredPlugInsPanelShowsItsDefaultsAndDifferingEffects)
{
    const auto& plugIns = registeredPlugIns();
    // With an empty list the loop would check nothing and the test would still pass.
    ASSERT_FALSE(plugIns.empty());
    size_t rows = 0;
    for (const PlugInPanelSource& source : plugIns) {
        SCOPED_TRACE(source.kind + " " + plainText(source.identifier));
        // A new panel for each plug-in, so neither rows nor reports carry over to the next.
        PlugInPanel panel(source);
        rows += panel.controller.parameterControllers().size();
        // Every described type has an editor.
        std::vector<std::string> unknownTypes;
        for (const Properties& description : source.descriptions) {
            const String type =
                boost::any_cast<String>(description.propertyForKey(Orbel::Imaging::TRANSITION_DESCRIPTION_TYPE));
            // Build does not fail on an unknown type, it leaves a row without an editor, so the
            // types are looked up here.
            if (!panel.controller.controllerFactories().count(type))
                unknownTypes.push_back(plainText(type));
        }
        EXPECT_TRUE(unknownTypes.empty()) << unknownTypes.front();

        const auto defaults = effectOf(source, false);
        const auto others = effectOf(source, true);
        std::string errors;
        // If the call throws, errors stays empty and the comparison below passes; the exception
        // itself is what fails the test.
        EXPECT_NO_THROW(errors = standardErrorOf([&] {
                            // Three states in turn: one effect, two that differ so that rows
                            // become mixed, and none at all.
                            panel.controller.inspect({defaults});
                            panel.controller.inspect({defaults, others});
                            panel.controller.inspect({});
                        }));
        // An unreadable key is written only once per process, so a key shared by several plug-ins
        // fails under the first of them alone.
        EXPECT_EQ(errors, "") << "a default its editor cannot show";
        EXPECT_TRUE(panel.reports.empty()) << "showing values is no edit";
    }
    std::cout << plugIns.size() << " plug-ins, " << rows << " editor rows" << std::endl;
}

// The plug-in of the kind with the most parameters.
const PlugInPanelSource& richestOfKind(const std::string& kind)
{
    const auto& plugIns = registeredPlugIns();
    const PlugInPanelSource* richest = nullptr;
    for (const PlugInPanelSource& source : plugIns) {
        // The strict comparison keeps the earlier plug-in on a tie: with 5, 7 and 7 parameters the
        // second one wins.
        if (source.kind == kind && (!richest || source.descriptions.size() > richest->descriptions.size()))
            richest = &source;
    }
    // An ASSERT would need a function returning void. Falling back to the first plug-in keeps the
    // reference valid while the failure is recorded.
    EXPECT_NE(richest, nullptr) << kind;
    return richest ? *richest : plugIns.front();
}

TEST(ParameterPanelPlugIns, ThreePanelsSideBySideOnScreen)
{
    // Without an X display the test ends here and counts as passed.
    if (!Kinemora::Testing::runsOnXDisplay())
        return;
    QWidget window;
    window.setWindowTitle("Parameter panels");
    auto* columns = new QHBoxLayout(&window);
    std::vector<std::unique_ptr<PlugInPanel>> panels;
    // The clip effect shows two differing effects, the others their defaults.
    for (const char* kind : {"transition", "clip effect", "background"}) {
        const PlugInPanelSource& source = richestOfKind(kind);
        // Held by pointer because a panel cannot move: its controller is a QObject and its lambdas
        // hold its address.
        panels.push_back(std::make_unique<PlugInPanel>(source));
        PlugInPanel& panel = *panels.back();
        if (std::string(kind) == "clip effect")
            panel.controller.inspect({effectOf(source, false), effectOf(source, true)});
        else
            panel.controller.inspect({effectOf(source, false)});
        auto* box = new QGroupBox(Orbel::Foundation::getQString(source.displayName));
        auto* boxColumn = new QVBoxLayout(box);
        // The layout makes the box the widget's parent, and a parent deletes its children, so the
        // panel has to give up its ownership.
        boxColumn->addWidget(panel.widget.release());
        // Aligned to the top, a box keeps its own height and is not stretched to that of the
        // tallest.
        columns->addWidget(box, 0, Qt::AlignTop);
    }
    window.resize(window.sizeHint().width(), 420);
    window.show();
    // show() only asks for the window; until it is exposed there may be nothing drawn to grab.
    ASSERT_TRUE(
        Kinemora::Testing::waitUntil([&] { return window.windowHandle() && window.windowHandle()->isExposed(); }));
    const QImage shot = Kinemora::Testing::grabbedWindow(window);
    const QString kept = Kinemora::Testing::keptAsArtifact(shot, "parameter-panels", "three-plug-ins.png");
    // A blank or unpainted window would show only a few colours.
    EXPECT_GT(Kinemora::Testing::coloursIn(shot, shot.rect()), 8) << kept.toStdString();

    // Nothing drawn outside the window, no label or pop-up squeezed below what its text needs.
    for (QWidget* child : window.findChildren<QWidget*>()) {
        // Hidden children are passed over, as they take no part in what is drawn.
        if (!child->isVisibleTo(&window))
            continue;
        // A child's position is relative to its parent, so it is mapped first: at (10, 5) in a box
        // at (200, 12) it lies at (210, 17) in the window.
        const QRect area(child->mapTo(&window, QPoint(0, 0)), child->size());
        EXPECT_TRUE(window.rect().contains(area)) << child->metaObject()->className() << " outside";
        if (qobject_cast<QLabel*>(child) || qobject_cast<QComboBox*>(child)) {
            EXPECT_GE(child->width(), child->minimumSizeHint().width())
                << child->metaObject()->className() << " " << child->objectName().toStdString() << " squeezed";
        }
    }
    // Neither filling the panels nor laying them out and painting them may count as an edit.
    EXPECT_TRUE(std::all_of(panels.begin(), panels.end(), [](const auto& panel) { return panel->reports.empty(); }));
}

} // namespace
