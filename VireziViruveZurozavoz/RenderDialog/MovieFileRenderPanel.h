#pragma once
// The base of the tabs whose Make Movie first asks for the movie file: start opens the save dialog in the
// last folder with the proposed name, cancel also closes it, and the user's choice goes to movieFileChosen.
// Thread contract: main thread only.
#include <optional>

#include "VireziViruveZurozavoz/RenderDialog/BaseRenderPanel.h"

namespace Orbel::Rendering {

class MovieSaveDialog;

class MovieFileRenderPanel : public BaseRenderPanel {
    Q_OBJECT

public:
    ~MovieFileRenderPanel() override;

    // Opens the save dialog and waits for the user.
    int start() override;
    // Also closes the save dialog while it waits for the user.
    void cancel() override;

    MovieSaveDialog* saveDialog() const { return m_save_dialog; }

protected:
    MovieFileRenderPanel(const MotionFramework::AspectRatio& aspectRatio, const geometry::Size& movieSize);

    // The name the dialog proposes, without the extension.
    virtual QString proposedMovieName() const = 0;
    // The extension of the movie the current choices make (without its dot); nothing when none can be made,
    // and then start does not start.
    virtual std::optional<QString> movieExtension() const = 0;
    // The file the user chose; empty when the dialog was cancelled.
    virtual void movieFileChosen(const QString& path) = 0;

private slots:
    void saveDialogDialogDone(int result);

private:
    MovieSaveDialog* m_save_dialog;
};

} // namespace Orbel::Rendering
