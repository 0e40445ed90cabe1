#pragma once
// The inspector pane of selected transitions: their duration, their type (the crossfade, the basic and
// the advanced transition plug-ins, or a random one for each) and the parameters of that type. A field
// shows a value only when every selected transition has it ("-" or no current type otherwise); an edit
// applies to every selected transition in one undo step, and typed text that is no number changes
// nothing. The widgets are connected only while the pane is filled. Thread contract: main thread only.
#include "Kinemora/Inspector/EffectParameterPages.h"
#include "Kinemora/Inspector/Inspector.h"
#include "Kinemora/Inspector/PaneRandomDraws.h"
#include "Kinemora/Inspector/Parameters/ConfigurableEffectValueArray.h"
#include "OrbelFoundation/String.h"

class QComboBox;
class QLineEdit;
class QStackedWidget;

class TransitionInspector : public Inspector {
    Q_OBJECT

public:
    // The built-in crossfade: no registered plug-in, no parameters.
    static const char* const CrossfadeIdentifier;

    explicit TransitionInspector(DocumentWindowServices* window);

    QString identifier() const override;
    void disableAllFields() override;
    // At least one transition.
    bool handlesSelection(std::shared_ptr<Selection> selection) const override;
    void inspectSelection(std::shared_ptr<Selection> selection) override;

    // "Crossfade" among the basic plug-ins by display name, a separator, the advanced plug-ins by display
    // name, a separator, "Random"; each item's data is its identifier ("random" for the last).
    static void populateTransitionTypeMenu(QComboBox* menu);
    void connectAll();
    void disconnectAll();

    QLineEdit* durationField() const { return m_duration_field; }
    QComboBox* transitionTypeMenu() const { return m_type_menu; }
    QStackedWidget* parameterStack() const { return m_pages.stack(); }
    const EffectParameterPages& parameterPages() const { return m_pages; }
    // Whose whole seconds seed the random choices.
    void setClock(PaneClock clock) { m_clock = std::move(clock); }

public slots:
    void durationFieldEditingFinished();
    void transitionTypeChanged(int index);
    void setConfigurableEffectParameterForKey(const ConfigurableEffectValueArray& values,
                                              const Orbel::Foundation::String& key);
    // Builds the type menu again (plug-ins came or went) and shows the selection in it.
    void grub4();

private:
    void buildLayout();

    QLineEdit* m_duration_field = nullptr;
    QComboBox* m_type_menu = nullptr;
    EffectParameterPages m_pages;
    PaneClock m_clock;
};
