#pragma once
// What a YouTubeUploader reports: the outcome of the log-in, of the upload, and the upload's progress.
// Thread contract: called on the uploader's thread.
#include <QString>
#include <QtGlobal>

namespace Orbel::Rendering {

class YouTubeUploaderStatusInterface {
public:
    virtual void loginFailed() = 0;
    virtual void loginSucceeded() = 0;
    virtual void uploadFailed() = 0;
    // The identifier read from the reply; empty when it carried none.
    virtual void uploadSucceeded(QString videoId) = 0;
    virtual void uploadProgress(qint64 bytesSent, qint64 bytesTotal) = 0;

protected:
    ~YouTubeUploaderStatusInterface() = default;
};

} // namespace Orbel::Rendering
