#pragma once
// What the sharing tests share: certificates made once per process (one authority the clients trust, one
// they do not), settings that point every host at a local test server, the outcome of an upload
// controller as its signals report it, and the debug lines written meanwhile.
#include "Support/LocalHttpsServer.h"
#include "Support/TemporaryFolder.h"
#include "Support/TestCertificates.h"
#include "VireziViruveZurozavoz/Sharing/SharingSettings.h"
#include "VireziViruveZurozavoz/Sharing/UploadController.h"

#include <QSslCertificate>
#include <QStringList>

#include <mutex>

namespace Kinemora::Testing {

inline const TestCertificates& sharingCertificates(bool trusted)
{
    static const TemporaryFolder folders[2];
    static TestCertificates certificates[2];
    static QString failures[2];
    static std::once_flag made;
    std::call_once(made, [] {
        for (int i = 0; i < 2; ++i)
            certificates[i] = makeTestCertificates(folders[i].path(), &failures[i]);
    });
    return certificates[trusted ? 0 : 1];
}

// Skips the test when the openssl tool cannot make certificates.
#define SKIP_WITHOUT_TEST_CERTIFICATES()                                                                               \
    do {                                                                                                               \
        if (::Kinemora::Testing::sharingCertificates(true).isNull()                                                    \
            || ::Kinemora::Testing::sharingCertificates(false).isNull())                                               \
            GTEST_SKIP() << "no test certificates (openssl)";                                                          \
    } while (false)

// Every host at the server; the trusted authority added; the rest as the defaults.
inline Orbel::Rendering::SharingSettings settingsFor(const LocalHttpsServer& server)
{
    Orbel::Rendering::SharingSettings settings;
    settings.facebookWebHost = settings.facebookUploadHost = server.hostAndPort();
    settings.youTubeAccountHost = settings.youTubeUploadHost = server.hostAndPort();
    settings.youTubeDeveloperKey = QStringLiteral("Dev-Key_0123456789");
    settings.transferTimeoutMilliseconds = 20000;
    settings.extraCertificateAuthorities = QSslCertificate::fromPath(sharingCertificates(true).authorityFile);
    return settings;
}

struct UploadOutcome {
    int begins = 0;
    int finishes = 0;
    int status = -1;
    QString videoId;
    float lastProgress = -1;

    void watch(Orbel::Rendering::UploadController& controller)
    {
        QObject::connect(&controller, &Orbel::Rendering::UploadController::beginUpload, [this] { ++begins; });
        QObject::connect(&controller, &Orbel::Rendering::UploadController::updateUploadProgress,
                         [this](float progress) { lastProgress = progress; });
        QObject::connect(&controller, &Orbel::Rendering::UploadController::finishUpload,
                         [this](int finishedStatus, const QString& id) {
                             ++finishes;
                             status = finishedStatus;
                             videoId = id;
                         });
    }
};

// The debug, warning and info lines of every thread while it exists.
class DebugLines {
public:
    DebugLines()
    {
        {
            std::lock_guard<std::mutex> lock(s_mutex);
            s_lines.clear();
        }
        s_previous = qInstallMessageHandler(&DebugLines::collect);
    }
    ~DebugLines() { qInstallMessageHandler(s_previous); }
    DebugLines(const DebugLines&) = delete;
    DebugLines& operator=(const DebugLines&) = delete;

    QStringList lines() const
    {
        std::lock_guard<std::mutex> lock(s_mutex);
        return s_lines;
    }
    QStringList linesContaining(const QString& text) const { return lines().filter(text); }

private:
    static void collect(QtMsgType, const QMessageLogContext&, const QString& message)
    {
        std::lock_guard<std::mutex> lock(s_mutex);
        s_lines.append(message);
    }

    static inline std::mutex s_mutex;
    static inline QStringList s_lines;
    static inline QtMessageHandler s_previous = nullptr;
};

} // namespace Kinemora::Testing
