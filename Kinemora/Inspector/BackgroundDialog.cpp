// The title background panel's widgets.
#include "Kinemora/Inspector/BackgroundDialog.h"

#include "Kinemora/Inspector/TitleStyleDialogFrame.h"
#include "UILibrary/Wells/ColorWell.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>

namespace {

// A row of a label and a widget, margins and spacing 0.
QWidget* backgroundDialogRow(const QString& text, QWidget* widget, bool stretch)
{
    // Every row uses the same object name, so the style rule in the constructor gives all labels
    // one width and the controls line up.
    return titleStyleDialogRow("background-label", text, {widget}, 0, stretch);
}

// Only the item's index leaves the panel, so the order here is part of the meaning of
// currentBackgroundChanged; a new kind of edge belongs at the end.
QComboBox* backgroundEdgesMenu()
{
    auto* menu = new QComboBox;
    menu->addItem(BackgroundDialog::tr("Normal"));
    menu->addItem(BackgroundDialog::tr("Gradient"));
    menu->addItem(BackgroundDialog::tr("Extend"));
    return menu;
}

} // namespace

BackgroundDialog::BackgroundDialog(QWidget* parent)
    : QDialog(parent)
{
    QVBoxLayout* column =
        titleStyleDialogColumn(this, tr("Select Background"),
                               QStringLiteral("* QLabel#label { min-width: 96px; max-width: 96px; padding-left: 18px; }"
                                              "* QLabel#background-label { min-width: 180px; max-width: 180px; }"),
                               8);
    m_enabled_box = new QCheckBox(tr("Background Enabled"));
    m_enabled_box->setChecked(false);
    m_color_well = new ColorWell(tr("Background Color"));
    m_color_well->setColor(QColor(0, 0, 0, 255));
    m_horizontal_edges_menu = backgroundEdgesMenu();
    m_vertical_edges_menu = backgroundEdgesMenu();
    column->addWidget(m_enabled_box);
    column->addWidget(backgroundDialogRow(tr("Color"), m_color_well, true));
    column->addWidget(backgroundDialogRow(tr("Horizontal Edges"), m_horizontal_edges_menu, false));
    column->addWidget(backgroundDialogRow(tr("Vertical Edges"), m_vertical_edges_menu, false));

    // Connected after the starting values are set, so building the panel sends no change.
    connect(m_enabled_box, &QCheckBox::stateChanged, this, &BackgroundDialog::enabledStateChanged);
    connect(m_color_well, &ColorWell::colorChanged, this, &BackgroundDialog::colorChanged);
    // qOverload picks the signal that carries the index, as Qt 5 has a second one of the same name
    // that carries the text.
    connect(m_horizontal_edges_menu, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &BackgroundDialog::horizontalEdgeChanged);
    connect(m_vertical_edges_menu, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &BackgroundDialog::verticalEdgeChanged);
    setFocus(Qt::OtherFocusReason);
}

// An edge index of -1 leaves that menu with nothing chosen. The check box and the menus signal
// only a real change, so giving them the values they already hold sends nothing.
void BackgroundDialog::setCurrentBackground(bool enabled, const QColor& color, int horizontal_edge, int vertical_edge)
{
    m_enabled_box->setChecked(enabled);
    m_color_well->setColor(color);
    m_horizontal_edges_menu->setCurrentIndex(horizontal_edge);
    m_vertical_edges_menu->setCurrentIndex(vertical_edge);
}

// The widgets are the panel's only state: all four values are read back from them on each change,
// which is why the slots below ignore their arguments.
void BackgroundDialog::sendBackgroundChanged()
{
    emit currentBackgroundChanged(m_enabled_box->isChecked(), m_color_well->color(),
                                  m_horizontal_edges_menu->currentIndex(), m_vertical_edges_menu->currentIndex());
}

void BackgroundDialog::enabledStateChanged(int)
{
    sendBackgroundChanged();
}

void BackgroundDialog::horizontalEdgeChanged(int)
{
    sendBackgroundChanged();
}

void BackgroundDialog::verticalEdgeChanged(int)
{
    sendBackgroundChanged();
}

// Relies on the well already holding the new colour when it signals, since the colour sent is read
// from the well and not from the argument.
void BackgroundDialog::colorChanged(QColor)
{
    sendBackgroundChanged();
}
