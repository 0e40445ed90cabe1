#include "OrbelApplication/Application/BaseApplication.h"

#include "OrbelApplication/Actions/BaseActionManager.h"
#include "OrbelApplication/Application/BaseApplicationExceptionHandler.h"
#include "OrbelApplication/CrashReports/CrashReporter.h"
#include "OrbelApplication/Metrics/MetricKeys.h"
#include "OrbelApplication/Metrics/Metrics.h"
#include "OrbelApplication/Resources/ApplicationResources.h"
#include "OrbelApplication/Storage/DataLocation.h"
#include "OrbelApplication/Updates/Updater.h"
#include "OrbelApplication/Windows/BaseDocumentWindow.h"

#include "OrbelFoundation/ExceptionManager.h"
#include "OrbelFoundation/MainThreadQueue.h"

#include <QAction>
#include <QDir>
#include <QDockWidget>
#include <QFileDialog>
#include <QFileOpenEvent>
#include <QImageReader>
#include <QMenu>
#include <QMessageBox>
#include <QPixmap>
#include <QTimer>

#include <algorithm>

namespace {

// QApplication keeps a reference to its argument count for its whole life.
int& qtArgumentCount()
{
    static int count = 1;
    return count;
}

} // namespace

BaseApplication::BaseApplication(int, char** argv)
    : QApplication(qtArgumentCount(), argv)
{
    initializeApplicationResources();
    setQuitOnLastWindowClosed(false);
    // Loads the image plug-ins once, before the first document needs them.
    QImageReader::supportedImageFormats();
    m_exception_handler = boost::shared_ptr<BaseApplicationExceptionHandler>(new BaseApplicationExceptionHandler(this));
    Orbel::Foundation::ExceptionManager::instance().handlers.push_back(m_exception_handler);
    m_idle_timer = new QTimer(this);
    connect(m_idle_timer, &QTimer::timeout, this, &BaseApplication::idle);
    m_idle_timer->start(16);
    connect(this, &QGuiApplication::lastWindowClosed, this, &BaseApplication::continueQuit);
    m_open_dialog = new QFileDialog(nullptr, tr("Open Document"), QDir::homePath(), QString());
    // Qt's own dialog reports the chosen files before its result on every desktop.
    m_open_dialog->setOption(QFileDialog::DontUseNativeDialog);
}

BaseApplication::~BaseApplication()
{
    // While the application object goes, Qt keeps each destroyed modal window in its list of modal windows
    // and a later window's focus-out reads it: a message still open at quit would crash there.
    for (QWidget* widget : topLevelWidgets())
        if (widget->isVisible() && widget->windowModality() != Qt::NonModal)
            widget->hide();
    m_idle_timer->stop();
    m_exception_handler->detach();
    delete m_open_dialog;
}

bool BaseApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        Orbel::Foundation::ExceptionManager::instance().logStandardException("Application::notify");
        return false;
    }
}

bool BaseApplication::event(QEvent* event)
{
    // Never sent on this platform; kept for desktops that hand files to a running program this way.
    if (event->type() == QEvent::FileOpen) {
        openFile(static_cast<QFileOpenEvent*>(event)->file());
        return true;
    }
    return QApplication::event(event);
}

void BaseApplication::initialize() {}

bool BaseApplication::validateApplication(const std::shared_ptr<Orbel::Application::Updater>& updater,
                                          const std::shared_ptr<Orbel::Application::CrashReporter>& crash_reporter,
                                          const std::shared_ptr<Orbel::Application::Metrics>& metrics)
{
    setUpdater(updater);
    // Read by addException on any thread.
    std::atomic_store(&m_crash_reporter, crash_reporter);
    m_metrics = metrics;
    if (m_metrics)
        m_metrics->increaseMetric(Orbel::Application::MetricKeys::LaunchCount);
    // One question at a time: the recovery of the user's work first, then the crash report (whose logs are
    // taken before recovering removes them), then the update check, whose questions wait their turn.
    const bool crashed = m_crash_reporter && m_crash_reporter->findCrash(baseDocumentWindows());
    checkForRecoveryFiles(1, applicationName());
    if (crashed)
        m_crash_reporter->showCrashDialog();
    if (m_updater)
        m_updater->autoCheckForUpdates();
    return true;
}

