/*
 * Lets the user edit codec settings that live in the dialog's fields, with the controls as a view
 * of them. The constructor stores the caller's values; build makes the controls, clamps and shows
 * the values, and connects the signals last. After that a changed numeric setting runs a slot,
 * which parses it and calls a setter that clamps, stores and shows the result with signals
 * blocked, so no loop starts. The encoding type sets a pass count that filters the audio codecs
 * and formats. Accepting reads the editable controls once more before the dialog closes.
 */
#include "VireziViruveZurozavoz/CodecOptions/CodecOptionsDialog.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "OrbelFoundation/Exception.h"

namespace Orbel::Rendering {

namespace {

const char* const Source = "VireziViruveZurozavoz/CodecOptionsDialog";

const std::uint32_t SmallestSide = 16;
const std::uint32_t LargestSide = 4096;
const std::uint32_t LargestKeyFrameInterval = 9999;
// The average bit rate is held as the shown number times 8192.
const int BitRateShift = 13;
// 16 x 8192 = 131072 and 50000 x 8192 = 409600000, so both limits fit in 32 bits.
const std::uint32_t LowestBitRate = 16u << BitRateShift;
const std::uint32_t HighestBitRate = 50000u << BitRateShift;

// These follow "Automatic", which stands for 0, in the box. A 0 in this list would be found by
// showNumber and selected instead of "Automatic".
const std::uint32_t KeyFrameEntries[] = {1, 18, 24, 30, 45, 60, 120};
// Numbers as shown, not yet multiplied: 1000 here is held as 8192000.
const std::uint32_t BitRateEntries[] = {40,   80,   96,   160,   256,   512,   640,  1000,
                                        2000, 4000, 8000, 12000, 15000, 20000, 30000};
// Parallel to the five entries of the quality box, since one index serves both. A change here
// needs the same change in buildVideoTab and in the thresholds of setQualityValue.
const float QualityValues[] = {0.2f, 0.4f, 0.6f, 0.8f, 1.0f};

// The object name ties a label to the style sheet set in build, which fixes its width at 240
// pixels; an unnamed caption keeps its natural width.
QLabel* caption(const QString& text, bool named = false)
{
    auto* label = new QLabel(text);
    if (named)
        label->setObjectName("label");
    return label;
}

// A widget whose row layout has no margins and no spacing.
QWidget* row(QHBoxLayout*& layout)
{
    auto* widget = new QWidget;
    layout = new QHBoxLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return widget;
}

} // namespace

// Each frame rate choice is a frame's duration and its timescale: {1001, 30000} is 1001/30000 of a
// second, about 29.97 frames per second. The audio format may be null; build then takes the
// preferred one of the codec.
CodecOptionsDialog::CodecOptionsDialog(QWidget* parent, const QStringList& videoCodecNames, const QString& codecName,
                                       const CodecOptionsFrameDurationValue& frameDuration,
                                       const QMap<QString, AudioFormats>& codecToFormats, const QString& audioCodecName,
                                       std::shared_ptr<AudioFormat> audioFormat)
    : QDialog(parent)
    , m_video_codec_names(videoCodecNames)
    , m_codec_name(codecName)
    , m_frame_rate_choices{{1, 8},  {1, 10},       {1, 12}, {1, 15},       {1, 24},
                           {1, 25}, {1001, 30000}, {1, 30}, {1001, 60000}, {1, 60}}
    , m_frame_duration(frameDuration)
    , m_codec_to_formats(codecToFormats)
    , m_audio_codec_name(audioCodecName)
    , m_audio_format(std::move(audioFormat))
{
}

CodecOptionsDialog::~CodecOptionsDialog() = default;

// Writes the fields directly because setMovieWidthValue and setMovieHeightValue need the line
// edits, which are null until build has run. Build does the clamping.
void CodecOptionsDialog::setMovieSize(std::uint32_t width, std::uint32_t height)
{
    m_movie_width = width;
    m_movie_height = height;
}

// Turns the index signal into a call with the entry's text; index -1 gives an empty text. Typing
// alone does not change the index, so text still being edited reaches its slot only through
// accept.
void CodecOptionsDialog::connectText(QComboBox* box, void (CodecOptionsDialog::*slot)(const QString&))
{
    connect(box, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this, box, slot](int index) { (this->*slot)(box->itemText(index)); });
}

