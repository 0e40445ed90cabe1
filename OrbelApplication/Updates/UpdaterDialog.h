#pragma once
// The window that offers a newer version: the versions, the release notes in a view the factory makes,
// and Skip Version, Remind Me Later and Download Update. Not modal. Main thread only.
#include <QDialog>
#include <QString>

#include <memory>

class QLabel;

namespace Orbel::Application {

class WebViewFactory;

class UpdaterDialog : public QDialog {
    Q_OBJECT

public:
    UpdaterDialog(const std::shared_ptr<WebViewFactory>& web_view_factory, QWidget* parent);

    // Fills in the versions and the notes and shows the window.
    void show(const QString& current_version, const QString& new_version, const QString& release_notes);

signals:
    void downloadUpdate();

public slots:
    void skipPressed();
    void remindLaterPressed();
    void downloadUpdatePressed();

private:
    QLabel* m_info_label = nullptr;
    std::shared_ptr<WebViewFactory> m_web_view_factory;
    QString m_new_version;
};

} // namespace Orbel::Application