std::shared_ptr<Orbel::Application::CrashReporter> BaseApplication::crashReporter() const
{
    return std::atomic_load(&m_crash_reporter);
}

void BaseApplication::attachActionManager(BaseActionManager* manager)
{
    m_action_manager = manager;
    if (!manager)
        return;
    manager->createSystemMenu();
    connect(manager, qOverload<QMenu*>(&BaseActionManager::aboutToShowMenu), this, &BaseApplication::aboutToShowMenu);
}

BaseActionManager* BaseApplication::actionManager() const
{
    return m_action_manager;
}

void BaseApplication::setUpdater(const std::shared_ptr<Orbel::Application::Updater>& updater)
{
    if (m_updater)
        disconnect(m_updater.get(), nullptr, this, nullptr);
    m_updater = updater;
    if (m_updater)
        connect(m_updater.get(), &Orbel::Application::Updater::requestRestart, this, &BaseApplication::requestRestart);
}

bool BaseApplication::updateCheckEnabled() const
{
    return m_updater && m_updater->updateCheckEnabled();
}

void BaseApplication::setUpdateCheckEnabled(bool enabled)
{
    if (m_updater)
        m_updater->setUpdateCheckEnabled(enabled);
}

QString BaseApplication::applicationFullName() const
{
    return m_full_name.isEmpty() ? applicationName() : m_full_name;
}

void BaseApplication::setApplicationFullName(const QString& name)
{
    m_full_name = name;
}

QString BaseApplication::dataLocation()
{
    return Orbel::Application::dataLocation();
}

QList<BaseDocumentWindow*> BaseApplication::baseDocumentWindows() const
{
    QList<BaseDocumentWindow*> windows;
    for (QWidget* widget : topLevelWidgets()) {
        auto* window = qobject_cast<BaseDocumentWindow*>(widget);
        if (window && window->isVisible() && !window->testAttribute(Qt::WA_DontShowOnScreen) && !window->parent())
            windows.append(window);
    }
    // Qt keeps its windows in a hash: the order they were made in is the one a person can follow.
    std::sort(windows.begin(), windows.end(), [](const BaseDocumentWindow* left, const BaseDocumentWindow* right) {
        return left->openingOrder() < right->openingOrder();
    });
    return windows;
}

BaseDocumentWindow* BaseApplication::frontBaseDocumentWindow() const
{
    QWidget* active = activeWindow();
    if (!active)
        return nullptr;
    if (auto* window = qobject_cast<BaseDocumentWindow*>(active))
        return window;
    return qobject_cast<BaseDocumentWindow*>(active->parent());
}

BaseDocumentWindow* BaseApplication::commandBaseDocumentWindow() const
{
    QWidget* active = activeWindow();
    if (auto* window = qobject_cast<BaseDocumentWindow*>(active))
        return window;
    if (qobject_cast<QDockWidget*>(active))
        return qobject_cast<BaseDocumentWindow*>(active->parent());
    return nullptr;
}

bool BaseApplication::isQuitting() const
{
    return m_quitting;
}

void BaseApplication::activateWindow()
{
    auto* action = qobject_cast<QAction*>(sender());
    if (!action)
        return;
    const QList<BaseDocumentWindow*> windows = baseDocumentWindows();
    const int index = action->data().toInt();
    // The window menu is built from the same list; a window closed meanwhile is simply not there.
    if (index < 0 || index >= windows.size())
        return;
    windows[index]->activateWindow();
    windows[index]->raise();
}

