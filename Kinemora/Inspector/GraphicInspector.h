#pragma once
// The inspector pane of selected graphics: a first tab "Graphic" with the scale of a single graphic and
// where its file lies, then the object clips' "Timing" and "Effect" tabs. Each step of the scale slider
// is one undo step over every selected graphic. Thread contract: main thread only.
#include "Kinemora/Inspector/ObjectInspector.h"

class QSlider;
class QTextEdit;

class GraphicInspector : public ObjectInspector {
    Q_OBJECT

public:
    explicit GraphicInspector(DocumentWindowServices* window);

    QString identifier() const override;
    // Selected object clips that are all graphics.
    bool handlesSelection(std::shared_ptr<Selection> selection) const override;
    void build() override;
    void buildStyle(QTextStream& stream) override;
    void connectAll() override;
    void disconnectAll() override;

    QSlider* scaleSlider() const { return m_scale_slider; }
    QTextEdit* whereBox() const { return m_where_box; }

public slots:
    void scaleSliderChanged(int value);

protected:
    bool filteredObjectClip(const ObjectClipPtr& clip) const override;
    void inspectObjectClips(const ObjectClipSet& clips) override;

private:
    QSlider* m_scale_slider = nullptr;
    QTextEdit* m_where_box = nullptr;
};
