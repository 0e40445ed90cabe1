// The parameter panel: its registry of editor kinds, the rows it builds from descriptions, and what
// filling it and a stored value of the wrong type do.
#include <gtest/gtest.h>

#include "ParameterPanelSupport.h"

#include "Kinemora/Inspector/Parameters/EnabledConfigurableEffectParameterController.h"
#include "Kinemora/Inspector/Parameters/ImageConfigurableEffectParameterController.h"
#include "Kinemora/Inspector/Parameters/ImageIdInterface.h"
#include "Kinemora/Inspector/Parameters/PopUpParameterKinds.h"
#include "Kinemora/Inspector/Parameters/SliderConfigurableEffectParameterController.h"
#include "OrbelFoundation/Color.h"

#include <boost/any.hpp>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QSlider>

#include <algorithm>
#include <string>

namespace {

using namespace ParameterPanelTest;

// Checks ConfigurableEffectParametersController from both sides: which editor each described type
// gets, and what passes between stored values and editors. One table of type names serves twice,
// as the expected registry and as the source of a panel with a row per entry. Apart from the
// registry test, the tests go through Panel, which builds the rows, connects them and collects
// every reported change. Values flow in through inspect, edits flow out as reports, and filling
// must never look like an edit. Some tests address rows by their position in the table, so
// reordering it changes what those numbers select.
struct RegisteredKind {
    const wchar_t* typeName;
    const char* kindClass;
};

// Every type name the panel knows from the start, and the class of its editor.
const RegisteredKind RegisteredKinds[] = {
    {L"side direction", "SideDirectionConfigurableEffectParameterController"},
    {L"in out", "InOutConfigurableEffectParameterController"},
    {L"motion", "MotionConfigurableEffectParameterController"},
    {L"orientation", "OrientationConfigurableEffectParameterController"},
    {L"corner", "CornerConfigurableEffectParameterController"},
    {L"rotation direction", "RotationDirectionConfigurableEffectParameterController"},
    {L"diagonal direction", "DiagonalDirectionConfigurableEffectParameterController"},
    {L"horizontal direction", "HorizontalDirectionConfigurableEffectParameterController"},
    {L"vertical direction", "VerticalDirectionConfigurableEffectParameterController"},
    {L"any side corner", "AnySideOrCornerConfigurableEffectParameterController"},
    {L"light rotation", "LightRotationConfigurableEffectParameterController"},
    {L"edge", "EdgeConfigurableEffectParameterController"},
    {L"two sides", "TwoSidesConfigurableEffectParameterController"},
    {L"column order", "ColumnOrderConfigurableEffectParameterController"},
    {L"row order", "RowOrderConfigurableEffectParameterController"},
    {L"shape", "ShapeConfigurableEffectParameterController"},
    {L"tile size", "TileSizeConfigurableEffectParameterController"},
    {L"tile image", "TileImageConfigurableEffectParameterController"},
    {L"texture image", "TextureImageConfigurableEffectParameterController"},
    {L"motif image", "MotifImageConfigurableEffectParameterController"},
    {L"lighting", "LightingConfigurableEffectParameterController"},
    {L"angle", "AngleConfigurableEffectParameterController"},
    {L"radius", "RadiusConfigurableEffectParameterController"},
    {L"color", "ColorConfigurableEffectParameterController"},
    {L"balance", "BalanceConfigurableEffectParameterController"},
    {L"percentage", "PercentageConfigurableEffectParameterController"},
    {L"motion concurrency", "MotionConcurrencyConfigurableEffectParameterController"},
    {L"overlap", "OverlapConfigurableEffectParameterController"},
    {L"spacing style", "SpacingStyleConfigurableEffectParameterController"},
    {L"border size", "BorderStyleConfigurableEffectParameterController"},
    {L"grid size", "GridSizeConfigurableEffectParameterController"},
    {L"enabled", "EnabledConfigurableEffectParameterController"},
};

// The key comes from the position in the table, so no two rows share one: index 15 gives
// "parameter-15".
QString keyOf(int index)
{
    return QStringLiteral("parameter-%1").arg(index);
}

TEST(ConfigurableEffectParametersController, TheRegistryMapsEachTypeNameToItsKind)
{
    ConfigurableEffectParametersController panel(nullptr);
    // The loop below only finds missing entries; the equal size also catches a kind that is
    // registered but absent from the table.
    EXPECT_EQ(panel.controllerFactories().size(), std::size(RegisteredKinds));
    for (const RegisteredKind& kind : RegisteredKinds) {
        SCOPED_TRACE(plainText(kind.typeName));
        // The editor is a child of the panel and also held here. That works because it is deleted
        // first, at the end of each pass, and a deleted QObject leaves its parent's list of
        // children.
        const std::unique_ptr<ConfigurableEffectParameterController> editor(
            panel.buildConfigurableEffectParameterController(parameterDescription(L"key", kind.typeName)));
        ASSERT_NE(editor, nullptr);
        // The meta-object names the object's own class, so a shared base class standing in for the
        // kind would not pass.
        EXPECT_STREQ(editor->metaObject()->className(), kind.kindClass);
        EXPECT_EQ(editor->parent(), &panel);
        EXPECT_EQ(editor->parametersController(), &panel);
    }
    // Only a photo layout's background adds the image kind, with the inspector it works through.
    EXPECT_EQ(panel.buildConfigurableEffectParameterController(parameterDescription(L"key", L"image pick")), nullptr);
    // An unknown type is answered with null, not with an exception; the row test below relies on
    // the same rule.
    EXPECT_EQ(panel.buildConfigurableEffectParameterController(parameterDescription(L"key", L"sparkle")), nullptr);
    // Declared before the editor that is given its address, so the editor is destroyed first.
    NoPictures images;
    panel.addControllerFactory(L"image pick",
                               [&images](const Properties& description, ConfigurableEffectParametersController* owner) {
                                   return new ImageConfigurableEffectParameterController(&images, description, owner);
                               });
    // The same name gave null above, so a factory added after construction counts from the next
    // call on.
    const std::unique_ptr<ConfigurableEffectParameterController> image(
        panel.buildConfigurableEffectParameterController(parameterDescription(L"key", L"image pick")));
    EXPECT_NE(dynamic_cast<ImageConfigurableEffectParameterController*>(image.get()), nullptr);
}

TEST(ConfigurableEffectParametersController, EachDescriptionGetsARowWithItsLabelAndEditor)
{
    // The third type is registered nowhere and the second description has no label, so the four
    // rows cover label with editor, editor alone and label alone.
    Panel panel({parameterDescription(L"inputAngle", L"angle", "Angle"), parameterDescription(L"inputShape", L"shape"),
                 parameterDescription(L"inputSparkle", L"sparkle", "Sparkle"),
                 parameterDescription(L"inputBorder", L"border size", "Border")});
    auto* column = panel.widget->layout();
    // Four rows and the stretch that follows them make five items.
    ASSERT_EQ(column->count(), 5);
    EXPECT_EQ(column->spacing(), 8);
    EXPECT_EQ(column->contentsMargins(), QMargins());
    EXPECT_NE(column->itemAt(4)->spacerItem(), nullptr) << "the closing stretch";

    // Valid for items 0 to 3 only: the fifth item is a spacer, whose widget() is null.
    const auto rowWidget = [&](int index) { return column->itemAt(index)->widget(); };
    const auto labelsOf = [&](int index) { return rowWidget(index)->findChildren<QLabel*>(); };
    ASSERT_EQ(labelsOf(0).size(), 1);
    // The panel adds the colon itself: "Angle" in the description becomes "Angle:" on screen.
    EXPECT_EQ(labelsOf(0).front()->text(), "Angle:");
    // The label carries the parameter's key as its object name, which lets a row be found by key.
    EXPECT_EQ(labelsOf(0).front()->objectName(), "inputAngle");
    EXPECT_EQ(rowWidget(0)->layout()->spacing(), 4);
    EXPECT_EQ(rowWidget(0)->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    EXPECT_EQ(rowWidget(0)->sizePolicy().verticalPolicy(), QSizePolicy::Minimum);
    EXPECT_EQ(rowWidget(0)->findChildren<QSlider*>().size(), 1);

    EXPECT_TRUE(labelsOf(1).isEmpty()) << "no label without one described";
    EXPECT_EQ(rowWidget(1)->findChildren<QComboBox*>().size(), 1);

    // A type no kind is registered for: the label alone.
    ASSERT_EQ(labelsOf(2).size(), 1);
    EXPECT_EQ(labelsOf(2).front()->text(), "Sparkle:");
    // findChildren searches all levels, so a single hit means that the label is the only widget in
    // the row.
    EXPECT_EQ(rowWidget(2)->findChildren<QWidget*>().size(), 1);

    // Controllers and layout rows count differently: the unknown type has a row but no controller,
    // so the border, in layout row 3, is controller 2.
    ASSERT_EQ(panel.controller.parameterControllers().size(), 3u);
    EXPECT_NE(panel.rowOfKind<AngleConfigurableEffectParameterController>(0), nullptr);
    EXPECT_NE(panel.rowOfKind<ShapeConfigurableEffectParameterController>(1), nullptr);
    EXPECT_NE(panel.rowOfKind<BorderStyleConfigurableEffectParameterController>(2), nullptr);
}

TEST(ConfigurableEffectParametersController, TwoRowsOfOneTypeReportTheirOwnKeys)
{
    Panel panel({parameterDescription(L"inputFirst", L"corner"), parameterDescription(L"inputSecond", L"corner")});
    // Without effects a pop-up goes to index -1. Choosing index 0 below is then a real change; a
    // combo box already at 0 would signal nothing.
    panel.controller.inspect({});
    // The second row is edited first, so the order of the reports can only come from the edits.
    // The values are one above the index: index 2 is reported as 3, index 0 as 1.
    panel.rowOfKind<PopUpConfigurableEffectParameterController>(1)->comboBox()->setCurrentIndex(2);
    panel.rowOfKind<PopUpConfigurableEffectParameterController>(0)->comboBox()->setCurrentIndex(0);
    ASSERT_EQ(panel.reports.size(), 2u);
    EXPECT_EQ(plainText(panel.reports[0].key), "inputSecond");
    EXPECT_EQ(panel.reports[0].valuesAs<int>(), std::vector<int>{3});
    EXPECT_EQ(plainText(panel.reports[1].key), "inputFirst");
    EXPECT_EQ(panel.reports[1].valuesAs<int>(), std::vector<int>{1});
}

TEST(ConfigurableEffectParametersController, AnEmptyListLeavesOnlyTheStretch)
{
    // The list type is spelled out because a bare {} could equally stand for a Panel.
    Panel panel(std::list<Properties>{});
    ASSERT_NE(panel.widget, nullptr);
    ASSERT_EQ(panel.widget->layout()->count(), 1);
    EXPECT_NE(panel.widget->layout()->itemAt(0)->spacerItem(), nullptr);
    EXPECT_TRUE(panel.controller.parameterControllers().empty());
    // Filling and disconnecting must also work with no editor to visit.
    panel.controller.inspect(effectsHolding(L"inputAngle", {45.0f}));
    panel.controller.disconnectAll();
    EXPECT_TRUE(panel.reports.empty());
}

TEST(ConfigurableEffectParametersController, ADescriptionWithoutATypeThrowsAndKeepsTheRowsBefore)
{
    // Only the key is set, so reading the type as a string is what throws.
    Properties untyped;
    untyped.setPropertyForKey(String(L"inputAngle"), Orbel::Imaging::TRANSITION_DESCRIPTION_KEY);
    // Made empty and built in a separate step: had the constructor thrown, there would be no panel
    // left to look at.
    Panel panel;
    EXPECT_THROW(panel.build({parameterDescription(L"inputShape", L"shape"), untyped,
                              parameterDescription(L"inputCorner", L"corner")}),
                 boost::bad_any_cast);
    // Building stops at the untyped description: the shape before it stays, the corner after it is
    // never reached.
    EXPECT_EQ(panel.controller.parameterControllers().size(), 1u);
    // Panel::build takes over the widget even when the controller throws, so the half-built rows
    // can be examined and are still deleted.
    ASSERT_NE(panel.widget, nullptr);
    EXPECT_EQ(panel.widget->findChildren<QComboBox*>().size(), 1);
}

// Names the types whose sample is 45 as a float or a double. Of the rest, "enabled" gets a bool,
// "color" a colour and the others an int.
bool isNumberType(const std::string& type)
{
    for (const char* number : {"angle", "radius", "balance", "percentage", "motion concurrency", "overlap"})
        if (type == number)
            return true;
    return false;
}

// A value the kind of the type shows; numbers held as a float or, with `asDouble`, as a double.
boost::any sampleValue(const std::string& type, bool asDouble)
{
    if (type == "enabled")
        return true;
    if (type == "color")
        return Orbel::Graphics::Color::red();
    // Each branch wraps its own value. With bare 45.0 and 45.0f the conditional would convert both
    // to double, and no sample would ever hold a float.
    if (isNumberType(type))
        return asDouble ? boost::any(45.0) : boost::any(45.0f);
    return 2;
}

// One description per registered type, and two effects that agree on every value.
struct EveryKindPanel {
    std::list<Properties> descriptions;
    Properties first;
    Properties second;

    // The two effects hold equal numbers in different types, 45.0f and 45.0, so a panel that
    // compared types as well as values would show those rows as mixed.
    EveryKindPanel()
    {
        int index = 0;
        for (const RegisteredKind& kind : RegisteredKinds) {
            const String key = Orbel::Foundation::makeString(keyOf(index++));
            descriptions.push_back(parameterDescription(key, kind.typeName, "Label"));
            first.setPropertyForKey(sampleValue(plainText(kind.typeName), false), key);
            second.setPropertyForKey(sampleValue(plainText(kind.typeName), true), key);
        }
    }

    // Makes new effect objects at each call, so a second inspect meets other objects with equal
    // values.
    ConfigurableEffectList effects() const
    {
        return {std::make_shared<ConfigurableEffect>(L"com.example.effect", first),
                std::make_shared<ConfigurableEffect>(L"com.example.effect", second)};
    }
};

TEST(ConfigurableEffectParametersController, InspectingAfterConnectAllReportsNothing)
{
    const EveryKindPanel every;
    Panel panel(every.descriptions);
    // One controller per table entry is what lets a table position serve as a row index below: 15
    // is the shape, 21 the angle and 31 the check box.
    ASSERT_EQ(panel.controller.parameterControllers().size(), std::size(RegisteredKinds));
    // The panel connected itself when it was made, so a signal let through while filling would
    // already land in the reports.
    panel.controller.inspect(every.effects());
    EXPECT_EQ(panel.rowOfKind<ShapeConfigurableEffectParameterController>(15)->comboBox()->currentText(), "Circle");
    // "45" and not a mixed display: the float of one effect and the double of the other count as
    // the same value.
    EXPECT_EQ(panel.rowOfKind<AngleConfigurableEffectParameterController>(21)->lineEdit()->text(), "45");
    panel.controller.inspect({});
    EXPECT_EQ(panel.rowOfKind<ShapeConfigurableEffectParameterController>(15)->comboBox()->currentIndex(), -1);
    EXPECT_EQ(panel.rowOfKind<EnabledConfigurableEffectParameterController>(31)->checkBox()->checkState(),
              Qt::PartiallyChecked);
    // Fills the editors again from their cleared state, so their widgets change once more while
    // connected.
    panel.controller.inspect(every.effects());
    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(panel.reports.empty()) << panel.reports.size() << " reports, the first for "
                                       << plainText(panel.reports.front().key);

    // Disconnected, the editors report nothing either.
    panel.controller.disconnectAll();
    panel.rowOfKind<ShapeConfigurableEffectParameterController>(15)->comboBox()->setCurrentIndex(0);
    panel.rowOfKind<AngleConfigurableEffectParameterController>(21)->slider()->setValue(90);
    EXPECT_TRUE(panel.reports.empty());
}

// Documents are outside input: a value of the wrong type shows as mixed in its own row, is reported once
// per key, and neither stops the other rows nor changes the stored value.
TEST(ConfigurableEffectParametersController, AValueOfTheWrongTypeShowsItsRowMixed)
{
    // Keys of their own, as the failures are reported once per key in the process.
    static int run = 0;
    // The counter keeps the keys new when the test is repeated in one process:
    // "unreadableDirection1", then "unreadableDirection2". With a repeated key the first inspect
    // would write nothing and the checks on its text would fail.
    const QString suffix = QString::number(++run);
    const String direction = Orbel::Foundation::makeString("unreadableDirection" + suffix);
    const String flag = Orbel::Foundation::makeString("unreadableFlag" + suffix);
    const String angle = Orbel::Foundation::makeString("readableAngle" + suffix);
    Panel panel({parameterDescription(direction, L"side direction"), parameterDescription(flag, L"enabled"),
                 parameterDescription(angle, L"angle")});
    Properties parameters;
    // A float where the pop-up expects an int, then an int where the check box expects a bool. The
    // angle gets a proper float and shows that the rows after the bad ones are still filled.
    parameters.setPropertyForKey(2.0f, direction);
    parameters.setPropertyForKey(1, flag);
    parameters.setPropertyForKey(90.0f, angle);
    const auto effect = std::make_shared<ConfigurableEffect>(L"com.example.effect", parameters);

    auto* directionBox = panel.rowOfKind<PopUpConfigurableEffectParameterController>(0)->comboBox();
    // Moves the box to a real choice first, so that -1 afterwards is the work of inspect. This
    // edit reports itself, hence the clearing.
    directionBox->setCurrentIndex(1);
    panel.reports.clear();
    const std::string firstErrors = standardErrorOf([&] { panel.controller.inspect({effect}); });
    EXPECT_EQ(directionBox->currentIndex(), -1);
    EXPECT_EQ(panel.rowOfKind<EnabledConfigurableEffectParameterController>(1)->checkBox()->checkState(),
              Qt::PartiallyChecked);
    EXPECT_EQ(panel.rowOfKind<AngleConfigurableEffectParameterController>(2)->slider()->value(), 90);
    EXPECT_NE(firstErrors.find(plainText(direction)), std::string::npos) << firstErrors;
    EXPECT_NE(firstErrors.find(plainText(flag)), std::string::npos) << firstErrors;
    // One line for each unreadable key and none for the angle.
    EXPECT_EQ(std::count(firstErrors.begin(), firstErrors.end(), '\n'), 2) << firstErrors;

    EXPECT_EQ(standardErrorOf([&] { panel.controller.inspect({effect}); }), "") << "reported once per key";
    // The cast throws unless the stored type is exactly this one, so both the type and the number
    // are shown to be untouched.
    EXPECT_EQ(boost::any_cast<float>(effect->parameterForKey(direction)), 2.0f);
    EXPECT_EQ(boost::any_cast<int>(effect->parameterForKey(flag)), 1);
    EXPECT_TRUE(panel.reports.empty());
}

} // namespace
