/*
 * Drives the program's own Make Movie controls and keeps what later checks ask about.
 * openRenderDialog must succeed first: it sets the panel that startRender, movieFormat and
 * renderingTool read, and connects the dialog's finish signal to the stored end. startRender then
 * gets through the save dialog, and renderingTool waits for the process that does the work.
 * Waiting is done by polling conditions, and a step that can't be reached gives null or false
 * instead of failing the test itself.
 */
#include "MakeMovieSteps.h"

#include "KinemoraTest.h"
#include "ScreenSteps.h"
#include "TestImages.h"

#include "Kinemora/Window/DocumentWindow.h"
#include "Kinemora/Window/MovieHandOff.h"

#include "Support/FileDialogChoice.h"

#include "VireziViruveZurozavoz/Formats/AVMovieFormat.h"
#include "VireziViruveZurozavoz/Presets/MovieFormatController.h"
#include "VireziViruveZurozavoz/RenderDialog/AVRenderPanel.h"
#include "VireziViruveZurozavoz/RenderDialog/MovieSaveDialog.h"
#include "VireziViruveZurozavoz/RenderDialog/RenderDialog.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

using Orbel::Rendering::RenderDialog;
using Orbel::Rendering::RenderPostAction;

MakeMovieSteps::MakeMovieSteps(KinemoraTest& test)
    : m_test(test)
{
}

void MakeMovieSteps::handNothingToTheDesktop(DocumentWindow& window)
{
    // The reveal fake leaves its callback uncalled; the URL fake answers true, as if the desktop
    // had opened it.
    window.movieHandOff().desktop.revealFile = [](const QString&, const std::function<void(bool)>&) {};
    window.movieHandOff().desktop.openUrl = [](const QUrl&) { return true; };
}

// A count of 2 gives photo0.jpg and photo1.jpg. The folder must exist, since saving doesn't create
// it. A failed write drops the whole list but leaves the photos already written on disk; a count
// of 0 gives an empty list too.
QStringList MakeMovieSteps::writePhotos(const QString& folder, int count)
{
    QStringList photos;
    for (int index = 0; index < count; ++index) {
        photos << QDir(folder).filePath(QStringLiteral("photo%1.jpg").arg(index));
        if (!makeImage(640, 480).save(photos.last(), "JPEG", 95))
            return {};
    }
    return photos;
}

QProcess* MakeMovieSteps::renderingTool(const RenderDialog* dialog) const
{
    // The dialog may be deleted while the wait runs; the guarded pointer then turns null, and the
    // lookup gives no tool.
    const QPointer<const RenderDialog> watched(dialog);
    QProcess* tool = nullptr;
    const bool rendering = waitFor(
        [&] {
            tool = watched ? watched->findChild<QProcess*>() : nullptr;
            // A process object exists before its program runs, so a process id and some progress
            // are both required.
            return tool && tool->processId() > 0 && m_panel && m_panel->progressBar()->value() > 0;
        },
        120000);
    // On a timeout the tool may have been found without having made progress, so the result of the
    // wait decides, not the pointer.
    return rendering ? tool : nullptr;
}

RenderDialog* MakeMovieSteps::openRenderDialog(const QString& width)
{
    // Menu commands go to the active window.
    DocumentWindow* window = m_test.documentWindow();
    window->activateWindow();
    if (!waitFor([window] { return window->isActiveWindow(); }))
        return nullptr;
    QAction* makeMovie = programAction("makeMovie");
    if (!makeMovie || !makeMovie->isEnabled())
        return nullptr;
    makeMovie->trigger();
    RenderDialog* dialog = nullptr;
    waitFor([&] {
        // Looked up again at each poll, as the dialog may appear late. Hidden dialogs are passed
        // over; of several visible ones the last is taken.
        const QList<RenderDialog*> dialogs = m_test.documentWindow()->findChildren<RenderDialog*>();
        for (RenderDialog* candidate : dialogs) {
            if (candidate->isVisible())
                dialog = candidate;
        }
        return dialog != nullptr;
    });
    if (!dialog)
        return nullptr;
    // With the dialog as context the connection ends when the dialog is destroyed. This object
    // must outlive it, since the handler writes to m_end.
    QObject::connect(dialog, &RenderDialog::renderDialogDidFinish, dialog,
                     [this](bool success, QString error, QString, RenderPostAction) {
                         m_end.reported = true;
                         m_end.success = success;
                         m_end.error = error;
                         m_end.since.start();
                     });
    // Forgets the end of an earlier render, so that reported becomes true only through a new
    // signal.
    m_end = RenderEnd();
    for (int index = 0; index < dialog->renderPanels().size(); ++index) {
        if (dynamic_cast<Orbel::Rendering::AVRenderPanel*>(dialog->renderPanels()[index]))
            dialog->tabWidget()->setCurrentIndex(index);
    }
    // Read back from the dialog after the tab change; null when the current tab isn't a movie
    // panel.
    m_panel = dynamic_cast<Orbel::Rendering::AVRenderPanel*>(dialog->currentRenderPanel());
    if (!m_panel)
        return nullptr;
    // Typed, and left with Tab: Return would press the dialog's default button, Make Movie.
    QLineEdit* field = m_panel->widthField();
    // Keyboard focus needs an active window, so the dialog is activated before the field is given
    // focus.
    dialog->activateWindow();
    if (!waitFor([dialog] { return dialog->isActiveWindow(); }))
        return nullptr;
    field->setFocus();
    // With the old text selected, the typed width replaces it instead of being added to it.
    field->selectAll();
    QTest::keyClicks(field, width);
    QTest::keyClick(field, Qt::Key_Tab);
    return dialog;
}

// Null when no panel is open, when the panel has no selected controller, or when the current
// format is of another type.
boost::shared_ptr<Orbel::Rendering::AVMovieFormat> MakeMovieSteps::movieFormat() const
{
    const auto controller = m_panel ? m_panel->selectedMovieFormatController() : nullptr;
    return controller ? boost::dynamic_pointer_cast<Orbel::Rendering::AVMovieFormat>(controller->currentMovieFormat())
                      : nullptr;
}

bool MakeMovieSteps::startRender(RenderDialog& dialog, const QString& path)
{
    // Needs the panel set by openRenderDialog, because the save dialog is searched for among its
    // children.
    QTest::mouseClick(dialog.makeMovieButton(), Qt::LeftButton);
    Orbel::Rendering::MovieSaveDialog* save = nullptr;
    waitFor([&] {
        save = m_panel->findChild<Orbel::Rendering::MovieSaveDialog*>();
        return save && save->isVisible();
    });
    if (!save || !save->isVisible())
        return false;
    // Only the last suffix is dropped: "clip.one.mov" gives "clip.one-save-dialog".
    keepStage(QFileInfo(path).completeBaseName() + "-save-dialog");
    Kinemora::Testing::chooseInFileDialog(*save, path);
    save->accept();
    return true;
}
