#pragma once
// The inspector pane of selected blank slides (path segments of slides whose picture is a solid colour):
// how long they stay on screen, their colour, and the way to the transitions after them. The widgets are
// connected only while the pane is filled, so filling or emptying it edits nothing.
// Thread contract: main thread only.
#include "Kinemora/Inspector/Inspector.h"

#include <QColor>

#include <set>
#include <vector>

class ColorWell;
class QLineEdit;
class QPushButton;

namespace Orbel::MotionFramework {
class KeyFrame;
}

class BlankKeyFrameInspector : public Inspector {
    Q_OBJECT

public:
    explicit BlankKeyFrameInspector(DocumentWindowServices* window);

    QString identifier() const override;
    void disableAllFields() override;
    // At least one selected segment, every one a path of a blank slide.
    bool handlesSelection(std::shared_ptr<Selection> selection) const override;
    void inspectSelection(std::shared_ptr<Selection> selection) override;

    QLineEdit* durationField() const { return m_duration_field; }
    ColorWell* colorWell() const { return m_color_well; }
    QPushButton* transitionButton() const { return m_transition_button; }

private slots:
    void durationFieldEditingFinished();
    void blankColorChanged(const QColor& color);
    void editTransitionPressed();

private:
    using KeyFramePtr = std::shared_ptr<Orbel::MotionFramework::KeyFrame>;

    void connectAll();
    void disconnectAll();
    void enableFrameFields(const std::set<float>& durations, const std::set<QRgb>& colours);
    // The start key frames of the selected paths.
    std::vector<KeyFramePtr> selectedStartKeyFrames() const;

    QLineEdit* m_duration_field = nullptr;
    ColorWell* m_color_well = nullptr;
    QPushButton* m_transition_button = nullptr;
};
