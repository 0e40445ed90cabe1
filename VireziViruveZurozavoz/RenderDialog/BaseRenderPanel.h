#pragma once
// The common base of the render dialog's tabs: the operations the dialog calls, what it hands to the
// selected panel (the model, the document's name, the options), one running render controller, the
// folder the user last saved a movie into, and the report of the end of a render with what the window
// is to do with the movie.
// Thread contract: main thread only.
#include <QString>
#include <QWidget>

#include <memory>

#include "OrbelFoundation/AspectRatio.h"
#include "OrbelFoundation/GeometryPrimitives.h"
#include "VireziViruveZurozavoz/RenderDialog/RenderPostAction.h"

namespace Orbel::Foundation {
class Properties;
}

namespace Orbel::MotionFramework {
class NewMotionModel;
}

namespace Orbel::Rendering {

class RenderController;

class BaseRenderPanel : public QWidget {
    Q_OBJECT

public:
    // What start returns.
    enum StartResult { NotStarted = 0, Started = 1, WaitingForUser = 2 };

    BaseRenderPanel(const MotionFramework::AspectRatio& aspectRatio, const geometry::Size& movieSize);
    // Deletes a running controller at once, which ends its tool.
    ~BaseRenderPanel() override;

    virtual QString identifier() const = 0;
    virtual QString displayTitle() const = 0;
    virtual bool canStart() const = 0;
    // Started in the base.
    virtual int start();
    // Cancels the running controller, if any.
    virtual void cancel();
    virtual RenderPostAction renderPostAction() const;
    virtual void enableUserInterface() = 0;
    virtual void disableUserInterface() = 0;
    virtual void loadFromRenderSettings(const Foundation::Properties& settings);
    virtual void saveToRenderSettings(Foundation::Properties& settings);
    virtual QString defaultIdentifier(const MotionFramework::AspectRatio& aspectRatio) const;
    virtual void viewWillBeSwappedIn();
    virtual void viewWillBeSwappedOut();

    // Set by the dialog while the panel is selected.
    void setMotionModel(const std::shared_ptr<MotionFramework::NewMotionModel>& model) { m_model = model; }
    const std::shared_ptr<MotionFramework::NewMotionModel>& motionModel() const { return m_model; }
    void setDocumentName(const QString& name) { m_document_name = name; }
    const QString& documentName() const { return m_document_name; }
    void setOptions(void* options) { m_options = options; }
    void* options() const { return m_options; }

    const MotionFramework::AspectRatio& aspectRatio() const { return m_aspect_ratio; }
    const geometry::Size& movieSize() const { return m_movie_size; }
    RenderController* renderController() const { return m_render_controller; }

    // The folder of the last saved movie, else the user's movies folder, else the home folder (a folder
    // that no longer exists is passed over).
    static QString defaultDirectory();
    static void setDefaultDirectory(const QString& folder);
    // The document name up to its first dot: "Trip.2015" gives "Trip".
    QString defaultFilename() const;

    // Takes a new controller and starts it on the model; one at a time.
    void startRenderController(RenderController* render_controller);
    // Lets the controller go (later) and forgets it.
    void finishRenderController();

public slots:
    virtual void setRenderingProgress(float progress_value);
    // Lets the controller go and reports the end with the panel's post action.
    virtual void renderControllerFinished(bool success, QString error_string, QString exception_string);

signals:
    void renderPanelFinished(bool success, QString error_string, QString exception_string,
                             Orbel::Rendering::RenderPostAction render_post_action = RenderPostAction());
    void reenableCancelButton();
    void updateRenderButtons();
    // 1: the render started after the user's choice; 0: the user cancelled it.
    void continueRender(int status);

private:
    std::shared_ptr<MotionFramework::NewMotionModel> m_model;
    QString m_document_name;
    void* m_options = nullptr;
    MotionFramework::AspectRatio m_aspect_ratio;
    geometry::Size m_movie_size;
    RenderController* m_render_controller = nullptr;
};

} // namespace Orbel::Rendering
