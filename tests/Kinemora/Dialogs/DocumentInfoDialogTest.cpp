// The Document Info dialog: what it shows of a document, how the size fields follow each other through the
// ratio, the frame rate's menu, and what OK and Cancel leave in the document, its undo history and the
// settings.
#include "Kinemora/Dialogs/DocumentInfoDialog.h"

#include "DocumentSupport.h"
#include "Inspector/LocaleChild.h"
#include "SettingsTestSupport.h"

#include "Kinemora/Preferences/Preferences.h"
#include "Kinemora/Preferences/SettingsKeys.h"
#include "MotionFramework/Composition/MotionModel.h"
#include "OrbelFoundation/Color.h"
#include "UILibrary/Wells/ColorWell.h"

#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QSettings>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace Kinemora::Testing;
using Orbel::geometry::Size;

// Expected widths in the tests come from height times ratio: 480 * 4/3 = 640 and 720 * 16/9 =
// 1280.
constexpr float Standard = 4.0f / 3.0f;
constexpr float Widescreen = 16.0f / 9.0f;

// Each test builds a document with known settings, opens the dialog on it, changes the widgets
// directly and then calls accept() or reject(). The dialog is never shown or executed, so the
// tests need no event loop of their own.
class DocumentInfoDialogTest : public EmptySettingsTest {
protected:
    // A document of the ratio whose movie height and frame rate are given; its width follows the ratio.
    static std::shared_ptr<DocumentModel> document(float ratio, float height, float rate)
    {
        // The size passed on already has the given ratio, so a dialog on this document opens
        // without having to correct the width. Tests that want a mismatch must set it up
        // afterwards.
        auto model = newDocument();
        model->setAspectRatio(ratio);
        model->setMovieSize(Size(ratio * height, height));
        model->setFrameRate(rate);
        return model;
    }

    // The text a size field is expected to hold. The system locale may group thousands, so 1920
    // can read "1,920" or "1.920"; a plain digit string would match in some locales only.
    static QString number(unsigned int value) { return QLocale::system().toString(value); }

    static void type(QLineEdit* field, const QString& text)
    {
        // setText() does not emit editingFinished, so the signal is sent by hand, as Return or a
        // loss of focus would cause it. No validator stops text set by code, so "wide" and "-20"
        // reach the dialog too.
        field->setText(text);
        emit field->editingFinished();
    }
};

