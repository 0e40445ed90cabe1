// The titles' pane: the "Text" tab over the object clips' tabs, its filling from the selected titles and
// the editor's changes written back to a single title. The style commands are in TitleInspectorStyles.cpp.
#include "Kinemora/Inspector/TitleInspector.h"

#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Inspector/TitleEditingBackground.h"
#include "Kinemora/Inspector/TitleInspectorManager.h"
#include "Kinemora/Window/DocumentWindowServices.h"

#include "MotionFramework/Composition/MotionModel.h"
#include "MotionFramework/ObjectClips/ObjectClipSets.h"
#include "MotionFramework/ObjectClips/TitleClip.h"
#include "MotionFramework/ObjectClips/TitleFrameFit.h"
#include "MotionFramework/PlugIns/TextEffectBehavior.h"
#include "OrbelFoundation/AttributedString.h"
#include "OrbelFoundation/Exception.h"

#include <QBoxLayout>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpacerItem>
#include <QTabWidget>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextStream>

#include <algorithm>

namespace MF = Orbel::MotionFramework;

namespace {

const char* const TitlePaneSource = "Kinemora/TitleInspector";
// The least width of the four panel buttons.
constexpr int TitlePaneButtonWidth = 160;

// The name is what ties the button to its rule in buildStyle, where its size and colour are set; a
// name without a rule there gives an ordinary button.
QPushButton* titlePaneSwatch(const char* name)
{
    auto* swatch = new QPushButton;
    swatch->setObjectName(QLatin1String(name));
    return swatch;
}

} // namespace

// Adds to what the set already holds and passes over clips that are not titles.
void titleClipsFromObjectClips(std::unordered_set<std::shared_ptr<MF::NewTitleClip>>& titles,
                               const Selection::ObjectClipSet& clips)
{
    for (const auto& clip : clips)
        if (auto title = std::dynamic_pointer_cast<MF::NewTitleClip>(clip))
            titles.insert(std::move(title));
}

TitleInspector::TitleInspector(DocumentWindowServices* window)
    : ObjectInspector(window)
{
}

TitleInspector::~TitleInspector()
{
    // The shared manager is handed this pane as a plain pointer, so it is told before the pane
    // goes away.
    TitleInspectorManager::instance()->deactiveTitleInspector(this);
}

QString TitleInspector::identifier() const
{
    return QStringLiteral("title");
}

bool TitleInspector::handlesSelection(std::shared_ptr<Selection> selection) const
{
    // Asks about the whole selection, while filteredObjectClip below judges one clip at a time and
    // so can pick the titles out of a mixed one.
    return MF::clipSetContainsOnlyClipsOfType<MF::NewTitleClip>(selection->selectedObjectClips());
}

bool TitleInspector::filteredObjectClip(const ObjectClipPtr& clip) const
{
    return std::dynamic_pointer_cast<MF::NewTitleClip>(clip) != nullptr;
}

// Read afresh from the window's selection at each call, so it can differ from the title the editor
// was last filled with; m_editor_title tells which one that is.
TitleInspector::TitleClipSet TitleInspector::selectedTitles() const
{
    TitleClipSet titles;
    titleClipsFromObjectClips(titles, documentWindow()->selection()->selectedObjectClips());
    return titles;
}

