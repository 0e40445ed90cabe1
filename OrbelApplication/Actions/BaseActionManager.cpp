/*
 * Builds the application's standard actions and menus, and carries a triggered action to a slot
 * named by a string. createMenus makes the actions first, then the menus that look them up by
 * name; installInWindow shares both with a window. A trigger runs the lambda from registerAction,
 * which leads to the application or the current command window as target, and dispatch calls the
 * slot there. When a menu opens, its changing entries are rebuilt, the stored actions are disabled
 * and a signal lets listeners enable what applies.
 */
#include "OrbelApplication/Actions/BaseActionManager.h"

#include "OrbelApplication/Application/BaseApplication.h"
#include "OrbelApplication/Windows/BaseDocumentWindow.h"

#include "OrbelFoundation/ExceptionManager.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QDockWidget>
#include <QFileInfo>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include <string>

namespace {

// One row of the table in createActions. The slot is null only for the SubmenuAction row, which is
// never dispatched.
struct StandardAction {
    const char* name;
    const char* text;
    QKeySequence shortcut;
    QAction::MenuRole role;
    BaseActionManager::ActionType type;
    const char* slot;
};

} // namespace

BaseActionManager::BaseActionManager(QObject* parent)
    : QObject(parent)
{
}

BaseActionManager::~BaseActionManager() = default;

// Null when there is no application object or it is of another class, so callers test the result
// before use.
BaseApplication* BaseActionManager::baseApplication() const
{
    return qobject_cast<BaseApplication*>(QCoreApplication::instance());
}

QMenu* BaseActionManager::createMenu(const QString& name, const QString& title)
{
    auto* menu = new QMenu(title);
    m_menus.insert(name, menu);
    // aboutToShowMenu is overloaded: the empty qOverload picks the slot without arguments, which
    // finds the menu through sender(), not the signal that carries a menu.
    connect(menu, &QMenu::aboutToShow, this, qOverload<>(&BaseActionManager::aboutToShowMenu));
    return menu;
}

QMenu* BaseActionManager::menu(const QString& name) const
{
    return m_menus.value(name);
}

// Becomes the action's parent and files it under the name; a later action of the same name
// replaces it in the maps. Only application and document actions get a signature and a connection;
// other types are stored unconnected.
void BaseActionManager::registerAction(QAction* action, const QString& name, const char* slot_signature,
                                       ActionType type)
{
    action->setParent(this);
    m_actions.insert(name, action);
    // Removed first, so that a name registered again with another type does not keep the signature
    // of its former action.
    m_slot_signatures.remove(name);
    m_document_actions.insert(name, type == DocumentAction);
    if (type != ApplicationAction && type != DocumentAction)
        return;
    // Each action keeps its own signature, also after another action takes its name.
    const QString signature = QString::fromLatin1(slot_signature);
    m_slot_signatures.insert(name, signature);
    // The lambdas hold the signature by value, as slot_signature need not outlive this call. The
    // target is looked up at trigger time, so one action can serve whichever window is current
    // then.
    if (type == ApplicationAction)
        connect(action, &QAction::triggered, this, [this, signature] { dispatchApplicationAction(signature); });
    else
        connect(action, &QAction::triggered, this, [this, signature] { dispatchDocumentAction(signature); });
}

QAction* BaseActionManager::action(const QString& name) const
{
    return m_actions.value(name);
}

QList<QString> BaseActionManager::actionNames() const
{
    return m_actions.keys();
}

