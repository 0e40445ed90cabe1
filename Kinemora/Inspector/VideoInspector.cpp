// The video pane: its layout, its filling from the selected video segments and its edits.
#include "Kinemora/Inspector/VideoInspector.h"

#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Inspector/ClipPaneFields.h"
#include "Kinemora/Inspector/InspectorLayout.h"
#include "Kinemora/Inspector/InspectorValueTexts.h"
#include "Kinemora/Selection/SegmentConversions.h"
#include "Kinemora/Selection/Selection.h"
#include "Kinemora/Tracks/PhotoDocumentTrack.h"
#include "Kinemora/Window/DocumentWindowServices.h"

#include "MotionFramework/Video/VideoClip.h"
#include "MotionFramework/Video/VideoSource.h"
#include "OrbelFoundation/URL.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QSpacerItem>
#include <QTextEdit>

#include <algorithm>
#include <set>
#include <utility>

namespace MF = Orbel::MotionFramework;

namespace {

// Shows the timing, zoom, volume and source location of the selected video clips and writes edits
// back to them. inspectSelection disconnects the widgets, gathers the distinct values of the
// clips, fills the fields and connects again, so that filling is not mistaken for an edit. The
// slots pass a small function to editVideoClips, which applies it to each selected clip inside one
// undo group and, unless told otherwise, fills the pane again. The three time fields go through
// retimeFromField first, which turns a typed number into a pair of In and Out times.
const char* const VideoPaneStyleSheet =
    "* QLabel#label { font-size: 11px; min-width: 96px; max-width: 96px; padding-left: 18px; }"
    "* QLabel#labelC { font-size: 11px; min-width: 46px; max-width: 46px; }"
    "* QLineEdit { font-size: 11px; min-width: 78px; max-width: 78px; }"
    "* QCheckBox { font-size: 11px; min-width: 119px; max-width: 119px; }"
    "* QGroupBox:title { font-size: 14px; subcontrol-origin: padding; padding: 0px; }"
    "* QTextEdit#where { font-size: 11px; min-height: 54px; max-height: 54px; background-color: transparent; }"
    "* QLineEdit#ro-label { font-size: 11px; min-width: 78px; max-width: 78px; background-color: transparent; "
    "border: none; }"
    "* QLineEdit#volumeField { font-size: 11px; min-width: 48px; max-width: 48px; }"
    "* QSlider { min-width: 72px; max-width: 72px; }";

// The shortest a video clip is made through the pane.
constexpr float ShortestVideoClip = 0.5f;

void videoPaneSizePolicy(QWidget* widget)
{
    widget->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Minimum);
}

QWidget* videoPaneRow(const QString& label, QWidget* field, int verticalMargin)
{
    auto* row = new QWidget;
    QHBoxLayout* box = paneRow(row);
    // Replaces the margins of the row, so the caller decides the vertical gap around each field.
    box->setContentsMargins(0, verticalMargin, 0, verticalMargin);
    auto* text = new QLabel(label);
    // The style sheet gives labels of this name a fixed width of 96 pixels, which lines up the
    // fields of all rows built here.
    text->setObjectName(QStringLiteral("label"));
    box->addWidget(text);
    box->addWidget(field);
    return row;
}

VideoClipSet selectedVideoClips(const Selection& selection)
{
    return SegmentSetToVideoClipSet(selection.selectedSegments());
}

} // namespace

VideoInspector::VideoInspector(DocumentWindowServices* window)
    : Inspector(window)
{
    buildLayout();
}

void VideoInspector::buildLayout()
{
    QVBoxLayout* pane = paneColumn(this, VideoPaneStyleSheet);
    videoPaneSizePolicy(this);
    pane->addWidget(buildTimingBox());
    pane->addWidget(buildVideoBox());
    QVBoxLayout* whereColumn = nullptr;
    QGroupBox* where = paneGroupBox(tr("Where"), &whereColumn);
    videoPaneSizePolicy(where);
    m_where_box = paneWhereText();
    whereColumn->addWidget(m_where_box);
    pane->addWidget(where);
    // Absorbs spare height, so the boxes above stay together at the top of the pane.
    pane->addItem(new QSpacerItem(16, 16, QSizePolicy::Minimum, QSizePolicy::Expanding));
}

