/*
 * Edits the movie's aspect ratio, background, size and frame rate, and on OK writes them to the
 * document and the preferences. The constructor builds the two boxes first, because
 * fillFromDocument needs their widgets to load the values and connect the signals. m_width,
 * m_height and m_frame_rate hold the current numbers; a finished edit is parsed, replaced by the
 * held number if unreadable, and passed to a setter that rewrites the text. While the menu has a
 * fixed ratio, setting one dimension recalculates the other. Nothing reaches the document before
 * accept.
 */
#include "Kinemora/Dialogs/DocumentInfoDialog.h"

#include "Kinemora/Dialogs/DialogNumbers.h"
#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Preferences/Preferences.h"

#include "MotionFramework/Composition/MotionModel.h"
#include "OrbelFoundation/Color.h"
#include "OrbelFoundation/GeometryPrimitives.h"
#include "UILibrary/Wells/ColorWell.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// 4/3 and 16/9, width over height, to float precision.
constexpr float DocumentInfoStandardRatio = 1.3333334f;
constexpr float DocumentInfoWidescreenRatio = 1.7777778f;
// Must keep 30, whose entry setFrameRateValue selects for a rate that is not in the menu.
constexpr double DocumentInfoMenuRates[] = {8, 10, 12, 15, 24, 25, 29.97, 30, 50, 59.94, 60};

QString documentInfoRateText(double rate)
{
    // Four significant digits keep 29.97 and 59.94 whole and hide float error: 29.97f, slightly
    // off as a double, still prints as 29.97. Menu entries and lookups both use this text, so they
    // match in whatever locale the system has.
    return QLocale::system().toString(rate, 'g', 4);
}

QString documentInfoDimensionText(unsigned int value)
{
    return QLocale::system().toString(value);
}

// The dimension that follows the other through the ratio: rounded half up, not clamped.
unsigned int documentInfoFollowingDimension(float exact)
{
    // Adding a half and cutting off the fraction does the rounding: 853.33 becomes 853.83, then
    // 853. The floor of 0 matters because converting a negative number to unsigned is undefined.
    return static_cast<unsigned int>(std::max(0.0, double(exact) + 0.5));
}

// A label the style sheet sizes.
QLabel* documentInfoSectionLabel(const QString& text)
{
    auto* label = new QLabel(text);
    label->setObjectName(QStringLiteral("label"));
    return label;
}

QVBoxLayout* documentInfoBoxLayout(QGroupBox* box)
{
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(8, 4, 8, 4);
    layout->setSpacing(0);
    return layout;
}

} // namespace

