/*
 * Runs the codec options dialog modally: the request's values go in, and after OK its fields come
 * back as a CodecOptionsChoice. Cancelling, or losing the dialog while it runs, gives an empty
 * result. installCodecOptionsDialog registers this function as the runner.
 */
#include "VireziViruveZurozavoz/CodecOptions/CodecOptionsDialogRunner.h"

#include <QPointer>

#include "VireziViruveZurozavoz/CodecOptions/CodecOptionsDialog.h"

namespace Orbel::Rendering {

std::optional<CodecOptionsChoice> runCodecOptionsDialog(QWidget* parent, const CodecOptionsRequest& request)
{
    // The QPointer turns null if the parent deletes the dialog during exec; a plain pointer would
    // dangle and be deleted twice.
    QPointer<CodecOptionsDialog> dialog = new CodecOptionsDialog(
        parent, request.codecNames, request.currentCodecName, {request.frameDuration, request.timescale},
        request.audioFormats, request.audioCodecName, request.audioFormat);
    dialog->setInitialKeyFrameInterval(request.keyFrameInterval);
    dialog->setInitialAverageBitRate(request.averageBitRate);
    try {
        dialog->build(CodecOptionsDialog::CodecOptions(request.options));
    } catch (...) {
        // Otherwise a dialog that failed to build would live on as the parent's child.
        delete dialog;
        throw;
    }
    const int result = dialog->exec();
    // The parent may have gone while the dialog ran.
    if (!dialog)
        return std::nullopt;
    std::optional<CodecOptionsChoice> choice;
    if (result == QDialog::Accepted) {
        choice = CodecOptionsChoice{
            dialog->codecName(),        dialog->frameDuration().value, dialog->frameDuration().timescale,
            dialog->keyFrameInterval(), dialog->averageBitRate(),      dialog->audioCodecName(),
            dialog->audioFormat()};
    }
    delete dialog;
    return choice;
}

void installCodecOptionsDialog()
{
    setCodecOptionsRunner(runCodecOptionsDialog);
}

} // namespace Orbel::Rendering
