// The document window's check for media files that have gone: once on its own after the first show
// (a question first, naming the files, which waits while another question is open), and from the menu's
// Check Media... (the manager at once). After the manager was accepted the check comes again, so media
// still missing bring the question back.
#include "Kinemora/Window/DocumentWindow.h"

#include "Kinemora/Dialogs/CheckMediaDialog.h"
#include "Kinemora/Dialogs/MissingMediaSummary.h"
#include "Kinemora/Document/DocumentModel.h"

#include "MotionFramework/Composition/MotionModel.h"
#include "MotionFramework/Core/MediaReference.h"
#include "MotionFramework/Core/MediaReferences.h"
#include "OrbelApplication/Application/QuestionTurn.h"
#include "OrbelFoundation/String.h"

#include <QFileInfo>
#include <QMessageBox>
#include <QTimer>

namespace MF = Orbel::MotionFramework;

namespace {

constexpr int MissingMediaCheckAgainMilliseconds = 200;

// A window-modal box over the window, deleted once answered.
QMessageBox* missingMediaBox(QWidget* window, const QString& title, const QString& text,
                             QMessageBox::StandardButtons buttons)
{
    auto* box = new QMessageBox(QMessageBox::Information, title, text, buttons, window);
    box->setWindowModality(Qt::WindowModal);
    QObject::connect(box, &QDialog::finished, box, &QObject::deleteLater);
    return box;
}

} // namespace

void DocumentWindow::buildMissingMediaReferences(const std::shared_ptr<MF::MediaReferences>& references)
{
    const auto all = std::make_shared<MF::MediaReferences>();
    documentModel()->motionModel()->buildMediaReferences(all);
    for (const auto& reference : all->vector()) {
        const Orbel::Foundation::URL url = reference->URL();
        if (!url.isLocalFileURL())
            continue;
        if (!QFileInfo::exists(Orbel::Foundation::getQString(url.localFile())))
            references->addMediaReference(reference);
    }
}

void DocumentWindow::autoCheckMedia()
{
    // One question at a time: after the crash report of a start, or another window's question.
    if (m_missing_media_question_waits)
        return;
    m_missing_media_question_waits = true;
    Orbel::Application::whenNoQuestionIsOpen(this, [this] {
        m_missing_media_question_waits = false;
        askAboutMissingMedia();
    });
}

void DocumentWindow::askAboutMissingMedia()
{
    m_missing_media = std::make_shared<MF::MediaReferences>();
    buildMissingMediaReferences(m_missing_media);
    if (m_missing_media->isEmpty())
        return;
    QMessageBox* box = missingMediaBox(this, tr("Missing Media"),
                                       tr("Media files referenced by this document cannot be found. Would you "
                                          "like to manually locate the missing files?"),
                                       QMessageBox::Yes | QMessageBox::No);
    QStringList paths;
    for (const auto& reference : m_missing_media->vector())
        paths.append(Orbel::Foundation::getQString(reference->URL().localFile()));
    const MissingMediaSummary summary = summarizeMissingMedia(paths);
    box->setInformativeText(summary.names);
    box->setDetailedText(summary.details);
    box->open(this, SLOT(autoCheckMediaContinue(int)));
}

void DocumentWindow::autoCheckMediaContinue(int button)
{
    if (button != QMessageBox::Yes || !m_missing_media) {
        m_missing_media.reset();
        return;
    }
    auto* dialog = new CheckMediaDialog(this, documentModel(), m_missing_media);
    connect(dialog, &QDialog::finished, this, &DocumentWindow::checkMediaDialogDone);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->open();
    dialog->setFocus(Qt::OtherFocusReason);
}

void DocumentWindow::checkMedia()
{
    m_missing_media = std::make_shared<MF::MediaReferences>();
    buildMissingMediaReferences(m_missing_media);
    if (!m_missing_media->isEmpty()) {
        autoCheckMediaContinue(QMessageBox::Yes);
        return;
    }
    QMessageBox* box = missingMediaBox(this, tr("All Media Found"),
                                       tr("All media referenced by this document was found."), QMessageBox::Ok);
    box->open(this, SLOT(messageBoxSheetDidEnd()));
}

void DocumentWindow::messageBoxSheetDidEnd() {}

void DocumentWindow::checkMediaDialogDone(int result)
{
    m_missing_media.reset();
    auto* dialog = qobject_cast<CheckMediaDialog*>(sender());
    if (dialog)
        disconnect(dialog, &QDialog::finished, this, &DocumentWindow::checkMediaDialogDone);
    if (result == QDialog::Accepted)
        QTimer::singleShot(MissingMediaCheckAgainMilliseconds, this, &DocumentWindow::autoCheckMedia);
    if (dialog)
        dialog->deleteLater();
}
