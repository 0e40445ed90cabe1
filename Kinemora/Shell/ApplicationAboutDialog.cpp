/*
 * Builds the about box in the constructor, from constants, the application's name and version, and
 * pages read from the program's resources. Small helpers each make one piece: a link, a credit
 * sentence, a label, a tab page. Link text is escaped as it is built, because the labels show rich
 * text. The helpers return widgets without a parent; each gets its owner when a layout or the tab
 * widget takes it in, so the dialog deletes them with itself.
 */
#include "Kinemora/Shell/ApplicationAboutDialog.h"

#include "Kinemora/Resources/ProgramResources.h"
#include "Kinemora/Shell/Application.h"
#include "Kinemora/Shell/ApplicationIdentity.h"
#include "Kinemora/Shell/RunningLibraryVersions.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTextEdit>
#include <QTextOption>
#include <QVBoxLayout>

namespace {

// One credited library: its name and licence as shown, and the pages of both under the web site's
// "credits/"; a licence without a page is plain text.
struct AboutCredit {
    const char* library;
    const char* libraryPage;
    // Put directly before the licence name, so it carries its own trailing space: "a " gives
    // "licensed under a BSD License", and an empty one gives "licensed under LGPL 2.1".
    const char* article;
    const char* licence;
    const char* licencePage;
};

constexpr AboutCredit AboutCredits[] = {
    {"Qt 5.4 Library", "qt", "", "LGPL 2.1", "lgpl-2.1"},
    {"Boost 1.57 Library", "boost", "", "Boost License 1.0", "boost-1.0"},
    {"Mesa 6.3 Library", "mesa", "", "Mesa License", "mesa-license"},
    {"TagLib 1.6.1 Library", "taglib", "", "MPL 1.1 License", "mpl-1.1"},
    {"Expat XML Parser 2.0.1", "expat", "", "MIT License", "mit"},
    {"zlib Library 1.2.5", "zlib", "a ", "BSD License", "bsd"},
    {"Adobe XMP Toolkit 5.1.2", "xmp-toolkit", "a ", "BSD License", "bsd"},
    {"BDAlias 1.2.2 Library", "bdalias", "", "MIT License", "mit"},
    {"Appscript", "appscript", "a ", "BSD License", nullptr},
};

// Each language's localization is credited to its team.
constexpr const char* AboutLocalizedLanguages[] = {"French", "Italian", "Japanese", "Norwegian", "Spanish", "Swedish"};

QString aboutLink(const QString& page, const QString& text)
{
    // Both values go in with a single arg call, so a percent sign and digit inside one are not
    // taken for a placeholder. Only the text is escaped; the page must already be fit for a quoted
    // attribute.
    return QStringLiteral("<a href=\"%1\">%2</a>").arg(page, text.toHtmlEscaped());
}

QString aboutCreditPage(const char* name)
{
    // The web page constant ends in a slash, so none is added before "credits/"; "zlib" gives the
    // web page followed by "credits/zlib/".
    return QLatin1String(ApplicationIdentity::WebPage) + QStringLiteral("credits/") + QLatin1String(name)
        + QLatin1Char('/');
}

QLabel* aboutLinkLabel(const QString& text)
{
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::RichText);
    // Without this a click would only emit linkActivated, which nothing here listens to, and no
    // page would open.
    label->setOpenExternalLinks(true);
    return label;
}

QString aboutCreditText(const AboutCredit& credit)
{
    // Both ways give escaped HTML, which is spliced into the sentence as it stands. Appscript has
    // no licence page, so its sentence links only the library name.
    const QString licence = credit.licencePage
        ? aboutLink(aboutCreditPage(credit.licencePage), QLatin1String(credit.licence))
        : QString(QLatin1String(credit.licence)).toHtmlEscaped();
    return QStringLiteral("Uses the ") + aboutLink(aboutCreditPage(credit.libraryPage), QLatin1String(credit.library))
        + QStringLiteral(", licensed under ") + QLatin1String(credit.article) + licence;
}

QString aboutLocalizersText()
{
    QStringList entries;
    // The one argument fills both places of %1: "French" gives "the French localization team
    // (French)".
    for (const char* language : AboutLocalizedLanguages)
        entries << QStringLiteral("the %1 localization team (%1)").arg(QLatin1String(language));
    return QStringLiteral("Localized by ") + entries.join(QStringLiteral(", ")) + QLatin1Char('.');
}

