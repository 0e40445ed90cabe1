/*
 * Asks for an aspect ratio as two whole numbers and gives it back as one clamped float. The
 * starting ratio is turned into a fraction to fill the fields, and the fields are parsed afresh at
 * each query, so there is no parsed value to keep in step.
 */
#include "Kinemora/Inspector/AspectRatioDialog.h"

#include "Kinemora/Inspector/AspectRatioFraction.h"

#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>

#include <algorithm>

namespace {

constexpr float SmallestRatio = 0.125f;
constexpr float LargestRatio = 8.0f;

// Text that does not parse, such as an empty field, letters or -3, gives 0, the same as a typed 0.
unsigned int wholeNumberIn(const QLineEdit* field)
{
    bool parsed = false;
    const unsigned int value = QLocale::system().toUInt(field->text(), &parsed);
    return parsed ? value : 0;
}

} // namespace

AspectRatioDialog::AspectRatioDialog(float aspectRatio)
    : QDialog(nullptr)
{
    setStyleSheet(QString());
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setSizeGripEnabled(false);
    setWindowTitle(tr("Change Aspect Ratio"));

    auto* column = new QVBoxLayout(this);
    column->addWidget(new QLabel(tr("Please enter the aspect ratio.")));
    auto* row = new QWidget;
    auto* rowBox = new QHBoxLayout(row);
    m_width_field = new QLineEdit;
    m_height_field = new QLineEdit;
    rowBox->addWidget(new QLabel(tr("w:")));
    rowBox->addWidget(m_width_field);
    rowBox->addWidget(new QLabel(tr("h:")));
    rowBox->addWidget(m_height_field);
    column->addWidget(row);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    // Ok closes the dialog whatever the fields hold; holdsRatio tells blank fields from an entered
    // ratio afterwards.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    column->addWidget(buttons);

    // Also catches NaN.
    const bool inRange = aspectRatio >= SmallestRatio && aspectRatio <= LargestRatio;
    m_starting_ratio = inRange ? aspectRatio : 16.0f / 9.0f;
    const UnsignedFraction fraction = AspectRatioToFraction(m_starting_ratio);
    // The same locale writes and reads the fields, so a number shown with group separators, such
    // as 79,531, parses again.
    const QLocale locale = QLocale::system();
    m_width_field->setText(locale.toString(fraction.numerator));
    m_height_field->setText(locale.toString(fraction.denominator));
    m_width_field->setFocus();
}

bool AspectRatioDialog::holdsRatio() const
{
    return wholeNumberIn(m_width_field) != 0 || wholeNumberIn(m_height_field) != 0;
}

// 16 and 9 give about 1.78, 16 and 1 are clamped from 16 to 8, and 0 and 9 are raised from 0 to
// 0.125. A height of 0 with a width is taken as the largest ratio, which avoids the division.
float AspectRatioDialog::aspectRatio() const
{
    if (!holdsRatio())
        return m_starting_ratio;
    const auto width = static_cast<float>(wholeNumberIn(m_width_field));
    const auto height = static_cast<float>(wholeNumberIn(m_height_field));
    if (height == 0)
        return LargestRatio;
    return std::min(std::max(width / height, SmallestRatio), LargestRatio);
}