void CodecOptionsDialog::build(CodecOptions options)
{
    // Must come before buildVideoTab, which reads the options to decide which sections to lay out.
    m_options = options;
    setStyleSheet("* QLabel#label { min-width: 240px; max-width: 240px; }"
                  "* QLabel#units { min-width: 100px; max-width: 100px; }"
                  "* QLineEdit#dimension-field { min-width: 60px; max-width: 60px; }");
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setSizeGripEnabled(false);
    setWindowTitle(tr("AVI Options"));

    auto* layout = new QVBoxLayout(this);
    m_tab_widget = new QTabWidget;
    layout->addWidget(m_tab_widget);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &CodecOptionsDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CodecOptionsDialog::reject);
    m_tab_widget->addTab(buildVideoTab(), tr("Video"));
    m_tab_widget->addTab(buildAudioTab(), tr("Audio"));
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Stored settings may name a codec the table lacks: it is written as PCM.
    if (!m_codec_to_formats.contains(m_audio_codec_name)) {
        const QString pcm = QCoreApplication::translate("AVAudioFormats", "PCM");
        // An empty table also ends up with "PCM", but rebuildAudioFormatComboBox below checks that
        // the table holds the codec, so build needs a table with at least one entry.
        m_audio_codec_name =
            m_codec_to_formats.contains(pcm) || m_codec_to_formats.isEmpty() ? pcm : m_codec_to_formats.firstKey();
    }
    // Filled in before the format box is built, because rebuildAudioFormatComboBox requires a
    // format that is not null.
    if (!m_audio_format && m_codec_to_formats.contains(m_audio_codec_name))
        m_audio_format = m_codec_to_formats.value(m_audio_codec_name).preferred;

    // Each setter is given the field it writes: this brings the caller's unchecked starting values
    // into range and shows them. It needs the controls made above.
    setMovieWidthValue(m_movie_width);
    setMovieHeightValue(m_movie_height);
    setFrameDurationValue(m_frame_duration);
    setKeyFrameIntervalValue(m_key_frame_interval);
    setAverageBitRateValue(m_average_bit_rate);
    setQualityValue(m_quality);
    rebuildAudioCodecNameComboBox();
    rebuildAudioFormatComboBox();
    updateVideoCodecComboBox();
    updateAudioCodecComboBox();

    if (m_options & EncodingTypeOption) {
        m_encoding_type = std::clamp(m_encoding_type, 0, 2);
        {
            const QSignalBlocker blocker(m_encoding_type_box);
            m_encoding_type_box->setCurrentIndex(m_encoding_type);
        }
        // Called directly because nothing is connected yet; it picks the data rate page and
        // filters the audio lists. Without the option the pass count stays 0, so formats are
        // listed whatever their number of passes, and the bit rate page stays in front.
        videoEncodingTypeChanged(m_encoding_type);
        connect(m_encoding_type_box, qOverload<int>(&QComboBox::currentIndexChanged), this,
                &CodecOptionsDialog::videoEncodingTypeChanged);
    }
    // Connected only now, so that filling the boxes and selecting the starting entries above runs
    // none of these slots.
    connectText(m_video_codec_box, &CodecOptionsDialog::videoCodecNameChanged);
    connect(m_width_field, &QLineEdit::editingFinished, this, &CodecOptionsDialog::movieWidthTextEditingFinished);
    connect(m_height_field, &QLineEdit::editingFinished, this, &CodecOptionsDialog::movieHeightTextEditingFinished);
    connectText(m_frame_rate_box, &CodecOptionsDialog::frameRateTextChanged);
    connectText(m_key_frame_box, &CodecOptionsDialog::keyFrameIntervalTextChanged);
    connectText(m_average_bit_rate_box, &CodecOptionsDialog::averageBitRateTextChanged);
    connect(m_quality_box, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CodecOptionsDialog::qualityIndexChanged);
    connectText(m_audio_codec_box, &CodecOptionsDialog::audioCodecNameChanged);
    connect(m_audio_format_box, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CodecOptionsDialog::audioFormatChanged);
}

