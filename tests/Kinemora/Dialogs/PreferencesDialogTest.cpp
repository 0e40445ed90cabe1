// The preferences dialog: what it shows of the stored preferences and the import preset, how each field
// corrects and reads what is typed, and what OK and Cancel leave in the settings.
#include "Kinemora/Dialogs/PreferencesDialog.h"

#include "Inspector/LocaleChild.h"
#include "SettingsTestSupport.h"
#include "TextViewFactory.h"

#include "Kinemora/Dialogs/MotionPresetFields.h"
#include "Kinemora/Preferences/MotionPreset.h"
#include "Kinemora/Preferences/Preferences.h"
#include "OrbelApplication/Application/BaseApplication.h"
#include "OrbelApplication/Updates/Updater.h"
#include "OrbelFoundation/Color.h"
#include "UILibrary/Wells/ColorWell.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>
#include <QSettings>
#include <QSlider>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

using namespace Kinemora::Testing;

// The application answers the update setting through an updater of its own for the test's length.
class PreferencesDialogTest : public EmptySettingsTest {
protected:
    void SetUp() override
    {
        EmptySettingsTest::SetUp();
        // The updater must be there before a test sets or reads the update check through the
        // application.
        application()->setUpdater(std::make_shared<Orbel::Application::Updater>(
            std::make_shared<ApplicationTest::TextViewFactory>(), nullptr));
    }
    void TearDown() override
    {
        // Taken down in the reverse order of SetUp: the updater goes while the test's settings are
        // still in place.
        application()->setUpdater(nullptr);
        EmptySettingsTest::TearDown();
    }

    // The cast gives null unless the test program runs a BaseApplication, so these tests depend on
    // the program's main creating one.
    static BaseApplication* application() { return qobject_cast<BaseApplication*>(QCoreApplication::instance()); }
    static Preferences& preferences() { return *Preferences::instance(); }

    // Stands for typing followed by Return or leaving the field; setText by itself does not emit
    // editingFinished, and the field would not be corrected.
    static void type(QLineEdit* field, const QString& text)
    {
        field->setText(text);
        emit field->editingFinished();
    }

    // Sorted, since allKeys promises no order that a list could be compared with.
    static QStringList sortedKeys()
    {
        QStringList keys = QSettings().allKeys();
        keys.sort();
        return keys;
    }
};

