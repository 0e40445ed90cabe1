/*
 * Builds the form in the constructor, fills it from QSettings and writes it back in accept().
 * Boxes and option keys are tied by position alone: box i stands for TitleTemplateOptions::All[i],
 * both when the stored choice is loaded and when it is saved. The separator, prefix and suffix are
 * read live from their controls, while the option list is a copy made on OK.
 */
#include "Kinemora/Dialogs/TitleTemplateDialog.h"

#include "Kinemora/Dialogs/TitleTemplate.h"
#include "Kinemora/Preferences/SettingsKeys.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QSettings>
#include <QVBoxLayout>

namespace {

// A row of the dialog: its label, sized by the style sheet, then the control.
QHBoxLayout* titleTemplateRow(const QString& text, QWidget* control)
{
    // Row, label and control have no parent yet; adding the row to the dialog's layout gives them
    // one, and with it an owner.
    auto* row = new QHBoxLayout;
    row->setContentsMargins(2, 2, 2, 2);
    auto* label = new QLabel(text);
    // The style sheet finds row labels by this name; the heading lacks it and so escapes the 160
    // pixel width.
    label->setObjectName(QStringLiteral("label"));
    row->addWidget(label);
    row->addWidget(control);
    return row;
}

QLineEdit* titleTemplateField()
{
    auto* field = new QLineEdit;
    // Ties the field to the style sheet's 240 pixel rule.
    field->setObjectName(QStringLiteral("field"));
    return field;
}

} // namespace

TitleTemplateDialog::TitleTemplateDialog(QWidget* parent)
    : QDialog(parent, Qt::Sheet)
{
    setWindowTitle(tr("Label Photos"));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setSizeGripEnabled(false);
    setStyleSheet(QStringLiteral("* QLabel#label { min-width: 160px; max-width: 160px; padding-left: 14px; }"
                                 "* QLineEdit#field { min-width: 240px; max-width: 240px; }"
                                 "* QCheckBox { margin-left: 24px; }"));

    auto* layout = new QVBoxLayout(this);
    auto* heading = new QLabel(tr("Please select the items to include:"));
    heading->setFixedWidth(heading->sizeHint().width() + 60);
    layout->addWidget(heading);
    layout->addSpacing(12);

    const QLocale locale = QLocale::system();
    // Taken once, so the four samples show the same moment.
    const QDateTime now = QDateTime::currentDateTime();
    const QString sample = QStringLiteral("%1 (%2)");
    // Must keep the order and the length of TitleTemplateOptions::All: box 2, "Short Date", loads
    // and saves All[2], "short_date". A seventh text without a seventh key would make All[i] read
    // past its end.
    const QString texts[] = {
        tr("Filename"),
        tr("Title"),
        sample.arg(tr("Short Date"), locale.toString(now.date(), QLocale::ShortFormat)),
        sample.arg(tr("Long Date"), locale.toString(now.date(), QLocale::LongFormat)),
        sample.arg(tr("Short Time"), locale.toString(now.time(), QLocale::ShortFormat)),
        sample.arg(tr("Long Time"), locale.toString(now.time(), QLocale::LongFormat)),
    };
    for (const QString& text : texts) {
        auto* box = new QCheckBox(text);
        // m_boxes only points at the boxes; the dialog owns them once they are in its layout.
        m_boxes.push_back(box);
        layout->addWidget(box);
    }
    layout->addSpacing(12);

    // The item's position is the stored value: 0 for Space and 1 for Line Break, as
    // TitleTemplate::separator reads it, so the items must not be reordered.
    m_separator = new QComboBox;
    m_separator->addItem(tr("Space"));
    m_separator->addItem(tr("Line Break"));
    layout->addLayout(titleTemplateRow(tr("Separator"), m_separator));
    layout->addSpacing(12);
    m_prefix = titleTemplateField();
    m_suffix = titleTemplateField();
    layout->addLayout(titleTemplateRow(tr("Prefix"), m_prefix));
    layout->addLayout(titleTemplateRow(tr("Suffix"), m_suffix));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &TitleTemplateDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TitleTemplateDialog::reject);
    layout->addWidget(buttons);

    QSettings settings;
    // Title and short date are only the choice for a key not yet stored.
    const QStringList checked = settings
                                    .value(QLatin1String(PreferenceKeys::LabelPhotosOptions),
                                           QStringList{QLatin1String(TitleTemplateOptions::Title),
                                                       QLatin1String(TitleTemplateOptions::ShortDate)})
                                    .toStringList();
    // A stored key that matches no box is passed over, and the next OK drops it from the settings.
    for (std::size_t i = 0; i < m_boxes.size(); ++i)
        m_boxes[i]->setChecked(checked.contains(QLatin1String(TitleTemplateOptions::All[i]), Qt::CaseSensitive));
    // An index of no item leaves none current.
    m_separator->setCurrentIndex(settings.value(QLatin1String(PreferenceKeys::LabelPhotosSeparatorEnum), 0).toInt());
    m_prefix->setText(settings.value(QLatin1String(PreferenceKeys::LabelPhotosPrefixString)).toString());
    m_suffix->setText(settings.value(QLatin1String(PreferenceKeys::LabelPhotosSuffixString)).toString());
    setFocus(Qt::OtherFocusReason);
}

int TitleTemplateDialog::separatorEnum() const
{
    return m_separator->currentIndex();
}

QString TitleTemplateDialog::prefixString() const
{
    return m_prefix->text();
}

QString TitleTemplateDialog::suffixString() const
{
    return m_suffix->text();
}

void TitleTemplateDialog::accept()
{
    // Emptied first, so a second accept does not list the keys twice.
    m_options.clear();
    // Both boxes of a pair may be checked and both keys are kept; TitleTemplate::labelFor then
    // picks the first, such as the file name over the title.
    for (std::size_t i = 0; i < m_boxes.size(); ++i)
        if (m_boxes[i]->isChecked())
            m_options << QLatin1String(TitleTemplateOptions::All[i]);
    QSettings settings;
    settings.setValue(QLatin1String(PreferenceKeys::LabelPhotosOptions), m_options);
    settings.setValue(QLatin1String(PreferenceKeys::LabelPhotosSeparatorEnum), separatorEnum());
    settings.setValue(QLatin1String(PreferenceKeys::LabelPhotosPrefixString), prefixString());
    settings.setValue(QLatin1String(PreferenceKeys::LabelPhotosSuffixString), suffixString());
    // Comes last because it announces the acceptance: listeners then find the options and the
    // settings already up to date.
    QDialog::accept();
}