void TitleInspector::build()
{
    // The base pane comes first, because the Text page is put in front of its tabs at the end.
    ObjectInspector::build();
    m_text_page = new QWidget;
    m_text_page->setContentsMargins(0, 0, 0, 0);
    m_text_page->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    auto* column = new QVBoxLayout(m_text_page);
    column->setSpacing(0);
    column->setContentsMargins(4, 0, 4, 0);

    m_text_field = new QTextEdit;
    m_text_field->setAcceptRichText(true);
    // The window's focus step after adding a title lands in the editor.
    setFocusProxy(m_text_field);

    auto* colors = new QPushButton(tr("Colors..."));
    auto* font = new QPushButton(tr("Font..."));
    auto* shadow = new QPushButton(tr("Shadow..."));
    auto* background = new QPushButton(tr("Background..."));
    // All four buttons get the width of the widest label, but at least the minimum: with hints of
    // 90, 120 and 185 they all become 185. A longer translation therefore widens the whole column
    // evenly.
    int width = TitlePaneButtonWidth;
    for (QPushButton* button : {colors, font, shadow, background})
        width = std::max(width, button->sizeHint().width());
    for (QPushButton* button : {colors, font, shadow, background}) {
        button->setMinimumWidth(width);
        button->setMaximumWidth(width);
    }
    connect(colors, &QPushButton::clicked, this, &TitleInspector::openColorDialog);
    connect(font, &QPushButton::clicked, this, &TitleInspector::openFontDialog);
    connect(shadow, &QPushButton::clicked, this, &TitleInspector::openShadowDialog);
    connect(background, &QPushButton::clicked, this, &TitleInspector::openBackgroundDialog);

    auto* swatches = new QWidget;
    auto* swatchRow = new QHBoxLayout(swatches);
    swatchRow->setContentsMargins(0, 0, 0, 0);
    swatchRow->setSpacing(0);
    QPushButton* white = titlePaneSwatch("bgbutton_w");
    QPushButton* black = titlePaneSwatch("bgbutton_b");
    QPushButton* grey = titlePaneSwatch("bgbutton_g");
    for (QPushButton* swatch : {white, black, grey})
        swatchRow->addWidget(swatch);
    // The swatches change how the editor looks while typing and leave the title itself as it is;
    // the Background button above opens a panel of the manager instead.
    connect(white, &QPushButton::clicked, this, &TitleInspector::editingBackgroundWhite);
    connect(black, &QPushButton::clicked, this, &TitleInspector::editingBackgroundBlack);
    connect(grey, &QPushButton::clicked, this, &TitleInspector::editingBackgroundGrey);

    column->addWidget(swatches, -1, Qt::AlignRight);
    column->addWidget(m_text_field);
    for (QPushButton* button : {colors, font, shadow, background})
        column->addWidget(button, 0, Qt::AlignHCenter);
    column->addItem(new QSpacerItem(16, 16, QSizePolicy::Minimum, QSizePolicy::Expanding));

    // Placed ahead of the object tabs and made current, so the pane opens on the text.
    tabs()->insertTab(0, m_text_page, tr("Text"));
    tabs()->setCurrentIndex(0);
}

void TitleInspector::buildStyle(QTextStream& stream)
{
    ObjectInspector::buildStyle(stream);
    // The object names here must match those given to the swatches in build, and each swatch
    // colour the field its slot sets in the editor.
    stream << "* QLabel#shadow-label { font-size: 11px; min-width: 72px; max-width: 72px; }"
           << "* QDial { max-width: 30px; max-height: 30px; }"
           << "* QSlider { min-width: 80px; max-width: 80px; }"
           << "* QPushButton#bgbutton_w { min-width: 12px; max-width: 12px; min-height: 8px; max-height: 8px; "
              "border: 0px; background-color:white; }"
           << "* QPushButton#bgbutton_g { min-width: 12px; max-width: 12px; min-height: 8px; max-height: 8px; "
              "border: 0px; background-color:grey; }"
           << "* QPushButton#bgbutton_b { min-width: 12px; max-width: 12px; min-height: 8px; max-height: 8px; "
              "border: 0px; background-color:black; }";
}

void TitleInspector::populateValidEffects(EffectTypeList& effects)
{
    // Titles offer the common effects and, after them, a typewriter transition.
    ObjectInspector::populateValidEffects(effects);
    effects.emplace_back(tr("Typewriter"), MF::TextTransitionTypewriterIdentifier);
}

void TitleInspector::connectAll()
{
    ObjectInspector::connectAll();
    connectEditor();
}

// Called from connectAll and again from editedTitle, when the connections may already exist. The
// unique type keeps a second call from doubling them, which would write each typed character to
// the title twice.
void TitleInspector::connectEditor()
{
    connect(m_text_field, &QTextEdit::textChanged, this, &TitleInspector::textFieldTextChanged, Qt::UniqueConnection);
    connect(m_text_field, &QTextEdit::selectionChanged, this, &TitleInspector::textFieldSelectionChanged,
            Qt::UniqueConnection);
}

void TitleInspector::disconnectAll()
{
    ObjectInspector::disconnectAll();
    // Cuts all of the editor's signals to this pane, so that a refill is not taken for typing. The
    // buttons are other senders and stay connected.
    disconnect(m_text_field, nullptr, this, nullptr);
}