DocumentInfoDialog::DocumentInfoDialog(QWidget* parent, std::shared_ptr<DocumentModel> model)
    : QDialog(parent, Qt::Sheet)
    , m_model(std::move(model))
{
    setWindowTitle(tr("Document Info"));
    setSizeGripEnabled(false);
    // The selectors match object names set while the boxes are built, "label" and
    // "dimension-field", so a name must change in both places. The small "w", "h" and "fps" labels
    // have no name and keep their natural width.
    setStyleSheet(QStringLiteral("* QLabel#label { min-width: 240px; max-width: 240px; }"
                                 "* QLineEdit#dimension-field { min-width: 60px; max-width: 60px; }"));

    auto* content = new QGridLayout;
    content->setContentsMargins(0, 0, 0, 0);
    content->addWidget(buildAppearanceBox(), 0, 0);
    content->addWidget(buildEditingBox(), 0, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &DocumentInfoDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &DocumentInfoDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(content);
    layout->addWidget(buttons);
    // Holds the dialog at its layout's preferred size, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    fillFromDocument();
    setFocus();
}

DocumentInfoDialog::~DocumentInfoDialog() = default;

QWidget* DocumentInfoDialog::buildAppearanceBox()
{
    auto* box = new QGroupBox(tr("Appearance"));
    QVBoxLayout* layout = documentInfoBoxLayout(box);
    m_aspect_menu = new QComboBox;
    // The order is fixed: the item's index is compared with StandardAspect, WidescreenAspect and
    // SameAsMovieSize.
    m_aspect_menu->addItems({tr("Standard (4:3)"), tr("Widescreen (16:9)"), tr("Same as Movie Size")});
    m_color_well = new ColorWell(tr("Background Color"));
    m_color_well->setFixedWidth(100);

    layout->addSpacing(8);
    layout->addWidget(documentInfoSectionLabel(tr("Movie Aspect Ratio")));
    layout->addSpacing(4);
    layout->addWidget(m_aspect_menu);
    layout->addSpacing(12);
    layout->addWidget(documentInfoSectionLabel(tr("Background")));
    layout->addSpacing(4);
    layout->addWidget(m_color_well);
    layout->addItem(new QSpacerItem(16, 16, QSizePolicy::Minimum, QSizePolicy::Expanding));
    return box;
}

QWidget* DocumentInfoDialog::buildEditingBox()
{
    auto* box = new QGroupBox(tr("Editing"));
    QVBoxLayout* layout = documentInfoBoxLayout(box);
    m_width_field = new QLineEdit;
    m_height_field = new QLineEdit;
    for (QLineEdit* field : {m_width_field, m_height_field})
        field->setObjectName(QStringLiteral("dimension-field"));
    m_frame_rate_menu = new QComboBox;
    m_frame_rate_menu->setEditable(true);
    // A typed rate is taken, not added to the menu.
    m_frame_rate_menu->setInsertPolicy(QComboBox::NoInsert);
    for (double rate : DocumentInfoMenuRates)
        m_frame_rate_menu->addItem(documentInfoRateText(rate));

    // The fields sit in the middle of their row.
    auto* sizeRow = new QHBoxLayout;
    sizeRow->setContentsMargins(0, 0, 0, 0);
    sizeRow->setSpacing(0);
    sizeRow->addItem(new QSpacerItem(16, 16, QSizePolicy::Expanding, QSizePolicy::Minimum));
    sizeRow->addWidget(new QLabel(tr("w")));
    sizeRow->addSpacing(4);
    sizeRow->addWidget(m_width_field);
    sizeRow->addSpacing(12);
    sizeRow->addWidget(new QLabel(tr("h")));
    sizeRow->addSpacing(4);
    sizeRow->addWidget(m_height_field);
    sizeRow->addItem(new QSpacerItem(16, 16, QSizePolicy::Expanding, QSizePolicy::Minimum));

    auto* rateRow = new QHBoxLayout;
    rateRow->setContentsMargins(0, 0, 0, 0);
    rateRow->setSpacing(0);
    rateRow->addWidget(m_frame_rate_menu);
    rateRow->addSpacing(8);
    rateRow->addWidget(new QLabel(tr("fps")));

    layout->addSpacing(8);
    layout->addWidget(documentInfoSectionLabel(tr("Movie Size")));
    layout->addSpacing(4);
    layout->addLayout(sizeRow);
    layout->addSpacing(12);
    layout->addWidget(documentInfoSectionLabel(tr("Frame Rate")));
    layout->addSpacing(4);
    layout->addLayout(rateRow);
    layout->addItem(new QSpacerItem(16, 16, QSizePolicy::Minimum, QSizePolicy::Expanding));
    return box;
}

void DocumentInfoDialog::fillFromDocument()
{
    // The aspect menu is set first because the dimension setters below consult it. The menu and
    // field signals are connected only after these values are in, so loading them does not run the
    // edit handlers.
    const auto& motionModel = m_model->motionModel();
    m_aspect_menu->setCurrentIndex(motionModel->isWidescreen()     ? WidescreenAspect
                                       : motionModel->isStandard() ? StandardAspect
                                                                   : SameAsMovieSize);
    m_color_well->setColor(getQColor(motionModel->backgroundColor()));
    const Orbel::geometry::Size& size = m_model->movieSize();
    // Negative sizes are raised to 0 before the conversion to unsigned, and the setter then
    // clamps. With a fixed ratio the height, set second, decides: limits permitting, 640 by 480 in
    // a widescreen document first gives a height of 360, then a height of 480 with a width of 853.
    setMovieWidthValue(static_cast<unsigned int>(std::max(0.0f, size.width)));
    setMovieHeightValue(static_cast<unsigned int>(std::max(0.0f, size.height)));

    connect(m_aspect_menu, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &DocumentInfoDialog::aspectRatioChanged);
    connect(m_width_field, &QLineEdit::editingFinished, this, &DocumentInfoDialog::movieWidthTextEditingFinished);
    connect(m_height_field, &QLineEdit::editingFinished, this, &DocumentInfoDialog::movieHeightTextEditingFinished);
    // Two connections are needed for the rate: this one for a picked entry, the next for text
    // typed into the editable menu.
    connect(m_frame_rate_menu, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int index) { frameRateTextChanged(m_frame_rate_menu->itemText(index)); });
    connect(m_frame_rate_menu->lineEdit(), &QLineEdit::editingFinished, this,
            [this] { frameRateTextChanged(m_frame_rate_menu->currentText()); });
    // May follow the connections, since the setter blocks the menu's signals itself.
    setFrameRateValue(m_model->frameRate());
}

// Returns false and leaves ratio untouched when the size is free of a fixed ratio; callers then
// keep both dimensions or work out the ratio themselves.
bool DocumentInfoDialog::menuRatio(float* ratio) const
{
    switch (m_aspect_menu->currentIndex()) {
    case StandardAspect:
        *ratio = DocumentInfoStandardRatio;
        return true;
    case WidescreenAspect:
        *ratio = DocumentInfoWidescreenRatio;
        return true;
    default:
        return false;
    }
}

