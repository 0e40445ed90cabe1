// The movie-file panel on its own: the presets offered per aspect ratio, the size fields, the render
// settings it keeps, the save dialog it proposes (name, filter, folder) and the file it reports, which
// is the file the render controller writes.
#include <gtest/gtest.h>

#include <boost/any.hpp>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTextEdit>
#include <QTimer>

#include "RenderDialogTestSupport.h"

#include "OrbelFoundation/Data.h"
#include "OrbelFoundation/Properties.h"
#include "Support/TemporaryFolder.h"
#include "Support/WaitUntil.h"
#include "VireziViruveZurozavoz/Formats/CodecOptions.h"
#include "VireziViruveZurozavoz/Formats/MovieFormat.h"
#include "VireziViruveZurozavoz/Presets/MovieFormatController.h"
#include "VireziViruveZurozavoz/RenderDialog/AVRenderPanel.h"
#include "VireziViruveZurozavoz/RenderDialog/MovieSaveDialog.h"
#include "VireziViruveZurozavoz/RenderDialog/RenderSettingsKeys.h"

namespace {

using Kinemora::Testing::TemporaryFolder;
using Kinemora::Testing::waitUntil;
using Orbel::Foundation::Properties;
using Orbel::Foundation::String;
using Orbel::MotionFramework::AspectRatio;
using namespace Orbel::Rendering;
using namespace RenderDialogTest;

// The texts of the box in the order shown, so that a comparison checks order as well as content.
QStringList items(const QComboBox& box)
{
    QStringList texts;
    for (int index = 0; index < box.count(); ++index)
        texts << box.itemText(index);
    return texts;
}

// A panel as the dialog shows it.
std::unique_ptr<AVRenderPanel> shownPanel(const AspectRatio& ratio = {16, 9}, const QString& documentName = "Holiday")
{
    // The name and the model are set before viewWillBeSwappedIn(), so the panel has both when it
    // prepares to be shown. The size passed here is the same for each ratio; the fields are
    // expected to follow the selected preset instead.
    auto panel = std::make_unique<AVRenderPanel>(0, ratio, Orbel::geometry::Size(1280, 720));
    panel->setDocumentName(documentName);
    panel->setMotionModel(smallModel());
    panel->viewWillBeSwappedIn();
    return panel;
}

// Forgets the stored export folder for the life of the object.
class ExportFolderScope {
public:
    // Cleared at both ends, so a test neither sees a folder left by an earlier one nor leaves its
    // own behind.
    ExportFolderScope() { QSettings().remove(RenderSettingsKeys::ExportDirectory); }
    ~ExportFolderScope() { QSettings().remove(RenderSettingsKeys::ExportDirectory); }
};

TEST(AVRenderPanel, PresetsPerAspectRatio)
{
    struct Row {
        AspectRatio ratio;
        QStringList labels;
        QString selected;
        QString size;
    };
    const QStringList common{"Most Recent Settings", "Tiny (E-mail)", "Small (E-Mail/Web)", "Medium (Web)",
                             "Large (Web)"};
    // The labels are compared in order, and the selected one is what a panel without loaded
    // settings starts with. In the last row the ratio misses 16:9 by about 0.00008, so the panel
    // offers the single standard preset. A height of 480 at that ratio gives 853.3, and the width
    // shown is 852.
    const Row rows[] = {
        {{4, 3}, common + QStringList{"Standard Definition"}, "Standard Definition", "640x480"},
        {{16, 9},
         common + QStringList{"High Definition (480p)", "High Definition (720p)", "High Definition (1080p)"},
         "High Definition (720p)",
         "1280x720"},
        // 1.7777 is more than 0.00001 away from 16/9.
        {{17777, 10000}, common + QStringList{"Standard Definition"}, "Standard Definition", "852x480"},
    };
    for (const Row& row : rows) {
        const auto panel = shownPanel(row.ratio);
        const std::string ratio = row.ratio.aspectRatioString();
        EXPECT_EQ(items(*panel->formatPopup()), QStringList{"QuickTime Movie"}) << ratio;
        EXPECT_EQ(items(*panel->settingsPopup()), row.labels) << ratio;
        EXPECT_EQ(panel->settingsPopup()->currentText(), row.selected) << ratio;
        EXPECT_EQ(panel->widthField()->text() + "x" + panel->heightField()->text(), row.size) << ratio;
        // The summary begins with the codec and then repeats the size of the fields, so both must
        // come from the same preset.
        EXPECT_TRUE(panel->summary()->toPlainText().startsWith("H.264, " + row.size)) << ratio;
        EXPECT_TRUE(panel->optionsButton()->isEnabled());
    }

    // Choosing another preset shows its size and rate.
    const auto panel = shownPanel({16, 9});
    // On a box that is not editable, setCurrentText() selects the entry with this text and does
    // nothing if there is none, so the label must match exactly.
    panel->settingsPopup()->setCurrentText("Tiny (E-mail)");
    EXPECT_EQ(panel->heightField()->text(), "120");
    EXPECT_TRUE(panel->summary()->toPlainText().contains("10fps"));
    EXPECT_TRUE(panel->summary()->toPlainText().contains("\n"));
}

TEST(AVRenderPanel, SizeFieldsKeepTheSizeForTextAndClamp)
{
    struct Row {
        QString typed;
        QString width;
        QString height;
        QString preset;
    };
    // Text that is not a number restores the old size and keeps the preset. A number is clamped
    // and the other side follows the ratio: 5000 becomes 4096, and 4096 x 9 / 16 is 2304. 8 is
    // raised to 16, whose exact height would be 9, and the field shows 12. A size that differs
    // from the preset's switches the popup to "Most Recent Settings".
    const Row rows[] = {
        {"big", "1280", "720", "High Definition (720p)"}, {"", "1280", "720", "High Definition (720p)"},
        {"5000", "4096", "2304", "Most Recent Settings"}, {"8", "16", "12", "Most Recent Settings"},
        {"640", "640", "360", "Most Recent Settings"},
    };
    for (const Row& row : rows) {
        const auto panel = shownPanel({16, 9});
        panel->widthField()->setText(row.typed);
        // setText() does not emit editingFinished(), which normally follows Return or loss of
        // focus, so the test emits it itself.
        emit panel->widthField()->editingFinished();
        EXPECT_EQ(panel->widthField()->text(), row.width) << row.typed.toStdString();
        EXPECT_EQ(panel->heightField()->text(), row.height) << row.typed.toStdString();
        EXPECT_EQ(panel->settingsPopup()->currentText(), row.preset) << row.typed.toStdString();
    }
    const auto panel = shownPanel({16, 9});
    // Zero is a number, so unlike empty text it is clamped to the minimum instead of being
    // ignored.
    panel->heightField()->setText("0");
    emit panel->heightField()->editingFinished();
    EXPECT_EQ(panel->heightField()->text(), "16");
}

TEST(AVRenderPanel, OptionsCustomizeTheCurrentFormat)
{
    std::optional<CodecOptionsRequest> asked;
    // The runner takes the place of the options dialog, which would otherwise wait for a user. It
    // keeps the request for the checks below and answers at once.
    setCodecOptionsRunner([&](QWidget*, const CodecOptionsRequest& request) -> std::optional<CodecOptionsChoice> {
        asked = request;
        CodecOptionsChoice choice;
        // The second codec offered, which the summary later names as Photo - JPEG. at() throws if
        // the list is shorter.
        choice.codecName = request.codecNames.at(1);
        // The rate is the timescale divided by the frame duration, so 15 over 1 gives 15fps.
        choice.frameDuration = 1;
        choice.timescale = 15;
        // The sound settings go back as they came, so only the picture settings change.
        choice.audioCodecName = request.audioCodecName;
        choice.audioFormat = request.audioFormat;
        return choice;
    });
    const auto panel = shownPanel({16, 9});
    panel->optionsButton()->click();
    // The runner is global and refers to a local variable of this test, so it is removed as soon
    // as the click has used it.
    setCodecOptionsRunner(nullptr);
    // Stops here if the button never called the runner, since the next lines read the request.
    ASSERT_TRUE(asked.has_value());
    // 30000 over 1001 is the 29.97fps that the preset shows in its summary.
    EXPECT_EQ(asked->timescale, 30000);
    EXPECT_EQ(asked->frameDuration, 1001);
    EXPECT_EQ(panel->settingsPopup()->currentText(), "Most Recent Settings");
    EXPECT_TRUE(panel->summary()->toPlainText().startsWith("Photo - JPEG, 1280x720, 15fps"))
        << panel->summary()->toPlainText().toStdString();
    // The preset itself is unchanged.
    panel->settingsPopup()->setCurrentText("High Definition (720p)");
    EXPECT_TRUE(panel->summary()->toPlainText().startsWith("H.264, 1280x720, 29.97fps"));
}

TEST(AVRenderPanel, RenderSettingsRoundTrip)
{
    Properties settings;
    {
        // This panel is destroyed at the end of the block, so whatever the next one shows has
        // travelled through the settings.
        const auto panel = shownPanel({16, 9});
        panel->motionBlurBox()->setChecked(true);
        panel->whenFinishedPopup()->setCurrentIndex(1);
        panel->settingsPopup()->setCurrentText("High Definition (1080p)");
        panel->saveToRenderSettings(settings);
    }
    // any_cast throws when the stored type differs, so these lines fix the type of each value as
    // well as the value. The keys end in the format or contain the ratio, which keeps the choices
    // of different formats and ratios apart.
    EXPECT_EQ(boost::any_cast<bool>(settings.propertyForKey(L"MotionBlurEnabled-av")), true);
    EXPECT_EQ(boost::any_cast<int>(settings.propertyForKey(L"CustomAfterAction-av")), 1);
    EXPECT_EQ(boost::any_cast<String>(settings.propertyForKey(L"FORMAT-16x9")), String(L"av"));
    EXPECT_EQ(boost::any_cast<String>(settings.propertyForKey(L"av-16x9-selected-preset-identifier")),
              String(L"av-1080p"));
    EXPECT_TRUE(settings.containsPropertyForKey(L"av-16x9-settings-data"));
    {
        const auto panel = shownPanel({16, 9});
        panel->loadFromRenderSettings(settings);
        // shownPanel() has already swapped the view in once. It is done again after loading, as a
        // panel that is shown with stored settings.
        panel->viewWillBeSwappedIn();
        EXPECT_TRUE(panel->motionBlur());
        EXPECT_EQ(panel->whenFinishedPopup()->currentIndex(), 1);
        EXPECT_EQ(panel->settingsPopup()->currentText(), "High Definition (1080p)");
        EXPECT_EQ(panel->heightField()->text(), "1080");

        // The user's own size comes back as "Most Recent Settings".
        panel->widthField()->setText("1000");
        emit panel->widthField()->editingFinished();
        // Saves into the settings that still hold the 1080p identifier. A size of the user's own
        // belongs to no preset, so the key has to be removed, or the next load would select 1080p
        // again.
        panel->saveToRenderSettings(settings);
        EXPECT_FALSE(settings.containsPropertyForKey(L"av-16x9-selected-preset-identifier"));
    }
    const auto panel = shownPanel({16, 9});
    // The after action may be stored as a real; a format of no controller leaves the popup alone.
    settings.setPropertyForKey(0.0, L"CustomAfterAction-av");
    settings.setPropertyForKey(String(L"dv"), L"FORMAT-16x9");
    panel->loadFromRenderSettings(settings);
    panel->viewWillBeSwappedIn();
    EXPECT_EQ(panel->whenFinishedPopup()->currentIndex(), 0);
    EXPECT_EQ(panel->formatPopup()->currentIndex(), 0);
    EXPECT_EQ(panel->settingsPopup()->currentText(), "Most Recent Settings");
    // The width saved by the previous panel still arrives although the stored format name is
    // unknown.
    EXPECT_EQ(panel->widthField()->text(), "1000");

    // Another aspect ratio has its own choice.
    const auto standard = shownPanel({4, 3});
    // The same settings hold presets for 16x9 only, so a 4:3 panel finds nothing of its own and
    // keeps its default.
    standard->loadFromRenderSettings(settings);
    standard->viewWillBeSwappedIn();
    EXPECT_EQ(standard->settingsPopup()->currentText(), "Standard Definition");
}

TEST(AVRenderPanel, SaveDialogProposesTheDocumentNameInTheLastFolder)
{
    // Without a stored folder, the first proposal below uses the default one.
    const ExportFolderScope scope;
    const auto panel = shownPanel({16, 9}, "Holiday");
    // start() only opens the save dialog and returns; rendering waits for the user's answer.
    EXPECT_EQ(panel->start(), BaseRenderPanel::WaitingForUser);
    MovieSaveDialog& dialog = *panel->saveDialog();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.nameFilters(), QStringList{"*.mov"});
    EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptSave);
    // Both sides go through QDir so that two spellings of one folder compare equal.
    EXPECT_EQ(dialog.directory().absolutePath(), QDir(BaseRenderPanel::defaultDirectory()).absolutePath());
    EXPECT_EQ(dialog.selectedFiles(), QStringList{QDir(BaseRenderPanel::defaultDirectory()).filePath("Holiday.mov")});
    dialog.reject();

    // After a save into another folder, that folder is proposed; a name with dots proposes its first part.
    TemporaryFolder folder;
    BaseRenderPanel::setDefaultDirectory(folder.path());
    const auto trip = shownPanel({16, 9}, "Trip.2015");
    trip->start();
    EXPECT_EQ(trip->saveDialog()->selectedFiles(), QStringList{QDir(folder.path()).filePath("Trip.mov")});
    trip->saveDialog()->reject();

    // A stored folder that is gone is passed over.
    BaseRenderPanel::setDefaultDirectory(folder.filePath("gone"));
    // The fallback must be a folder that exists, not just a different path.
    EXPECT_NE(BaseRenderPanel::defaultDirectory(), folder.filePath("gone"));
    EXPECT_TRUE(QFileInfo(BaseRenderPanel::defaultDirectory()).isDir());
}