void BaseApplication::bringAllToFront()
{
    BaseDocumentWindow* front = frontBaseDocumentWindow();
    for (BaseDocumentWindow* window : baseDocumentWindows()) {
        if (window->isMinimized())
            window->showNormal();
        if (window != front)
            window->raise();
    }
    if (front) {
        front->raise();
        front->activateWindow();
    }
}

void BaseApplication::idle()
{
    try {
        Orbel::Foundation::ExecuteMainThreadFunctions();
    } catch (...) {
        Orbel::Foundation::ExceptionManager::instance().logStandardException("BaseApplication::idle");
    }
    // The timer does not fire again while the exception dialog opened here is up: dialogs never stack.
    if (m_crash_reporter && m_crash_reporter->hasExceptions())
        m_crash_reporter->checkForException();
}

void BaseApplication::addException(const QString& text)
{
    // Without a crash reporter there is nowhere to send the report.
    if (const auto reporter = std::atomic_load(&m_crash_reporter))
        reporter->addException(text);
}

void BaseApplication::aboutToShowMenu(QMenu*)
{
    auto* manager = qobject_cast<BaseActionManager*>(sender());
    if (!manager)
        return;
    adjustActions(manager);
    if (BaseDocumentWindow* window = commandBaseDocumentWindow())
        window->adjustActions(manager);
}

void BaseApplication::adjustActions(BaseActionManager* manager)
{
    for (const char* name : {"new", "open", "quit", "about", "clearRecentDocuments"})
        manager->setActionEnabled(name, true);
    if (m_updater)
        manager->setActionEnabled("checkForUpdates", true);
    if (!baseDocumentWindows().isEmpty())
        manager->setActionEnabled("bringAllToFront", true);
    for (BaseDocumentWindow* window : baseDocumentWindows())
        if (window->isWindowModified()) {
            manager->setActionEnabled("saveAll", true);
            break;
        }
}

void BaseApplication::saveAll()
{
    const QList<BaseDocumentWindow*> windows = baseDocumentWindows();
    for (BaseDocumentWindow* window : windows)
        if (window->isWindowModified())
            window->save();
}

void BaseApplication::checkForUpdates()
{
    if (m_updater)
        m_updater->checkForUpdates();
}

void BaseApplication::requestRestart()
{
    // The updater asks once an update is installed; the quit asks about modified documents as ever.
    if (m_updater && m_updater->finishUpdate())
        tryToQuit();
}

void BaseApplication::tryToQuit()
{
    m_quitting = true;
    if (m_updater)
        m_updater->closeDialog();
    if (baseDocumentWindows().isEmpty()) {
        quitEventLoop();
        return;
    }
    documentCloseAccepted();
}

void BaseApplication::documentCloseAccepted()
{
    if (m_action_manager)
        m_action_manager->clearWindowMenu();
    const QList<BaseDocumentWindow*> windows = baseDocumentWindows();
    if (m_quitting && !windows.isEmpty()) {
        windows.first()->close();
        return;
    }
    if (!windows.isEmpty())
        return;
    // The last window went: a quit ends here. Without a menu bar of its own the program could not be
    // quit once its last window is gone, so closing that window by hand quits too.
    if (m_quitting)
        quitEventLoop();
    else
        tryToQuit();
}

void BaseApplication::documentCloseCanceled()
{
    m_quitting = false;
}

void BaseApplication::continueQuit()
{
    if (m_quitting)
        quitEventLoop();
}

void BaseApplication::quitEventLoop()
{
    quit();
}

void BaseApplication::aboutApplication()
{
    const QString name = applicationFullName();
    QMessageBox box;
    box.setWindowTitle(tr("About %1").arg(name));
    box.setText(name);
    box.setInformativeText(QStringLiteral("<h1>%1 %2<h1>").arg(name, applicationVersion()));
    box.setDetailedText(applicationLicenceText());
    const QPixmap logo(QStringLiteral(":/images/logo.png"));
    if (!logo.isNull())
        box.setIconPixmap(logo);
    box.exec();
}
