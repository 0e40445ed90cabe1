// The key-frame pane's layout and its filling from the selection; the edits are in
// ImageKeyFrameInspectorEdits.cpp.
#include "Kinemora/Inspector/ImageKeyFrameInspector.h"

#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Inspector/InspectorLayout.h"
#include "Kinemora/Inspector/InspectorValueTexts.h"
#include "Kinemora/Inspector/KeyFramePaneSupport.h"
#include "Kinemora/Selection/Selection.h"

#include "MotionFramework/Composition/MotionModel.h"
#include "MotionFramework/PhotoClips/ImageSource.h"
#include "MotionFramework/PhotoClips/KeyFrame.h"
#include "MotionFramework/PhotoClips/MotionPath.h"
#include "OrbelFoundation/Exception.h"
#include "OrbelFoundation/URL.h"
#include "UILibrary/Widgets/SliderDragEnding.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QSlider>
#include <QSpacerItem>
#include <QTextEdit>

#include <cmath>
#include <limits>
#include <set>
#include <vector>

namespace MF = Orbel::MotionFramework;

namespace {

// The label, field and check box names after # must match the object names that buildLayout()
// sets; a name changed on one side silently loses its fixed width.
const char* const KeyFramePaneStyleSheet =
    "* QLabel#labelA { font-size: 11px; min-width: 24px; max-width: 24px; }"
    "* QLineEdit#fieldA { font-size: 11px; min-width: 50px; max-width: 50px; }"
    "* QCheckBox { font-size: 11px; }"
    "* QCheckBox#checkBoxA { font-size: 11px; min-width: 128px; max-width: 128px; }"
    "* QWidget#spacerB { min-width: 5px; max-width: 5px; }"
    "* QLabel#labelB { font-size: 11px; min-width: 24px; max-width: 24px; }"
    "* QLineEdit#fieldB { font-size: 11px; min-width: 50px; max-width: 50px; }"
    "* QLabel#labelC { font-size: 11px; min-width: 46px; max-width: 46px; }"
    "* QLabel#labelD { font-size: 11px; min-width: 98px; max-width: 98px; }"
    "* QDoubleSpinBox { font-size: 11px; }"
    "* QGroupBox:title { font-size: 14px; subcontrol-origin: padding; padding: 0px; }"
    "* QTextEdit#where { font-size: 11px; min-height: 54px; max-height: 54px; "
    "background-color: transparent; }";

// The two colours of the width and height fields; red marks a frame smaller than the movie in at
// least one direction.
const char* const BlackText = "QLineEdit { color: black; }";
const char* const RedText = "QLineEdit { color: red; }";

// The middle of the zoom slider's range of 0 to 1000, where it rests when there is no single zoom
// to show.
constexpr int MiddleZoom = 500;

// Returns the widget with its own type, so that creating, naming and storing it fit in one
// expression.
template <typename Widget>
Widget* named(Widget* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

QLabel* fieldLabel(const QString& text, const char* name)
{
    auto* label = named(new QLabel(text), name);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

// The whole number toward zero, written as the system locale writes it.
QString wholeNumberText(double value)
{
    const double whole = std::trunc(value);
    // Converting a double outside the integer's range is undefined, and the largest qlonglong has
    // no exact double. Half of it leaves ample room, so infinities end at the limit. NaN is
    // replaced by 0 beforehand, as comparisons cannot bound it.
    constexpr double limit = static_cast<double>(std::numeric_limits<qlonglong>::max() / 2);
    const double bounded = std::isnan(whole) ? 0 : std::max(-limit, std::min(limit, whole));
    return QLocale::system().toString(static_cast<qlonglong>(bounded));
}

} // namespace

// What the selected key frames have in common. The sets drop equal values, so one element means
// that all agree and two or more mean a mixed selection; floats count as equal only when they
// match exactly.
struct ImageKeyFrameInspector::Collected {
    std::set<float> centreX;
    std::set<float> centreY;
    std::set<float> widths;
    std::set<float> heights;
    std::set<bool> endpoints;
    std::set<bool> curves;
    std::set<bool> smooths;
    std::set<float> rotations;
    std::set<Orbel::Foundation::URL> urls;
    // A vector and not a set, so that its size is the number of key frames: two frames with the
    // same zoom still count as two, and the slider is then disabled.
    std::vector<float> zooms;
    bool anyInterior = false;
    bool sizeTooSmall = false;
};

ImageKeyFrameInspector::ImageKeyFrameInspector(DocumentWindowServices* window)
    : Inspector(window)
{
    buildLayout();
}

// Creates the widgets without connecting them; connectAll() does that once the fields have been
// filled from a selection.
void ImageKeyFrameInspector::buildLayout()
{
    QVBoxLayout* pane = paneColumn(this, KeyFramePaneStyleSheet);

    m_x_field = named(new QLineEdit, "fieldA");
    m_y_field = named(new QLineEdit, "fieldA");
    m_w_field = named(new QLineEdit, "fieldB");
    m_h_field = named(new QLineEdit, "fieldB");
    m_curve_box = named(new QCheckBox(tr("Curve")), "checkBoxA");
    m_smooth_box = named(new QCheckBox(tr("Smooth")), "checkBoxA");
    m_stop_motion_box = named(new QCheckBox(tr("Stop motion at this frame")), "checkBoxB");
    // The third state lets a box show that the selected key frames differ.
    for (QCheckBox* box : {m_curve_box, m_smooth_box, m_stop_motion_box})
        box->setTristate(true);

    QVBoxLayout* keyFrameBox = nullptr;
    QGroupBox* keyFrame = paneGroupBox(tr("Key Frame"), &keyFrameBox);
    keyFrameBox->setSpacing(0);
    keyFrameBox->addSpacing(8);
    // Each row joins a check box to an unrelated coordinate field: the curve box stands beside x,
    // the smooth box beside y.
    const struct {
        QCheckBox* box;
        const QString label;
        QLineEdit* field;
    } fieldRows[] = {{m_curve_box, tr("x"), m_x_field}, {m_smooth_box, tr("y"), m_y_field}};
    for (const auto& entry : fieldRows) {
        auto* row = new QWidget;
        QHBoxLayout* box = paneRow(row);
        box->addWidget(entry.box);
        box->addWidget(fieldLabel(entry.label, "labelA"));
        box->addWidget(entry.field);
        keyFrameBox->addWidget(row);
    }
    auto* stopRow = new QWidget;
    QHBoxLayout* stopBox = paneRow(stopRow);
    stopBox->setSpacing(0);
    auto* indent = named(new QWidget, "spacerB");
    indent->setFixedWidth(5);
    stopBox->addWidget(indent);
    stopBox->addWidget(m_stop_motion_box);
    keyFrameBox->addWidget(stopRow);
    keyFrameBox->addSpacing(8);
    pane->addWidget(keyFrame);

    QVBoxLayout* zoomBox = nullptr;
    QGroupBox* zoom = paneGroupBox(tr("Zoom"), &zoomBox);
    zoomBox->setSpacing(0);
    zoomBox->addSpacing(8);
    auto* sizeGrid = new QGridLayout;
    sizeGrid->setContentsMargins(0, 0, 0, 0);
    const struct {
        const QString label;
        QLineEdit* field;
    } sizeCells[] = {{tr("w"), m_w_field}, {tr("h"), m_h_field}};
    int column = 0;
    for (const auto& cell : sizeCells) {
        auto* row = new QWidget;
        QHBoxLayout* box = paneRow(row);
        box->addWidget(fieldLabel(cell.label, "labelB"));
        box->addWidget(cell.field);
        // Both cells go into row 0, and the running column puts the height to the right of the
        // width.
        sizeGrid->addWidget(row, 0, column++);
    }
    zoomBox->addLayout(sizeGrid);
    m_zoom_slider = new QSlider(Qt::Horizontal);
    endDragWhenWindowBlocked(m_zoom_slider);
    m_zoom_slider->setTracking(true);
    // A zoom of 0 to 1 in thousandths, matching the factor in enableFrameFields().
    m_zoom_slider->setRange(0, 1000);
    auto* sliderRow = new QWidget;
    QHBoxLayout* sliderBox = paneRow(sliderRow);
    sliderBox->addWidget(fieldLabel(tr("Zoom"), "labelC"));
    sliderBox->addWidget(m_zoom_slider);
    zoomBox->addWidget(sliderRow);
    zoomBox->addSpacing(8);
    pane->addWidget(zoom);

    QVBoxLayout* rotationBox = nullptr;
    QGroupBox* rotation = paneGroupBox(tr("Rotation"), &rotationBox);
    rotationBox->setSpacing(0);
    rotationBox->addSpacing(8);
    m_angle_box = new QDoubleSpinBox;
    m_angle_box->setDecimals(1);
    m_angle_box->setSingleStep(1.0);
    // Ten full turns each way. A total rotation beyond that is bounded when shown, and one decimal
    // means that 12.34 appears as 12.3.
    m_angle_box->setRange(-3600.0, 3600.0);
    auto* angleRow = new QWidget;
    QHBoxLayout* angleBox = paneRow(angleRow);
    angleBox->addWidget(fieldLabel(tr("Angle"), "labelD"));
    angleBox->addWidget(m_angle_box);
    rotationBox->addWidget(angleRow);
    rotationBox->addSpacing(8);
    pane->addWidget(rotation);

    QVBoxLayout* whereBox = nullptr;
    QGroupBox* where = paneGroupBox(tr("Where"), &whereBox);
    m_where_box = paneWhereText();
    whereBox->addWidget(m_where_box);
    pane->addWidget(where);

    // Takes up the spare height, so that the groups stay together at the top.
    pane->addItem(new QSpacerItem(16, 16, QSizePolicy::Minimum, QSizePolicy::Expanding));
}

QString ImageKeyFrameInspector::identifier() const
{
    return QStringLiteral("keyFrame");
}

// Call it only after disconnectAll(): Qt accepts the same connection twice and would then run each
// edit slot twice per signal.
void ImageKeyFrameInspector::connectAll()
{
    connect(m_x_field, &QLineEdit::editingFinished, this, &ImageKeyFrameInspector::xFieldEditingFinished);
    connect(m_y_field, &QLineEdit::editingFinished, this, &ImageKeyFrameInspector::yFieldEditingFinished);
    connect(m_w_field, &QLineEdit::editingFinished, this, &ImageKeyFrameInspector::widthFieldEditingFinished);
    connect(m_h_field, &QLineEdit::editingFinished, this, &ImageKeyFrameInspector::heightFieldEditingFinished);
    connect(m_zoom_slider, &QSlider::sliderPressed, this, &ImageKeyFrameInspector::frameZoomSliderPressed);
    connect(m_zoom_slider, &QSlider::sliderMoved, this, &ImageKeyFrameInspector::frameZoomSliderMoved);
    connect(m_zoom_slider, &QSlider::sliderReleased, this, &ImageKeyFrameInspector::frameZoomSliderReleased);
    // valueChanged also covers changes without a drag, such as the keyboard or setValue(), which
    // the three signals above do not report.
    connect(m_zoom_slider, &QSlider::valueChanged, this, &ImageKeyFrameInspector::frameZoomSliderValueChanged);
    connect(m_curve_box, &QCheckBox::stateChanged, this, &ImageKeyFrameInspector::bezierCheckboxStateChanged);
    connect(m_smooth_box, &QCheckBox::stateChanged, this, &ImageKeyFrameInspector::smoothCheckboxStateChanged);
    connect(m_stop_motion_box, &QCheckBox::stateChanged, this, &ImageKeyFrameInspector::isEndpointCheckboxStateChanged);
    // QOverload picks the version with a double, as some Qt versions also have a valueChanged that
    // passes text.
    connect(m_angle_box, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
            &ImageKeyFrameInspector::rotationAngleSpinBoxValueChanged);
}

// Removes only connections that end in this pane; those from the widgets to other receivers stay.
// Calling it with nothing connected does no harm.
void ImageKeyFrameInspector::disconnectAll()
{
    for (QObject* widget : std::initializer_list<QObject*>{m_x_field, m_y_field, m_w_field, m_h_field, m_zoom_slider,
                                                           m_curve_box, m_smooth_box, m_stop_motion_box, m_angle_box})
        disconnect(widget, nullptr, this, nullptr);
}

// Accepts the selection only if every key frame belongs to a path whose image source has the class
// name ImageSetEntry. A single key frame without a path or source, or with another kind of source,
// refuses the whole selection, and so does an empty one.
bool ImageKeyFrameInspector::handlesSelection(std::shared_ptr<Selection> selection) const
{
    const Selection::KeyFrameSet keyFrames = selection->selectedKeyFrames();
    if (keyFrames.empty())
        return false;
    for (const auto& keyFrame : keyFrames) {
        const auto path = motionPathOfKeyFrame(keyFrame);
        const auto source = path ? path->imageSource() : nullptr;
        if (!source || source->className() != Orbel::Foundation::String(L"ImageSetEntry"))
            return false;
    }
    return true;
}

// Disconnects, gathers the values of all selected key frames, fills the fields and connects again.
// The order is essential: setValue() and setCheckState() emit the same signals as the user's
// input, so filling connected widgets would run the edit slots and write the shown values back
// into the key frames.
void ImageKeyFrameInspector::inspectSelection(std::shared_ptr<Selection> selection)
{
    disconnectAll();
    const Selection::KeyFrameSet key_frames = selection->selectedKeyFrames();
    // Expects at least one key frame, which handlesSelection() also demands.
    DoThrowIn(KeyFrameInspectorSource, key_frames.size() > 0);
    const Orbel::geometry::Size movie = documentModel()->motionModel()->movieSize();

    Collected values;
    for (const auto& keyFrame : key_frames) {
        const auto path = motionPathOfKeyFrame(keyFrame);
        const Orbel::geometry::Rectangle& frame = keyFrame->frameRectangle();
        // The x and y fields show the centre of the frame, not its origin: an origin of 100 with a
        // width of 640 gives 420.
        values.centreX.insert(frame.origin.x() + frame.size.width / 2);
        values.centreY.insert(frame.origin.y() + frame.size.height / 2);
        values.widths.insert(frame.size.width);
        values.heights.insert(frame.size.height);
        values.endpoints.insert(keyFrame->isMotionEndpoint());
        // Inverted, because the box says "Curve" while the key frame reports being straight.
        values.curves.insert(!keyFrame->isStraight());
        values.smooths.insert(keyFrame->isSmooth());
        values.rotations.insert(keyFrame->totalRotation());
        if (path && path->imageSource())
            values.urls.insert(path->imageSource()->URL());
        const bool showsPhoto = path && path->imageSetEntryX();
        // A key frame without a photo still adds an entry of 0, which keeps the size of the vector
        // equal to the number of key frames.
        values.zooms.push_back(showsPhoto ? path->zoomForKeyFrame(keyFrame, movie, path->aspectRatio()) : 0);
        // One key frame between the ends of its path is enough to make the stop box editable for
        // the whole selection.
        if (path && keyFrame != path->firstKeyFrame() && keyFrame != path->lastKeyFrame())
            values.anyInterior = true;
    }
    // The size tests come first, so the set elements are read only when the selection shares one
    // width and one height. For a 640 by 480 movie, a frame of 600 by 480 is too small, while one
    // of exactly 640 by 480 is not.
    values.sizeTooSmall = values.widths.size() == 1 && values.heights.size() == 1
        && (movie.width > *values.widths.begin() || movie.height > *values.heights.begin());

    enableFrameFields(values);
    // The place is shown when all the sources found share one URL; key frames from different files
    // leave the box empty.
    if (values.urls.size() == 1)
        m_where_box->setPlainText(getQString(whereString(*values.urls.begin())));
    else
        m_where_box->clear();
    connectAll();
}

// Fills the widgets through setters that emit signals, so it must run between disconnectAll() and
// connectAll(), as in inspectSelection().
void ImageKeyFrameInspector::enableFrameFields(const Collected& values)
{
    if (values.anyInterior) {
        m_stop_motion_box->setEnabled(true);
        // The set also holds the values of first and last key frames in the selection, so one of
        // those together with an interior frame that does not stop gives a mixed state.
        fillTriState(m_stop_motion_box, values.endpoints);
    } else {
        // A path's first and last key frames always stop the motion.
        m_stop_motion_box->setEnabled(false);
        m_stop_motion_box->setCheckState(Qt::Checked);
    }
    for (QWidget* widget : std::initializer_list<QWidget*>{m_x_field, m_y_field, m_w_field, m_h_field, m_curve_box,
                                                           m_smooth_box, m_angle_box})
        widget->setEnabled(true);

    // A number appears only when the selection agrees on it: 320.7 alone reads 320, while 320 and
    // 400 together give nullString().
    const auto text = [](const std::set<float>& set) {
        return set.size() == 1 ? wholeNumberText(*set.begin()) : nullString();
    };
    m_x_field->setText(text(values.centreX));
    m_y_field->setText(text(values.centreY));
    m_w_field->setText(text(values.widths));
    m_h_field->setText(text(values.heights));
    const auto sizeColour = [&](const std::set<float>& set) {
        // sizeTooSmall already implies one shared width and height, so both fields turn red
        // together even if only one direction falls short.
        return QLatin1String(set.size() == 1 && values.sizeTooSmall ? RedText : BlackText);
    };
    m_w_field->setStyleSheet(sizeColour(values.widths));
    m_h_field->setStyleSheet(sizeColour(values.heights));

    // During a drag the handle belongs to the user; setting it here could pull it back from the
    // mouse, for instance through the rounding below.
    if (!m_slider_dragging) {
        const bool single = values.zooms.size() == 1;
        m_zoom_slider->setEnabled(single);
        // A single zoom of 0.4567 gives 456; several key frames give the middle position on a
        // disabled slider.
        m_zoom_slider->setValue(single ? static_cast<int>(std::trunc(values.zooms.front() * 1000.0)) : MiddleZoom);
    }

    fillTriState(m_curve_box, values.curves);
    // With only straight key frames there is nothing to smooth. This must follow the loop above,
    // which enables the box, and it leaves the check mark as it was.
    if (values.curves == std::set<bool>{false})
        m_smooth_box->setEnabled(false);
    else
        fillTriState(m_smooth_box, values.smooths);
    // A mixed selection shows 0.0, the same as key frames without rotation.
    m_angle_box->setValue(values.rotations.size() == 1 ? *values.rotations.begin() : 0.0);
}

void ImageKeyFrameInspector::disableAllFields()
{
    // Comes first for the same reason as in inspectSelection(): the resets below would otherwise
    // reach the edit slots. The widgets stay disconnected until the next inspectSelection().
    disconnectAll();
    for (QWidget* widget : std::initializer_list<QWidget*>{m_x_field, m_y_field, m_w_field, m_h_field, m_zoom_slider,
                                                           m_curve_box, m_smooth_box, m_angle_box, m_stop_motion_box})
        widget->setEnabled(false);
    // Takes back a red left by a frame that was too small.
    m_w_field->setStyleSheet(QLatin1String(BlackText));
    m_h_field->setStyleSheet(QLatin1String(BlackText));
    for (QLineEdit* field : {m_x_field, m_y_field, m_w_field, m_h_field})
        field->clear();
    // Unlike the refill in enableFrameFields(), this moves the slider even during a drag.
    m_zoom_slider->setValue(MiddleZoom);
    m_curve_box->setCheckState(Qt::Unchecked);
    m_smooth_box->setCheckState(Qt::Unchecked);
    m_angle_box->setValue(0.0);
    m_stop_motion_box->setCheckState(Qt::Unchecked);
    m_where_box->clear();
}