TEST(AVRenderPanel, ThePostActionNamesTheWrittenFile)
{
    const ExportFolderScope scope;
    // Takes the place of the real render tool, reports success and records what it was given, so
    // no movie is encoded.
    const FakeRenderTool tool("success");
    TemporaryFolder folder;
    struct Row {
        QString typed;
        QString written;
    };
    // Only the last suffix is replaced, a missing one is added and .mov stays. "Trip.final"
    // therefore keeps its dot here, unlike the proposed name, which is cut at the first one.
    const Row rows[] = {{"Trip.final.m4v", "Trip.final.mov"}, {"Holiday", "Holiday.mov"}, {"Clip.mov", "Clip.mov"}};
    for (const Row& row : rows) {
        const auto panel = shownPanel({16, 9});
        panel->whenFinishedPopup()->setCurrentIndex(RenderPostAction::ShowMovieFile);
        // Stays empty until the panel reports its end, which lets the wait below tell "not
        // finished" from any reported action.
        std::optional<RenderPostAction> action;
        bool success = false;
        QObject::connect(panel.get(), &BaseRenderPanel::renderPanelFinished,
                         [&](bool succeeded, const QString&, const QString&, const RenderPostAction& reported) {
                             success = succeeded;
                             action = reported;
                         });
        std::vector<int> continued;
        QObject::connect(panel.get(), &BaseRenderPanel::continueRender,
                         [&](int status) { continued.push_back(status); });
        panel->start();
        saveAs(*panel->saveDialog(), folder.filePath(row.typed));
        // The panel has already announced the start with 1 when saveAs() returns.
        EXPECT_EQ(continued, std::vector<int>{1}) << row.typed.toStdString();
        // The end arrives later through the event loop, so the test waits for it. The assertion
        // also protects the reads of the optional that follow.
        ASSERT_TRUE(waitUntil([&] { return action.has_value(); })) << row.typed.toStdString();
        EXPECT_TRUE(success);
        EXPECT_EQ(action->filePath(), folder.filePath(row.written)) << row.typed.toStdString();
        EXPECT_EQ(action->kind(), unsigned(RenderPostAction::ShowMovieFile));
        // The record holds the path as the hexadecimal digits of its UTF-8 bytes, so the expected
        // path is encoded the same way before the search. This ties the reported file to the one
        // the tool was told to write.
        EXPECT_TRUE(
            tool.record().contains(QString::fromLatin1(QByteArray(folder.filePath(row.written).toUtf8().toHex()))))
            << row.typed.toStdString();
        // The folder of the movie is the next proposal.
        EXPECT_EQ(QDir(BaseRenderPanel::defaultDirectory()).absolutePath(), QDir(folder.path()).absolutePath());
    }
}

