#pragma once
// Answers the questions of a start as they come, each with its reject, and records what a user would
// have seen: the titles in the order they showed, and every moment two dialogs were visible at once.
#include <QList>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <functional>

class QDialog;

namespace ApplicationTest {

// The visible dialogs, window-modal message boxes among them.
QList<QDialog*> visibleDialogs();

class StartUpAnswerer {
public:
    // shown sees each modal dialog before it is answered; it may wait (the answerer does not look again
    // meanwhile).
    explicit StartUpAnswerer(std::function<void(QDialog*)> shown = {});

    QStringList seen;
    QStringList together;

private:
    void look();

    std::function<void(QDialog*)> m_shown;
    bool m_looking = false;
    QList<QPointer<QDialog>> m_known;
    QTimer m_timer;
};

} // namespace ApplicationTest