QWidget* CodecOptionsDialog::buildVideoTab()
{
    // The same locale as in showNumber, which finds an entry by its text. With another one, 1000
    // could be listed as "1000" and searched for as "1,000".
    const QLocale locale = QLocale::system();
    auto* tab = new QWidget;
    auto* layout = new QVBoxLayout(tab);
    layout->setContentsMargins(8, 4, 8, 4);
    layout->setSpacing(0);
    layout->addSpacing(8);
    const auto addCaptioned = [&](QLabel* label, QWidget* control) {
        layout->addWidget(label);
        layout->addSpacing(4);
        layout->addWidget(control);
        layout->addSpacing(12);
    };

    // The controls are made whatever the options are, since the setters, the slots and accept use
    // them without a null check. An option only decides whether its section is put into the
    // layout.
    m_encoding_type_box = new QComboBox;
    m_encoding_type_box->addItems({tr("Constant Quality"), tr("Constant Bit Rate"), tr("Variable Bit Rate")});
    if (m_options & EncodingTypeOption)
        addCaptioned(caption(tr("Encoding Type")), m_encoding_type_box);

    m_video_codec_box = new QComboBox;
    m_video_codec_box->addItems(m_video_codec_names);
    addCaptioned(caption(tr("Video Codec")), m_video_codec_box);

    m_width_field = new QLineEdit;
    m_height_field = new QLineEdit;
    m_width_field->setObjectName("dimension-field");
    m_height_field->setObjectName("dimension-field");
    if (m_options & VideoSizeOption) {
        QHBoxLayout* sizeRow = nullptr;
        QWidget* sizeWidget = row(sizeRow);
        sizeRow->addWidget(new QLabel(tr("Width")));
        sizeRow->addSpacing(4);
        sizeRow->addWidget(m_width_field);
        sizeRow->addSpacing(12);
        sizeRow->addWidget(new QLabel(tr("Height")));
        sizeRow->addSpacing(4);
        sizeRow->addWidget(m_height_field);
        sizeRow->addSpacerItem(new QSpacerItem(16, 16, QSizePolicy::Expanding, QSizePolicy::Minimum));
        addCaptioned(caption(tr("Video Size"), true), sizeWidget);
    }

    m_frame_rate_box = new QComboBox;
    m_frame_rate_box->setEditable(true);
    for (const CodecOptionsFrameDurationValue& choice : m_frame_rate_choices)
        m_frame_rate_box->addItem(choice.text());
    QHBoxLayout* rateRow = nullptr;
    QWidget* rateWidget = row(rateRow);
    rateRow->addWidget(m_frame_rate_box);
    rateRow->addSpacing(8);
    rateRow->addWidget(new QLabel(tr("fps")));
    addCaptioned(caption(tr("Frame Rate"), true), rateWidget);

    m_key_frame_box = new QComboBox;
    m_key_frame_box->setEditable(true);
    m_key_frame_box->addItem(tr("Automatic"));
    for (const std::uint32_t entry : KeyFrameEntries)
        m_key_frame_box->addItem(locale.toString(entry));
    m_average_bit_rate_box = new QComboBox;
    m_average_bit_rate_box->setEditable(true);
    m_average_bit_rate_box->addItem(tr("Automatic"));
    for (const std::uint32_t entry : BitRateEntries)
        m_average_bit_rate_box->addItem(locale.toString(entry));
    m_quality_box = new QComboBox;
    m_quality_box->addItems({tr("Minimum"), tr("Low"), tr("Average"), tr("Good"), tr("Best")});
    m_data_rate_stack = new QStackedWidget;
    if (m_options & KeyFrameAndDataRateOption) {
        QHBoxLayout* keyRow = nullptr;
        QWidget* keyWidget = row(keyRow);
        keyRow->addWidget(m_key_frame_box);
        keyRow->addSpacing(8);
        keyRow->addWidget(new QLabel(tr("frames")));
        addCaptioned(caption(tr("Key Frame Interval"), true), keyWidget);

        auto* bitRatePage = new QWidget;
        auto* bitRateLayout = new QVBoxLayout(bitRatePage);
        bitRateLayout->setContentsMargins(0, 0, 0, 0);
        bitRateLayout->setSpacing(0);
        bitRateLayout->addWidget(caption(tr("Average Bit Rate"), true));
        bitRateLayout->addSpacing(4);
        QHBoxLayout* bitRateRow = nullptr;
        QWidget* bitRateWidget = row(bitRateRow);
        bitRateRow->addWidget(m_average_bit_rate_box);
        bitRateRow->addSpacing(8);
        bitRateRow->addWidget(new QLabel(tr("kbps")));
        bitRateLayout->addWidget(bitRateWidget);
        bitRateLayout->addSpacing(12);

        auto* qualityPage = new QWidget;
        auto* qualityLayout = new QVBoxLayout(qualityPage);
        qualityLayout->setContentsMargins(0, 0, 0, 0);
        qualityLayout->setSpacing(0);
        qualityLayout->addWidget(caption(tr("Quality"), true));
        qualityLayout->addSpacing(4);
        qualityLayout->addWidget(m_quality_box);
        qualityLayout->addSpacing(12);

        // The order matters: videoEncodingTypeChanged selects page 0 for bit rate and page 1 for
        // quality.
        m_data_rate_stack->addWidget(bitRatePage);
        m_data_rate_stack->addWidget(qualityPage);
        layout->addWidget(m_data_rate_stack);
    }
    layout->addSpacerItem(new QSpacerItem(16, 16, QSizePolicy::Minimum, QSizePolicy::Expanding));
    return tab;
}

