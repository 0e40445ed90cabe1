#pragma once
// The inspector pane of selected titles: a first tab "Text" with a rich-text editor of a single selected
// title's text, the buttons of the shared font, colour, shadow and background panels and three swatches
// for the editor's own background (until one is clicked, the one its text reads on); then the object
// clips' "Timing" and "Effect" tabs. With one title selected the style commands work on the editor and
// every change of its text is one undo step on the title, which stays inside the picture when it lay
// inside before; with several the editor is empty and font, colour, alignment and pasted styles go
// straight into every title's text. Shadow and background changes go to every selected title. The style
// clipboard flavour is "data/knm-text-style". Thread contract: main thread only.
#include "Kinemora/Inspector/ObjectInspector.h"

#include "OrbelFoundation/AttributedStringAttributes.h"

#include <QColor>
#include <QFont>

#include <memory>
#include <unordered_set>

class QTextDocument;
class QTextEdit;

namespace Orbel::Graphics {
class Color;
}

namespace Orbel::MotionFramework {
class CharacterStyle;
class NewTitleClip;
} // namespace Orbel::MotionFramework

// Adds the titles among the object clips to the target, which it does not clear.
void titleClipsFromObjectClips(std::unordered_set<std::shared_ptr<Orbel::MotionFramework::NewTitleClip>>& titles,
                               const Selection::ObjectClipSet& clips);

class TitleInspector : public ObjectInspector {
    Q_OBJECT

public:
    using TitleClipPtr = std::shared_ptr<Orbel::MotionFramework::NewTitleClip>;
    using TitleClipSet = std::unordered_set<TitleClipPtr>;

    static constexpr const char* StyleMimeType = "data/knm-text-style";

    explicit TitleInspector(DocumentWindowServices* window);
    ~TitleInspector() override;

    QString identifier() const override;
    // Selected object clips that are all titles.
    bool handlesSelection(std::shared_ptr<Selection> selection) const override;
    void build() override;
    void buildStyle(QTextStream& stream) override;
    void populateValidEffects(EffectTypeList& effects) override;
    void connectAll() override;
    void disconnectAll() override;
    void disableAllFields() override;

    // Does nothing; the window calls it after adding a title.
    void setTextTabView();
    // The style of the selected text of one title (all of it when nothing is selected in the editor,
    // which then selects all), or what all selected titles share; with its shadow tags.
    Orbel::MotionFramework::CharacterStyle commonStyle();
    void alignText(int alignment);
    // What the shadow and background panels show: each value the selected titles agree on, else the
    // value of an empty style (edges -1).
    void getCurrentShadow(bool& enabled, float& angle_radians, float& distance, float& blur,
                          Orbel::Graphics::Color& color) const;
    void getCurrentBackground(bool& enabled, Orbel::Graphics::Color& color, int& horizontal_edge,
                              int& vertical_edge) const;

    QTextEdit* textField() const { return m_text_field; }
    QWidget* textPage() const { return m_text_page; }
    // The selected titles of the window.
    TitleClipSet selectedTitles() const;

public slots:
    void fontChanged(QFont font);
    void colorChanged(QColor color);
    void shadowChanged(bool enabled, float angle_radians, float distance, float blur, QColor color);
    void backgroundChanged(bool enabled, QColor color, int horizontal_edge, int vertical_edge);
    void openFontDialog();
    void openColorDialog();
    void openShadowDialog();
    void openBackgroundDialog();
    void textFieldTextChanged();
    void textFieldSelectionChanged();
    void editingBackgroundWhite();
    void editingBackgroundGrey();
    void editingBackgroundBlack();
    void boldPressed();
    void italicPressed();
    void underlinePressed();
    void outlinePressed();
    void normalPressed();
    void subscriptPressed();
    void superscriptPressed();
    void copyStyle();
    void pasteStyle();
    void makeDefaultStyle();
    void alignTextLeft();
    void alignTextCenter();
    void alignTextJustify();
    void alignTextRight();

protected:
    void updateSelection() override;
    bool filteredObjectClip(const ObjectClipPtr& clip) const override;
    void inspectObjectClips(const ObjectClipSet& clips) override;

private:
    // The one selected title when the editor holds its text (filled again first when it holds another's).
    TitleClipPtr editedTitle();
    // The editor's text and selection changes to the pane, once.
    void connectEditor();
    // Runs the change with the applying flag set.
    void applying(const std::function<void()>& change);
    // One undo group over every selected title; a title inside the picture stays inside.
    void editTitles(const TitleClipSet& titles, const std::function<void(Orbel::MotionFramework::NewTitleClip&)>& edit);
    void mergeEditorFormat(int verticalAlignment);
    // Unless a swatch was chosen, the swatch colour the editor's text reads best on.
    void followTextWithEditingBackground();

    QTextEdit* m_text_field = nullptr;
    Orbel::Graphics::AttributedStringRange m_last_selection;
    bool m_applying = false;
    // A swatch was clicked: the editor keeps that background.
    bool m_editing_background_chosen = false;
    QWidget* m_text_page = nullptr;
    // The clone the editor shows, owned here; null while the editor shows its own document.
    QTextDocument* m_editor_document = nullptr;
    // The title the editor's text was filled from.
    std::weak_ptr<Orbel::MotionFramework::NewTitleClip> m_editor_title;
};
