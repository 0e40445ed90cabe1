#pragma once
// The registry of the program's actions by name, the standard File, Edit and Window menus, and the
// dispatch of a chosen action to the application object or the command document window by slot
// signature ("1newDocument()"). Every opening of one of its menus disables all actions and lets the
// application object and the command document window enable what applies. The menu bar it builds has
// no window; each document window shows the same menus in its own menu bar and carries the actions
// that are in no menu, so their shortcuts work there.
// Thread contract: main thread only.
#include <QMap>
#include <QObject>
#include <QString>

#include <QList>

class BaseApplication;
class QAction;
class QMainWindow;
class QMenu;
class QMenuBar;

class BaseActionManager : public QObject {
    Q_OBJECT

public:
    enum ActionType { ApplicationAction = 0, DocumentAction = 1, SubmenuAction = 2, ShortcutAction = 3 };

    explicit BaseActionManager(QObject* parent = nullptr);
    ~BaseActionManager() override;

    BaseApplication* baseApplication() const;

    // A parentless menu stored under the name, reporting its openings to this manager.
    QMenu* createMenu(const QString& name, const QString& title);
    QMenu* menu(const QString& name) const;
    // The manager becomes the action's parent; application and document actions dispatch to the slot.
    void registerAction(QAction* action, const QString& name, const char* slot_signature, ActionType type);
    QAction* action(const QString& name) const;
    QList<QString> actionNames() const;

    virtual void createActions();
    virtual void createMenus(QMenuBar* menu_bar);
    void createMenus(QMenuBar* menu_bar, bool list_check_for_updates);
    void createSystemMenu();
    QMenuBar* systemMenuBar() const;
    // Shows the menus in the window's own menu bar and adds every action that is in no menu to it.
    void installInWindow(QMainWindow* window);

    void setActionEnabled(const QString& name, bool enabled);
    // The slot signature a dispatched action was registered with ("1newDocument()"); empty for others.
    QString slotSignature(const QString& name) const;
    // Whether the action is dispatched to the command document window.
    bool isDocumentAction(const QString& name) const;
    // Enables a dispatched action only when the target has its slot, so no menu offers a command its
    // target cannot run; other actions are enabled as they are.
    void setActionEnabledFor(const QString& name, const QObject* target);
    void disableAllActions();
    void clearWindowMenu();

signals:
    void aboutToShowMenu(QMenu* menu);
    void dispatchAction();

public slots:
    void aboutToShowMenu();
    void buildOpenRecentMenu();
    void buildWindowMenu();
    void dispatchDocumentAction(const QString& slot_signature);
    void dispatchApplicationAction(const QString& slot_signature);

private:
    void dispatch(QObject* target, const QString& slot_signature, const char* context);
    bool isInAnyMenu(QAction* action) const;

    QMap<QString, QAction*> m_actions;
    QMap<QString, QString> m_slot_signatures;
    QMap<QString, bool> m_document_actions;
    QMap<QString, QMenu*> m_menus;
    QList<QAction*> m_open_recent_entries;
    QList<QAction*> m_window_entries;
    QMenuBar* m_system_menu_bar = nullptr;
};
