// The editors of numbers, switches, colours and pictures: the slider position and text shown for the
// effects' values, what the slider and the text field report, the tristate switch, the colour well and
// the image well with the inspector it works through.
#include <gtest/gtest.h>

#include "ParameterPanelSupport.h"

#include "Kinemora/Inspector/Parameters/ColorConfigurableEffectParameterController.h"
#include "Kinemora/Inspector/Parameters/EnabledConfigurableEffectParameterController.h"
#include "Kinemora/Inspector/Parameters/ImageConfigurableEffectParameterController.h"
#include "Kinemora/Inspector/Parameters/ImageIdInterface.h"
#include "Kinemora/Inspector/Parameters/SliderConfigurableEffectParameterController.h"
#include "OrbelFoundation/Color.h"
#include "OrbelFoundation/URL.h"
#include "Support/TemporaryFolder.h"
#include "UILibrary/Wells/ColorWell.h"
#include "UILibrary/Wells/ImageWell.h"

#include <QCheckBox>
#include <QImage>
#include <QLineEdit>
#include <QLocale>
#include <QSlider>
#include <QTest>
#include <QUrl>

#include <map>
#include <utility>
#include <vector>

namespace {

using namespace ParameterPanelTest;

// A number in the system locale's notation: "0.5" is written with its decimal separator.
QString localNumber(const char* text)
{
    // Tables here write a point; in a locale with a decimal comma "0.50" becomes "0,50". Texts
    // without a point, such as "45" or "-", pass unchanged.
    return QString::fromLatin1(text).replace('.', QLocale::system().decimalPoint());
}

// A panel with a single slider row under the key "inputNumber", used both for showing values and
// for editing them.
struct SliderPanel : Panel {
    explicit SliderPanel(const wchar_t* typeName)
        : Panel({parameterDescription(L"inputNumber", typeName)})
    {
    }
    SliderConfigurableEffectParameterController* editor() const
    {
        return rowOfKind<SliderConfigurableEffectParameterController>();
    }
    QSlider* slider() const { return editor()->slider(); }
    // Null for the balance and overlap kinds, which have a slider alone, so type() is meant for
    // the other kinds.
    QLineEdit* field() const { return editor()->lineEdit(); }
    void show(std::initializer_list<boost::any> values) { controller.inspect(effectsHolding(L"inputNumber", values)); }
    // The user types the text and presses Return.
    void type(const QString& text)
    {
        // QLineEdit::setText clears the modified flag and does not emit editingFinished. The flag
        // therefore has to be set after the text, and the signal sent last, or the editor would
        // take the field as unedited.
        field()->setText(text);
        field()->setModified(true);
        emit field()->editingFinished();
    }
};

TEST(ValueParameterKinds, SlidersShowTheValueTheEffectsAgreeOn)
{
    struct Case {
        const char* name;
        const wchar_t* typeName;
        std::initializer_list<boost::any> values;
        // In the slider's own units: degrees for an angle, thousandths for a percentage.
        int position;
        const char* text; // null: the kind has no text field
    };
    // The slider stays within its range while the text keeps the true number: 400 degrees gives
    // position 360 and "400", a radius of 10 gives 20 and "10". Values that differ put the slider
    // at a resting position, 180 for angles, and the text at "-". A balance from -1 to 1 maps to 0
    // to 1000, so 0 gives 500. Overlaps of 0.3 and 0.35 still count as equal and show the first,
    // 300; 0.3 and 0.45 do not and show 500.
    const Case cases[] = {
        {"angles 45 and 45", L"angle", {45.0f, 45.0f}, 45, "45"},
        {"angles 45 and 90", L"angle", {45.0f, 90.0f}, 180, "-"},
        {"angles within the tolerance", L"angle", {45.0f, 45.0005}, 45, "45"},
        {"an angle beyond the range", L"angle", {400.0f}, 360, "400"},
        {"no effects", L"angle", {}, 180, "-"},
        {"a radius below the range", L"radius", {10.0f}, 20, "10"},
        {"radii differing", L"radius", {30.0f, 60.0f}, 100, "-"},
        {"a percentage", L"percentage", {0.25f}, 250, "25"},
        {"a motion concurrency", L"motion concurrency", {0.5}, 500, "0.50"},
        {"a balance of 0", L"balance", {0.0f}, 500, nullptr},
        {"the balance ends", L"balance", {-1.0f, -1.0}, 0, nullptr},
        {"overlaps 0.3 and 0.35", L"overlap", {0.3f, 0.35f}, 300, nullptr},
        {"overlaps 0.3 and 0.45", L"overlap", {0.3f, 0.45f}, 500, nullptr},
    };
    // One panel per kind serves all cases of that kind, so each case must also replace what the
    // one before left: "angles 45 and 90" has to move the slider from 45 to 180.
    std::map<std::wstring, std::unique_ptr<SliderPanel>> panels;
    for (const Case& shown : cases) {
        SCOPED_TRACE(shown.name);
        // Indexing the map inserts a null pointer for a new kind, and the next lines fill it.
        auto& panel = panels[shown.typeName];
        if (!panel)
            panel = std::make_unique<SliderPanel>(shown.typeName);
        panel->show(shown.values);
        EXPECT_EQ(panel->slider()->value(), shown.position);
        if (shown.text)
            EXPECT_EQ(panel->field()->text(), localNumber(shown.text));
        else
            EXPECT_EQ(panel->field(), nullptr);
        // Reports pile up over a panel's cases, so an edit wrongly reported by any of them fails
        // here.
        EXPECT_TRUE(panel->reports.empty()) << "showing values is no edit";
    }
}

TEST(ValueParameterKinds, SlidersAndFieldsReportTheirKindsValues)
{
    struct Case {
        const char* name;
        const wchar_t* typeName;
        int position; // -1: the text is typed instead
        const char* typed;
        // The type held in the any is part of the expectation, not just the number.
        boost::any reported;
    };
    // A slid percentage is divided by 1000 and a typed one by 100, so 400 and "40" both report
    // 0.4f. The balance maps 0 to -1 and 1000 to 1. The motion concurrency reports a double when
    // slid and a float when typed.
    const Case cases[] = {
        {"an angle slid", L"angle", 90, nullptr, 90.0f},
        {"an angle typed beyond the range", L"angle", -1, "400", 400.0f},
        {"a radius typed", L"radius", -1, "75", 75.0f},
        {"a percentage slid", L"percentage", 400, nullptr, 0.4f},
        {"a percentage typed", L"percentage", -1, "40", 0.4f},
        {"a motion concurrency slid", L"motion concurrency", 750, nullptr, 0.75},
        {"a motion concurrency typed", L"motion concurrency", -1, "0.3", 0.3f},
        {"the balance's left end", L"balance", 0, nullptr, -1.0f},
        {"the balance's right end", L"balance", 1000, nullptr, 1.0f},
        {"an overlap slid", L"overlap", 250, nullptr, 0.25f},
    };
    for (const Case& edit : cases) {
        SCOPED_TRACE(edit.name);
        SliderPanel panel(edit.typeName);
        // With no effects shown an angle slider rests at 180. QSlider signals a change of value
        // alone, so a slid position in the table has to differ from the resting one.
        panel.show({});
        if (edit.position >= 0)
            panel.slider()->setValue(edit.position);
        else
            panel.type(localNumber(edit.typed));
        ASSERT_EQ(panel.reports.size(), 1u);
        // With at() an empty value list throws, where plain indexing would read past its end.
        const boost::any& value = panel.reports[0].values.at(0);
        // Checked before the casts, because boost::any_cast to a type other than the one held
        // throws.
        ASSERT_EQ(value.type(), edit.reported.type());
        // Compared exactly and in the held type: 0.3f widened to double is not equal to 0.3.
        if (value.type() == typeid(double))
            EXPECT_EQ(boost::any_cast<double>(value), boost::any_cast<double>(edit.reported));
        else
            EXPECT_EQ(boost::any_cast<float>(value), boost::any_cast<float>(edit.reported));
        EXPECT_EQ(Orbel::Foundation::getQString(panel.reports[0].key), "inputNumber");
    }
}

TEST(ValueParameterKinds, ADraggedSliderReportsEveryPositionItPasses)
{
    SliderPanel panel(L"overlap");
    panel.show({0.3f});
    // Stands for pressing the handle. With tracking on, as it is by default in Qt, each
    // setSliderPosition changes the value at once, so 310 reports 0.31 during the drag.
    panel.slider()->setSliderDown(true);
    panel.slider()->setSliderPosition(310);
    panel.slider()->setSliderPosition(320);
    // At the release the value already equals the position 320, so nothing changes and no third
    // report comes.
    panel.slider()->setSliderDown(false);
    ASSERT_EQ(panel.reports.size(), 2u) << "the release reports nothing more";
    EXPECT_EQ(panel.reports[0].valuesAs<float>(), std::vector<float>{0.31f});
    EXPECT_EQ(panel.reports[1].valuesAs<float>(), std::vector<float>{0.32f});
    // Keys move it too.
    QTest::keyClick(panel.slider(), Qt::Key_Right);
    // One key press is a single step of 1, from 320 to 321, which makes 0.321.
    ASSERT_EQ(panel.reports.size(), 3u);
    EXPECT_EQ(panel.reports[2].valuesAs<float>(), std::vector<float>{0.321f});
}

TEST(ValueParameterKinds, AFieldThatReadsNoNumberReportsNothingAndShowsTheStoredValueAgain)
{
    SliderPanel panel(L"angle");
    panel.show({45.0f});
    // "nan" needs a check of its own, as Qt's number parsing accepts it without an error.
    for (const char* typed : {"abc", "nan", ""}) {
        SCOPED_TRACE(typed);
        panel.type(typed);
        EXPECT_TRUE(panel.reports.empty());
        EXPECT_EQ(panel.field()->text(), "45");
        // The restored text is selected as a whole, so the next key typed replaces it.
        EXPECT_EQ(panel.field()->selectedText(), "45");
    }
    // Leaving a field unedited stores nothing, not even its rounded text.
    panel.show({45.4f});
    // The field was filled by code and its modified flag is off. Without that test, merely passing
    // through the field would turn the stored 45.4 into 45.
    emit panel.field()->editingFinished();
    EXPECT_TRUE(panel.reports.empty());
    // Once typed, the field reports once.
    panel.type("50");
    // QLineEdit can finish one edit twice, on Return and again when the focus leaves. The second
    // signal must find the field unmodified, or the same 50 would be reported again.
    emit panel.field()->editingFinished();
    EXPECT_EQ(panel.reports.size(), 1u);
}

TEST(ValueParameterKinds, TheSwitchIsTristate)
{
    Panel panel({parameterDescription(L"inputEnabled", L"enabled")});
    QCheckBox* box = panel.rowOfKind<EnabledConfigurableEffectParameterController>()->checkBox();
    // The third state is needed to show effects that disagree, and it takes part in the cycle of
    // clicks below.
    EXPECT_TRUE(box->isTristate());
    EXPECT_TRUE(box->text().isEmpty());
    struct Case {
        const char* name;
        std::initializer_list<boost::any> values;
        Qt::CheckState state;
    };
    // "No effects" and "true and false" look the same: partly checked stands for no common value.
    for (const Case& shown :
         {Case{"true", {true, true}, Qt::Checked}, Case{"false", {false}, Qt::Unchecked},
          Case{"true and false", {true, false}, Qt::PartiallyChecked}, Case{"no effects", {}, Qt::PartiallyChecked}}) {
        SCOPED_TRACE(shown.name);
        panel.controller.inspect(effectsHolding(L"inputEnabled", shown.values));
        EXPECT_EQ(box->checkState(), shown.state);
    }
    EXPECT_TRUE(panel.reports.empty());

    // A click steps unchecked to partly checked, which reports true; the owner then shows it checked, and
    // the next click reports false.
    panel.controller.inspect(effectsHolding(L"inputEnabled", {false}));
    // A tristate QCheckBox steps through its states in the order 0 unchecked, 1 partly checked, 2
    // checked. The three clicks go from 0 to 1, from 2 to 0 and from 1 to 2, so every state but
    // unchecked has to be reported as true.
    box->click();
    // Plays the owner's part. Left partly checked, the box would go on to checked at the next
    // click and report true a second time.
    panel.controller.inspect(effectsHolding(L"inputEnabled", {true}));
    box->click();
    panel.controller.inspect(effectsHolding(L"inputEnabled", {true, false}));
    box->click();
    ASSERT_EQ(panel.reports.size(), 3u);
    EXPECT_EQ(panel.reports[0].valuesAs<bool>(), std::vector<bool>{true});
    EXPECT_EQ(panel.reports[1].valuesAs<bool>(), std::vector<bool>{false});
    EXPECT_EQ(panel.reports[2].valuesAs<bool>(), std::vector<bool>{true}) << "a partly checked box checks";
}

TEST(ValueParameterKinds, TheColourWellShowsTheOneColourElseGray)
{
    using Orbel::Graphics::Color;
    Panel panel({parameterDescription(L"inputColor", L"color")});
    ColorWell* well = panel.rowOfKind<ColorConfigurableEffectParameterController>()->colorWell();
    ASSERT_NE(well, nullptr);
    const Color blue(0.2f, 0.4f, 0.8f, 1.0f);
    panel.controller.inspect(effectsHolding(L"inputColor", {blue, blue}));
    // Both sides pass through the same conversion, so the rounding of 0.2, 0.4 and 0.8 to colour
    // channels cannot make them differ.
    EXPECT_EQ(well->color(), getQColor(blue));
    panel.controller.inspect(effectsHolding(L"inputColor", {blue, Color::red()}));
    // Compared as eight-bit channels with full alpha; the same gray stands for differing colours
    // and for no effects.
    EXPECT_EQ(well->color().rgba(), qRgb(128, 128, 128));
    panel.controller.inspect({});
    EXPECT_EQ(well->color(), getQColor(Color::gray()));
    EXPECT_TRUE(panel.reports.empty());

    // What the user chose in the well's dialog.
    emit well->colorChanged(QColor(255, 0, 0, 128));
    ASSERT_EQ(panel.reports.size(), 1u);
    EXPECT_EQ(panel.reports[0].valuesAs<Color>(),
              std::vector<Color>{Orbel::Graphics::makeColor(QColor(255, 0, 0, 128))});
}

// The photo-layout inspector as the image editor sees it: image sources by identifier, and the pictures
// it was asked to add.
class PictureLayouts : public ImageIdInterface {
public:
    // Filled by the test; an identifier that is absent counts as a lost picture.
    std::map<QString, QUrl> sources;
    // In the order of the calls, with the location and the parameter's key. Adding does not touch
    // the sources, so a drop leaves the identifiers known to the well as they were.
    std::vector<std::pair<QUrl, QString>> added;

