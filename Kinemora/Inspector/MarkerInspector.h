#pragma once
// The inspector pane of selected markers: each marker's time and the burst effect that plays at it (its
// duration, its timing style, its type among the clip effects with the keyword "burst", none or a random
// one for each, and that type's parameters). A field shows a value only when every selected marker has it
// ("-" or no current row otherwise); an edit applies to every selected marker in one undo step, and typed
// text that is no number changes nothing. The widgets are connected only while the pane is filled.
// Thread contract: main thread only.
#include "Kinemora/Inspector/EffectParameterPages.h"
#include "Kinemora/Inspector/Inspector.h"
#include "Kinemora/Inspector/PaneRandomDraws.h"
#include "Kinemora/Inspector/Parameters/ConfigurableEffectValueArray.h"
#include "OrbelFoundation/String.h"

class QComboBox;
class QLineEdit;
class QStackedWidget;

class MarkerInspector : public Inspector {
    Q_OBJECT

public:
    explicit MarkerInspector(DocumentWindowServices* window);

    QString identifier() const override;
    void disableAllFields() override;
    // At least one marker.
    bool handlesSelection(std::shared_ptr<Selection> selection) const override;
    void inspectSelection(std::shared_ptr<Selection> selection) override;

    void connectAll();
    void disconnectAll();
    // "None" (an empty identifier), a separator, the clip effects with the keyword "burst" in identifier
    // order, a separator, "Random" ("random").
    static void populateEffectTypeMenu(QComboBox* menu);
    // The timing style stored for a row of the timing-style menu (3 outside the rows), and the row of a
    // stored style (0 for a style no row has).
    static int timingStyleForRow(int row);
    static int rowForTimingStyle(int style);

    QLineEdit* timeField() const { return m_time_field; }
    QLineEdit* durationField() const { return m_duration_field; }
    QComboBox* timingStyleMenu() const { return m_timing_style_menu; }
    QComboBox* effectTypeMenu() const { return m_effect_type_menu; }
    QStackedWidget* parameterStack() const { return m_pages.stack(); }
    const EffectParameterPages& parameterPages() const { return m_pages; }
    // Whose whole seconds seed the random choices.
    void setClock(PaneClock clock) { m_clock = std::move(clock); }

public slots:
    void timeFieldEditingFinished();
    void durationFieldEditingFinished();
    void timingStyleChanged(int row);
    void effectTypeChanged(int row);
    void setConfigurableEffectParameterForKey(const ConfigurableEffectValueArray& values,
                                              const Orbel::Foundation::String& key);

private:
    void buildLayout();
    // The number typed into the field given to every selected marker by `edit`, in one undo group, and
    // the pane filled again; text that is no number changes nothing.
    template <typename Edit>
    void editFromField(QLineEdit* field, Edit edit);

    QLineEdit* m_time_field = nullptr;
    QLineEdit* m_duration_field = nullptr;
    QComboBox* m_timing_style_menu = nullptr;
    QComboBox* m_effect_type_menu = nullptr;
    EffectParameterPages m_pages;
    PaneClock m_clock;
};
