// The shared title panels: opening, closing, loading them from the active title pane and passing their
// changes on to it.
#include "Kinemora/Inspector/TitleInspectorManager.h"

#include "Kinemora/Inspector/BackgroundDialog.h"
#include "Kinemora/Inspector/ShadowDialog.h"
#include "Kinemora/Inspector/TitleInspector.h"

#include "OrbelFoundation/Color.h"

#include <QColorDialog>
#include <QFontDialog>
#include <QSignalBlocker>
#include <QTextEdit>

#include <mutex>

// Built on the first call and kept for the rest of the run: the static is a plain pointer, so
// program exit does not run the destructor by itself. As a QObject the manager belongs to the
// thread of that first call, which therefore has to be the main thread.
TitleInspectorManager* TitleInspectorManager::instance()
{
    static TitleInspectorManager* manager = nullptr;
    static std::once_flag once;
    std::call_once(once, [] { manager = new TitleInspectorManager; });
    return manager;
}

// Closing a visible QDialog rejects it and emits finished, so the matching slot still runs here;
// it clears the member and leaves the panel to deleteLater.
TitleInspectorManager::~TitleInspectorManager()
{
    if (m_font_dialog)
        m_font_dialog->close();
    if (m_color_dialog)
        m_color_dialog->close();
    if (m_shadow_dialog)
        m_shadow_dialog->close();
    if (m_background_dialog)
        m_background_dialog->close();
}

void TitleInspectorManager::openFontDialog()
{
    // The member doubles as the "is open" flag: it is set only between opening and endDialog, so a
    // second call leaves the open panel as it is.
    if (m_font_dialog)
        return;
    m_font_dialog = new QFontDialog;
    m_font_dialog->setOption(QFontDialog::DontUseNativeDialog);
    m_font_dialog->setWindowFlags(m_font_dialog->windowFlags() | Qt::WindowStaysOnTopHint);
    // Without buttons there is no accept step: each change made in the panel reaches the title at
    // once through currentFontChanged.
    m_font_dialog->setOption(QFontDialog::NoButtons);
    connect(m_font_dialog, &QFontDialog::currentFontChanged, this, &TitleInspectorManager::currentFontChanged);
    connect(m_font_dialog, &QDialog::finished, this, &TitleInspectorManager::fontDialogFinished);
    m_font_dialog->show();
    // Opened from the menu as well as from the pane: the panel starts on the selected title's font.
    updateTitleInspector(m_active_inspector);
}

void TitleInspectorManager::openColorDialog()
{
    if (m_color_dialog)
        return;
    m_color_dialog = new QColorDialog;
    m_color_dialog->setWindowFlags(m_color_dialog->windowFlags() | Qt::WindowStaysOnTopHint);
    m_color_dialog->setOption(QColorDialog::DontUseNativeDialog);
    m_color_dialog->setOption(QColorDialog::NoButtons);
    // Lets the user choose the opacity too, so the colour passed on can carry an alpha below 255.
    m_color_dialog->setOption(QColorDialog::ShowAlphaChannel);
    connect(m_color_dialog, &QColorDialog::currentColorChanged, this, &TitleInspectorManager::currentColorChanged);
    connect(m_color_dialog, &QDialog::finished, this, &TitleInspectorManager::colorDialogFinished);
    m_color_dialog->show();
    updateTitleInspector(m_active_inspector);
}

void TitleInspectorManager::openShadowDialog()
{
    if (m_shadow_dialog)
        return;
    // No parent widget owns the panel, so it lives until endDialog deletes it.
    m_shadow_dialog = new ShadowDialog(nullptr);
    m_shadow_dialog->setWindowFlags(m_shadow_dialog->windowFlags() | Qt::WindowStaysOnTopHint);
    connect(m_shadow_dialog, &ShadowDialog::currentShadowChanged, this, &TitleInspectorManager::currentShadowChanged);
    connect(m_shadow_dialog, &QDialog::finished, this, &TitleInspectorManager::shadowDialogFinished);
    m_shadow_dialog->show();
}

void TitleInspectorManager::openBackgroundDialog()
{
    if (m_background_dialog)
        return;
    m_background_dialog = new BackgroundDialog(nullptr);
    m_background_dialog->setWindowFlags(m_background_dialog->windowFlags() | Qt::WindowStaysOnTopHint);
    connect(m_background_dialog, &BackgroundDialog::currentBackgroundChanged, this,
            &TitleInspectorManager::currentBackgroundChanged);
    connect(m_background_dialog, &QDialog::finished, this, &TitleInspectorManager::backgroundDialogFinished);
    m_background_dialog->show();
}