QWidget* VideoInspector::buildTimingBox()
{
    m_in_field = new QLineEdit;
    m_out_field = new QLineEdit;
    m_duration_field = new QLineEdit;
    m_max_duration_field = new QLineEdit;
    // This name selects the flat, borderless look in the style sheet. The field only displays a
    // value: it is read-only, takes no focus and is never connected to a slot.
    m_max_duration_field->setObjectName(QStringLiteral("ro-label"));
    m_max_duration_field->setReadOnly(true);
    m_max_duration_field->setFocusPolicy(Qt::NoFocus);

    QVBoxLayout* column = nullptr;
    QGroupBox* timing = paneGroupBox(tr("Timing"), &column);
    videoPaneSizePolicy(timing);
    // With the column's own spacing at 0, the gaps are set one by one. Between In and Out there
    // are 3 + 1 + 3 = 7 pixels, and before Max. Duration 3 + 4 + 0 = 7 as well, because that row
    // has no vertical margin.
    column->setSpacing(0);
    column->addSpacing(5);
    column->addWidget(videoPaneRow(tr("In"), m_in_field, 3));
    column->addSpacing(1);
    column->addWidget(videoPaneRow(tr("Out"), m_out_field, 3));
    column->addSpacing(1);
    column->addWidget(videoPaneRow(tr("Duration"), m_duration_field, 3));
    column->addSpacing(4);
    column->addWidget(videoPaneRow(tr("Max. Duration"), m_max_duration_field, 0));
    column->addSpacing(3);
    return timing;
}

QWidget* VideoInspector::buildVideoBox()
{
    m_zoom_box = new QCheckBox(tr("Zoom to Fit"));
    // The third state lets the box stand for a selection in which some clips are zoomed and others
    // are not.
    m_zoom_box->setTristate(true);
    m_volume_slider = newVolumeSlider();
    m_volume_field = new QLineEdit;
    m_volume_field->setObjectName(QStringLiteral("volumeField"));

    QVBoxLayout* column = nullptr;
    QGroupBox* video = paneGroupBox(tr("Video"), &column);
    videoPaneSizePolicy(video);
    column->setSpacing(0);
    column->addSpacing(12);
    column->addWidget(m_zoom_box);
    column->addSpacing(8);
    auto* volumeRow = new QWidget;
    QHBoxLayout* volumeBox = paneRow(volumeRow);
    auto* label = new QLabel(tr("Volume"));
    label->setObjectName(QStringLiteral("labelC"));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    volumeBox->addWidget(label);
    volumeBox->addWidget(m_volume_slider);
    volumeBox->addWidget(m_volume_field);
    column->addWidget(volumeRow);
    column->addSpacing(6);
    return video;
}

QString VideoInspector::identifier() const
{
    return QStringLiteral("video");
}

void VideoInspector::connectAll()
{
    connect(m_in_field, &QLineEdit::editingFinished, this, &VideoInspector::inFieldEditingFinished);
    connect(m_out_field, &QLineEdit::editingFinished, this, &VideoInspector::outFieldEditingFinished);
    connect(m_duration_field, &QLineEdit::editingFinished, this, &VideoInspector::durationFieldEditingFinished);
    connect(m_zoom_box, &QCheckBox::stateChanged, this, &VideoInspector::zoomCheckboxStateChanged);
    connect(m_volume_slider, &QSlider::sliderPressed, this, &VideoInspector::volumeSliderPressed);
    connect(m_volume_slider, &QSlider::sliderMoved, this, &VideoInspector::volumeSliderMoved);
    connect(m_volume_slider, &QSlider::sliderReleased, this, &VideoInspector::volumeSliderReleased);
    connect(m_volume_slider, &QSlider::valueChanged, this, &VideoInspector::volumeSliderValueChanged);
    connect(m_volume_field, &QLineEdit::editingFinished, this, &VideoInspector::volumeFieldEditingFinished);
}

void VideoInspector::disconnectAll()
{
    // Lists the same widgets that connectAll connects. A widget added there must be added here
    // too, or its connections would pile up with each inspection and its slot would run several
    // times.
    for (QObject* widget : std::initializer_list<QObject*>{m_in_field, m_out_field, m_duration_field, m_zoom_box,
                                                           m_volume_slider, m_volume_field})
        disconnect(widget, nullptr, this, nullptr);
}