QWidget* CodecOptionsDialog::buildAudioTab()
{
    auto* tab = new QWidget;
    auto* layout = new QVBoxLayout(tab);
    layout->addSpacing(8);
    layout->addWidget(caption(tr("Audio Codec")));
    layout->addSpacing(4);
    m_audio_codec_box = new QComboBox;
    layout->addWidget(m_audio_codec_box);
    layout->addSpacing(4);
    layout->addWidget(caption(tr("Audio Format")));
    layout->addSpacing(4);
    m_audio_format_box = new QComboBox;
    layout->addWidget(m_audio_format_box);
    layout->addSpacerItem(new QSpacerItem(16, 16, QSizePolicy::Minimum, QSizePolicy::Expanding));
    return tab;
}

void CodecOptionsDialog::setMovieWidthValue(std::uint32_t width)
{
    // The field holds the clamped value, so a width of 5 is stored and shown as 16, and 5000 as
    // 4096.
    m_movie_width = std::clamp(width, SmallestSide, LargestSide);
    const QSignalBlocker blocker(m_width_field);
    m_width_field->setText(QLocale::system().toString(m_movie_width));
}

void CodecOptionsDialog::setMovieHeightValue(std::uint32_t height)
{
    m_movie_height = std::clamp(height, SmallestSide, LargestSide);
    const QSignalBlocker blocker(m_height_field);
    m_height_field->setText(QLocale::system().toString(m_movie_height));
}

void CodecOptionsDialog::setFrameDurationValue(const CodecOptionsFrameDurationValue& duration)
{
    const float rate = duration.rate();
    // Only rates outside 1 to 60 are replaced. A rate inside keeps its exact fraction, so {1001,
    // 30000} is not rounded to {1, 30}.
    if (rate < 1)
        m_frame_duration = {1, 1};
    else if (rate > 60)
        m_frame_duration = {1, 60};
    else
        m_frame_duration = duration;
    const QString text = m_frame_duration.text();
    const QSignalBlocker blocker(m_frame_rate_box);
    const int found = m_frame_rate_box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    m_frame_rate_box->setCurrentIndex(
        found >= 0 ? found : m_frame_rate_box->findText(QLocale::system().toString(30), Qt::MatchExactly));
    // Must follow setCurrentIndex, which puts the selected entry's text into the edit field. A
    // rate that is no choice thus shows its own text, although the entry for 30 is the current
    // one.
    m_frame_rate_box->setEditText(text);
}

