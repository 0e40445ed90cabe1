/*
 * Sets up the program and answers its application-wide actions. The constructor registers
 * resources, sets names and file filters and collects the documents named on the command line;
 * initialize attaches the action manager, registers the transitions, opens those documents and
 * ends with the start-up checks. The toggle slots change only Preferences, and adjustActions
 * copies the values back onto the menu ticks. Bug reports and feedback share one mail path, which
 * shows the address on screen when no mail program starts.
 */
#include "Kinemora/Shell/Application.h"

#include "Kinemora/Dialogs/PreferencesDialog.h"
#include "Kinemora/Inspector/TitleInspectorManager.h"
#include "Kinemora/Preferences/Preferences.h"
#include "Kinemora/Shell/ActionManager.h"
#include "Kinemora/Shell/ApplicationAboutDialog.h"
#include "Kinemora/Shell/ApplicationIdentity.h"
#include "Kinemora/Shell/DesktopHandOffMessage.h"
#include "Kinemora/Shell/MotionFrameworkTranslator.h"
#include "Kinemora/Shell/QWebViewFactory.h"
#include "Kinemora/Window/DocumentWindow.h"
#include "Kinemora/Window/SoundRecorderManager.h"

#include "Imaging/InitializeSharedCore.h"
#include "MotionFramework/Core/MotionFrameworkUI.h"
#include "OrbelApplication/CrashReports/CrashReporter.h"
#include "OrbelApplication/Metrics/Metrics.h"
#include "OrbelApplication/Updates/Updater.h"
#include "Platform/MediaBrowser/MediaBrowserResources.h"
#include "Transitions/Registration/RegisterTransitions.h"
#include "Transitions/Resources/TransitionResources.h"
#include "VireziViruveZurozavoz/CodecOptions/CodecOptionsDialogRunner.h"

#include <QAction>
#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>
#include <QUrlQuery>

namespace {

// The subject is inserted as plain text, and tolerant parsing lets QUrl encode its spaces. A
// subject must not contain "&" or "#", which would end it early: "A & B" would be read back as "A
// ".
QUrl supportMailUrl(const char* subject)
{
    return QUrl(QStringLiteral("mailto:%1?subject=%2")
                    .arg(QLatin1String(ApplicationIdentity::SupportAddress), QLatin1String(subject)),
                QUrl::TolerantMode);
}

} // namespace

Application::Application(int argc, char** argv)
    : BaseApplication(argc, argv)
{
    // The framework's own set is registered by the base; the export layer has none of its own.
    Kinemora::Platform::registerGalleristResources();
    Orbel::Transitions::initializeTransitionsResources();
    Orbel::Imaging::InitializeSharedCore();

    setOrganizationName(QLatin1String(ApplicationIdentity::OrganizationName));
    setApplicationFullName(QLatin1String(ApplicationIdentity::ApplicationName));
    setOrganizationDomain(QLatin1String(ApplicationIdentity::OrganizationDomain));
    setApplicationName(QLatin1String(ApplicationIdentity::ApplicationName));
    // QStringLiteral accepts only a string literal, so the macro has to expand to one, quotes
    // included.
    setApplicationVersion(QStringLiteral(KINEMORA_VERSION_TEXT));

    // Only the description is translated; the suffix patterns are appended afterwards so that no
    // translation can alter them.
    setDocumentNameFilter(tr("Kinemora Document") + QStringLiteral(" (*.knm53 *.knm52 *.knm5 *.knm45 *.knm41 *.knm4)"));
    setRecoveryDocumentNameFilter(tr("Kinemora Recovery Document") + QStringLiteral(" (*.rlf)"));

    Orbel::MotionFramework::MotionFrameworkUI::instance()->addHandler(std::make_shared<MotionFrameworkTranslator>());

    parseOpenFiles(argc, argv);
}

Application::~Application() = default;

void Application::initialize()
{
    // Attached before any document window is opened below. As a child of the application, the
    // manager is deleted with it.
    attachActionManager(new ActionManager(this));

    auto metrics = std::make_shared<Orbel::Application::Metrics>();
    auto crashReporter = std::make_shared<Orbel::Application::CrashReporter>(Orbel::Application::crashReportAddress());
    crashReporter->m_program_names << QStringLiteral("Pressrun") << QStringLiteral("Tunesift");
    crashReporter->describeProgramCrash(
        QStringLiteral("Pressrun"),
        tr("The render tool Pressrun seems to have crashed while it was making a movie, and the movie could not be "
           "made."));
    auto updater = std::make_shared<Orbel::Application::Updater>(std::make_shared<QWebViewFactory>(), nullptr);
    updater->setUpdateUrl(Orbel::Application::updateFeedAddress());

    // The movie formats' Customize... opens the codec options dialog.
    Orbel::Rendering::installCodecOptionsDialog();
    // Registered before the documents open, so a document read at start-up already finds the
    // transitions in place.
    Orbel::Transitions::registerTransitions();

    openStartupDocuments();
    validateApplication(updater, crashReporter, metrics);
}

