// The "Label Photos" dialog: what it starts from, with and without stored choices, and what OK and Cancel
// leave in the settings and the accessors.
#include "Kinemora/Dialogs/TitleTemplateDialog.h"

#include "SettingsTestSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSettings>

#include <gtest/gtest.h>

namespace {

using Kinemora::Testing::EmptySettingsTest;

using TitleTemplateDialogTest = EmptySettingsTest;

// The checked boxes as a bit text in dialog order: "010100".
std::string checkedBoxes(const TitleTemplateDialog& dialog)
{
    std::string bits;
    for (const QCheckBox* box : dialog.optionBoxes())
        bits += box->isChecked() ? '1' : '0';
    return bits;
}

// With nothing stored, boxes 1 and 2 start checked and the separator is item 0. options() is still
// empty although two boxes are checked: it follows an accepted dialog, not the current state of
// the boxes.
TEST_F(TitleTemplateDialogTest, FirstOpeningChecksTitleAndShortDateWithASpace)
{
    TitleTemplateDialog dialog;
    EXPECT_EQ(dialog.windowTitle(), "Label Photos");
    // Stops the test on another count, since the lines below index up to box 5.
    ASSERT_EQ(dialog.optionBoxes().size(), 6u);
    EXPECT_EQ(dialog.optionBoxes()[0]->text(), "Filename");
    EXPECT_EQ(dialog.optionBoxes()[1]->text(), "Title");
    EXPECT_TRUE(dialog.optionBoxes()[2]->text().startsWith("Short Date ("));
    EXPECT_TRUE(dialog.optionBoxes()[5]->text().startsWith("Long Time ("));
    EXPECT_EQ(checkedBoxes(dialog), "011000");
    EXPECT_EQ(dialog.separatorEnum(), 0);
    EXPECT_EQ(dialog.separatorMenu()->itemText(1), "Line Break");
    EXPECT_TRUE(dialog.prefixString().isEmpty());
    EXPECT_TRUE(dialog.suffixString().isEmpty());
    EXPECT_TRUE(dialog.options().isEmpty());
}

TEST_F(TitleTemplateDialogTest, OkStoresTheChoicesInDialogOrderAndTheNextOpeningShowsThem)
{
    struct Case {
        const char* what;
        // Box indexes in the order they are checked. The first case checks 5 before 0, yet expects
        // "filename" ahead of "long_time", so the stored order comes from the boxes and not from
        // the clicks.
        std::vector<int> check;
        int separator;
        const char* prefix;
        const char* suffix;
        QStringList stored;
    };
    const Case cases[] = {
        {"Long Time checked before Filename", {5, 0}, 1, "", "", {"filename", "long_time"}},
        {"none", {}, 0, "", "", {}},
        {"blanks in prefix and suffix kept", {1}, 0, "  On ", " tour  ", {"title"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one settings store; without clearing it, each dialog would start from
        // the choices of the case before.
        QSettings().clear();
        {
            TitleTemplateDialog dialog;
            // A fresh dialog has Title and Short Date checked, and these would otherwise end up in
            // every stored list.
            for (QCheckBox* box : dialog.optionBoxes())
                box->setChecked(false);
            for (const int index : c.check)
                dialog.optionBoxes()[std::size_t(index)]->setChecked(true);
            dialog.separatorMenu()->setCurrentIndex(c.separator);
            dialog.prefixField()->setText(c.prefix);
            dialog.suffixField()->setText(c.suffix);
            dialog.accept();
            EXPECT_EQ(dialog.result(), QDialog::Accepted);
            EXPECT_EQ(dialog.options(), c.stored);
        }
        QSettings settings;
        EXPECT_EQ(settings.value("LabelPhotosOptions").toStringList(), c.stored);
        // toStringList() is empty for a missing key too, so only contains() shows that an empty
        // choice was really written. That matters at the next opening: a stored empty list gives
        // "000000", a missing one the default "011000".
        EXPECT_TRUE(settings.contains("LabelPhotosOptions"));
        EXPECT_EQ(settings.value("LabelPhotosSeparatorEnum").toInt(), c.separator);
        EXPECT_EQ(settings.value("LabelPhotosPrefixString").toString(), c.prefix);
        EXPECT_EQ(settings.value("LabelPhotosSuffixString").toString(), c.suffix);

        // Built after the first dialog is gone, so what it shows can only have come through the
        // settings.
        TitleTemplateDialog again;
        std::string expected(6, '0');
        for (const int index : c.check)
            expected[std::size_t(index)] = '1';
        EXPECT_EQ(checkedBoxes(again), expected);
        EXPECT_EQ(again.separatorEnum(), c.separator);
        EXPECT_EQ(again.prefixString(), c.prefix);
        EXPECT_EQ(again.suffixString(), c.suffix);
    }
}

// Cancelling leaves no key at all, neither for the edited fields nor for the defaults the dialog
// opened with.
TEST_F(TitleTemplateDialogTest, CancelStoresNothing)
{
    {
        TitleTemplateDialog dialog;
        dialog.optionBoxes()[0]->setChecked(true);
        dialog.prefixField()->setText("x");
        dialog.reject();
        EXPECT_TRUE(dialog.options().isEmpty());
    }
    EXPECT_TRUE(QSettings().allKeys().isEmpty());
}

// Only "long_date" names a box, the one at index 3. Separator 5 matches no menu item, so the menu
// has no current item, which QComboBox reports as -1.
TEST_F(TitleTemplateDialogTest, StoredValuesOfNoItemAreLeftAlone)
{
    QSettings settings;
    settings.setValue("LabelPhotosOptions", QStringList{"Title", "long_date", "colour"});
    settings.setValue("LabelPhotosSeparatorEnum", 5);
    TitleTemplateDialog dialog;
    // Keys match exactly: "Title" checks nothing.
    EXPECT_EQ(checkedBoxes(dialog), "000100");
    EXPECT_EQ(dialog.separatorEnum(), -1);
    // Accepting writes what the dialog shows, not what was stored: -1 replaces 5, and the two
    // unmatched option names drop out of the list.
    dialog.accept();
    EXPECT_EQ(QSettings().value("LabelPhotosSeparatorEnum").toInt(), -1);
    EXPECT_EQ(QSettings().value("LabelPhotosOptions").toStringList(), QStringList{"long_date"});
}

} // namespace
