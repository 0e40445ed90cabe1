#pragma once
// The body of a Facebook upload: the leading text, the movie file streamed from disk, the trailing text
// (FacebookUploadForm makes the texts).
// Thread contract: one thread at a time.
#include "VireziViruveZurozavoz/Sharing/StreamedUploadBody.h"

namespace Orbel::Rendering {

class FacebookUploadData : public StreamedUploadBody {
    Q_OBJECT

public:
    FacebookUploadData(const QString& moviePath, const QString& leading, const QString& trailing);
};

} // namespace Orbel::Rendering