void BaseActionManager::createActions()
{
    const QString fullName =
        baseApplication() ? baseApplication()->applicationFullName() : QCoreApplication::applicationName();
    using Role = QAction::MenuRole;
    // The leading 1 in a slot string is the code Qt's SLOT macro would put there; connect needs
    // it, while setActionEnabledFor strips it. The names must match those used in createMenus and
    // buildOpenRecentMenu, where an unknown name is passed over silently.
    const StandardAction actions[] = {
        {"new", QT_TR_NOOP("New"), QKeySequence::New, Role::TextHeuristicRole, ApplicationAction, "1newDocument()"},
        {"open", QT_TR_NOOP("Open"), QKeySequence::Open, Role::TextHeuristicRole, ApplicationAction, "1openDocument()"},
        {"openRecentSubmenu", QT_TR_NOOP("Open Recent"), QKeySequence(), Role::TextHeuristicRole, SubmenuAction,
         nullptr},
        {"clearRecentDocuments", QT_TR_NOOP("Clear Menu"), QKeySequence(), Role::TextHeuristicRole, ApplicationAction,
         "1clearRecentDocuments()"},
        {"close", QT_TR_NOOP("Close"), QKeySequence::Close, Role::TextHeuristicRole, DocumentAction, "1close()"},
        {"save", QT_TR_NOOP("Save"), QKeySequence::Save, Role::TextHeuristicRole, DocumentAction, "1save()"},
        {"saveAs", QT_TR_NOOP("Save As..."), QKeySequence::SaveAs, Role::TextHeuristicRole, DocumentAction,
         "1saveAs()"},
        {"saveAll", QT_TR_NOOP("Save All"), QKeySequence(), Role::TextHeuristicRole, ApplicationAction, "1saveAll()"},
        {"revertToSaved", QT_TR_NOOP("Revert to Saved"), QKeySequence(), Role::TextHeuristicRole, DocumentAction,
         "1revertToSaved()"},
        {"print", QT_TR_NOOP("Print..."), QKeySequence::Print, Role::TextHeuristicRole, DocumentAction, "1print()"},
        {"pageSetup", QT_TR_NOOP("Page Setup..."), QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_P),
         Role::TextHeuristicRole, DocumentAction, "1pageSetup()"},
        {"quit", QT_TR_NOOP("Exit"), QKeySequence(), Role::TextHeuristicRole, ApplicationAction, "1tryToQuit()"},
        {"undo", QT_TR_NOOP("Undo"), QKeySequence::Undo, Role::TextHeuristicRole, DocumentAction, "1undo()"},
        {"redo", QT_TR_NOOP("Redo"), QKeySequence::Redo, Role::TextHeuristicRole, DocumentAction, "1redo()"},
        {"cut", QT_TR_NOOP("Cut"), QKeySequence::Cut, Role::TextHeuristicRole, DocumentAction, "1cut()"},
        {"copy", QT_TR_NOOP("Copy"), QKeySequence::Copy, Role::TextHeuristicRole, DocumentAction, "1copy()"},
        {"paste", QT_TR_NOOP("Paste"), QKeySequence::Paste, Role::TextHeuristicRole, DocumentAction, "1paste()"},
        {"delete", QT_TR_NOOP("Delete"), QKeySequence::Delete, Role::TextHeuristicRole, DocumentAction, "1clear()"},
        {"selectAll", QT_TR_NOOP("Select All"), QKeySequence::SelectAll, Role::TextHeuristicRole, DocumentAction,
         "1selectAll()"},
        {"about", QT_TR_NOOP("About %1"), QKeySequence(), Role::AboutRole, ApplicationAction, "1aboutApplication()"},
        {"preferences", QT_TR_NOOP("Properties..."), QKeySequence(), Role::PreferencesRole, ApplicationAction,
         "1preferencesDialog()"},
        {"checkForUpdates", QT_TR_NOOP("Check for Updates..."), QKeySequence(), Role::ApplicationSpecificRole,
         ApplicationAction, "1checkForUpdates()"},
        {"help", QT_TR_NOOP("%1 Help"), QKeySequence::HelpContents, Role::TextHeuristicRole, ApplicationAction,
         "1help()"},
        {"sendFeedback", QT_TR_NOOP("Send Feedback..."), QKeySequence(), Role::ApplicationSpecificRole,
         ApplicationAction, "1sendFeedback()"},
        {"reportBug", QT_TR_NOOP("Report a Bug..."), QKeySequence(), Role::ApplicationSpecificRole, ApplicationAction,
         "1reportBug()"},
        {"minimizeWindow", QT_TR_NOOP("Minimize"), QKeySequence(Qt::CTRL | Qt::Key_M), Role::TextHeuristicRole,
         DocumentAction, "1minimizeWindow()"},
        {"zoomWindow", QT_TR_NOOP("Zoom"), QKeySequence(), Role::TextHeuristicRole, DocumentAction, "1zoomWindow()"},
        {"bringAllToFront", QT_TR_NOOP("Bring All to Front"), QKeySequence(), Role::TextHeuristicRole,
         ApplicationAction, "1bringAllToFront()"},
    };
    for (const StandardAction& entry : actions) {
        // Translated before the name goes in, so a translation may move the marker: with the full
        // name Foo, "About %1" becomes "About Foo". Texts without a marker skip arg, which would
        // print a warning for them.
        QString text = tr(entry.text);
        if (text.contains(QLatin1String("%1")))
            text = text.arg(fullName);
        auto* action = new QAction(text, this);
        action->setShortcut(entry.shortcut);
        action->setMenuRole(entry.role);
        // Stored without a signature, so isDocumentAction gives false for it and
        // setActionEnabledFor enables it without looking for a slot.
        if (entry.type == SubmenuAction)
            m_actions.insert(QString::fromLatin1(entry.name), action);
        else
            registerAction(action, QString::fromLatin1(entry.name), entry.slot, entry.type);
    }
}