bool VideoInspector::handlesSelection(std::shared_ptr<Selection> selection) const
{
    const Selection::SegmentSet segments = selection->selectedSegments();
    const VideoClipSet clips = SegmentSetToVideoClipSet(segments);
    // The pane takes a selection only if all of its segments are video clips. With three segments
    // of which two are videos, the sizes 2 and 3 differ and the answer is false; an empty
    // selection is refused as well.
    return !clips.empty() && clips.size() == segments.size();
}

void VideoInspector::inspectSelection(std::shared_ptr<Selection> selection)
{
    // Setting the check box or the slider emits stateChanged or valueChanged. If these were still
    // connected, filling the pane would write the shown values into the clips.
    disconnectAll();
    std::set<float> ins, outs, durations, maxDurations, volumes;
    std::set<bool> zooms;
    std::set<Orbel::Foundation::URL> urls;
    for (const auto& clip : selectedVideoClips(*selection)) {
        ins.insert(clip->inTime().seconds());
        outs.insert(clip->outTime().seconds());
        durations.insert(clip->duration().seconds());
        maxDurations.insert(clip->maxDuration().seconds());
        zooms.insert(clip->zoom());
        volumes.insert(clip->volume());
        // A clip without a source counts as an empty URL, so together with a clip that has one it
        // makes the location mixed and the text stays empty.
        urls.insert(clip->videoSource() ? clip->videoSource()->URL() : Orbel::Foundation::URL());
    }
    // A time is shown only when the set holds exactly one value. The comparison is made on the
    // exact floats, before they are turned into text, so two clips can differ here although their
    // texts would look the same.
    const auto timeText = [](const std::set<float>& values) {
        return values.size() == 1 ? fieldTimeText(*values.begin(), false) : nullString();
    };
    for (QLineEdit* field : {m_in_field, m_out_field, m_duration_field, m_max_duration_field})
        field->setEnabled(true);
    m_in_field->setText(timeText(ins));
    m_out_field->setText(timeText(outs));
    m_duration_field->setText(timeText(durations));
    m_max_duration_field->setText(timeText(maxDurations));
    m_zoom_box->setEnabled(true);
    fillTriState(m_zoom_box, zooms);
    fillVolumeControls(m_volume_slider, m_volume_field, volumes);
    if (urls.size() == 1)
        m_where_box->setPlainText(Orbel::Foundation::getQString(whereString(*urls.begin())));
    else
        m_where_box->clear();
    // Comes last, when all widgets have their final values.
    connectAll();
}

void VideoInspector::disableAllFields()
{
    // Without this, unchecking the box below would reach zoomCheckboxStateChanged and turn off the
    // zoom of the clips that are selected at that moment.
    disconnectAll();
    for (QLineEdit* field : {m_in_field, m_out_field, m_duration_field}) {
        field->setEnabled(false);
        field->clear();
    }
    m_max_duration_field->clear();
    m_zoom_box->setEnabled(false);
    m_zoom_box->setCheckState(Qt::Unchecked);
    clearVolumeControls(m_volume_slider, m_volume_field);
    m_where_box->clear();
}

template <typename Edit>
void VideoInspector::editVideoClips(Edit edit, bool refill)
{
    // The clips are collected before the first edit, so the loop runs over a fixed set even if an
    // edit affects the selection.
    const VideoClipSet clips = selectedVideoClips(*documentWindow()->selection());
    documentModel()->inUndoGroup([&] {
        for (const auto& clip : clips)
            edit(clip);
        // Reading the clips again shows what they really took, for example a time that was
        // limited, and not the text as typed.
        if (refill)
            inspectSelection(documentWindow()->selection());
    });
}

