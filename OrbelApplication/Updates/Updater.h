#pragma once
// Looks for newer versions of the program on its update feed: once a day from the third launch when
// the user agreed on the second, and whenever the user asks. Posts the program's name, version and
// system to the feed address, reads the RSS answer and offers the newest version in the update dialog.
// One check is in flight at a time. Download Update fetches the offered archive with a progress sheet that
// can cancel it, checks its sum and its publisher's signature, unpacks it beside the program folder and
// puts it in that folder's place; the restart question then starts the relaunch tool. Its questions and
// offers wait while another modal question is open. Main thread only.
#include <QDomDocument>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

class QNetworkAccessManager;
class QProgressDialog;
class QTimer;

namespace Orbel::Application {

class UpdaterDialog;
class WebViewFactory;
struct UpdateInstallation;

// The program's update feed; the "FeedAddress" setting replaces it (a test or staging server).
inline constexpr char DefaultUpdateFeedAddress[] =
    "https://updates.kinemora.example/appcast/kinemora/macos_version52.xml";
// The "FeedAddress" setting, or DefaultUpdateFeedAddress when none is set.
QString updateFeedAddress();

class Updater : public QObject {
    Q_OBJECT

public:
    Updater(const std::shared_ptr<WebViewFactory>& web_view_factory, QObject* parent);
    ~Updater() override;

    // https, or plain http to a loopback host; any other address, an empty one included, sends nothing.
    void setUpdateUrl(const QString& url);
    // Once per launch, after the launch count was increased.
    void autoCheckForUpdates();
    // The user's check: offers a skipped version again and reports every failure.
    void checkForUpdates();
    bool updateCheckEnabled() const;
    void setUpdateCheckEnabled(bool enabled);
    void beginUpdateCheckOnNetwork();
    void reportError(const QString& text);
    void closeDialog();
    // How long a check may take before it is aborted (10 s unless changed).
    void setCheckTimeLimit(int milliseconds);
    // The largest download taken when the feed states no smaller size (512 MiB unless changed), and how
    // long a download may go without receiving anything before it is aborted (60 s unless changed).
    void setDownloadLimits(qint64 maximum_bytes, int stall_milliseconds);
    // Where updates go and the key they are checked against (runningProgramInstallation unless changed).
    void setInstallation(const UpdateInstallation& installation);

    // Saves the finished download to a private temporary file, checks it and installs it; on success closes
    // the update dialog and emits requestRestart. False with the text to show in message.
    bool saveDownloadedFile(QNetworkReply* reply, QString& message);
    // Unpacks the archive beside the program folder and puts it in that folder's place. False with the
    // text to show in message (left as it is when no staging folder can be made).
    bool installUpdate(const QString& archive_path, QString& message);
    // The restart question; true when the relaunch tool was started.
    bool finishUpdate();

signals:
    void requestRestart();
    // A check asked for by autoCheckForUpdates or checkForUpdates has come to its end.
    void autoCheckForUpdatesFinished();
    // A question or offer of the check found another modal question open and waits for it to close.
    void waitingForOpenQuestion();

public slots:
    void handleError(QNetworkReply::NetworkError err);
    void responseReceived(QNetworkReply* reply);
    void abortNetworkReply();
    void downloadUpdateRequested();
    void updateDownloadProgress(qint64 received, qint64 total);
    void downloadCanceled();
    void askUserToEnableUpdateCheck();

private:
    // Runs show now when no modal question is open, else once none is: the check never covers a question.
    void whenNoQuestionIsOpen(const std::function<void()>& show);
    void finishCheck(const QString& failure);
    void handleFeed(const QByteArray& body, bool user_initiated);
    void followRedirect(const QUrl& target);
    void limitReplySize(qint64 received);
    void limitDownloadSize(qint64 received, qint64 total);
    qint64 downloadLimit() const;
    void finishDownload(QNetworkReply* reply);
    void showProgressSheet();
    bool copyRelaunchTool();
    void removeRelaunchCopy();

    std::unique_ptr<UpdaterDialog> m_dialog;
    QNetworkAccessManager* m_network_access_manager = nullptr;
    QPointer<QNetworkReply> m_network_reply;
    QTimer* m_timer = nullptr;
    bool m_user_initiated = false;
    bool m_reply_too_large = false;
    int m_time_limit_ms = 10000;
    QString m_update_url;
    QDomDocument m_document;
    QString m_md5sum;
    QString m_signature;
    QString m_version;
    QUrl m_download_url;
    qint64 m_download_length = 0;
    qint64 m_maximum_download_bytes = qint64(512) << 20;
    int m_download_stall_ms = 60000;
    QPointer<QNetworkReply> m_download_reply;
    QPointer<QProgressDialog> m_progress_dialog;
    bool m_download_canceled = false;
    std::unique_ptr<UpdateInstallation> m_installation;
    // The private copy of the relaunch tool, and the folder made for it.
    QString m_relaunch_path;
    QString m_relaunch_folder;
};

} // namespace Orbel::Application