void CodecOptionsDialog::showNumber(QComboBox* box, std::uint32_t number)
{
    const QSignalBlocker blocker(box);
    const int found = box->findText(QLocale::system().toString(number), Qt::MatchExactly | Qt::MatchCaseSensitive);
    // Entry 0 is "Automatic", and a failed search (-1) lands there too. For 0 that is the final
    // state; for 50 key frames, which is not listed, the index is 0 but the edit text set next
    // reads "50".
    box->setCurrentIndex(found > 0 ? found : 0);
    if (number != 0)
        box->setEditText(QLocale::system().toString(number));
}

void CodecOptionsDialog::setKeyFrameIntervalValue(std::uint32_t interval)
{
    // 0 passes through and means automatic; 20000 becomes 9999.
    m_key_frame_interval = std::min(interval, LargestKeyFrameInterval);
    showNumber(m_key_frame_box, m_key_frame_interval);
}

void CodecOptionsDialog::setAverageBitRateValue(std::uint32_t bitRate)
{
    // 0 is kept out of the clamp because it means automatic; clamped, it would turn into the
    // lowest rate. The field's default of 1000 is below the limit and becomes 131072, shown as 16.
    m_average_bit_rate = bitRate == 0 ? 0 : std::clamp(bitRate, LowestBitRate, HighestBitRate);
    // The shift drops the remainder: 200000 is shown as 24, and reading 24 back on acceptance
    // stores 196608.
    showNumber(m_average_bit_rate_box, m_average_bit_rate >> BitRateShift);
}

void CodecOptionsDialog::setQualityValue(float quality)
{
    int index = 4;
    // Snaps to the nearest of the five values; 0.65 becomes 0.6. The comparisons in double decide
    // the borders: 0.7f widens to slightly less than 0.7 and so gives 0.6, where a comparison with
    // 0.7f would give 0.8. A value that is not a number fails each test and ends as "Best".
    if (double(quality) < 0.3)
        index = 0;
    else if (quality < 0.5f)
        index = 1;
    else if (double(quality) < 0.7)
        index = 2;
    else if (double(quality) < 0.9)
        index = 3;
    m_quality = QualityValues[index];
    const QSignalBlocker blocker(m_quality_box);
    m_quality_box->setCurrentIndex(index);
}

void CodecOptionsDialog::movieWidthTextEditingFinished()
{
    bool ok = false;
    const std::uint32_t width = m_width_field->text().toUInt(&ok);
    // Text that is no number puts the last stored width back into the field.
    setMovieWidthValue(ok ? width : m_movie_width);
}

void CodecOptionsDialog::movieHeightTextEditingFinished()
{
    bool ok = false;
    const std::uint32_t height = m_height_field->text().toUInt(&ok);
    setMovieHeightValue(ok ? height : m_movie_height);
}

void CodecOptionsDialog::frameRateTextChanged(const QString& text)
{
    // The shown text of a rate that is no choice (23.98) stands for the duration it was made from.
    if (text == m_frame_duration.text()) {
        setFrameDurationValue(m_frame_duration);
        return;
    }
    // A text that matches a choice takes that choice's exact fraction: "30" gives {1, 30} and not
    // {1000000, 30000000}.
    for (const CodecOptionsFrameDurationValue& choice : m_frame_rate_choices) {
        if (choice.text() == text) {
            setFrameDurationValue(choice);
            return;
        }
    }
    bool ok = false;
    float rate = QLocale::system().toFloat(text, &ok);
    if (!ok) {
        setFrameDurationValue(m_frame_duration);
        return;
    }
    // Kept within int before the product; the setter maps anything below 1 or above 60 onto its limits.
    rate = std::isnan(rate) ? 0.0f : std::clamp(rate, 0.0f, 61.0f);
    // The rate is expressed in millionths: 12.5 becomes {1000000, 12500000}. A typed 500 was cut
    // to 61, whose product of 61000000 fits in 32 bits, and the setter then makes it {1, 60}.
    setFrameDurationValue({1000000, std::int32_t(rate * 1000000.0f)});
}

void CodecOptionsDialog::keyFrameIntervalTextChanged(const QString& text)
{
    bool ok = false;
    // Parsed with the locale that showNumber writes with, so a grouped number such as "9,999"
    // reads back. "Automatic", an empty text and other text that is no number give 0, which is
    // automatic.
    const std::uint32_t interval = QLocale::system().toUInt(text, &ok);
    setKeyFrameIntervalValue(ok ? interval : 0);
}

