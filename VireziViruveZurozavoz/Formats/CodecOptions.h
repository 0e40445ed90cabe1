#pragma once
// What customizing an AV movie format asks of the codec options dialog, and the hook that opens it.
// The format only fills the request and applies the choice; the application installs the dialog.
// Thread contract: main thread only.
#include <QMap>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "VireziViruveZurozavoz/Formats/AudioFormats.h"

class QWidget;

namespace Orbel::Rendering {

// The dialog's sections: key frames and data rate only.
inline constexpr int KeyFrameAndDataRateOptions = 4;

struct CodecOptionsRequest {
    QStringList codecNames;
    QString currentCodecName;
    std::int64_t frameDuration = 1;
    int timescale = 30;
    QMap<QString, AudioFormats> audioFormats;
    QString audioCodecName;
    std::shared_ptr<AudioFormat> audioFormat;
    unsigned int keyFrameInterval = 0;
    std::uint32_t averageBitRate = 0;
    int options = KeyFrameAndDataRateOptions;
};

// What the user accepted.
struct CodecOptionsChoice {
    QString codecName;
    std::int64_t frameDuration = 1;
    int timescale = 30;
    unsigned int keyFrameInterval = 0;
    std::uint32_t averageBitRate = 0;
    QString audioCodecName;
    std::shared_ptr<AudioFormat> audioFormat;
};

// Runs the dialog modally over the parent; no choice when it is rejected.
using CodecOptionsRunner =
    std::function<std::optional<CodecOptionsChoice>(QWidget* parent, const CodecOptionsRequest& request)>;

// Without a runner, customizing changes nothing (as if the dialog were rejected).
void setCodecOptionsRunner(CodecOptionsRunner runner);
const CodecOptionsRunner& codecOptionsRunner();

} // namespace Orbel::Rendering