void Application::openStartupDocuments()
{
    openParsedFiles();
    // Tests for windows and not for arguments, so an untitled document also appears when documents
    // were named but none left a window open.
    if (baseDocumentWindows().isEmpty())
        newDocument();
}

void Application::newDocument()
{
    // The window has no parent and its pointer is not kept here, so its deletion is not this
    // method's task.
    auto* window = new DocumentWindow(nullptr);
    window->show();
    window->cleanDocument();
}

void Application::tryToQuit()
{
    // The floating panels close first; they stay closed when a save question cancels the quit.
    TitleInspectorManager* panels = TitleInspectorManager::instance();
    panels->closeFontDialog();
    panels->closeColorDialog();
    panels->closeShadowDialog();
    panels->closeBackgroundDialog();
    SoundRecorderManager::instance()->closeSoundRecorder();
    BaseApplication::tryToQuit();
}

void Application::showFonts()
{
    TitleInspectorManager::instance()->openFontDialog();
}

void Application::showColors()
{
    TitleInspectorManager::instance()->openColorDialog();
}

void Application::aboutApplication()
{
    ApplicationAboutDialog dialog(this);
    dialog.exec();
}

// Enables each of these actions for this object without a condition, after the base has handled
// its own. The ticks are read from Preferences on every call: when snapToGrid was false,
// toggleSnapToGrid stores true, and the next call here ticks the entry.
void Application::adjustActions(BaseActionManager* manager)
{
    BaseApplication::adjustActions(manager);
    const auto enable = [this, manager](const char* name) { manager->setActionEnabledFor(name, this); };
    enable("preferences");
    enable("toggleSnapToGrid");
    // The lookup may give null, in which case only the tick is skipped.
    if (QAction* snap = manager->action(QStringLiteral("toggleSnapToGrid")))
        snap->setChecked(Preferences::instance()->snapToGrid());
    enable("toggleTitleSafe");
    if (QAction* titleSafe = manager->action(QStringLiteral("toggleTitleSafe")))
        titleSafe->setChecked(Preferences::instance()->titleSafe());
    enable("showFonts");
    enable("showColors");
    enable("reportBug");
    enable("sendFeedback");
}

void Application::preferencesDialog()
{
    PreferencesDialog dialog(Preferences::instance());
    dialog.exec();
}

void Application::toggleSnapToGrid()
{
    Preferences::instance()->setSnapToGrid(!Preferences::instance()->snapToGrid());
}

void Application::toggleTitleSafe()
{
    Preferences::instance()->setTitleSafe(!Preferences::instance()->titleSafe());
}

QUrl Application::bugReportUrl()
{
    return supportMailUrl("KNM53: Bug Report");
}

QUrl Application::feedbackUrl()
{
    return supportMailUrl("KNM53: Feedback");
}

void Application::setMailOpener(std::function<bool(const QUrl&)> opener)
{
    m_mail_opener = std::move(opener);
}

// The command is the translated name of the action and is used only for the fallback message.
void Application::openMail(const QUrl& url, const QString& command)
{
    // True means only that the link was handed over, not that a message was written or sent.
    const bool started = m_mail_opener ? m_mail_opener(url) : QDesktopServices::openUrl(url);
    if (started)
        return;
    // The address and subject are taken back out of the link, so the message cannot differ from
    // what the mail program would have received. Full decoding turns "Bug%20Report" into "Bug
    // Report".
    showDesktopHandOffMessage(
        activeWindow(), command, tr("No mail program was found to write the message."),
        tr("Write to %1 with the subject \"%2\".")
            .arg(url.path(), QUrlQuery(url).queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded)));
}

void Application::reportBug()
{
    openMail(bugReportUrl(), tr("Report a Bug"));
}

void Application::sendFeedback()
{
    openMail(feedbackUrl(), tr("Send Feedback"));
}

QString Application::helpBookPath()
{
    return applicationDirPath() + QStringLiteral("/../Resources/Help/index.html");
}

void Application::help()
{
    const QFileInfo book(helpBookPath());
    // Also returns when the path names a folder.
    if (!book.isFile())
        return;
    QUrl url = QUrl::fromLocalFile(book.absoluteFilePath());
    // Set on the finished URL, because fromLocalFile would treat a "#" in the path as part of the
    // file name.
    url.setFragment(QStringLiteral("topic-overview"));
    QDesktopServices::openUrl(url);
}