void CodecOptionsDialog::averageBitRateTextChanged(const QString& text)
{
    bool ok = false;
    const std::uint64_t shown = QLocale::system().toULongLong(text, &ok);
    // In 64 bits: the product of a large typed number does not wrap.
    const std::uint64_t bitRate = ok ? std::min<std::uint64_t>(shown << BitRateShift, HighestBitRate) : 0;
    // A typed 1000 arrives here as 8192000. A typed 10 arrives as 81920, and the setter raises it
    // to 131072, so the box shows 16.
    setAverageBitRateValue(std::uint32_t(bitRate));
}

void CodecOptionsDialog::qualityIndexChanged(int index)
{
    // An index outside the list, such as -1 for no selection, counts as "Good".
    setQualityValue(index >= 0 && index < 5 ? QualityValues[index] : 0.8f);
}

void CodecOptionsDialog::videoCodecNameChanged(const QString& text)
{
    m_codec_name = text;
}

void CodecOptionsDialog::audioCodecNameChanged(const QString& text)
{
    m_audio_codec_name = text;
    // The name has to be stored first, because the rebuild lists the formats of the stored codec.
    rebuildAudioFormatComboBox();
}

void CodecOptionsDialog::audioFormatChanged(int index)
{
    // Rebuilt with the same filter and order that filled the box, so the box's index fits this
    // list. An index of -1 stores null, and one past the end takes the first format.
    const QList<std::shared_ptr<AudioFormat>> formats = filteredAudioFormats();
    if (index < formats.size())
        m_audio_format = index < 0 ? nullptr : formats.at(index);
    else if (!formats.isEmpty())
        m_audio_format = formats.front();
}

void CodecOptionsDialog::videoEncodingTypeChanged(int index)
{
    m_encoding_type = index;
    m_data_rate_stack->setCurrentIndex(index == 0 ? 1 : 0);
    // Set before the loop below, since validAudioCodec reads it. Only "Variable Bit Rate", index
    // 2, asks for two passes.
    m_encoding_pass_count = index == 2 ? 2 : 1;
    // No format of the table takes two passes: a filter no codec passes is dropped.
    m_fallback_audio_codec_name.clear();
    for (auto name = m_codec_to_formats.keyBegin(); name != m_codec_to_formats.keyEnd(); ++name) {
        if (validAudioCodec(*name)) {
            m_fallback_audio_codec_name = *name;
            break;
        }
    }
    if (m_fallback_audio_codec_name.isEmpty())
        m_encoding_pass_count = 0;
    // The order counts: the pass count is final by now, the codec list is filled from it, a codec
    // that is no longer valid gives way to the first valid one, and only then is that name
    // selected and its formats listed.
    rebuildAudioCodecNameComboBox();
    if (!validAudioCodec(m_audio_codec_name))
        m_audio_codec_name = m_fallback_audio_codec_name;
    updateAudioCodecComboBox();
    rebuildAudioFormatComboBox();
}

bool CodecOptionsDialog::validAudioCodec(const QString& name) const
{
    const auto found = m_codec_to_formats.constFind(name);
    if (found == m_codec_to_formats.constEnd())
        return false;
    // A pass count of 0 accepts each format, yet a codec without formats is still not valid, as
    // there is nothing to match.
    return std::any_of(
        found->formats.begin(), found->formats.end(), [this](const std::shared_ptr<AudioFormat>& format) {
            return m_encoding_pass_count == 0 || format->numberOfPasses == std::uint32_t(m_encoding_pass_count);
        });
}

QList<std::shared_ptr<AudioFormat>> CodecOptionsDialog::filteredAudioFormats() const
{
    QList<std::shared_ptr<AudioFormat>> formats;
    // The value call returns a copy of the entry; the loop binds to a member of it, which keeps
    // the copy alive until the loop ends.
    for (const auto& format : m_codec_to_formats.value(m_audio_codec_name).formats) {
        if (m_encoding_pass_count == 0 || format->numberOfPasses == std::uint32_t(m_encoding_pass_count))
            formats << format;
    }
    return formats;
}

