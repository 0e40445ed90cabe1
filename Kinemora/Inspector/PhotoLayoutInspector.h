#pragma once
// The inspector pane of layout groups: the selected ones, or every group of the selected photo tracks.
// Tab "Layout" edits their layout style and its parameters, tab "Frame" the four margins of their frame
// in pixels of the movie (and three preset frames), tab "Background" the background style and its
// parameters. A menu or field shows a value when every group has it (no item, or "-", otherwise); each
// edit is one undo step over every group. One parameter panel is made per plug-in identifier, on first
// need, and kept. The pane is also what a background's image editor keeps its pictures through: a file
// dropped there becomes an image source of each group, named by its identifier under the parameter.
// The widgets are connected only while the pane is filled, so filling or emptying it edits nothing.
// Thread contract: main thread only.
#include "Kinemora/Inspector/EffectParameterPages.h"
#include "Kinemora/Inspector/Inspector.h"
#include "Kinemora/Inspector/Parameters/ConfigurableEffectValueArray.h"
#include "Kinemora/Inspector/Parameters/ImageIdInterface.h"
#include "Kinemora/Selection/Selection.h"

#include "OrbelFoundation/GeometryPrimitives.h"

#include <QMap>
#include <QString>

#include <functional>
#include <memory>
#include <set>

class ConfigurableEffectParametersController;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTabWidget;

class PhotoLayoutInspector : public Inspector, public ImageIdInterface {
    Q_OBJECT

public:
    using PhotoLayoutSet = Selection::PhotoLayoutSet;

    explicit PhotoLayoutInspector(DocumentWindowServices* window);

    QString identifier() const override;
    void disableAllFields() override;
    bool handlesSelection(std::shared_ptr<Selection> selection) const override;
    void inspectSelection(std::shared_ptr<Selection> selection) override;

    void addImageSource(const Orbel::Foundation::URL& url, const Orbel::Foundation::String& key) override;
    Orbel::Foundation::URL urlForImageId(const QString& id) override;

    // The selected layout groups; without any, all groups of the selected photo tracks.
    PhotoLayoutSet selectedPhotoLayouts(const std::shared_ptr<Selection>& selection) const;
    // The frame of every group of the window's selection, in one undo group.
    void setLayoutFrames(const Orbel::geometry::Rectangle& frame);

    QTabWidget* tabs() const { return m_tabs; }
    QComboBox* layoutStyleMenu() const { return m_layout_style_menu; }
    QStackedWidget* layoutParameterStack() const { return m_layout_pages.stack(); }
    QComboBox* backgroundStyleMenu() const { return m_background_style_menu; }
    QStackedWidget* backgroundParameterStack() const { return m_background_pages.stack(); }
    QLabel* movieSizeLabel() const { return m_movie_size_label; }
    QLineEdit* leftField() const { return m_left_field; }
    QLineEdit* rightField() const { return m_right_field; }
    QLineEdit* topField() const { return m_top_field; }
    QLineEdit* bottomField() const { return m_bottom_field; }
    QPushButton* fullButton() const { return m_full_button; }
    QPushButton* fivePercentButton() const { return m_five_percent_button; }
    QPushButton* tenPercentButton() const { return m_ten_percent_button; }
    // The panels shown, null while the groups' styles differ or nothing is inspected.
    ConfigurableEffectParametersController* layoutController() const { return m_layout_pages.current(); }
    ConfigurableEffectParametersController* backgroundController() const { return m_background_pages.current(); }
    // Every panel made so far, by plug-in identifier.
    const EffectParameterPages::Lookup& layoutControllers() const { return m_layout_pages.panels(); }
    const EffectParameterPages::Lookup& backgroundControllers() const { return m_background_pages.panels(); }

private slots:
    // The edits (PhotoLayoutInspectorEdits.cpp).
    void layoutStyleChanged(int index);
    void backgroundStyleChanged(int index);
    void setConfigurableLayoutEffectParameterForKey(const ConfigurableEffectValueArray& values,
                                                    const Orbel::Foundation::String& key);
    void setConfigurableBackgroundEffectParameterForKey(const ConfigurableEffectValueArray& values,
                                                        const Orbel::Foundation::String& key);
    void marginLeftFieldEditingFinished();
    void marginRightFieldEditingFinished();
    void marginTopFieldEditingFinished();
    void marginBottomFieldEditingFinished();
    void fullButtonPressed();
    void fivePercentButtonPressed();
    void tenPercentButtonPressed();

private:
    using MarginEdit = std::function<Orbel::geometry::Rectangle(const Orbel::geometry::Rectangle&, float)>;

    QWidget* buildStylePage(const QString& title, QComboBox** menu, QStackedWidget* stack);
    QWidget* buildFramePage();
    void populateLayoutTypeMenu(QComboBox* menu);
    void populateBackgroundTypeMenu(QComboBox* menu);
    // Fills the menu when empty, makes the one identifier current (none when there are several), and
    // shows its panel, made on first need; that panel becomes the current one of the pages.
    void showStyle(const std::set<QString>& identifiers, bool background);
    void enableFields(const std::set<int>& left, const std::set<int>& right, const std::set<int>& top,
                      const std::set<int>& bottom);
    void connectAll();
    void disconnectAll();
    // The number the field holds in the system locale, or nothing; the field's text is selected when it
    // has the focus. With a number, every group takes the frame the edit gives, in one undo group that
    // ends with the pane filled again.
    void editMargin(QLineEdit* field, const MarginEdit& edit);

    QTabWidget* m_tabs = nullptr;
    QComboBox* m_layout_style_menu = nullptr;
    EffectParameterPages m_layout_pages;
    QComboBox* m_background_style_menu = nullptr;
    EffectParameterPages m_background_pages;
    QLabel* m_movie_size_label = nullptr;
    QLineEdit* m_left_field = nullptr;
    QLineEdit* m_right_field = nullptr;
    QLineEdit* m_top_field = nullptr;
    QLineEdit* m_bottom_field = nullptr;
    QPushButton* m_full_button = nullptr;
    QPushButton* m_five_percent_button = nullptr;
    QPushButton* m_ten_percent_button = nullptr;
};