void BaseActionManager::createMenus(QMenuBar* menu_bar)
{
    createMenus(menu_bar, true);
}

void BaseActionManager::createMenus(QMenuBar* menu_bar, bool list_check_for_updates)
{
    // Must come first: fill looks names up in m_actions and skips those it does not find, so menus
    // filled earlier would hold only separators.
    createActions();
    QMenu* file = createMenu(QStringLiteral("file"), tr("File"));
    QMenu* edit = createMenu(QStringLiteral("edit"), tr("Edit"));
    QMenu* window = createMenu(QStringLiteral("window"), tr("Window"));
    QMenu* openRecent = createMenu(QStringLiteral("openRecentSubmenu"), tr("Open Recent"));
    // Its entries are file names alone; the tip tells apart two files of one name.
    openRecent->setToolTipsVisible(true);
    menu_bar->addMenu(file);
    menu_bar->addMenu(edit);
    menu_bar->addMenu(window);

    // An empty name stands for a separator; a name not stored adds nothing.
    const auto fill = [this](QMenu* menu, const QStringList& names) {
        for (const QString& name : names) {
            if (name.isEmpty())
                menu->addSeparator();
            else if (QAction* entry = m_actions.value(name))
                menu->addAction(entry);
        }
    };
    fill(file, {"new", "open"});
    // Placed between two fills so that the submenu follows Open. It is added as a menu; the action
    // stored under the same name is not used here.
    file->addMenu(openRecent);
    fill(file, {"", "close", "save", "saveAs", "saveAll", "revertToSaved", "", "print", "pageSetup", "", "quit"});
    fill(edit, {"undo", "redo", "", "cut", "copy", "paste", "delete", "selectAll", "", "preferences"});
    fill(window, {"minimizeWindow", "zoomWindow", "", "bringAllToFront", "", "about"});
    // When left out, the action still exists but sits in no menu, so installInWindow adds it to
    // the window itself.
    if (list_check_for_updates)
        fill(window, {"", "checkForUpdates"});
    fill(window, {"", "sendFeedback", "reportBug"});
    // Built here, so the submenu is whole before its first opening.
    buildOpenRecentMenu();
}

void BaseActionManager::createSystemMenu()
{
    // Has no parent widget and so belongs to no single window; installInWindow reads the shared
    // entries from it.
    m_system_menu_bar = new QMenuBar(nullptr);
    createMenus(m_system_menu_bar);
}

QMenuBar* BaseActionManager::systemMenuBar() const
{
    return m_system_menu_bar;
}

// Only menus stored by createMenu count; windows or other menus holding the action do not. For a
// menu that is not stored, key() returns an empty name, so a menu stored under an empty name would
// be missed.
bool BaseActionManager::isInAnyMenu(QAction* action) const
{
    for (QWidget* widget : action->associatedWidgets())
        if (qobject_cast<QMenu*>(widget) && m_menus.key(static_cast<QMenu*>(widget)).size() > 0)
            return true;
    return false;
}