    void addImageSource(const Orbel::Foundation::URL& url, const String& key) override
    {
        added.emplace_back(getQUrl(url), Orbel::Foundation::getQString(key));
    }
    Orbel::Foundation::URL urlForImageId(const QString& id) override
    {
        // An unknown identifier gives an empty location, from which the well is expected to show
        // nothing.
        const auto found = sources.find(id);
        return found == sources.end() ? Orbel::Foundation::URL() : Orbel::Foundation::makeURL(found->second);
    }
};

TEST(ValueParameterKinds, TheImageWellShowsThePictureTheIdentifierNames)
{
    Kinemora::Testing::TemporaryFolder folder;
    const QString picture = folder.filePath("stone.png");
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    ASSERT_TRUE(image.save(picture, "PNG"));
    // The name ends in .png but the content is text, so the picture has to be told by reading the
    // file and not by its extension.
    const QString notPicture = folder.writeFile("notes.png", "no picture");

    // Declared before the panel because the factory and the editors it makes hold a pointer to it;
    // locals are destroyed in reverse order, so the panel goes first.
    PictureLayouts layouts;
    layouts.sources["stone-id"] = QUrl::fromLocalFile(picture);
    Panel panel;
    // The factory has to be registered before build(), which needs it to make the row for this
    // type name. For that reason the panel starts without descriptions.
    panel.controller.addControllerFactory(
        L"image pick", [&layouts](const Properties& description, ConfigurableEffectParametersController* owner) {
            return new ImageConfigurableEffectParameterController(&layouts, description, owner);
        });
    panel.build({parameterDescription(L"inputImage", L"image pick")});
    panel.connect();
    ImageWell* well = panel.rowOfKind<ImageConfigurableEffectParameterController>()->imageWell();
    ASSERT_NE(well, nullptr);

    panel.controller.inspect(effectsHolding(L"inputImage", {String(L"stone-id"), String(L"stone-id")}));
    EXPECT_EQ(well->imageUrl(), QUrl::fromLocalFile(picture));
    EXPECT_FALSE(well->image().isNull());
    // The picture shown just before must go completely, location and image alike, when the
    // identifier leads nowhere.
    panel.controller.inspect(effectsHolding(L"inputImage", {String(L"lost-id")}));
    EXPECT_TRUE(well->imageUrl().isEmpty());
    EXPECT_TRUE(well->image().isNull());
    // One identifier that resolves is not enough: the other effect's lost one makes them disagree.
    panel.controller.inspect(effectsHolding(L"inputImage", {String(L"stone-id"), String(L"lost-id")}));
    EXPECT_TRUE(well->imageUrl().isEmpty());
    EXPECT_TRUE(layouts.added.empty()) << "showing values is no edit";

    // A dropped file goes to the layouts, not to the panel's report; one that is no picture as no location.
    well->setImageUrl(QUrl::fromLocalFile(picture));
    well->setImageUrl(QUrl::fromLocalFile(notPicture));
    ASSERT_EQ(layouts.added.size(), 2u);
    EXPECT_EQ(layouts.added[0], std::make_pair(QUrl::fromLocalFile(picture), QString("inputImage")));
    // The key is still passed with the empty location, so the receiver can tell which parameter
    // lost its picture.
    EXPECT_EQ(layouts.added[1], std::make_pair(QUrl(), QString("inputImage")));
    EXPECT_TRUE(panel.reports.empty());
}

} // namespace
