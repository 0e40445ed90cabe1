/*
 * Chooses which page of a stack is visible and keeps the panes in step with the window's
 * selection. Panes are registered once, and their order decides which one wins when several handle
 * a selection. Selection changes walk all panes, while document changes try the visible pane first
 * and fall back to the full walk. The default page is built in the constructor and appears when no
 * pane fits.
 */
#include "Kinemora/Inspector/InspectorView.h"

#include "Kinemora/Inspector/Inspector.h"
#include "Kinemora/Window/DocumentWindowServices.h"

#include <QBoxLayout>
#include <QDesktopServices>
#include <QLabel>
#include <QPixmap>
#include <QStackedWidget>
#include <QUrl>

namespace {

const char* const DefaultPageStyleSheet =
    "* QWidget { background-color: #F8F8F8; }"
    "* QWidget#header { padding-left: 2px; padding-right: 2px; padding-top: 8px; padding-bottom: 2px; }"
    "* QLabel#subline { font-family: sans-serif; font-size: 13pt; text-align: center; alignment: center; "
    "font-weight: bold; color: rgb(7,44,98); padding-top: 4px; }"
    "* QLabel#subline:hover { color: yellow; }";

const char* const LogoResource = ":/inspector/graphics/kinemora_logo_240x52.png";

struct Link {
    const char* url;
    const char* text;
};

// The macro only marks the texts for translation; the lookup happens when the constructor passes
// them to tr.
const Link Links[] = {
    {"https://www.kinemora.example/support/", QT_TRANSLATE_NOOP("InspectorView", "Online Help Center")},
    {"https://www.kinemora.example/tutorials/", QT_TRANSLATE_NOOP("InspectorView", "Video Tutorials")},
    {"https://www.kinemora.example/faq/", QT_TRANSLATE_NOOP("InspectorView", "Frequently Asked Questions")},
    {"https://www.kinemora.example/contact/", QT_TRANSLATE_NOOP("InspectorView", "Contact Us")},
};

QVBoxLayout* boxWithoutMargins(QWidget* owner)
{
    auto* box = new QVBoxLayout(owner);
    box->setContentsMargins(0, 0, 0, 0);
    return box;
}

} // namespace

InspectorView::InspectorView(DocumentWindowServices* window, QWidget* parent)
    : QWidget(parent)
    , m_window(window)
{
    setContentsMargins(0, 0, 0, 0);
    m_stack = new QStackedWidget(this);
    m_stack->setContentsMargins(0, 0, 0, 0);
    boxWithoutMargins(this)->addWidget(m_stack);

    m_default_page = new QWidget;
    QVBoxLayout* page = boxWithoutMargins(m_default_page);
    m_default_page->setStyleSheet(QLatin1String(DefaultPageStyleSheet));
    auto* header = new QLabel;
    header->setObjectName(QStringLiteral("header"));
    header->setPixmap(QPixmap(QLatin1String(LogoResource)));
    page->addWidget(header, 0, Qt::AlignCenter);
    // The view is passed as the receiver of the clicks; the page becomes each label's parent
    // through its layout.
    for (const Link& link : Links)
        page->addWidget(makeInspectorLink(this, QLatin1String(link.url), tr(link.text)), 0, Qt::AlignCenter);
    page->addStretch();
    m_stack->addWidget(m_default_page);
}

// The stack takes over as parent and owner, and the list keeps plain pointers for the walk.
void InspectorView::addInspector(Inspector* inspector)
{
    m_stack->addWidget(inspector);
    m_inspectors.append(inspector);
}

void InspectorView::selectionChanged()
{
    const std::shared_ptr<Selection> selection = m_window->selection();
    Inspector* chosen = nullptr;
    // A copy: a pane may not change the list, but the walk must not depend on it.
    const QList<Inspector*> inspectors = m_inspectors;
    for (Inspector* inspector : inspectors) {
        // Once a pane is chosen the later ones aren't asked any more, only emptied, even if they
        // could handle the selection too.
        if (!chosen && inspector->handlesSelection(selection))
            chosen = inspector;
        else
            inspector->disableAllFields();
    }
    if (chosen) {
        // The pane is filled before it is brought to the front, so it appears with current values.
        chosen->inspectSelection(selection);
        m_stack->setCurrentWidget(chosen);
    } else {
        m_stack->setCurrentWidget(m_default_page);
    }
}

void InspectorView::documentChanged()
{
    const std::shared_ptr<Selection> selection = m_window->selection();
    // The cast gives null on the default page, which leads to the full walk below.
    auto* shown = qobject_cast<Inspector*>(m_stack->currentWidget());
    // The visible pane keeps its place even if one added earlier could now handle the selection as
    // well; the order counts again at the next full walk.
    if (shown && shown->handlesSelection(selection)) {
        shown->inspectSelection(selection);
        return;
    }
    selectionChanged();
}

void InspectorView::linkClicked(const QUrl& url)
{
    QDesktopServices::openUrl(url);
}

void InspectorView::linkActivated(const QString& link)
{
    QDesktopServices::openUrl(QUrl(link, QUrl::TolerantMode));
}

// Both placeholders are replaced in a single call, so a percent sign in the address can't be
// mistaken for the second one. Neither text is escaped, so both must be valid inside HTML.
QLabel* makeInspectorLink(InspectorView* view, const QString& url, const QString& text)
{
    auto* label = new QLabel(QStringLiteral("<html><head><style>a { text-decoration: none; color: rgb(7,44,98); "
                                            "}</style></head><body><a href=\"%1\">%2</a></body></html>")
                                 .arg(url, text));
    label->setObjectName(QStringLiteral("subline"));
    QObject::connect(label, &QLabel::linkActivated, view, &InspectorView::linkActivated);
    return label;
}