TEST_F(DocumentInfoDialogTest, ShowsTheDocumentsSettings)
{
    // aspectIndex 2 is the entry for a ratio that is neither 4:3 nor 16:9: a 600 by 400 movie has
    // 1.5. rateText is the text in the edit line, currentItem the list entry selected behind it;
    // the two may differ.
    const struct {
        const char* name;
        float ratio, height, rate;
        int aspectIndex;
        unsigned int width;
        const char* rateText;
        const char* currentItem;
    } cases[] = {
        {"4:3", Standard, 480, 30, 0, 640, "30", "30"},
        {"16:9", Widescreen, 720, 29.97003f, 1, 1280, "29.97", "29.97"},
        {"a rate of no item shows with 4 digits over the item 30", Widescreen, 1080, 23.976f, 1, 1920, "23.98", "30"},
        {"another ratio follows the movie size", 1.5f, 400, 12, 2, 600, "12", "12"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto model = document(c.ratio, c.height, c.rate);
        DocumentInfoDialog dialog(nullptr, model);
        EXPECT_EQ(dialog.windowTitle(), "Document Info");
        EXPECT_EQ(dialog.aspectMenu()->currentIndex(), c.aspectIndex);
        EXPECT_EQ(dialog.widthField()->text(), number(c.width));
        EXPECT_EQ(dialog.heightField()->text(), number(unsigned(c.height)));
        // In an editable combo box currentText() is the edit line, not the selected item. For
        // 23.976 the line reads "23.98" while the current index still points to "30", so both are
        // checked.
        EXPECT_EQ(dialog.frameRateMenu()->currentText(), c.rateText);
        EXPECT_EQ(dialog.frameRateMenu()->itemText(dialog.frameRateMenu()->currentIndex()), c.currentItem);
        // OK applies the rate as shown.
        dialog.accept();
        // The rate goes through its four-digit text even when nobody touches it: a document of
        // 23.976 holds 23.98 after OK, and 29.97003 becomes 29.97.
        EXPECT_FLOAT_EQ(model->frameRate(), QString(c.rateText).toFloat());
    }
}

TEST_F(DocumentInfoDialogTest, ListsTheUsualFrameRates)
{
    DocumentInfoDialog dialog(nullptr, document(Standard, 480, 30));
    QStringList items;
    // The order counts as well as the texts, since a test below reads item 6 and expects 29.97
    // there.
    for (int index = 0; index < dialog.frameRateMenu()->count(); ++index)
        items << dialog.frameRateMenu()->itemText(index);
    EXPECT_EQ(items, QStringList({"8", "10", "12", "15", "24", "25", "29.97", "30", "50", "59.94", "60"}));
    EXPECT_EQ(dialog.colorWell()->width(), 100);
}

TEST_F(DocumentInfoDialogTest, AMismatchedSizeOpensWithTheWidthOfItsHeight)
{
    const auto model = document(Standard, 480, 30);
    // The size is set on the motion model itself, after the ratio, so 1000 by 480 (about 2.08)
    // disagrees with the 4:3 set before. The height wins: 480 * 4/3 = 640 is shown, not 1000.
    model->motionModel()->setMovieSize(Size(1000, 480));
    DocumentInfoDialog dialog(nullptr, model);
    EXPECT_EQ(dialog.movieWidthValue(), 640u);
    EXPECT_EQ(dialog.widthField()->text(), number(640));
}

TEST_F(DocumentInfoDialogTest, AtWidescreenOneDimensionFollowsTheOtherAndOkAppliesWhatTheFieldsRead)
{
    // The shown numbers are the field texts, the stored ones the dialog's values before OK, and
    // applied is the size in the preferences after it. For "1000" the height is 562.5, rounded to
    // 563; OK then derives the width from that height, 563 * 16/9 = 1000.9, hence 1001. For "16"
    // the height 9 is raised to 16 on OK, and the width becomes 28.4, hence 28.
    const struct {
        const char* typed;
        unsigned int widthShown, heightShown;
        unsigned int storedWidth, storedHeight;
        Size applied;
    } cases[] = {
        {"1000", 1000, 563, 1000, 563, Size(1001, 563)},
        {"1280", 1280, 720, 1280, 720, Size(1280, 720)},
        {"1920", 1920, 1080, 1920, 1080, Size(1920, 1080)},
        // The field keeps what was typed; the height follows the clamped width.
        {"5000", 5000, 2304, 4096, 2304, Size(4096, 2304)},
        // A following height is not clamped until it is read from its own field.
        {"16", 16, 9, 16, 9, Size(28, 16)},
        {"wide", 1280, 720, 1280, 720, Size(1280, 720)},
        {"-20", 1280, 720, 1280, 720, Size(1280, 720)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // The OK of the case before has written its size and ratio as defaults; clearing them lets
        // each case start from empty settings.
        QSettings().clear();
        const auto model = document(Widescreen, 720, 30);
        DocumentInfoDialog dialog(nullptr, model);
        type(dialog.widthField(), c.typed);
        EXPECT_EQ(dialog.widthField()->text(), number(c.widthShown));
        EXPECT_EQ(dialog.heightField()->text(), number(c.heightShown));
        EXPECT_EQ(dialog.movieWidthValue(), c.storedWidth);
        EXPECT_EQ(dialog.movieHeightValue(), c.storedHeight);
        dialog.accept();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_FLOAT_EQ(model->movieSize().height, c.applied.height);
        // The document keeps the unrounded product, about 1000.89 for a height of 563, whereas the
        // preferences hold whole numbers. That is why the width is compared with the ratio times
        // the height and not with applied.width.
        EXPECT_FLOAT_EQ(model->movieSize().width, Widescreen * c.applied.height);
        EXPECT_EQ(Preferences::instance()->movieSize(), c.applied);
    }
}

TEST_F(DocumentInfoDialogTest, TheHeightFieldLeadsTheWidthInTheSameWay)
{
    DocumentInfoDialog dialog(nullptr, document(Standard, 480, 30));
    type(dialog.heightField(), "600");
    EXPECT_EQ(dialog.widthField()->text(), number(800));
    // The field goes on showing 10 while the value behind it is raised to the minimum of 16. The
    // width follows the raised value: 16 * 4/3 = 21.3, hence 21 and not 13.
    type(dialog.heightField(), "10");
    EXPECT_EQ(dialog.heightField()->text(), number(10));
    EXPECT_EQ(dialog.movieHeightValue(), 16u);
    EXPECT_EQ(dialog.movieWidthValue(), 21u);
}

TEST_F(DocumentInfoDialogTest, SameAsMovieSizeKeepsBothAndOkTakesTheirRatio)
{
    const auto model = document(Widescreen, 720, 30);
    DocumentInfoDialog dialog(nullptr, model);
    // With this entry chosen the fields stop following each other. Choosing it changes neither
    // number, and the height of 600 typed below leaves the width at 1000.
    dialog.aspectMenu()->setCurrentIndex(DocumentInfoDialog::SameAsMovieSize);
    EXPECT_EQ(dialog.widthField()->text(), number(1280));
    type(dialog.widthField(), "1000");
    type(dialog.heightField(), "600");
    EXPECT_EQ(dialog.widthField()->text(), number(1000));

    // Back to 4:3: the height stays, the width follows.
    dialog.aspectMenu()->setCurrentIndex(DocumentInfoDialog::StandardAspect);
    EXPECT_EQ(dialog.heightField()->text(), number(600));
    EXPECT_EQ(dialog.widthField()->text(), number(800));

    // The width has just become 800 through 4:3, so 1000 is typed again. OK then has to take 1000
    // / 600 as the document's ratio, about 1.67.
    dialog.aspectMenu()->setCurrentIndex(DocumentInfoDialog::SameAsMovieSize);
    type(dialog.widthField(), "1000");
    dialog.accept();
    EXPECT_FLOAT_EQ(model->motionModel()->aspectRatio(), 1000.0f / 600.0f);
    EXPECT_EQ(model->movieSize(), Size(1000.0f / 600.0f * 600, 600));
    // The defaults keep only the two usual ratios.
    EXPECT_FLOAT_EQ(Preferences::instance()->aspectRatio(), Standard);
}

TEST_F(DocumentInfoDialogTest, TheRatioOfTheSizeIsKeptWithinItsLimits)
{
    // The ratio is limited to 1/32 through 32. 4096 by 16 would be 256 and 4096 by 100 would be
    // 40.96, both cut to 32; 16 by 4096 and 100 by 4000 (0.025) are raised to 0.03125. Each size
    // on its own is within 16 and 4096, so only the ratio limit acts.
    const struct {
        const char* width;
        const char* height;
        float ratio;
    } cases[] = {{"4096", "16", 32}, {"16", "4096", 0.03125f}, {"4096", "100", 32}, {"100", "4000", 0.03125f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.width) + " by " + c.height);
        const auto model = document(Standard, 480, 30);
        DocumentInfoDialog dialog(nullptr, model);
        // This must come before the typing: at a fixed ratio the second field typed would
        // overwrite the first.
        dialog.aspectMenu()->setCurrentIndex(DocumentInfoDialog::SameAsMovieSize);
        type(dialog.widthField(), c.width);
        type(dialog.heightField(), c.height);
        dialog.accept();
        EXPECT_FLOAT_EQ(model->motionModel()->aspectRatio(), c.ratio);
    }
}

TEST_F(DocumentInfoDialogTest, AFrameRateIsKeptWithinOneAndSixty)
{
    // Numbers outside the range go to the nearer limit, and text that is no finite number brings
    // back the rate from before. A rate with more than four digits is stored as rounded: 23.976 is
    // kept as 23.98.
    const struct {
        const char* typed;
        const char* shown;
        float stored;
    } cases[] = {{"100", "60", 60},          {"0.5", "1", 1},   {"24", "24", 24},  {"12.5", "12.5", 12.5f},
                 {"fast", "25", 25},         {"nan", "25", 25}, {"inf", "25", 25}, {"59.94", "59.94", 59.94f},
                 {"23.976", "23.98", 23.98f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // 25 is neither limit, so a refused entry can be told from a clamped one: "inf" must give
        // 25, not 60.
        const auto model = document(Standard, 480, 25);
        DocumentInfoDialog dialog(nullptr, model);
        QLineEdit* edit = dialog.frameRateMenu()->lineEdit();
        // Selecting the old text makes the first key replace it; otherwise the digits would be
        // added to "25".
        edit->selectAll();
        QTest::keyClicks(edit, c.typed);
        QTest::keyClick(edit, Qt::Key_Return);
        EXPECT_EQ(dialog.frameRateMenu()->currentText(), c.shown);
        EXPECT_FLOAT_EQ(dialog.frameRateValue(), c.stored);
        // An editable combo box by default adds the entered text to its list on Return, which
        // would make this 12 for a rate such as 12.5.
        EXPECT_EQ(dialog.frameRateMenu()->count(), 11) << "a typed rate is no item";
        // OK reads the shown text back.
        dialog.accept();
        EXPECT_FLOAT_EQ(model->frameRate(), QString(c.shown).toFloat());
    }
}

TEST_F(DocumentInfoDialogTest, OkIsOneUndoStepAndWritesTheFiveDefaults)
{
    const auto model = document(Standard, 480, 30);
    // Observation starts before the snapshot and ends after the undo, so that the changes OK makes
    // are recorded as a step to take back.
    model->beginObserving();
    const QByteArray before = documentText(model);
    {
        // The inner scope destroys the dialog before anything is checked, so the results and the
        // undo must not depend on it still being there.
        DocumentInfoDialog dialog(nullptr, model);
        dialog.aspectMenu()->setCurrentIndex(DocumentInfoDialog::WidescreenAspect);
        dialog.colorWell()->setColor(QColor(10, 20, 30));
        dialog.frameRateMenu()->setCurrentIndex(dialog.frameRateMenu()->findText("25"));
        dialog.accept();
    }
    EXPECT_FLOAT_EQ(model->motionModel()->aspectRatio(), 1.7777778f);
    EXPECT_EQ(getQColor(model->motionModel()->backgroundColor()), QColor(10, 20, 30));
    // The height stays 480 and the width is the exact product, about 853.33. The preferences
    // checked below hold it as 853.
    EXPECT_EQ(model->movieSize(), Size(1.7777778f * 480, 480));
    EXPECT_FLOAT_EQ(model->frameRate(), 25);

    QSettings settings;
    // The whole list is compared, so a further key written by OK fails the test as much as a
    // missing one.
    EXPECT_EQ(settings.allKeys(),
              QStringList({PreferenceKeys::AspectRatio, PreferenceKeys::BackgroundColor, PreferenceKeys::FrameRate,
                           PreferenceKeys::MovieHeight, PreferenceKeys::MovieWidth}));
    EXPECT_FLOAT_EQ(Preferences::instance()->aspectRatio(), 1.7777778f);
    EXPECT_EQ(Preferences::instance()->movieSize(), Size(853, 480));
    EXPECT_FLOAT_EQ(Preferences::instance()->frameRate(), 25);
    EXPECT_EQ(getQColor(Preferences::instance()->backgroundColor()), QColor(10, 20, 30));

    ASSERT_TRUE(model->canUndo());
    // A single undo has to take back ratio, size, colour and rate together. The text must equal
    // the snapshot, and nothing may be left to undo, or OK has made more than one step.
    model->undo();
    EXPECT_EQ(documentText(model).toStdString(), before.toStdString());
    EXPECT_FALSE(model->canUndo());
    model->endObserving();
}

TEST_F(DocumentInfoDialogTest, OkTakesWhatTheFieldsHoldThoughTypingWasNotFinished)
{
    const auto model = document(Widescreen, 720, 30);
    DocumentInfoDialog dialog(nullptr, model);
    // No editingFinished is sent here, so OK itself has to read the field. It must also see that
    // the width was the one edited: taking the old height of 720 would give 1280 by 720 instead of
    // 1001 by 563.
    dialog.widthField()->setText("1000");
    dialog.frameRateMenu()->setEditText("24");
    dialog.accept();
    EXPECT_EQ(Preferences::instance()->movieSize(), Size(1001, 563));
    EXPECT_FLOAT_EQ(model->frameRate(), 24);
}

TEST_F(DocumentInfoDialogTest, CancelChangesNothing)
{
    const auto model = document(Standard, 480, 30);
    model->beginObserving();
    const QByteArray before = documentText(model);
    {
        DocumentInfoDialog dialog(nullptr, model);
        dialog.aspectMenu()->setCurrentIndex(DocumentInfoDialog::WidescreenAspect);
        type(dialog.widthField(), "1000");
        dialog.colorWell()->setColor(QColor(10, 20, 30));
        dialog.reject();
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
    }
    // Ratio, width and colour were all changed in the dialog, so equal text shows that edits wait
    // there until OK and do not reach the document early.
    EXPECT_EQ(documentText(model), before);
    EXPECT_FALSE(model->canUndo());
    EXPECT_TRUE(QSettings().allKeys().isEmpty());
    model->endObserving();
}

// In a locale with a decimal comma and a point between thousands, numbers show and read in its form.
TEST_F(DocumentInfoDialogTest, NumbersShowAndReadInTheSystemLocale)
{
    ::testing::AssertionResult passed = ::testing::AssertionSuccess();
    // On false the body must not run here; the outcome is then in `passed`, and checking it keeps
    // a failure from being lost.
    if (!runsInLocale(QLatin1Char(','), "de_DE.UTF-8", &passed)) {
        EXPECT_TRUE(passed);
        return;
    }
    const auto model = document(Widescreen, 1080, 23.976f);
    DocumentInfoDialog dialog(nullptr, model);
    EXPECT_EQ(dialog.widthField()->text(), "1.920");
    EXPECT_EQ(dialog.frameRateMenu()->currentText(), "23,98");
    EXPECT_EQ(dialog.frameRateMenu()->itemText(6), "29,97");
    // The point groups thousands here, so this is 1280 and not 1.28. The height moves from 1080 to
    // 720, which shows that the number was understood and not refused.
    type(dialog.widthField(), "1.280");
    EXPECT_EQ(dialog.heightField()->text(), "720");
    // The dialog's handler is called directly with the text, in place of key presses. The comma
    // has to be read as the decimal sign, giving 12.5.
    dialog.frameRateTextChanged("12,5");
    EXPECT_FLOAT_EQ(dialog.frameRateValue(), 12.5f);
    dialog.accept();
    EXPECT_FLOAT_EQ(model->frameRate(), 12.5f);
    EXPECT_EQ(model->movieSize().height, 720);
}

} // namespace