void TitleInspector::disableAllFields()
{
    ObjectInspector::disableAllFields();
    m_text_field->clear();
    // With no title remembered, textFieldTextChanged writes nothing back, and the next fill loads
    // its document even when the same title returns.
    m_editor_title.reset();
}

void TitleInspector::setTextTabView() {}

void TitleInspector::updateSelection()
{
    // While m_applying is set, the manager is not asked to follow the pane, so a change being
    // applied does not come back through it.
    if (!m_applying)
        TitleInspectorManager::instance()->updateTitleInspector(this);
}

// Fills the editor from a single title; with none or several there is no one text to show, so it
// is emptied. The title's text is turned into a document, compared with what the editor holds, and
// loaded only if it differs or belongs to another title. Loading also restores the title's stored
// selection.
void TitleInspector::inspectObjectClips(const ObjectClipSet& clips)
{
    if (clips.size() != 1) {
        m_text_field->clear();
        m_editor_title.reset();
        return;
    }
    const auto title = std::dynamic_pointer_cast<MF::NewTitleClip>(*clips.begin());
    DoThrowIn(TitlePaneSource, title != NULL);
    const Orbel::Graphics::AttributedString text = title->title();
    const auto text_document = Orbel::Graphics::getQTextDocument(text);
    DoThrowIn(TitlePaneSource, text_document != NULL);
    DoThrowIn(TitlePaneSource, m_text_field->document() != NULL);
    // Has to be worked out before the next line remembers the new title, or the answer would
    // always be yes.
    const bool sameTitle = m_editor_title.lock() == title;
    m_editor_title = title;
    // While typing, the title comes back with the editor's own text: the editor keeps its cursor and undo.
    if (sameTitle
        && Orbel::Graphics::makeAttributedString(text_document.get())
            == Orbel::Graphics::makeAttributedString(m_text_field->document()))
        return;
    // The new document is set before the old one is deleted, so the editor is not left on a
    // deleted document. The pane is the parent of these documents, and QTextEdit deletes only a
    // document that is its own child, so the old one must be deleted here.
    QTextDocument* previous = m_editor_document;
    m_editor_document = text_document->clone(this);
    m_text_field->setDocument(m_editor_document);
    delete previous;
    const Orbel::Graphics::AttributedStringRange& range = title->selectedRange();
    QTextCursor cursor(m_editor_document);
    // The character count includes the closing paragraph mark, so the last cursor position is one
    // less. For "Hello" the count is 6 and the end 5; a stored range of 10 characters from 3 is
    // cut to 3 up to 5, where an unclamped position would be refused by the cursor.
    const int end = m_editor_document->characterCount() - 1;
    cursor.setPosition(std::min(int(range.location), end));
    cursor.setPosition(std::min(int(range.location + range.length), end), QTextCursor::KeepAnchor);
    m_text_field->setTextCursor(cursor);
    // Recorded by hand, because the editor's signals may be disconnected or blocked during a fill.
    // It is taken from the cursor and so holds the clamped range.
    m_last_selection = Orbel::Graphics::AttributedStringRange(
        unsigned(cursor.selectionStart()), unsigned(cursor.selectionEnd() - cursor.selectionStart()));
    followTextWithEditingBackground();
}

// Gives the style commands their title, with the editor sure to hold that title's text. Null means
// that the selection does not hold exactly one title, and callers have to expect it.
TitleInspector::TitleClipPtr TitleInspector::editedTitle()
{
    const TitleClipSet titles = selectedTitles();
    if (titles.size() != 1)
        return nullptr;
    const TitleClipPtr title = *titles.begin();
    if (m_editor_title.lock() != title) {
        // A command given while another pane is shown (a title and a graphic selected): the editor takes
        // this title's text first and writes its changes back.
        {
            // The editor may still be connected from an earlier title; without the blocker,
            // loading this text would run the slots as if the user had typed it.
            const QSignalBlocker silent(m_text_field);
            inspectObjectClips(ObjectClipSet{title});
        }
        // Connected after the fill, so that changes made in the editor from here on reach the
        // title.
        connectEditor();
    }
    return title;
}