// Does nothing until createSystemMenu has run.
void BaseActionManager::installInWindow(QMainWindow* window)
{
    if (!m_system_menu_bar)
        return;
    QMenuBar* bar = window->menuBar();
    // These are the same menu entries, not copies: the installed windows share the menus, and a
    // rebuilt submenu shows in each of them.
    for (QAction* entry : m_system_menu_bar->actions())
        bar->addAction(entry);
    // Qt honours a shortcut only through a widget that holds the action. "help", for example, is
    // in no menu here, so its shortcut depends on being added to the window.
    for (QAction* entry : m_actions)
        if (!isInAnyMenu(entry))
            window->addAction(entry);
}

void BaseActionManager::setActionEnabled(const QString& name, bool enabled)
{
    if (QAction* entry = m_actions.value(name))
        entry->setEnabled(enabled);
}

QString BaseActionManager::slotSignature(const QString& name) const
{
    return m_slot_signatures.value(name);
}

bool BaseActionManager::isDocumentAction(const QString& name) const
{
    return m_document_actions.value(name, false);
}

// Only ever enables. When the target lacks the slot, the action keeps its present state, so
// several targets can be tried in turn after disableAllActions.
void BaseActionManager::setActionEnabledFor(const QString& name, const QObject* target)
{
    const QString signature = m_slot_signatures.value(name);
    // Without a signature there is no slot to look for, and the action is enabled whatever the
    // target, even a null one.
    if (!signature.isEmpty()) {
        // The signature carries Qt's slot code in front of the normalised signature.
        const QByteArray slot = signature.mid(1).toLatin1();
        // For "1save()" the meta-object is asked for "save()". Inherited slots are found too; a
        // negative index means there is none.
        if (!target || target->metaObject()->indexOfSlot(slot.constData()) < 0)
            return;
    }
    setActionEnabled(name, true);
}

void BaseActionManager::disableAllActions()
{
    for (QAction* entry : m_actions)
        entry->setEnabled(false);
}

void BaseActionManager::aboutToShowMenu()
{
    // Null when the method is called directly instead of by a menu's signal; nothing is rebuilt or
    // disabled then.
    auto* shown = qobject_cast<QMenu*>(sender());
    if (!shown)
        return;
    if (shown == m_menus.value(QStringLiteral("openRecentSubmenu")))
        buildOpenRecentMenu();
    if (shown == m_menus.value(QStringLiteral("window")))
        buildWindowMenu();
    // Disables the stored actions of all the menus, not just the one shown. Recent-file and window
    // entries are not in m_actions and stay enabled.
    disableAllActions();
    emit aboutToShowMenu(shown);
}

void BaseActionManager::buildOpenRecentMenu()
{
    QMenu* submenu = m_menus.value(QStringLiteral("openRecentSubmenu"));
    if (!submenu)
        return;
    for (QAction* entry : m_open_recent_entries) {
        submenu->removeAction(entry);
        // Deletion waits for the event loop, so an entry that is still delivering its triggered
        // signal is not destroyed under it.
        entry->deleteLater();
    }
    m_open_recent_entries.clear();
    BaseApplication* application = baseApplication();
    const QStringList recent = application ? application->recentDocuments() : QStringList();
    for (const QString& path : recent) {
        // A missing file is only passed over for this build; it stays in the application's list
        // and shows again once the file is back.
        if (!QFileInfo::exists(path))
            continue;
        auto* entry = new QAction(QFileInfo(path).fileName(), this);
        // The text is the bare file name, so the full path travels with the entry as its data.
        entry->setData(path);
        entry->setToolTip(QDir::toNativeSeparators(path));
        entry->setStatusTip(QDir::toNativeSeparators(path));
        connect(entry, &QAction::triggered, application, &BaseApplication::openRecentDocument);
        submenu->addAction(entry);
        m_open_recent_entries.append(entry);
    }
    // Recorded like the entries, so the next build removes it too. Three recent paths with one
    // file missing give two entries, this separator and then the clear action.
    if (!recent.isEmpty())
        m_open_recent_entries.append(submenu->addSeparator());
    // Not recorded: added again, it moves to the end.
    if (QAction* clear = m_actions.value(QStringLiteral("clearRecentDocuments"))) {
        submenu->removeAction(clear);
        submenu->addAction(clear);
    }
}

