#pragma once
// The modal dialog in which the user edits the codec settings of a movie format: a "Video" tab (codec,
// frame rate, key-frame interval, average bit rate or quality, optionally the size and an encoding
// type) and an "Audio" tab (codec and format). It works on plain values the caller hands in and reads
// back after acceptance; every setter clamps, and typed text counts when OK is pressed.
// Thread contract: main thread only.
#include <QDialog>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>

#include "VireziViruveZurozavoz/CodecOptions/CodecOptionsFrameDurationValue.h"
#include "VireziViruveZurozavoz/Formats/AudioFormats.h"

class QComboBox;
class QLineEdit;
class QStackedWidget;
class QTabWidget;

namespace Orbel::Rendering {

class CodecOptionsDialog : public QDialog {
    Q_OBJECT

public:
    // The optional sections build shows.
    enum CodecOption : std::uint32_t {
        VideoSizeOption = 1,
        EncodingTypeOption = 2,
        KeyFrameAndDataRateOption = 4,
    };
    using CodecOptions = std::uint32_t;

    // Stores the values; makes no widgets.
    CodecOptionsDialog(QWidget* parent, const QStringList& videoCodecNames, const QString& codecName,
                       const CodecOptionsFrameDurationValue& frameDuration,
                       const QMap<QString, AudioFormats>& codecToFormats, const QString& audioCodecName,
                       std::shared_ptr<AudioFormat> audioFormat);
    ~CodecOptionsDialog() override;

    // Before build: the values the dialog starts from (stored unchanged).
    void setMovieSize(std::uint32_t width, std::uint32_t height);
    void setInitialKeyFrameInterval(std::uint32_t interval) { m_key_frame_interval = interval; }
    void setInitialAverageBitRate(std::uint32_t bitRate) { m_average_bit_rate = bitRate; }
    // Once, before the dialog is shown. An audio codec name the table lacks is taken as "PCM".
    void build(CodecOptions options);

    // Read back after acceptance.
    QString codecName() const { return m_codec_name; }
    QString audioCodecName() const { return m_audio_codec_name; }
    const CodecOptionsFrameDurationValue& frameDuration() const { return m_frame_duration; }
    std::uint32_t keyFrameInterval() const { return m_key_frame_interval; }
    // In the dialog's unit: the shown number times 8192.
    std::uint32_t averageBitRate() const { return m_average_bit_rate; }
    const std::shared_ptr<AudioFormat>& audioFormat() const { return m_audio_format; }
    float quality() const { return m_quality; }
    std::uint32_t movieWidth() const { return m_movie_width; }
    std::uint32_t movieHeight() const { return m_movie_height; }
    int encodingType() const { return m_encoding_type; }

    // Each stores the clamped value and shows it, with the control's signals blocked.
    void setMovieWidthValue(std::uint32_t width);
    void setMovieHeightValue(std::uint32_t height);
    void setFrameDurationValue(const CodecOptionsFrameDurationValue& duration);
    void setKeyFrameIntervalValue(std::uint32_t interval);
    void setAverageBitRateValue(std::uint32_t bitRate);
    void setQualityValue(float quality);

    void rebuildAudioCodecNameComboBox();
    void rebuildAudioFormatComboBox();
    void updateVideoCodecComboBox();
    void updateAudioCodecComboBox();
    bool validAudioCodec(const QString& name) const;
    QList<std::shared_ptr<AudioFormat>> filteredAudioFormats() const;

    // The controls, for those who drive the dialog as a user would.
    QTabWidget* tabWidget() const { return m_tab_widget; }
    QComboBox* videoCodecBox() const { return m_video_codec_box; }
    QComboBox* frameRateBox() const { return m_frame_rate_box; }
    QComboBox* keyFrameBox() const { return m_key_frame_box; }
    QComboBox* averageBitRateBox() const { return m_average_bit_rate_box; }
    QComboBox* qualityBox() const { return m_quality_box; }
    QStackedWidget* dataRateStack() const { return m_data_rate_stack; }
    QLineEdit* widthField() const { return m_width_field; }
    QLineEdit* heightField() const { return m_height_field; }
    QComboBox* audioCodecBox() const { return m_audio_codec_box; }
    QComboBox* audioFormatBox() const { return m_audio_format_box; }

public slots:
    // Commits the texts still being edited, then accepts.
    void accept() override;

private slots:
    void videoEncodingTypeChanged(int index);
    void videoCodecNameChanged(const QString& text);
    void movieWidthTextEditingFinished();
    void movieHeightTextEditingFinished();
    void frameRateTextChanged(const QString& text);
    void keyFrameIntervalTextChanged(const QString& text);
    void averageBitRateTextChanged(const QString& text);
    void qualityIndexChanged(int index);
    void audioCodecNameChanged(const QString& text);
    void audioFormatChanged(int index);

private:
    // The slot gets the text of the entry that became current.
    void connectText(QComboBox* box, void (CodecOptionsDialog::*slot)(const QString&));
    QWidget* buildVideoTab();
    QWidget* buildAudioTab();
    // Selects the entry showing the number, or "Automatic"; a number not 0 is also the edit text.
    static void showNumber(QComboBox* box, std::uint32_t number);

    CodecOptions m_options = 0;
    QTabWidget* m_tab_widget = nullptr;
    QComboBox* m_encoding_type_box = nullptr;
    QComboBox* m_video_codec_box = nullptr;
    QComboBox* m_frame_rate_box = nullptr;
    QComboBox* m_key_frame_box = nullptr;
    QStackedWidget* m_data_rate_stack = nullptr;
    QComboBox* m_average_bit_rate_box = nullptr;
    QComboBox* m_quality_box = nullptr;
    QLineEdit* m_width_field = nullptr;
    QLineEdit* m_height_field = nullptr;
    QComboBox* m_audio_codec_box = nullptr;
    QComboBox* m_audio_format_box = nullptr;
    QStringList m_video_codec_names;
    QString m_codec_name;
    int m_encoding_type = 1;
    std::uint32_t m_movie_width = 640;
    std::uint32_t m_movie_height = 480;
    QList<CodecOptionsFrameDurationValue> m_frame_rate_choices;
    CodecOptionsFrameDurationValue m_frame_duration;
    std::uint32_t m_key_frame_interval = 0;
    std::uint32_t m_average_bit_rate = 1000;
    float m_quality = 0.8f;
    QMap<QString, AudioFormats> m_codec_to_formats;
    QString m_audio_codec_name;
    std::shared_ptr<AudioFormat> m_audio_format;
    int m_encoding_pass_count = 0;
    QString m_fallback_audio_codec_name;
};

} // namespace Orbel::Rendering
