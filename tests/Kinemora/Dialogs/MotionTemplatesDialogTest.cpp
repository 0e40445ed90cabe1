// The motion templates dialog: what it shows of the user preset, how the zoom and rotation fields correct
// and read what is typed (with the thresholds below which nothing changes), and what OK and Cancel write.
#include "Kinemora/Dialogs/MotionTemplatesDialog.h"

#include "Inspector/LocaleChild.h"
#include "SettingsTestSupport.h"

#include "Kinemora/Dialogs/MotionPresetFields.h"
#include "Kinemora/Preferences/MotionPreset.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSettings>
#include <QSlider>

#include <gtest/gtest.h>

namespace {

using namespace Kinemora::Testing;

// The preset under test reads and writes through QSettings, so the tests that compare stored keys
// must clear what SetUp stored before they open the dialog.
class MotionTemplatesDialogTest : public EmptySettingsTest {
protected:
    void SetUp() override
    {
        // The base comes first, so the preset below is written into the test's own settings.
        EmptySettingsTest::SetUp();
        preset = MotionPreset::presetForUser();
        preset->setType(MotionPreset::PanOnly);
        preset->setZoom(0.7f);
        preset->setRotation(2.5f);
        preset->setRandomRotationEnabled(true);
    }

    // setText alone does not emit editingFinished, so the signal is sent by hand, as Return or
    // leaving the field would do. Without it the dialog would not correct or read the text until
    // OK.
    static void type(QLineEdit* field, const QString& text)
    {
        field->setText(text);
        emit field->editingFinished();
    }