QWidget* aboutLicensesTab()
{
    auto* tab = new QWidget;
    auto* layout = new QVBoxLayout(tab);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (const AboutCredit& credit : AboutCredits)
        layout->addWidget(aboutLinkLabel(aboutCreditText(credit)));
    layout->addSpacing(12);
    auto* page = new QTextBrowser;
    page->setReadOnly(true);
    page->setMinimumHeight(40);
    // A page that cannot be read arrives here as an empty text, so the tab is still built.
    page->setHtml(
        withRunningLibraryVersions(ApplicationAboutDialog::licencePageText(QStringLiteral(":/Licenses.txt"))));
    layout->addWidget(page);
    layout->addStretch();
    return tab;
}

QWidget* aboutLocalizersTab()
{
    auto* tab = new QWidget;
    auto* layout = new QVBoxLayout(tab);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* text = new QTextEdit;
    text->setPlainText(aboutLocalizersText());
    // Looks like plain text on the tab.
    text->setStyleSheet(
        QStringLiteral("border: none; background-color: transparent; padding: 0px; margin: 0px; spacing: 0px;"));
    text->setFrameStyle(QFrame::StyledPanel);
    text->setBackgroundRole(QPalette::NoRole);
    text->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    text->setReadOnly(true);
    text->setMaximumWidth(460);
    layout->addWidget(text);
    layout->addStretch();
    return tab;
}

} // namespace

ApplicationAboutDialog::ApplicationAboutDialog(Application* application, QWidget* parent)
    : QDialog(parent)
{
    // Comes first because the logo and the licence page are read from resource paths further down.
    initializeProgramResources();
    const QString name = application->applicationFullName();
    const QString version = QCoreApplication::applicationVersion();
    setWindowTitle(tr("About %1").arg(QStringLiteral("%1 %2").arg(name, version)));

    auto* layout = new QVBoxLayout(this);

    auto* top = new QWidget;
    auto* topLayout = new QHBoxLayout(top);
    topLayout->setContentsMargins(0, 0, 0, 0);
    auto* logo = new QLabel;
    logo->setPixmap(QPixmap(QStringLiteral(":/images/logo.png")));
    topLayout->addWidget(logo, 0, Qt::AlignTop);

    auto* column = new QWidget;
    auto* columnLayout = new QVBoxLayout(column);
    columnLayout->setContentsMargins(0, 0, 0, 0);
    columnLayout->setSpacing(0);
    columnLayout->addWidget(new QLabel(QStringLiteral("<h1>") + name.toHtmlEscaped() + QStringLiteral("</h1>")));
    columnLayout->addWidget(
        new QLabel(QStringLiteral("<b>") + tr("Version %1").arg(version).toHtmlEscaped() + QStringLiteral("</b>")));
    columnLayout->addWidget(new QLabel(QStringLiteral("<small>") + QString::fromUtf8(ApplicationIdentity::RightsNotice)
                                       + QLatin1Char(' ') + tr("It comes with no warranty of any kind.")
                                       + QStringLiteral("</small>")));
    columnLayout->addSpacing(12);
    columnLayout->addWidget(aboutLinkLabel(
        aboutLink(QLatin1String(ApplicationIdentity::WebPage), QStringLiteral("Kinemora ") + tr("Website"))));
    columnLayout->addSpacing(12);
    auto* tabs = new QTabWidget;
    tabs->addTab(aboutLicensesTab(), tr("Licenses"));
    tabs->addTab(aboutLocalizersTab(), tr("Localizers"));
    columnLayout->addWidget(tabs);
    columnLayout->addStretch();
    columnLayout->addSpacing(12);
    topLayout->addWidget(column, 0, Qt::AlignTop);
    topLayout->addStretch();
    layout->addWidget(top);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    // The Close button has the reject role, so pressing it arrives here and the dialog ends as
    // rejected.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    setFocus(Qt::OtherFocusReason);
}

QString ApplicationAboutDialog::licencePageText(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QByteArray bytes = file.readAll();
    // The cut is made on the bytes, before decoding: "abc", a zero byte and "def" give "abc", and
    // a leading zero byte gives an empty page. Without a zero byte indexOf returns -1 and all
    // bytes are kept.
    const int end = bytes.indexOf('\0');
    if (end >= 0)
        bytes.truncate(end);
    return QString::fromUtf8(bytes);
}