void BaseActionManager::clearWindowMenu()
{
    QMenu* window = m_menus.value(QStringLiteral("window"));
    if (!window)
        return;
    // Takes out only what buildWindowMenu recorded; the fixed entries from createMenus stay in
    // place.
    for (QAction* entry : m_window_entries) {
        window->removeAction(entry);
        // The dock widgets' own toggle actions belong to them.
        if (entry->parent() == this)
            entry->deleteLater();
    }
    m_window_entries.clear();
}

void BaseActionManager::buildWindowMenu()
{
    // Cleared before the checks below, so old window entries do not linger when there is no
    // application or no window to list.
    clearWindowMenu();
    QMenu* menu = m_menus.value(QStringLiteral("window"));
    BaseApplication* application = baseApplication();
    if (!menu || !application)
        return;
    BaseDocumentWindow* front = application->frontBaseDocumentWindow();
    if (front) {
        const QList<QDockWidget*> docks = front->findChildren<QDockWidget*>();
        if (!docks.isEmpty()) {
            m_window_entries.append(menu->addSeparator());
            // findChildren searches the whole tree, so it also returns docks nested deeper; the
            // parent test keeps only those directly under the front window.
            for (QDockWidget* dock : docks)
                if (dock->parent() == front) {
                    // Qt keeps this action in step with the dock's visibility, so it needs no
                    // connection or check mark from here.
                    menu->addAction(dock->toggleViewAction());
                    m_window_entries.append(dock->toggleViewAction());
                }
        }
    }
    const QList<BaseDocumentWindow*> windows = application->baseDocumentWindows();
    if (windows.isEmpty())
        return;
    m_window_entries.append(menu->addSeparator());
    for (int index = 0; index < windows.size(); ++index) {
        auto* entry = new QAction(windows[index]->windowName(), this);
        entry->setCheckable(true);
        // With no front window, front is null and no entry is checked.
        entry->setChecked(windows[index] == front);
        // The index refers to the window list as it was when the menu was built, so it is only
        // meaningful against that same order.
        entry->setData(index);
        connect(entry, &QAction::triggered, application, &BaseApplication::activateWindow);
        menu->addAction(entry);
        m_window_entries.append(entry);
    }
}

void BaseActionManager::dispatchDocumentAction(const QString& slot_signature)
{
    BaseApplication* application = baseApplication();
    // Looked up at each trigger; with no command window the action is dropped silently.
    BaseDocumentWindow* window = application ? application->commandBaseDocumentWindow() : nullptr;
    if (window)
        dispatch(window, slot_signature, "dispatchDocumentAction: %1");
}

void BaseActionManager::dispatchApplicationAction(const QString& slot_signature)
{
    // Any QCoreApplication will do as target, not just a BaseApplication, because the slot is
    // found by its name.
    if (QCoreApplication* application = QCoreApplication::instance())
        dispatch(application, slot_signature, "dispatchApplicationAction: %1");
}

void BaseActionManager::dispatch(QObject* target, const QString& slot_signature, const char* context)
{
    const QByteArray slot = slot_signature.toUtf8();
    // The slot is known only as a string, so it is connected for this one call and run by emitting
    // the signal. If the target has no such slot, the connection is invalid and the emit does not
    // reach the target through it.
    const QMetaObject::Connection connection = connect(this, SIGNAL(dispatchAction()), target, slot.constData());
    try {
        emit dispatchAction();
    } catch (...) {
        // Names the action in the log, as in "dispatchDocumentAction: 1save()". The exception ends
        // here, since Qt does not support exceptions thrown through its signal and event handling.
        const std::string where = QString::fromLatin1(context).arg(slot_signature).toStdString();
        Orbel::Foundation::ExceptionManager::instance().logStandardException(where);
    }
    // Reached after a logged exception as well. A connection left in place would run this slot
    // again at the next dispatch, along with the one meant.
    disconnect(connection);
}