    std::shared_ptr<MotionPreset> preset;
};

TEST_F(MotionTemplatesDialogTest, ShowsTheUserPreset)
{
    MotionTemplatesDialog dialog(nullptr, preset);
    MotionPresetFields* fields = dialog.fields();
    EXPECT_EQ(dialog.windowTitle(), "Motion Templates");
    EXPECT_EQ(fields->motionMenu()->count(), 7);
    EXPECT_EQ(fields->motionMenu()->currentText(), "Pan Only");
    // The zoom slider counts thousandths and the rotation slider hundredths: 0.7 stands at 700,
    // 2.5 at 250.
    EXPECT_EQ(fields->zoomSlider()->value(), 700);
    EXPECT_EQ(fields->zoomField()->text(), "70%");
    EXPECT_EQ(fields->rotationSlider()->value(), 250);
    EXPECT_EQ(fields->rotationField()->text(), "2.5");
    EXPECT_FALSE(fields->randomZoomBox()->isChecked());
    EXPECT_TRUE(fields->randomRotationBox()->isChecked());
    EXPECT_FALSE(fields->keepInsideBox()->isChecked());
}

TEST_F(MotionTemplatesDialogTest, TypedZoomAndRotationAreCorrectedOrIgnored)
{
    // A slider ends before its field does: 150% puts the zoom slider at its end, 1000, while the
    // value stays 1.5. Text that does not read puts back the last good value. A change below the
    // threshold leaves even the text as typed, so "70" gets no percent sign and "2.54" is not cut
    // to one decimal.
    const struct {
        const char* name;
        const char* typed;
        bool zoom;
        const char* shown;
        int slider;
        float value;
    } cases[] = {
        {"150 stops the slider at its end", "150", true, "150%", 1000, 1.5f},
        {"with the percent sign", "150%", true, "150%", 1000, 1.5f},
        {"above 200", "250%", true, "200%", 1000, 2.0f},
        {"below 0", "-10", true, "0%", 700, 0.0f},
        {"a fraction does not read", "70.5", true, "70%", 700, 0.7f},
        {"letters do not read", "most", true, "70%", 700, 0.7f},
        {"within 0.005 nothing changes", "70", true, "70", 700, 0.7f},
        {"just past it", "71", true, "71%", 710, 0.71f},
        {"45 stops the slider at its end", "45", false, "45.0", 400, 45.0f},
        {"above 90", "120", false, "90.0", 400, 90.0f},
        {"below 0", "-4", false, "0.0", 0, 0.0f},
        {"within 0.05 nothing changes", "2.54", false, "2.54", 250, 2.5f},
        {"just past it", "2.6", false, "2.6", 260, 2.6f},
        {"letters do not read", "turn", false, "2.5", 250, 2.5f},
        {"nan does not read", "nan", false, "2.5", 250, 2.5f},
    };
    for (const auto& c : cases) {
        // Some row names occur for both fields, so the prefix tells which one failed.
        SCOPED_TRACE(std::string(c.zoom ? "zoom " : "rotation ") + c.name);
        // Typing changes the dialog's working value and not the preset, so a new dialog starts
        // again from 0.7 and 2.5.
        MotionTemplatesDialog dialog(nullptr, preset);
        MotionPresetFields* fields = dialog.fields();
        QLineEdit* field = c.zoom ? fields->zoomField() : fields->rotationField();
        type(field, c.typed);
        EXPECT_EQ(field->text(), c.shown);
        EXPECT_EQ((c.zoom ? fields->zoomSlider() : fields->rotationSlider())->value(), c.slider);
        // The value is checked apart from the slider because the two differ beyond the slider's
        // range.
        EXPECT_FLOAT_EQ(c.zoom ? dialog.zoomValue() : dialog.rotationValue(), c.value);
    }
}

TEST_F(MotionTemplatesDialogTest, TheSlidersSetTheirValues)
{
    MotionTemplatesDialog dialog(nullptr, preset);
    // The slot is called with a raw slider position: 850 / 1000 gives 0.85, and below 330 / 100
    // gives 3.3.
    dialog.zoomSliderMoved(850);
    EXPECT_EQ(dialog.fields()->zoomField()->text(), "85%");
    EXPECT_FLOAT_EQ(dialog.zoomValue(), 0.85f);
    dialog.rotationSliderMoved(330);
    EXPECT_EQ(dialog.fields()->rotationField()->text(), "3.3");
    EXPECT_FLOAT_EQ(dialog.rotationValue(), 3.3f);
}

TEST_F(MotionTemplatesDialogTest, OkTakesTheFieldsAsTypedAndWritesOnlyThePreset)
{
    // SetUp has already stored preset keys; with them gone, the key list below shows what OK
    // itself writes.
    QSettings().clear();
    MotionTemplatesDialog dialog(nullptr, preset);
    MotionPresetFields* fields = dialog.fields();
    // The menu's index doubles as the preset's type, so the order of its entries must follow the
    // enum.
    fields->motionMenu()->setCurrentIndex(MotionPreset::NoMotion);
    // No editingFinished follows these texts, so accept has to read the fields itself.
    fields->zoomField()->setText("90%");
    fields->rotationField()->setText("12.5");
    fields->randomZoomBox()->setChecked(true);
    fields->randomRotationBox()->setChecked(false);
    fields->keepInsideBox()->setChecked(true);
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    QStringList keys = QSettings().allKeys();
    // allKeys promises no useful order, so the keys are sorted before the exact comparison, which
    // fails on a stray key as well as on an absent one.
    keys.sort();
    EXPECT_EQ(keys,
              QStringList({"user-inside-key-frames", "user-motion-randomize-rotation", "user-motion-randomize-zoom",
                           "user-motion-rotation", "user-motion-type", "user-motion-zoom"}));
    EXPECT_EQ(preset->type(), MotionPreset::NoMotion);
    EXPECT_FLOAT_EQ(preset->zoom(), 0.9f);
    EXPECT_FLOAT_EQ(preset->rotation(), 12.5f);
    EXPECT_TRUE(preset->randomZoomEnabled());
    EXPECT_FALSE(preset->randomRotationEnabled());
    EXPECT_TRUE(preset->keepMotionInsideEnabled());
}

TEST_F(MotionTemplatesDialogTest, CancelWritesNothing)
{
    QSettings().clear();
    MotionTemplatesDialog dialog(nullptr, preset);
    dialog.fields()->motionMenu()->setCurrentIndex(MotionPreset::NoMotion);
    // This commits 0.9 to the dialog's working value, so Cancel has something to drop.
    type(dialog.fields()->zoomField(), "90");
    dialog.reject();
    EXPECT_TRUE(QSettings().allKeys().isEmpty());
    // With the settings cleared the preset falls back to its default type. PanOnly from SetUp is
    // gone, and NoMotion from the menu must not appear.
    EXPECT_EQ(preset->type(), MotionPreset::ZoomAndPan);
}

// The rotation reads in the system locale's form, unlike the preferences' plain one.
TEST_F(MotionTemplatesDialogTest, TheRotationReadsInTheSystemLocale)
{
    ::testing::AssertionResult passed = ::testing::AssertionSuccess();
    // When this returns false the body does not run here, and the result left in passed decides
    // the test.
    if (!runsInLocale(QLatin1Char(','), "de_DE.UTF-8", &passed)) {
        EXPECT_TRUE(passed);
        return;
    }
    MotionTemplatesDialog dialog(nullptr, preset);
    QLineEdit* field = dialog.fields()->rotationField();
    EXPECT_EQ(field->text(), "2,5");
    type(field, "3,5");
    EXPECT_FLOAT_EQ(dialog.rotationValue(), 3.5f);
    EXPECT_EQ(field->text(), "3,5");
    // A point is not the decimal sign in this locale, so the text is refused and the last good
    // value, 3.5, comes back.
    type(field, "4.5");
    EXPECT_FLOAT_EQ(dialog.rotationValue(), 3.5f);
    EXPECT_EQ(field->text(), "3,5");
}

} // namespace