// Takes the member itself by reference, so that clearing it here lets the next open call build a
// new panel, even while an old one still waits for its deferred deletion.
template <typename Dialog>
void TitleInspectorManager::endDialog(Dialog*& dialog, bool now)
{
    if (!dialog)
        return;
    // Cut before deletion, so that nothing the panel emits on its way out reaches the manager.
    // Connections to other receivers stay.
    disconnect(dialog, nullptr, this, nullptr);
    if (now)
        delete dialog;
    else
        dialog->deleteLater();
    dialog = nullptr;
}

// Deletes the panel at once, so it must not be called from one of the panel's own signals; the
// finished slots take the deferred way for that reason.
void TitleInspectorManager::closeFontDialog()
{
    endDialog(m_font_dialog, true);
}

void TitleInspectorManager::closeColorDialog()
{
    endDialog(m_color_dialog, true);
}

void TitleInspectorManager::closeShadowDialog()
{
    endDialog(m_shadow_dialog, true);
}

void TitleInspectorManager::closeBackgroundDialog()
{
    endDialog(m_background_dialog, true);
}

// Runs inside the panel's own finished signal. Deleting the sender there would pull it away under
// its running code, so it is deleted once control is back in the event loop.
void TitleInspectorManager::fontDialogFinished(int)
{
    endDialog(m_font_dialog, false);
}

void TitleInspectorManager::colorDialogFinished(int)
{
    endDialog(m_color_dialog, false);
}

void TitleInspectorManager::shadowDialogFinished(int)
{
    endDialog(m_shadow_dialog, false);
}

void TitleInspectorManager::backgroundDialogFinished(int)
{
    endDialog(m_background_dialog, false);
}

// The pane is held by plain pointer and is not cleared when it dies, so a pane has to be withdrawn
// with deactiveTitleInspector before it is destroyed.
void TitleInspectorManager::currentFontChanged(QFont font)
{
    if (m_active_inspector)
        m_active_inspector->fontChanged(font);
}

void TitleInspectorManager::currentColorChanged(QColor color)
{
    if (m_active_inspector)
        m_active_inspector->colorChanged(color);
}

void TitleInspectorManager::currentShadowChanged(bool enabled, float angle_radians, float distance, float blur,
                                                 QColor color)
{
    if (m_active_inspector)
        m_active_inspector->shadowChanged(enabled, angle_radians, distance, blur, color);
}

void TitleInspectorManager::currentBackgroundChanged(bool enabled, QColor color, int horizontal_edge, int vertical_edge)
{
    if (m_active_inspector)
        m_active_inspector->backgroundChanged(enabled, color, horizontal_edge, vertical_edge);
}

// The pane becomes active before the load, because updateTitleInspector ignores any other pane.
// Passing null drops the active pane and loads nothing.
void TitleInspectorManager::activateTitleInspector(TitleInspector* inspector)
{
    m_active_inspector = inspector;
    updateTitleInspector(inspector);
}

void TitleInspectorManager::deactiveTitleInspector(TitleInspector* inspector)
{
    // Windows may report in either order: if B was activated before A withdraws, the active pane
    // is already B and has to stay.
    if (m_active_inspector == inspector)
        m_active_inspector = nullptr;
}

void TitleInspectorManager::updateTitleInspector(TitleInspector* inspector)
{
    if (!inspector || inspector != m_active_inspector)
        return;
    QTextEdit* editor = inspector->textField();
    if (m_color_dialog) {
        // Setting the colour would otherwise emit currentColorChanged, and the mere loading of the
        // panel would be written into the titles as an edit. The other three panels are silenced
        // for the same reason.
        const QSignalBlocker silent(m_color_dialog);
        m_color_dialog->setCurrentColor(editor->textColor());
    }
    if (m_font_dialog) {
        const QSignalBlocker silent(m_font_dialog);
        m_font_dialog->setCurrentFont(editor->currentFont());
    }
    if (m_shadow_dialog) {
        bool enabled = false;
        float angle = 0, distance = 0, blur = 0;
        Orbel::Graphics::Color color;
        // Shadow values belong to the title and not to its text, so they come from the pane's
        // selection instead of the editor.
        inspector->getCurrentShadow(enabled, angle, distance, blur, color);
        const QSignalBlocker silent(m_shadow_dialog);
        m_shadow_dialog->setCurrentShadow(enabled, angle, distance, blur, Orbel::Graphics::getQColor(color));
    }
    if (m_background_dialog) {
        bool enabled = false;
        Orbel::Graphics::Color color;
        int horizontal = -1, vertical = -1;
        inspector->getCurrentBackground(enabled, color, horizontal, vertical);
        const QSignalBlocker silent(m_background_dialog);
        m_background_dialog->setCurrentBackground(enabled, Orbel::Graphics::getQColor(color), horizontal, vertical);
    }
}
