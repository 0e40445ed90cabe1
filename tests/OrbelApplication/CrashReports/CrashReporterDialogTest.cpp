// The report dialog: what it starts with, its two layouts, the greying of the user fields, and what "Send
// Report" captures and stores (nothing is stored before it).
#include "OrbelApplication/CrashReports/CrashReporterDialog.h"
#include "OrbelApplication/CrashReports/UserInfo.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTextCursor>
#include <QTextEdit>

#include <gtest/gtest.h>

using Orbel::Application::CrashReporterDialog;

namespace {

// The description field starts with one of these two texts, selected as a whole, so that the first
// key typed replaces it.
const QString crashPrompt = "Please describe what was happening when the application crashed.";
const QString exceptionPrompt = "Please describe what you were recently doing with the application.";

void clearReportSettings()
{
    // The dialog takes its starting values from these two groups, so a leftover from another test
    // would change what it shows.
    QSettings settings;
    settings.remove("UserInfo");
    settings.remove("CrashReport");
}

// Looks at hidden boxes as well, so "Do not ask again" is also found on a crash dialog, where it
// is not shown. A miss is recorded as a failure and gives null.
QCheckBox* box(const CrashReporterDialog& dialog, const QString& text)
{
    for (QCheckBox* candidate : dialog.findChildren<QCheckBox*>())
        if (candidate->text() == text)
            return candidate;
    ADD_FAILURE() << "no box " << text.toStdString();
    return nullptr;
}

// Only a button of the current page counts, since the pages have buttons of their own. isVisibleTo
// tells whether the button would show if the dialog did, so the dialogs here never need to be
// shown.
QPushButton* button(const CrashReporterDialog& dialog, const QString& text)
{
    for (QPushButton* candidate : dialog.findChildren<QPushButton*>())
        if (candidate->text() == text && candidate->isVisibleTo(&dialog))
            return candidate;
    ADD_FAILURE() << "no visible button " << text.toStdString();
    return nullptr;
}

// Finds labels on hidden pages too; a test that cares which page is up asks the result for
// isVisibleTo.
QLabel* label(const CrashReporterDialog& dialog, const QString& text)
{
    for (QLabel* candidate : dialog.findChildren<QLabel*>())
        if (candidate->text() == text)
            return candidate;
    ADD_FAILURE() << "no label " << text.toStdString();
    return nullptr;
}

// The order is that of findChildren, and the expected lists in the tests depend on it.
QStringList visibleBoxes(const CrashReporterDialog& dialog)
{
    QStringList texts;
    for (QCheckBox* candidate : dialog.findChildren<QCheckBox*>())
        if (candidate->isVisibleTo(&dialog))
            texts.append(candidate->text());
    return texts;
}

// Clears the stored choices and user info around each test, so a dialog starts from its defaults
// unless the test saves something first.
class CrashReporterDialogTest : public ::testing::Test {
protected:
    void SetUp() override { clearReportSettings(); }
    void TearDown() override { clearReportSettings(); }
};

TEST_F(CrashReporterDialogTest, EachReasonHasItsOwnMessagePromptAndBoxes)
{
    struct Case {
        CrashReporterDialog::Reason reason;
        QString message;
        QString prompt;
        QStringList boxes;
    };
    // Message and question stand in one label, split by the line feed, so label has to match them
    // as one text.
    const QString question = "\nWould you like to submit a report to the development team?";
    const Case cases[] = {
        {CrashReporterDialog::Crash,
         "This application seems to have crashed last time it was run." + question,
         crashPrompt,
         {"Include system crash report", "Include recovery file", "Include user info"}},
        {CrashReporterDialog::Exception,
         "This application seems to have encountered some sort of internal error." + question,
         exceptionPrompt,
         {"Include user info", "Do not ask again"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.reason);
        CrashReporterDialog dialog(test.reason);
        EXPECT_NE(label(dialog, test.message), nullptr);
        auto* description = dialog.findChild<QTextEdit*>();
        EXPECT_EQ(description->toPlainText(), test.prompt);
        // The whole prompt is selected, not merely shown.
        EXPECT_EQ(description->textCursor().selectedText(), test.prompt);
        // Limits are checked instead of actual sizes, because the dialog is never laid out on a
        // screen here.
        EXPECT_GE(description->minimumWidth(), 480);
        EXPECT_LE(description->maximumHeight(), 100);
        EXPECT_EQ(visibleBoxes(dialog), test.boxes);
        EXPECT_EQ(dialog.state(), CrashReporterDialog::Asking);
        EXPECT_NE(button(dialog, "Ignore"), nullptr);
        EXPECT_NE(button(dialog, "Send Report"), nullptr);
    }
}

TEST_F(CrashReporterDialogTest, StartsWithEveryIncludeTickedAndEmptyEnabledUserFields)
{
    // Nothing is stored at this point, so these are the built-in defaults.
    const CrashReporterDialog dialog(CrashReporterDialog::Crash);
    for (const char* text : {"Include system crash report", "Include recovery file", "Include user info"})
        EXPECT_TRUE(box(dialog, text)->isChecked()) << text;
    EXPECT_FALSE(box(dialog, "Do not ask again")->isChecked());
    EXPECT_FALSE(dialog.doNotAskAgain());
    for (QLineEdit* field : dialog.findChildren<QLineEdit*>()) {
        EXPECT_TRUE(field->text().isEmpty());
        EXPECT_TRUE(field->isEnabled());
    }
    // Empty although the field already shows the prompt: the description is taken over from the
    // field by "Send Report", not before.
    EXPECT_TRUE(dialog.problemDescription().isEmpty());
    EXPECT_TRUE(dialog.includeSystemReport() && dialog.includeRecoveryFile() && dialog.includeUserInfo());
}

TEST_F(CrashReporterDialogTest, UntickingUserInfoGreysTheFieldsAndKeepsTheStoredInfo)
{
    // Saved before the dialog is made, since the fields are filled during its construction.
    UserInfo("Ada Lovelace", "Analytical Engines", "ada@example.org").save();
    CrashReporterDialog dialog(CrashReporterDialog::Exception);
    const QList<QLineEdit*> fields = dialog.findChildren<QLineEdit*>();
    QStringList texts;
    for (QLineEdit* field : fields)
        texts.append(field->text());
    // The fields come as name, e-mail, organization, while the UserInfo constructor takes the
    // organization second. The indices used on the fields in these tests follow the order here.
    EXPECT_EQ(texts, QStringList({"Ada Lovelace", "ada@example.org", "Analytical Engines"}));

    // click goes the way of a user's press and sends the box's signals, which the greying follows.
    box(dialog, "Include user info")->click();
    for (QLineEdit* field : fields)
        EXPECT_FALSE(field->isEnabled());
    for (const char* text : {"Full name:", "E-mail address:", "Organization:"})
        EXPECT_FALSE(label(dialog, text)->isEnabled()) << text;
    // setText works on a disabled field too. The changed name would turn up in the settings if
    // sending stored the user info despite the unticked box.
    fields[0]->setText("Somebody Else");
    button(dialog, "Send Report")->click();

    EXPECT_FALSE(dialog.includeUserInfo());
    // A default-made UserInfo reads the stored values, so this shows what is in the settings and
    // not what the dialog holds.
    const UserInfo stored;
    EXPECT_EQ(stored.fullName(), "Ada Lovelace");
    EXPECT_EQ(stored.organization(), "Analytical Engines");
    EXPECT_EQ(stored.email(), "ada@example.org");
    // The unticked choice itself is stored, even though the user info is left alone.
    EXPECT_FALSE(QSettings().value("CrashReport/includeUserInfo").toBool());

    // Ticked again, the fields come back.
    box(dialog, "Include user info")->click();
    for (QLineEdit* field : fields)
        EXPECT_TRUE(field->isEnabled());
}

TEST_F(CrashReporterDialogTest, OnlySendStoresTheChoicesAndTheUserInfo)
{
    {
        // Changes a choice and a name and then leaves by "Ignore"; the checks after the block show
        // that neither reached the settings.
        CrashReporterDialog dialog(CrashReporterDialog::Crash);
        box(dialog, "Include recovery file")->click();
        dialog.findChildren<QLineEdit*>()[0]->setText("Grace Hopper");
        button(dialog, "Ignore")->click();
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
    }
    // A group is listed as soon as one key is stored in it, so an empty result means that no
    // choice at all was written.
    EXPECT_TRUE(QSettings().childGroups().filter("CrashReport").isEmpty());
    EXPECT_TRUE(UserInfo().fullName().isEmpty());

    CrashReporterDialog dialog(CrashReporterDialog::Crash);
    // Connected before the click; a spy made later would miss the signal.
    QSignalSpy sent(&dialog, &CrashReporterDialog::sendButtonPressed);
    box(dialog, "Include recovery file")->click();
    const QList<QLineEdit*> fields = dialog.findChildren<QLineEdit*>();
    fields[0]->setText("Grace Hopper");
    // The validator is a hint: an address without "@" is taken as typed.
    fields[1]->setText("grace at navy");
    fields[2]->setText("Navy");
    dialog.findChild<QTextEdit*>()->setPlainText("Rendering stopped.");
    button(dialog, "Send Report")->click();

    EXPECT_EQ(sent.count(), 1);
    // From here the getters are checked first, then the settings: sending has to fill both.
    EXPECT_EQ(dialog.problemDescription(), "Rendering stopped.");
    EXPECT_TRUE(dialog.includeSystemReport());
    EXPECT_FALSE(dialog.includeRecoveryFile());
    EXPECT_TRUE(dialog.includeUserInfo());
    EXPECT_EQ(dialog.userInfo().email(), "grace at navy");
    QSettings settings;
    EXPECT_TRUE(settings.value("CrashReport/includeSystemReport").toBool());
    EXPECT_FALSE(settings.value("CrashReport/includeRecoveryFile").toBool());
    EXPECT_TRUE(settings.value("CrashReport/includeUserInfo").toBool());
    EXPECT_EQ(settings.value("UserInfo/fullName").toString(), "Grace Hopper");
    EXPECT_EQ(settings.value("UserInfo/email").toString(), "grace at navy");
    EXPECT_EQ(settings.value("UserInfo/organization").toString(), "Navy");

    // The next dialog starts from what was stored.
    const CrashReporterDialog next(CrashReporterDialog::Crash);
    // The box and the getter must agree: before anything is sent, the getter already gives the
    // stored choice.
    EXPECT_FALSE(box(next, "Include recovery file")->isChecked());
    EXPECT_FALSE(next.includeRecoveryFile());
    EXPECT_EQ(next.findChildren<QLineEdit*>()[0]->text(), "Grace Hopper");
}

TEST_F(CrashReporterDialogTest, RetryKeepsWhatSendCapturedAndPagesOfferTheirButtons)
{
    // No reporter is connected to this dialog. The test plays its part: it watches the signals and
    // moves the dialog from page to page with setState.
    CrashReporterDialog dialog(CrashReporterDialog::Exception);
    QSignalSpy retried(&dialog, &CrashReporterDialog::retryButtonPressed);
    QSignalSpy cancelled(&dialog, &CrashReporterDialog::cancelButtonPressed);
    auto* description = dialog.findChild<QTextEdit*>();
    // Sent without touching the description, so the captured text is the prompt itself.
    button(dialog, "Send Report")->click();
    EXPECT_EQ(dialog.problemDescription(), exceptionPrompt);

    dialog.setState(CrashReporterDialog::Sending);
    EXPECT_NE(label(dialog, "Sending..."), nullptr);
    // "Cancel" is only found while the sending page is up, so this also checks which page is
    // shown.
    button(dialog, "Cancel")->click();
    EXPECT_EQ(cancelled.count(), 1);

    dialog.setState(CrashReporterDialog::Failed);
    EXPECT_TRUE(label(dialog, "Failed to send. Please contact support directly.")->isVisibleTo(&dialog));
    // The field can still be changed on the failed page, but Retry must not pick the change up.
    description->setPlainText("changed after the failure");
    button(dialog, "Retry")->click();
    EXPECT_EQ(retried.count(), 1);
    EXPECT_EQ(dialog.problemDescription(), exceptionPrompt);

    dialog.setState(CrashReporterDialog::Sent);
    EXPECT_TRUE(label(dialog, "Sent successfully. Thank you!")->isVisibleTo(&dialog));
    button(dialog, "Close")->click();
    // "Close" after a successful sending accepts the dialog, whereas "Ignore" rejects it.
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

} // namespace
