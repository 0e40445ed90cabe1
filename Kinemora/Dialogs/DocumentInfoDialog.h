#pragma once
// "Document Info": one document's movie aspect ratio, background colour, movie size and frame rate. The
// fields show working values kept by the dialog; OK writes them into the document as one undo step and
// stores them as the defaults of new documents; Cancel changes nothing. Made for one command and opened
// window-modal by its window. Numbers are shown and read in the system locale's form.
// Thread contract: main thread only.
#include <QDialog>
#include <QString>

#include <memory>

class ColorWell;
class DocumentModel;
class QComboBox;
class QLineEdit;

class DocumentInfoDialog : public QDialog {
    Q_OBJECT

public:
    // The menu's items: 4:3, 16:9, and a ratio that follows the movie size.
    enum AspectIndex { StandardAspect = 0, WidescreenAspect = 1, SameAsMovieSize = 2 };
    static constexpr unsigned int MinimumDimension = 16;
    static constexpr unsigned int MaximumDimension = 4096;
    static constexpr float MinimumFrameRate = 1;
    static constexpr float MaximumFrameRate = 60;
    static constexpr float MinimumAspectRatio = 0.03125f;
    static constexpr float MaximumAspectRatio = 32;

    DocumentInfoDialog(QWidget* parent, std::shared_ptr<DocumentModel> model);
    ~DocumentInfoDialog() override;

    // The stored value becomes w within [16, 4096] while the field shows w itself; unless the ratio
    // follows the size, the height follows from the ratio, unclamped. setMovieHeightValue mirrors it.
    void setMovieWidthValue(unsigned int width);
    void setMovieHeightValue(unsigned int height);
    // The rate within [1, 60], shown with 4 significant digits; the menu's item of that text is current,
    // else "30", and the edit text is always the rate's.
    void setFrameRateValue(float rate);

    unsigned int movieWidthValue() const { return m_width; }
    unsigned int movieHeightValue() const { return m_height; }
    float frameRateValue() const { return m_frame_rate; }

    QComboBox* aspectMenu() const { return m_aspect_menu; }
    ColorWell* colorWell() const { return m_color_well; }
    QLineEdit* widthField() const { return m_width_field; }
    QLineEdit* heightField() const { return m_height_field; }
    QComboBox* frameRateMenu() const { return m_frame_rate_menu; }

public slots:
    // 4:3 or 16:9 keeps the height and gives the width the new ratio; the third item changes nothing.
    void aspectRatioChanged(int index);
    // A text that is no whole number leaves the stored value and is rewritten from it.
    void movieWidthTextEditingFinished();
    void movieHeightTextEditingFinished();
    void frameRateTextChanged(const QString& text);
    // Reads the three fields once more, then changes the document in one undo group.
    void accept() override;

private:
    QWidget* buildAppearanceBox();
    QWidget* buildEditingBox();
    void fillFromDocument();
    // The ratio of the menu's choice; false for "Same as Movie Size".
    bool menuRatio(float* ratio) const;

    std::shared_ptr<DocumentModel> m_model;
    QComboBox* m_aspect_menu = nullptr;
    ColorWell* m_color_well = nullptr;
    QLineEdit* m_width_field = nullptr;
    QLineEdit* m_height_field = nullptr;
    QComboBox* m_frame_rate_menu = nullptr;
    unsigned int m_width = 0;
    unsigned int m_height = 0;
    float m_frame_rate = 0;
};