// Stores the clamped width and, under a fixed ratio, derives the height from that stored value. At
// 16:9, a width of 1280 within the limits gives 1280 / 1.7777778, about 720, so the height is 720.
void DocumentInfoDialog::setMovieWidthValue(unsigned int width)
{
    m_width = std::clamp(width, MinimumDimension, MaximumDimension);
    const QSignalBlocker blockWidth(m_width_field);
    const QSignalBlocker blockHeight(m_height_field);
    m_width_field->setText(documentInfoDimensionText(width));
    float ratio = 0;
    if (!menuRatio(&ratio))
        return;
    m_height = documentInfoFollowingDimension(float(m_width) / ratio);
    m_height_field->setText(documentInfoDimensionText(m_height));
}

// The counterpart of setMovieWidthValue, multiplying instead of dividing: at 4:3, a height of 480
// gives a width of 640. It assigns m_width directly; calling the width setter here would make the
// two call each other without end.
void DocumentInfoDialog::setMovieHeightValue(unsigned int height)
{
    m_height = std::clamp(height, MinimumDimension, MaximumDimension);
    const QSignalBlocker blockWidth(m_width_field);
    const QSignalBlocker blockHeight(m_height_field);
    m_height_field->setText(documentInfoDimensionText(height));
    float ratio = 0;
    if (!menuRatio(&ratio))
        return;
    m_width = documentInfoFollowingDimension(ratio * float(m_height));
    m_width_field->setText(documentInfoDimensionText(m_width));
}

void DocumentInfoDialog::setFrameRateValue(float rate)
{
    m_frame_rate = std::clamp(rate, MinimumFrameRate, MaximumFrameRate);
    const QString text = documentInfoRateText(double(m_frame_rate));
    // Without the blocker, selecting the entry for 30 below would run frameRateTextChanged with
    // "30" and overwrite the rate just stored.
    const QSignalBlocker block(m_frame_rate_menu);
    int index = m_frame_rate_menu->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0)
        index = m_frame_rate_menu->findText(documentInfoRateText(30), Qt::MatchExactly | Qt::MatchCaseSensitive);
    m_frame_rate_menu->setCurrentIndex(index);
    // Must follow setCurrentIndex, which puts the entry's own text in the edit line. A rate of
    // 23.5, if within the limits, selects the entry for 30 but then shows 23.5.
    m_frame_rate_menu->setEditText(text);
}

void DocumentInfoDialog::aspectRatioChanged(int index)
{
    // Keeps the height and recalculates the width: going from 4:3 to 16:9 at a height of 480 turns
    // 640 into 853. The third entry leaves both numbers as they are.
    if (index == StandardAspect || index == WidescreenAspect)
        setMovieHeightValue(m_height);
}

void DocumentInfoDialog::movieWidthTextEditingFinished()
{
    bool read = false;
    const unsigned int width = QLocale::system().toUInt(m_width_field->text(), &read);
    // For unreadable text the held width is set again, which also restores the field. With a fixed
    // ratio this recalculates the height too.
    setMovieWidthValue(read ? width : m_width);
}

void DocumentInfoDialog::movieHeightTextEditingFinished()
{
    bool read = false;
    const unsigned int height = QLocale::system().toUInt(m_height_field->text(), &read);
    setMovieHeightValue(read ? height : m_height);
}

void DocumentInfoDialog::frameRateTextChanged(const QString& text)
{
    // Starts from the held rate because readFiniteFloat leaves it untouched on failure; that is
    // why its result can be ignored.
    float rate = m_frame_rate;
    readFiniteFloat(QLocale::system(), text, &rate);
    setFrameRateValue(rate);
}

void DocumentInfoDialog::accept()
{
    m_model->inUndoGroup([this] {
        // Reads the fields once more, so text whose editing has not been reported as finished
        // still counts. Width goes first, so a new width reaches the height field before that is
        // read: at 16:9, 1920 writes 1080, and reading 1080 gives 1920 again.
        movieWidthTextEditingFinished();
        movieHeightTextEditingFinished();
        frameRateTextChanged(m_frame_rate_menu->currentText());

        float ratio = 0;
        // With no fixed ratio, the movie's own proportions are used: 1000 by 500 gives 2. The
        // clamp below applies to this and to the menu's ratios alike.
        if (!menuRatio(&ratio))
            ratio = float(m_width) / float(m_height);
        ratio = std::clamp(ratio, MinimumAspectRatio, MaximumAspectRatio);
        const Orbel::Graphics::Color color = Orbel::Graphics::makeColor(m_color_well->color());
        const Orbel::geometry::Size size(static_cast<float>(m_width), static_cast<float>(m_height));

        // Runs inside the undo group, so the four document changes belong to one group. The
        // preferences then receive the same clamped ratio, rate, size and color.
        m_model->setAspectRatio(ratio);
        m_model->motionModel()->setBackgroundColor(color);
        m_model->setMovieSize(size);
        m_model->setFrameRate(m_frame_rate);

        Preferences* preferences = Preferences::instance();
        preferences->setAspectRatio(ratio);
        preferences->setFrameRate(m_frame_rate);
        preferences->setMovieSize(size);
        preferences->setBackgroundColor(color);

        // Comes last, so the document and preferences are already updated when the dialog reports
        // that it was accepted.
        QDialog::accept();
    });
}
