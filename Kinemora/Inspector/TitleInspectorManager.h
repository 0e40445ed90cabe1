#pragma once
// The four floating panels the title panes of all windows share (Qt's font and colour panels, the shadow
// and background panels), each open at most once, and the title pane of the window activated last: the
// panels are loaded from it and every change made in a panel goes to it; with none, changes are dropped.
// Loading a panel never writes into the titles. Thread contract: main thread only.
#include <QColor>
#include <QFont>
#include <QObject>

class BackgroundDialog;
class QColorDialog;
class QFontDialog;
class ShadowDialog;
class TitleInspector;

class TitleInspectorManager : public QObject {
    Q_OBJECT

public:
    static TitleInspectorManager* instance();
    ~TitleInspectorManager() override;

    void activateTitleInspector(TitleInspector* inspector);
    // Only the active pane is withdrawn.
    void deactiveTitleInspector(TitleInspector* inspector);
    // Loads the open panels from the pane when it is the active one.
    void updateTitleInspector(TitleInspector* inspector);

    TitleInspector* activeTitleInspector() const { return m_active_inspector; }
    QFontDialog* fontDialog() const { return m_font_dialog; }
    QColorDialog* colorDialog() const { return m_color_dialog; }
    ShadowDialog* shadowDialog() const { return m_shadow_dialog; }
    BackgroundDialog* backgroundDialog() const { return m_background_dialog; }

public slots:
    void openFontDialog();
    void openColorDialog();
    void openShadowDialog();
    void openBackgroundDialog();
    void closeFontDialog();
    void closeColorDialog();
    void closeShadowDialog();
    void closeBackgroundDialog();
    void fontDialogFinished(int result);
    void currentFontChanged(QFont font);
    void colorDialogFinished(int result);
    void currentColorChanged(QColor color);
    void shadowDialogFinished(int result);
    void currentShadowChanged(bool enabled, float angle_radians, float distance, float blur, QColor color);
    void backgroundDialogFinished(int result);
    void currentBackgroundChanged(bool enabled, QColor color, int horizontal_edge, int vertical_edge);

private:
    TitleInspectorManager() = default;
    // Cuts the panel's connections to the manager and forgets it; deleted at once or later.
    template <typename Dialog>
    void endDialog(Dialog*& dialog, bool now);

    QFontDialog* m_font_dialog = nullptr;
    QColorDialog* m_color_dialog = nullptr;
    ShadowDialog* m_shadow_dialog = nullptr;
    BackgroundDialog* m_background_dialog = nullptr;
    TitleInspector* m_active_inspector = nullptr;
};