TEST_F(PreferencesDialogTest, ShowsTheStoredPreferencesAndTheImportPreset)
{
    const auto preset = MotionPreset::presetForImport();
    preset->setType(MotionPreset::VerticalPan);
    preset->setZoom(0.7f);
    preset->setRotation(2.5f);
    preset->setRandomZoomEnabled(true);
    preset->setKeepMotionInsideEnabled(true);
    preferences().setMotionDuration(5);
    // The second number is where the ease-in ends and the fourth where the ease-out begins, as
    // fractions of the motion. With 5 s the fields show 5 x 0.2 = 1.0 and 5 x (1 - 0.8) = 1.0.
    preferences().setEaseInEnabled(true, 0.2f, true, 0.8f);
    preferences().setHoldDuration(1.5f);
    preferences().setTransitionDuration(0.4f);
    preferences().setTitleDuration(7.5f);
    preferences().setTitleFadeInTime(0.5f);
    preferences().setTitleFadeOutTime(2);
    preferences().setBlankImageDuration(4);
    preferences().setBlankImageColor(Orbel::Graphics::makeColor(QColor(200, 10, 10)));
    preferences().setFullScreenPreviewScreenIndex(1);
    application()->setUpdateCheckEnabled(true);

    PreferencesDialog dialog(&preferences());
    EXPECT_EQ(dialog.windowTitle(), "Preferences");
    QStringList tabs;
    for (int index = 0; index < dialog.tabs()->count(); ++index)
        tabs << dialog.tabs()->tabText(index);
    EXPECT_EQ(tabs, QStringList({"Motion", "Timing", "Titles", "Blanks", "Full Screen", "Updates"}));
    // Nothing is stored yet under the tab's key, so the dialog opens on the first tab.
    EXPECT_EQ(dialog.tabs()->currentIndex(), 0);

    MotionPresetFields* motion = dialog.motionFields();
    EXPECT_EQ(motion->motionMenu()->currentIndex(), 4);
    EXPECT_EQ(motion->motionMenu()->currentText(), "Vertical Pan");
    // The zoom slider counts thousandths and the rotation slider hundredths, so 0.7 stands at 700
    // and 2.5 at 250.
    EXPECT_EQ(motion->zoomSlider()->value(), 700);
    EXPECT_EQ(motion->zoomField()->text(), "70%");
    EXPECT_EQ(motion->rotationSlider()->value(), 250);
    EXPECT_EQ(motion->rotationField()->text(), "2.5");
    EXPECT_TRUE(motion->randomZoomBox()->isChecked());
    EXPECT_FALSE(motion->randomRotationBox()->isChecked());
    EXPECT_TRUE(motion->keepInsideBox()->isChecked());

    // Durations are shown with one decimal even when whole, so 5 appears as "5.0".
    const std::pair<QLineEdit*, const char*> durations[] = {{dialog.motionDurationField(), "5.0"},
                                                            {dialog.pauseDurationField(), "1.5"},
                                                            {dialog.easeInField(), "1.0"},
                                                            {dialog.easeOutField(), "1.0"},
                                                            {dialog.transitionDurationField(), "0.4"},
                                                            {dialog.titleDurationField(), "7.5"},
                                                            {dialog.titleFadeInField(), "0.5"},
                                                            {dialog.titleFadeOutField(), "2.0"},
                                                            {dialog.blankDurationField(), "4.0"}};
    for (const auto& [field, text] : durations)
        EXPECT_EQ(field->text(), text);
    EXPECT_EQ(dialog.blankColorWell()->color(), QColor(200, 10, 10));
    EXPECT_EQ(dialog.blankColorWell()->width(), 94);
    EXPECT_FALSE(dialog.primaryDisplayButton()->isChecked());
    EXPECT_TRUE(dialog.secondaryDisplayButton()->isChecked());
    EXPECT_TRUE(dialog.updateCheckBox()->isChecked());
}

TEST_F(PreferencesDialogTest, ZoomAndRotationAreCorrectedAndReadWithoutALocale)
{
    // Zoom takes whole percents with or without the sign, so "85.5%" is refused and 70% comes
    // back. Values out of range are pulled to 0 or 200%, and to 0 or 90 for the rotation. The
    // slider can differ from the value: 50% leaves it at 700, and 45 puts the rotation slider at
    // its end, 400. A decimal comma does not read, so "2,5" gives back 1.0.
    const struct {
        const char* typed;
        bool zoom;
        const char* shown;
        int slider;
        float value;
    } cases[] = {
        {"85%", true, "85%", 850, 0.85f}, {"85", true, "85%", 850, 0.85f},   {"250%", true, "200%", 1000, 2.0f},
        {"50%", true, "50%", 700, 0.5f},  {"-20", true, "0%", 700, 0.0f},    {"85.5%", true, "70%", 700, 0.7f},
        {"lots", true, "70%", 700, 0.7f}, {"", true, "70%", 700, 0.7f},      {"95", false, "90.0", 400, 90.0f},
        {"2.5", false, "2.5", 250, 2.5f}, {"45", false, "45.0", 400, 45.0f}, {"-3", false, "0.0", 0, 0.0f},
        {"2,5", false, "1.0", 100, 1.0f}, {"nan", false, "1.0", 100, 1.0f},  {"turn", false, "1.0", 100, 1.0f},
    };
    // These are the values that refused text falls back to: 70% and 1.0 in the table.
    MotionPreset::presetForImport()->setZoom(0.7f);
    MotionPreset::presetForImport()->setRotation(1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // The dialog is not accepted, so the preset keeps its start values and the rows do not
        // affect one another.
        PreferencesDialog dialog(&preferences());
        MotionPresetFields* motion = dialog.motionFields();
        type(c.zoom ? motion->zoomField() : motion->rotationField(), c.typed);
        EXPECT_EQ((c.zoom ? motion->zoomField() : motion->rotationField())->text(), c.shown);
        EXPECT_EQ((c.zoom ? motion->zoomSlider() : motion->rotationSlider())->value(), c.slider);
        EXPECT_FLOAT_EQ(c.zoom ? dialog.zoomValue() : dialog.rotationValue(), c.value);
    }
}

