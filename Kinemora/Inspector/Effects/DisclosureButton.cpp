/*
 * Keeps an open or closed state and swaps the icon to suit it. The button's own pressed and
 * released signals drive the two slots: pressing changes only the picture, releasing flips the
 * state through setIsOpen and then emits opened or closed.
 */
#include "Kinemora/Inspector/Effects/DisclosureButton.h"

#include <QIcon>
#include <QPixmap>

namespace {

constexpr char DisclosureClosedImage[] = ":/images/DisclosureControlClosed.png";
constexpr char DisclosureOpenImage[] = ":/images/DisclosureControlOpen.png";
constexpr char DisclosurePartialImage[] = ":/images/DisclosureControlPartial.png";

} // namespace

DisclosureButton::DisclosureButton(QWidget* parent)
    : QPushButton(parent)
{
    setIconSize(QSize(16, 16));
    connect(this, &QPushButton::pressed, this, &DisclosureButton::wasPressed);
    connect(this, &QPushButton::released, this, &DisclosureButton::wasReleased);
    setIsOpen(false);
}

void DisclosureButton::setIsOpen(bool open)
{
    m_is_open = open;
    showImage(open ? DisclosureOpenImage : DisclosureClosedImage);
}

void DisclosureButton::wasPressed()
{
    showImage(DisclosurePartialImage);
}

void DisclosureButton::wasReleased()
{
    // The state changes before the signal goes out, so a connected slot reads the new isOpen.
    setIsOpen(!m_is_open);
    if (m_is_open)
        emit opened();
    else
        emit closed();
}

void DisclosureButton::showImage(const char* resource)
{
    m_shown_image = QLatin1String(resource);
    setIcon(QIcon(QPixmap(m_shown_image)));
}