// Retime receives a clip and the typed seconds and returns the new In and Out times. It runs for
// each clip separately, so one typed number can give different results for clips with different
// times.
template <typename Retime>
void VideoInspector::retimeFromField(QLineEdit* field, Retime retime)
{
    const auto model = documentModel();
    const auto retimeClips = [&](float typed) {
        editVideoClips([&](const std::shared_ptr<MF::VideoClip>& clip) {
            const std::pair<float, float> inOut = retime(*clip, typed);
            // The transitions are fitted to the new length while the clip still has its old times.
            // For a clip from 2 to 5 whose Out becomes 4, the length passed is 2.
            if (const auto track = model->photoTrackForSequenceClip(clip))
                track->adjustTransitionsForVideoClip(clip, inOut.second - inOut.first);
            // Each end is written only if it differs, so an edit that leaves a clip's times as
            // they were sets nothing on it. In goes first; durationFieldEditingFinished moves In
            // only towards the start, so it does not pass the old Out on the way.
            if (inOut.first != clip->inTime().seconds())
                clip->setInTime(inOut.first);
            if (inOut.second != clip->outTime().seconds())
                clip->setOutTime(inOut.second);
        });
    };
    // The last argument puts the clips' own values back into the pane without editing them.
    takeTypedSeconds(field, retimeClips, [&] { inspectSelection(documentWindow()->selection()); });
}

void VideoInspector::inFieldEditingFinished()
{
    retimeFromField(m_in_field, [](const MF::VideoClip& clip, float x) {
        const float out = clip.outTime().seconds();
        // Out stays fixed while In is limited to the range from 0 to half a second before Out.
        // With Out at 10, a typed 12 gives 9.5 and a typed -1 gives 0.
        return std::make_pair(std::min(std::max(x, 0.0f), out - ShortestVideoClip), out);
    });
}

void VideoInspector::outFieldEditingFinished()
{
    retimeFromField(m_out_field, [](const MF::VideoClip& clip, float x) {
        const float in = clip.inTime().seconds();
        // In stays fixed, and Out is limited by the shortest length below and the clip's maximum
        // duration above. With In at 2 and a maximum of 20, a typed 1 gives 2.5 and a typed 30
        // gives 20.
        return std::make_pair(in, std::min(std::max(x, in + ShortestVideoClip), clip.maxDuration().seconds()));
    });
}

void VideoInspector::durationFieldEditingFinished()
{
    retimeFromField(m_duration_field, [](const MF::VideoClip& clip, float x) {
        // In is kept as long as the new length fits behind it; otherwise the clip is pushed
        // against the end of the source and In moves back, at most to 0. With a maximum of 10 and
        // In at 6, a typed 3 gives 6 to 9, a typed 5 gives 5 to 10, and a typed 12 gives 0 to 10.
        const float length = std::max(x, ShortestVideoClip);
        const float whole = clip.maxDuration().seconds();
        float in = clip.inTime().seconds();
        float out = in + length;
        if (out > whole) {
            out = whole;
            in = std::max(whole - length, 0.0f);
        }
        return std::make_pair(in, out);
    });
}

// Only the unchecked state turns the zoom off. Qt steps a three-state box from unchecked to
// partial to checked, so partial has to count as on for a first click to have an effect.
void VideoInspector::zoomCheckboxStateChanged(int state)
{
    // A click on an unchecked box shows the partial state: it zooms.
    editVideoClips([&](const std::shared_ptr<MF::VideoClip>& clip) { clip->setZoom(state != Qt::Unchecked); });
}

void VideoInspector::volumeSliderPressed() {}

void VideoInspector::volumeSliderMoved(int) {}

void VideoInspector::volumeSliderReleased() {}

// valueChanged reports keyboard and wheel steps as well as dragging, so the volume is written from
// here alone. The slider counts in thousandths: 750 becomes 0.75. The divisor must stay a
// floating-point number, since integer division would turn every value from 0 to 999 into 0.
void VideoInspector::volumeSliderValueChanged(int value)
{
    // Every step of a drag is a change of its own; the window's refresh fills the pane again.
    const auto volume = static_cast<float>(value / 1000.0);
    // The false skips the refill inside the undo group, so this edit does not disconnect and
    // refill the slider itself.
    editVideoClips([&](const std::shared_ptr<MF::VideoClip>& clip) { clip->setVolume(volume); }, false);
    documentWindow()->documentModelChanged();
}

void VideoInspector::volumeFieldEditingFinished()
{
    // A typed volume is a single finished edit, so unlike the slider it uses the normal refill.
    // The last function only shows the clips' present values again.
    takeTypedVolume(
        m_volume_field,
        [&](float volume) {
            editVideoClips([&](const std::shared_ptr<MF::VideoClip>& clip) { clip->setVolume(volume); });
        },
        [&] { inspectSelection(documentWindow()->selection()); });
}