TEST_F(PreferencesDialogTest, TheSlidersSetTheirValues)
{
    PreferencesDialog dialog(&preferences());
    MotionPresetFields* motion = dialog.motionFields();
    // A raw slider position in thousandths gives 0.85; the rotation's 250 below is in hundredths
    // and gives 2.5.
    dialog.zoomSliderMoved(850);
    EXPECT_EQ(motion->zoomField()->text(), "85%");
    EXPECT_FLOAT_EQ(dialog.zoomValue(), 0.85f);
    dialog.rotationSliderMoved(250);
    EXPECT_EQ(motion->rotationField()->text(), "2.5");
    EXPECT_FLOAT_EQ(dialog.rotationValue(), 2.5f);
}

TEST_F(PreferencesDialogTest, DurationsAreKeptWithinZeroAndThirtyThousandSeconds)
{
    const struct {
        const char* typed;
        const char* shown;
    } cases[] = {{"-3", "0.0"},   {"40000", "30000.0"}, {"2.5", "2.5"}, {"2.25", "2.3"}, {"0", "0.0"},
                 {"soon", "4.0"}, {"nan", "4.0"},       {"inf", "4.0"}, {"", "4.0"}};
    // The value that unreadable text falls back to.
    preferences().setTitleDuration(4);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        PreferencesDialog dialog(&preferences());
        type(dialog.titleDurationField(), c.typed);
        // Shown in the system locale's form, with its group separators.
        EXPECT_EQ(dialog.titleDurationField()->text(), QLocale::system().toString(QString(c.shown).toDouble(), 'f', 1));
    }
}

