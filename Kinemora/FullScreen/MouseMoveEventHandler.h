#pragma once
// What sees every mouse move of the program: an event filter on the application object that hands the
// moves over one widget (or inside it) to the object that stands for that widget. It never stops an event.
// Thread contract: main thread only.
#include <QObject>

class QMouseEvent;
class QWidget;

// A widget that wants the mouse moves over itself and its children, whichever child they reach.
// Nothing deletes through it.
class StupidInterface {
public:
    virtual void doMouseMoveEvent(QMouseEvent* event) = 0;
    // The widget whose moves are wanted.
    virtual QWidget* toFuckingWidget() = 0;

protected:
    ~StupidInterface() = default;
};

class MouseMoveEventHandler : public QObject {
    Q_OBJECT
public:
    // Not installed yet: the owner installs it on the application and removes it again.
    MouseMoveEventHandler(QObject* parent, StupidInterface* target);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    StupidInterface* m_target;
};
