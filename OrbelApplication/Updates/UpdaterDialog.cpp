/*
 * Builds the offer window once in the constructor and refills it for each offer. show() writes the
 * version sentence, hands the release notes to the view the factory made and keeps the offered
 * version, which Skip Version later stores. Skip Version and Remind Me Later write a setting and
 * hide the window, while Download Update only sends a signal and leaves the window open.
 */
#include "OrbelApplication/Updates/UpdaterDialog.h"

#include "OrbelApplication/Updates/UpdaterSettingsKeys.h"
#include "OrbelApplication/Updates/UpdaterShared.h"
#include "OrbelApplication/Updates/VersionText.h"
#include "OrbelApplication/Updates/WebViewFactory.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace Orbel::Application {

UpdaterDialog::UpdaterDialog(const std::shared_ptr<WebViewFactory>& web_view_factory, QWidget* parent)
    : QDialog(parent)
    , m_web_view_factory(web_view_factory)
{
    setWindowTitle(tr("Software Update"));
    resize(600, 350);
    setFocusPolicy(Qt::StrongFocus);
    setFocus();

    auto* logo = new QLabel;
    logo->setPixmap(QPixmap(QStringLiteral(":/images/logo.png")));

    auto* title = new QLabel(tr("A new version of %1 is available").arg(applicationFullNameForUpdates()));
    QFont title_font = font();
    title_font.setPointSize(14);
    title_font.setWeight(75);
    title->setFont(title_font);

    m_info_label = new QLabel;
    QFont info_font = font();
    info_font.setPointSize(info_font.pointSize() - 2);
    m_info_label->setFont(info_font);

    auto* notes_title = new QLabel(tr("Release Notes:"));
    QFont notes_font = font();
    notes_font.setWeight(75);
    notes_title->setFont(notes_font);

    // setHtml on the factory goes to the view made last, so the notes reach this dialog only while
    // nobody else asks the same shared factory for another view.
    QWidget* notes_view = m_web_view_factory->makeWidget();

    auto* skip = new QPushButton(tr("Skip Version"));
    auto* remind = new QPushButton(tr("Remind Me Later"));
    auto* download = new QPushButton(tr("Download Update"));
    download->setDefault(true);
    connect(skip, &QPushButton::clicked, this, &UpdaterDialog::skipPressed);
    connect(remind, &QPushButton::clicked, this, &UpdaterDialog::remindLaterPressed);
    connect(download, &QPushButton::clicked, this, &UpdaterDialog::downloadUpdatePressed);

    auto* logo_column = new QVBoxLayout;
    logo_column->addWidget(logo);
    logo_column->addStretch();

    auto* heading = new QVBoxLayout;
    heading->setContentsMargins(0, 0, 0, 0);
    heading->setSpacing(0);
    heading->addWidget(title);
    heading->addWidget(m_info_label);

    auto* notes_row = new QHBoxLayout;
    notes_row->addWidget(notes_title);
    notes_row->addStretch();
    auto* notes = new QVBoxLayout;
    notes->setContentsMargins(0, 0, 0, 0);
    notes->setSpacing(0);
    notes->addLayout(notes_row);
    notes->addWidget(notes_view);

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->addWidget(skip);
    buttons->addStretch();
    buttons->addWidget(remind);
    buttons->addWidget(download);

    auto* content = new QVBoxLayout;
    content->addLayout(heading);
    content->addLayout(notes);
    content->addLayout(buttons);

    // The labels and buttons above are made without a parent; installing this layout on the dialog
    // and adding the nested ones makes the dialog their owner.
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(logo_column);
    layout->addLayout(content);
}

void UpdaterDialog::show(const QString& current_version, const QString& new_version, const QString& release_notes)
{
    QString shown_current = TruncatedVersionString(current_version);
    QString shown_new = TruncatedVersionString(new_version);
    // Two builds of one release stay distinguishable.
    if (shown_current == shown_new) {
        shown_current = current_version;
        shown_new = new_version;
    }
    m_info_label->setText(
        tr("%1 is now available.").arg(QStringLiteral("%1 %2").arg(applicationFullNameForUpdates(), shown_new))
        + QLatin1Char(' ') + tr("You have version %1.").arg(shown_current) + QLatin1Char(' ')
        + tr("Would you like to download the new version now?"));
    m_web_view_factory->setHtml(release_notes);
    // Kept in full, not as shown, because the skip setting holds the version as the feed gave it.
    m_new_version = new_version;
    // Qualified because the three-argument show hides the inherited one.
    QDialog::show();
}

void UpdaterDialog::skipPressed()
{
    writeUpdaterSetting(UpdaterSettingsKeys::SkipVersionNumber, m_new_version);
    // Hides the window without destroying it, so a later offer can show it again.
    reject();
}

void UpdaterDialog::remindLaterPressed()
{
    writeUpdaterSetting(UpdaterSettingsKeys::RemindMeLater, true);
    reject();
}

void UpdaterDialog::downloadUpdatePressed()
{
    emit downloadUpdate();
}

} // namespace Orbel::Application