TEST_F(PreferencesDialogTest, OkTakesTypedTextAndStoresExactlyThePreferencesKeys)
{
    preferences().setEaseInEnabled(false, 0.2f, false, 0.8f);
    // Cleared after the setter above, so the exact key list further down holds what the dialog
    // stored and nothing from the preparation.
    QSettings().clear();
    PreferencesDialog dialog(&preferences());
    MotionPresetFields* motion = dialog.motionFields();
    // The index chosen in the menu is the preset's type, so its entries must keep the order of the
    // enum.
    motion->motionMenu()->setCurrentIndex(MotionPreset::ZoomOnly);
    motion->randomRotationBox()->setChecked(true);
    // Typed without Return: OK commits them.
    motion->zoomField()->setText("90");
    motion->rotationField()->setText("12.5");
    dialog.motionDurationField()->setText("6");
    dialog.pauseDurationField()->setText("0.5");
    dialog.easeInField()->setText("1.5");
    dialog.easeOutField()->setText("3");
    dialog.transitionDurationField()->setText("2");
    dialog.titleDurationField()->setText("8");
    // The field would show this with one decimal, but the value is stored as typed: 0.25 is
    // expected below, not a rounded 0.3.
    dialog.titleFadeInField()->setText("0.25");
    // Limits apply on OK as well, without editingFinished: 30000 is what gets stored.
    dialog.titleFadeOutField()->setText("40000");
    dialog.blankDurationField()->setText("3");
    dialog.blankColorWell()->setColor(QColor(0, 128, 255));
    dialog.secondaryDisplayButton()->click();
    dialog.updateCheckBox()->setChecked(true);
    // OK remembers the open tab, which is why the tab's key is in the list of stored keys.
    dialog.tabs()->setCurrentIndex(PreferencesDialog::BlanksTab);
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);

    // An exact list: a new preference written by the dialog has to be added here, and a key that
    // is dropped or renamed fails.
    EXPECT_EQ(sortedKeys(),
              QStringList({"AutoUpdater/Enabled",
                           "FULLSCREEN_SCREEN_INDEX",
                           "blank-image-color",
                           "blank-image-duration",
                           "ease-in",
                           "ease-in-enabled",
                           "ease-out",
                           "ease-out-enabled",
                           "hold-duration",
                           "import-inside-key-frames",
                           "import-motion-randomize-rotation",
                           "import-motion-randomize-zoom",
                           "import-motion-rotation",
                           "import-motion-type",
                           "import-motion-zoom",
                           "motion-duration",
                           "preferences/tab",
                           "title-duration",
                           "title-fade-in-time",
                           "title-fade-out-time",
                           "transition-duration"}));
    const auto preset = MotionPreset::presetForImport();
    EXPECT_EQ(preset->type(), MotionPreset::ZoomOnly);
    EXPECT_FLOAT_EQ(preset->zoom(), 0.9f);
    EXPECT_FLOAT_EQ(preset->rotation(), 12.5f);
    EXPECT_FALSE(preset->randomZoomEnabled());
    EXPECT_TRUE(preset->randomRotationEnabled());
    EXPECT_FALSE(preset->keepMotionInsideEnabled());
    EXPECT_FLOAT_EQ(preferences().motionDuration(), 6);
    EXPECT_FLOAT_EQ(preferences().holdDuration(), 0.5f);
    // The eases are fractions of the new motion duration, and on since they are not 0.
    EXPECT_TRUE(preferences().easeInEnabled());
    EXPECT_TRUE(preferences().easeOutEnabled());
    // The ease-in of 1.5 s in a motion of 6 s gives 1.5 / 6 = 0.25. The ease-out is stored as its
    // starting point, 1 - 3 / 6 = 0.5. Dividing by the old motion duration would give other
    // fractions.
    EXPECT_FLOAT_EQ(preferences().easeInPercentage(), 0.25f);
    EXPECT_FLOAT_EQ(preferences().easeOutPercentage(), 0.5f);
    EXPECT_FLOAT_EQ(preferences().transitionDuration(), 2);
    EXPECT_FLOAT_EQ(preferences().titleDuration(), 8);
    EXPECT_FLOAT_EQ(preferences().titleFadeInTime(), 0.25f);
    EXPECT_FLOAT_EQ(preferences().titleFadeOutTime(), 30000);
    EXPECT_FLOAT_EQ(preferences().blankImageDuration(), 3);
    EXPECT_EQ(getQColor(preferences().blankImageColor()), QColor(0, 128, 255));
    EXPECT_EQ(preferences().fullScreenPreviewScreenIndex(), 1u);
    EXPECT_TRUE(application()->updateCheckEnabled());
    EXPECT_EQ(QSettings().value("preferences/tab").toInt(), int(PreferencesDialog::BlanksTab));
}

// Each ease changes its state here: the ease-in starts on and is turned off by 0, and the ease-out
// starts off and is turned on by 1.
TEST_F(PreferencesDialogTest, AnEaseOfZeroTurnsItOff)
{
    preferences().setMotionDuration(5);
    preferences().setEaseInEnabled(true, 0.2f, false, 0.8f);
    PreferencesDialog dialog(&preferences());
    dialog.easeInField()->setText("0");
    dialog.easeOutField()->setText("1");
    dialog.accept();
    EXPECT_FALSE(preferences().easeInEnabled());
    EXPECT_TRUE(preferences().easeOutEnabled());
    // With a 5 s motion, 1 s puts the start of the ease-out at 0.8, and reading it back as a
    // duration gives 1 again.
    EXPECT_FLOAT_EQ(preferences().easeOutDuration(), 1);
}

TEST_F(PreferencesDialogTest, CancelLeavesTheSettingsFileAsItWas)
{
    preferences().setMotionDuration(5);
    MotionPreset::presetForImport()->setZoom(0.8f);
    // Stored as off, so that ticking the box below is a real change, which Cancel must drop.
    application()->setUpdateCheckEnabled(false);
    {
        // The block ends the QSettings object, whose destructor writes pending changes to the
        // file, before the file is read for comparison.
        QSettings settings;
        settings.setValue("preferences/tab", 2);
    }
    const QString path = QSettings().fileName();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    {
        // The dialog is destroyed before the file is read again, so anything written while it
        // closes would be caught too.
        PreferencesDialog dialog(&preferences());
        EXPECT_EQ(dialog.tabs()->currentIndex(), 2);
        // Both fields are committed, not just filled, so the dialog holds changed working values
        // when it is cancelled.
        type(dialog.motionDurationField(), "9");
        type(dialog.motionFields()->zoomField(), "100");
        dialog.updateCheckBox()->setChecked(true);
        dialog.primaryDisplayButton()->click();
        dialog.tabs()->setCurrentIndex(PreferencesDialog::UpdatesTab);
        dialog.reject();
    }
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The bytes are compared, so even a key rewritten in another form, or a newly remembered tab,
    // would fail.
    EXPECT_EQ(file.readAll(), before);
}

