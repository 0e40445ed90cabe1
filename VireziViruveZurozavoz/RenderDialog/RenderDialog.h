#pragma once
// Where the user makes a movie: one tab per render panel, "Make Movie..." and "Cancel". It starts the
// selected panel, keeps the buttons in step with it (laid out, waiting for the user's file choice,
// rendering, finished), and when the panel has finished it hides, hands the render settings back after
// a success and reports the result with the post action.
// Thread contract: main thread only.
#include <QDialog>
#include <QList>
#include <QString>

#include <memory>

#include "OrbelFoundation/AspectRatio.h"
#include "OrbelFoundation/GeometryPrimitives.h"
#include "OrbelFoundation/Properties.h"
#include "VireziViruveZurozavoz/RenderDialog/RenderFormatEnum.h"
#include "VireziViruveZurozavoz/RenderDialog/RenderPostAction.h"

class QPushButton;
class QTabWidget;

namespace Orbel::MotionFramework {
class NewMotionModel;
}

namespace Orbel::Rendering {

class BaseRenderPanel;

// The render settings the dialog loads and hands back.
using RenderSettings = Foundation::Properties;

class RenderDialog : public QDialog {
    Q_OBJECT

public:
    RenderDialog(QWidget* parent, const MotionFramework::AspectRatio& aspectRatio, const geometry::Size& movieSize);
    ~RenderDialog() override;

    // Adds the panel of that kind; a kind without a panel is a failed check. The social network's panel
    // takes the options as its log-in's web view factory (a FacebookWebViewFactory, not null).
    void registerRenderFormatWithOptions(RenderFormatEnum format, int option, void* options);
    // Once: lays the dialog out, loads the settings into every panel, selects the stored tab and shows
    // the dialog (not modal). Without panels it warns and reports an unsuccessful end instead.
    void showDialog(const std::shared_ptr<MotionFramework::NewMotionModel>& model, const QString& documentName,
                    const RenderSettings& renderSettings, void* options);

    BaseRenderPanel* currentRenderPanel() const { return m_current_panel; }
    const QList<BaseRenderPanel*>& renderPanels() const { return m_panels; }
    const RenderSettings& renderSettings() const { return m_render_settings; }
    QPushButton* makeMovieButton() const { return m_make_movie_button; }
    QPushButton* cancelButton() const { return m_cancel_button; }
    QTabWidget* tabWidget() const { return m_tabs; }
    bool isRendering() const { return m_rendering; }

    void enableUserInterface();
    void disableUserInterface();

    // After an accepted end every panel writes its settings and renderDialogDidChangeSettings reports them.
    void done(int result) override;

signals:
    void renderDialogDidFinish(bool success, QString error_string, QString exception_string,
                               Orbel::Rendering::RenderPostAction render_post_action);
    void renderDialogDidChangeSettings(Orbel::Foundation::Properties settings);

protected:
    // Escape cancels a running render, otherwise it closes the dialog.
    void keyPressEvent(QKeyEvent* event) override;

private slots:
    void renderPanelFinished(bool success, QString error_string, QString exception_string,
                             Orbel::Rendering::RenderPostAction render_post_action);
    void updateRenderButtons();
    void reenableCancelButton();
    void makeMoviePressed();
    void cancelPressed();
    void currentRenderPanelChanged(int index);
    void handleContinueRender(int result);

private:
    void layOut();
    void selectRenderPanel(BaseRenderPanel* panel);
    void setButtonsEnabled(bool enabled);

    MotionFramework::AspectRatio m_aspect_ratio;
    geometry::Size m_movie_size;
    QTabWidget* m_tabs = nullptr;
    QPushButton* m_make_movie_button = nullptr;
    QPushButton* m_cancel_button = nullptr;
    QList<BaseRenderPanel*> m_panels;
    BaseRenderPanel* m_current_panel = nullptr;
    bool m_rendering = false;
    bool m_waiting = false;
    bool m_finished = false;
    std::shared_ptr<MotionFramework::NewMotionModel> m_motion_model;
    QString m_document_name;
    RenderSettings m_render_settings;
    void* m_options = nullptr;
};

} // namespace Orbel::Rendering

Q_DECLARE_METATYPE(Orbel::Foundation::Properties)
