#pragma once
// The program's action manager: the framework's standard actions and menus, the program's own actions
// (document actions dispatched to the command document window, application actions, and the key
// bindings the views copy), and the program's menus File, Edit, Photo, Audio, Title, View and Window.
// Texts are translated in the context "ActionManager" when the actions are made.
// Thread contract: main thread only.
#include "OrbelApplication/Actions/BaseActionManager.h"

class QApplication;
class QMenuBar;

class ActionManager : public BaseActionManager {
    Q_OBJECT

public:
    explicit ActionManager(QObject* parent = nullptr);

    void createMenus(QMenuBar* menu_bar) override;
    void createActions() override;

    QApplication* application() const;
};