TEST_F(PreferencesDialogTest, ARememberedTabOutsideTheTabsIsIgnored)
{
    // The six tabs have indexes 0 to 5: 5 is the last one and is kept, while 6 and -1 fall back to
    // the first tab.
    for (const auto& [stored, shown] : {std::pair{5, 5}, std::pair{6, 0}, std::pair{-1, 0}}) {
        SCOPED_TRACE(stored);
        // Stored before the dialog is made, since the tab is expected to be chosen as soon as it
        // is constructed.
        QSettings().setValue("preferences/tab", stored);
        PreferencesDialog dialog(&preferences());
        EXPECT_EQ(dialog.tabs()->currentIndex(), shown);
    }
}

TEST_F(PreferencesDialogTest, OneDisplayIsChosenAtATime)
{
    // An index other than 0 shows as the secondary display, so 7 behaves like 1.
    for (const unsigned int stored : {0u, 1u, 7u}) {
        SCOPED_TRACE(stored);
        preferences().setFullScreenPreviewScreenIndex(stored);
        PreferencesDialog dialog(&preferences());
        EXPECT_EQ(dialog.primaryDisplayButton()->isChecked(), stored == 0);
        EXPECT_EQ(dialog.secondaryDisplayButton()->isChecked(), stored != 0);
        (stored == 0 ? dialog.secondaryDisplayButton() : dialog.primaryDisplayButton())->click();
        // The click on one button must also release the other: the two differ afterwards,
        // whichever was on before.
        EXPECT_NE(dialog.primaryDisplayButton()->isChecked(), dialog.secondaryDisplayButton()->isChecked());
        dialog.accept();
        // Clicking the other button turns 0 into 1, and both 1 and 7 into 0.
        EXPECT_EQ(preferences().fullScreenPreviewScreenIndex(), stored == 0 ? 1u : 0u);
    }
}

// With a decimal comma the fields show it, but read only a point.
TEST_F(PreferencesDialogTest, DurationsShowTheLocalesCommaButReadAPoint)
{
    ::testing::AssertionResult passed = ::testing::AssertionSuccess();
    // When this returns false the test body does not run here, and the result left in passed
    // decides the test.
    if (!runsInLocale(QLatin1Char(','), "de_DE.UTF-8", &passed)) {
        EXPECT_TRUE(passed);
        return;
    }
    preferences().setMotionDuration(5);
    MotionPreset::presetForImport()->setRotation(2.5f);
    PreferencesDialog dialog(&preferences());
    EXPECT_EQ(dialog.motionDurationField()->text(), "5,0");
    EXPECT_EQ(dialog.motionFields()->rotationField()->text(), "2,5");
    type(dialog.motionDurationField(), "2,5");
    // The comma does not read, so the old value 5 comes back, shown with a comma itself.
    EXPECT_EQ(dialog.motionDurationField()->text(), "5,0");
    type(dialog.motionDurationField(), "2.5");
    EXPECT_EQ(dialog.motionDurationField()->text(), "2,5");
    // The shown text does not read back, so committing it keeps the working value.
    dialog.accept();
    EXPECT_FLOAT_EQ(preferences().motionDuration(), 2.5f);
    // The rotation field was not touched, but its text "2,5" does not read either; OK must leave
    // the preset's 2.5 as it was and not store 0.
    EXPECT_FLOAT_EQ(MotionPreset::presetForImport()->rotation(), 2.5f);
}

} // namespace