void CodecOptionsDialog::rebuildAudioCodecNameComboBox()
{
    // Without the blocker, clearing the box and adding the first entry would run
    // audioCodecNameChanged and overwrite the chosen codec. The box then shows its first entry
    // until updateAudioCodecComboBox selects the right one.
    const QSignalBlocker blocker(m_audio_codec_box);
    m_audio_codec_box->clear();
    for (auto name = m_codec_to_formats.keyBegin(); name != m_codec_to_formats.keyEnd(); ++name) {
        if (validAudioCodec(*name))
            m_audio_codec_box->addItem(*name);
    }
}

void CodecOptionsDialog::rebuildAudioFormatComboBox()
{
    // clang-format off
    DoThrowAt(Source, 515, m_codec_to_formats.contains(m_audio_codec_name));
    // clang-format on
    const AudioFormats formats = m_codec_to_formats.value(m_audio_codec_name);
    // Needed before clear: its change to index -1 would run audioFormatChanged, which would set
    // m_audio_format to null just before it is read below.
    const QSignalBlocker blocker(m_audio_format_box);
    m_audio_format_box->clear();
    // clang-format off
    DoThrowAt(Source, 523, m_audio_format != NULL);
    // clang-format on
    const QString current = m_audio_format->description(m_audio_codec_name, 1);
    const std::shared_ptr<AudioFormat> preferred_audio_format = formats.preferred;
    // clang-format off
    DoThrowAt(Source, 529, preferred_audio_format != NULL);
    // clang-format on
    const QString preferred = preferred_audio_format->description(m_audio_codec_name, 1);
    int currentIndex = -1;
    int preferredIndex = -1;
    for (const auto& format : filteredAudioFormats()) {
        const QString text = format->description(m_audio_codec_name, 1);
        m_audio_format_box->addItem(text);
        // Compared by the text the user sees and not by pointer, so a format handed in by the
        // caller matches a table entry with the same description; m_audio_format then stays the
        // caller's object. Of several equal texts the last one is selected.
        if (text == current)
            currentIndex = m_audio_format_box->count() - 1;
        if (text == preferred)
            preferredIndex = m_audio_format_box->count() - 1;
    }
    if (currentIndex >= 0) {
        m_audio_format_box->setCurrentIndex(currentIndex);
        return;
    }
    // Reached when the stored format is not on offer, for example after a change of codec; the
    // codec's preferred format takes its place.
    m_audio_format = preferred_audio_format;
    m_audio_format_box->setCurrentIndex(preferredIndex >= 0 ? preferredIndex : 0);
}

void CodecOptionsDialog::updateVideoCodecComboBox()
{
    const QSignalBlocker blocker(m_video_codec_box);
    const int found = m_video_codec_box->findText(m_codec_name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    m_video_codec_box->setCurrentIndex(found >= 0 ? found : 0);
}

void CodecOptionsDialog::updateAudioCodecComboBox()
{
    const QSignalBlocker blocker(m_audio_codec_box);
    // Changes only the selection, never m_audio_codec_name. If the name is not listed, "PCM" is
    // tried and then the first entry.
    int found = m_audio_codec_box->findText(m_audio_codec_name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (found < 0)
        found = m_audio_codec_box->findText(QCoreApplication::translate("AVAudioFormats", "PCM"),
                                            Qt::MatchExactly | Qt::MatchCaseSensitive);
    m_audio_codec_box->setCurrentIndex(found >= 0 ? found : 0);
}

void CodecOptionsDialog::accept()
{
    // Text typed without a change of entry has not reached its slot yet, so the five editable
    // controls are read here. This must precede QDialog::accept, which ends exec, after which the
    // caller reads the fields. Lists without typing have stored their choice already.
    movieWidthTextEditingFinished();
    movieHeightTextEditingFinished();
    frameRateTextChanged(m_frame_rate_box->currentText());
    keyFrameIntervalTextChanged(m_key_frame_box->currentText());
    averageBitRateTextChanged(m_average_bit_rate_box->currentText());
    QDialog::accept();
}

} // namespace Orbel::Rendering