// Remembers the range for the next text change and lets the manager follow it. The title is not
// changed here: it receives the range in textFieldTextChanged.
void TitleInspector::textFieldSelectionChanged()
{
    if (selectedTitles().size() != 1)
        return;
    const QTextCursor cursor = m_text_field->textCursor();
    m_last_selection = Orbel::Graphics::AttributedStringRange(
        unsigned(cursor.selectionStart()), unsigned(cursor.selectionEnd() - cursor.selectionStart()));
    updateSelection();
}

void TitleInspector::textFieldTextChanged()
{
    // Comes before the checks, since the field has to suit the text shown whether or not that text
    // is written to a title.
    followTextWithEditingBackground();
    const TitleClipSet titles = selectedTitles();
    // The editor's text goes back only to the title it was loaded from. If the selection has moved
    // on before the editor is refilled, the text of one title would otherwise overwrite another.
    if (titles.size() != 1 || m_editor_title.lock() != *titles.begin())
        return;
    const TitleClipPtr title = *titles.begin();
    documentModel()->inUndoGroup([&] {
        const QTextCursor cursor = m_text_field->textCursor();
        const Orbel::Graphics::AttributedStringRange range(unsigned(cursor.selectionStart()),
                                                           unsigned(cursor.selectionEnd() - cursor.selectionStart()));
        // The layout is sized on a copy, so the wrapping and document size in the editor do not
        // shift under the user's cursor.
        std::unique_ptr<QTextDocument> clone(m_text_field->document()->clone());
        clone->adjustSize();
        const float aspectRatio = documentModel()->motionModel()->aspectRatio();
        // The range recorded earlier goes to the title first, then the new text with the range
        // that follows it. Typing a second character after position 5 stores 5 with length 0, then
        // 6 with length 0.
        title->setSelectedRange(m_last_selection);
        // A title inside the picture stays inside as its text grows.
        MF::keepTitleInsideFrameThrough(
            *title, aspectRatio, [&] { title->setTitle(Orbel::Graphics::makeAttributedString(clone.get()), range); });
        // The range after this change is the earlier range of the next one, so it must be replaced
        // only after the title has been given the old value.
        m_last_selection = range;
        updateSelection();
    });
}

void TitleInspector::editingBackgroundWhite()
{
    // A swatch picked by hand takes precedence: while this is set, followTextWithEditingBackground
    // no longer picks a field from the text's colours. The other two swatches do the same.
    m_editing_background_chosen = true;
    m_text_field->setStyleSheet(titleEditingBackgroundStyleSheet(TitleEditingBackground::White));
}

void TitleInspector::editingBackgroundGrey()
{
    m_editing_background_chosen = true;
    m_text_field->setStyleSheet(titleEditingBackgroundStyleSheet(TitleEditingBackground::Grey));
}

void TitleInspector::editingBackgroundBlack()
{
    m_editing_background_chosen = true;
    m_text_field->setStyleSheet(titleEditingBackgroundStyleSheet(TitleEditingBackground::Black));
}

void TitleInspector::followTextWithEditingBackground()
{
    if (m_editing_background_chosen)
        return;
    const QString sheet = titleEditingBackgroundStyleSheet(mostLegibleTitleEditingBackground(*m_text_field));
    // This runs on each text change, and setting a style sheet makes Qt style the widget anew, so
    // an unchanged one is not set again.
    if (m_text_field->styleSheet() != sheet)
        m_text_field->setStyleSheet(sheet);
}

// The panel is opened first and the manager then updated from this pane, so that the update finds
// the panel already open. The three commands below keep the same order.
void TitleInspector::openFontDialog()
{
    TitleInspectorManager::instance()->openFontDialog();
    TitleInspectorManager::instance()->updateTitleInspector(this);
}

void TitleInspector::openColorDialog()
{
    TitleInspectorManager::instance()->openColorDialog();
    TitleInspectorManager::instance()->updateTitleInspector(this);
}

void TitleInspector::openShadowDialog()
{
    TitleInspectorManager::instance()->openShadowDialog();
    TitleInspectorManager::instance()->updateTitleInspector(this);
}

void TitleInspector::openBackgroundDialog()
{
    TitleInspectorManager::instance()->openBackgroundDialog();
    TitleInspectorManager::instance()->updateTitleInspector(this);
}