TEST(AVRenderPanel, TheReplaceQuestionNamesTheFileThatIsWritten)
{
    const ExportFolderScope scope;
    TemporaryFolder folder;
    // The existing file has the name that results from the suffix change, not the name typed
    // below, so a check of the typed name would find nothing to replace.
    folder.writeFile("Trip.final.mov", "an older movie");
    const auto panel = shownPanel({16, 9});
    std::vector<int> continued;
    QObject::connect(panel.get(), &BaseRenderPanel::continueRender, [&](int status) { continued.push_back(status); });
    panel->start();
    QString question;
    // The question is modal and holds up saveAs() until it is answered. The answer is therefore
    // queued first and runs in the event loop of the box.
    QTimer::singleShot(0, [&] {
        // If no message box is active the text stays empty and the check after saveAs() fails.
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            question = box->text();
            box->reject();
        }
    });
    saveAs(*panel->saveDialog(), folder.filePath("Trip.final.m4v"));
    EXPECT_TRUE(question.contains("Trip.final.mov")) << question.toStdString();
    // Declining leaves the save dialog open: nothing started yet.
    EXPECT_TRUE(continued.empty());
    EXPECT_TRUE(panel->saveDialog()->isVisible());
    panel->saveDialog()->reject();
    // Closing the save dialog ends the wait with 0, where an accepted file gives 1.
    EXPECT_EQ(continued, std::vector<int>{0});
    // No controller was created, so declining and closing left nothing running.
    EXPECT_EQ(panel->renderController(), nullptr);
}

} // namespace
