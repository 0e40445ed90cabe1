// The graphics' pane: the "Graphic" tab with the scale slider and the file's place, over the object clips'
// tabs.
#include "Kinemora/Inspector/GraphicInspector.h"

#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Inspector/InspectorLayout.h"
#include "Kinemora/Inspector/InspectorValueTexts.h"
#include "Kinemora/Window/DocumentWindowServices.h"

#include "MotionFramework/ObjectClips/GraphicClip.h"
#include "MotionFramework/ObjectClips/ObjectClipSets.h"
#include "OrbelFoundation/URL.h"

#include <QBoxLayout>
#include <QLabel>
#include <QSlider>
#include <QSpacerItem>
#include <QTabWidget>
#include <QTextEdit>
#include <QTextStream>

#include <cmath>

namespace MF = Orbel::MotionFramework;

namespace {

// The slider's value is the scale times 1000.
constexpr double GraphicScaleSteps = 1000.0;
// Where the slider rests while it shows no single graphic.
constexpr int GraphicSliderRest = 500;

} // namespace

GraphicInspector::GraphicInspector(DocumentWindowServices* window)
    : ObjectInspector(window)
{
}

QString GraphicInspector::identifier() const
{
    return QStringLiteral("graphic");
}

bool GraphicInspector::handlesSelection(std::shared_ptr<Selection> selection) const
{
    // The selection is dereferenced unchecked, so it must not be null.
    return MF::clipSetContainsOnlyClipsOfType<MF::GraphicClip>(selection->selectedObjectClips());
}

bool GraphicInspector::filteredObjectClip(const ObjectClipPtr& clip) const
{
    return std::dynamic_pointer_cast<MF::GraphicClip>(clip) != nullptr;
}

void GraphicInspector::build()
{
    // The base class builds first; the page made here is then added to the tabs at the end.
    ObjectInspector::build();
    auto* page = new QWidget;
    page->setContentsMargins(0, 0, 0, 0);
    page->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    auto* column = new QVBoxLayout(page);
    column->setSpacing(0);
    column->setContentsMargins(4, 0, 4, 0);

    auto* scaleLabel = new QLabel(tr("Scale"));
    scaleLabel->setObjectName(QStringLiteral("labelC"));
    m_scale_slider = new QSlider(Qt::Horizontal);
    m_scale_slider->setTracking(true);
    // Stands for scales from 0.1 to 4.0 in steps of 0.001. With tracking on, valueChanged comes
    // during a drag and not just at its end.
    m_scale_slider->setRange(100, 4000);
    // Stays disabled until inspectObjectClips() finds exactly one graphic.
    m_scale_slider->setEnabled(false);

    auto* whereRow = new QWidget;
    QHBoxLayout* whereBox = paneRow(whereRow);
    auto* whereLabel = new QLabel(tr("Where"));
    whereLabel->setObjectName(QStringLiteral("info-label"));
    whereLabel->setAlignment(Qt::AlignRight);
    m_where_box = paneWhereText();
    m_where_box->setPlaceholderText(QStringLiteral("/My/Location/Bippy.mp3"));
    m_where_box->setContentsMargins(0, 0, 0, 0);
    m_where_box->setFrameStyle(QFrame::StyledPanel);
    whereBox->addWidget(whereLabel, 0, Qt::AlignTop);
    whereBox->addWidget(m_where_box, 0, Qt::AlignTop);

    column->addSpacing(4);
    column->addWidget(scaleLabel);
    column->addSpacing(4);
    column->addWidget(m_scale_slider);
    column->addSpacing(16);
    column->addWidget(whereRow);
    column->addItem(new QSpacerItem(16, 16, QSizePolicy::Minimum, QSizePolicy::Expanding));

    tabs()->insertTab(0, page, tr("Graphic"));
    // Inserting before the current tab leaves the old page current in a QTabWidget, so the new
    // first tab is chosen explicitly.
    tabs()->setCurrentIndex(0);
}

void GraphicInspector::buildStyle(QTextStream& stream)
{
    // The base rules go into the stream first; among rules of equal weight in a Qt style sheet the
    // later one wins, so the order matters.
    ObjectInspector::buildStyle(stream);
    stream << "* QLabel#labelC { font-size: 11px; min-width: 46px; max-width: 46px; }"
           << "* QTextEdit#where { font-size: 11px; min-height: 96px; max-height: 96px; background-color: "
              "transparent; padding: 0px; margin: 0px; spacing: 0px; }";
}

void GraphicInspector::connectAll()
{
    ObjectInspector::connectAll();
    connect(m_scale_slider, &QSlider::valueChanged, this, &GraphicInspector::scaleSliderChanged);
}

void GraphicInspector::disconnectAll()
{
    ObjectInspector::disconnectAll();
    // The null signal and slot act as wildcards: every connection from the slider to this pane
    // goes, whichever method made it.
    disconnect(m_scale_slider, nullptr, this, nullptr);
    m_where_box->clear();
}

// Fill the slider only while it is disconnected: setValue() emits valueChanged, which
// scaleSliderChanged() would turn into an edit of the selected clips.
void GraphicInspector::inspectObjectClips(const ObjectClipSet& clips)
{
    // The size is tested before begin() is dereferenced, so an empty set gives null, as do several
    // clips or a single clip of another type.
    const auto graphic = clips.size() == 1 ? std::dynamic_pointer_cast<MF::GraphicClip>(*clips.begin()) : nullptr;
    m_scale_slider->setEnabled(graphic != nullptr);
    if (graphic) {
        // Cuts toward zero: a scale of 1.2507 gives 1250. QSlider bounds the value to its range,
        // so a scale of 5 rests at 4000.
        m_scale_slider->setValue(static_cast<int>(std::trunc(graphic->scale() * 1000.0f)));
        m_where_box->setPlainText(Orbel::Foundation::getQString(whereString(graphic->URL())));
    } else {
        m_scale_slider->setValue(GraphicSliderRest);
        m_where_box->clear();
    }
}

void GraphicInspector::scaleSliderChanged(int value)
{
    // The divisor is a double, so the integer value keeps its fraction: 1250 gives 1.25.
    const auto scale = static_cast<float>(value / GraphicScaleSteps);
    editObjectClips([&](MF::NewObjectClip& clip) {
        // Clips of other types that the edit passes in are left as they are.
        if (dynamic_cast<MF::GraphicClip*>(&clip))
            clip.setScale(scale);
    });
}
