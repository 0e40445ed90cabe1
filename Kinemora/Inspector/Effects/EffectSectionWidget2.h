#pragma once
// One collapsible section of a clip-effect plug-in's parameters: a header with a disclosure triangle, the
// plug-in's name and a restore button, over the plug-in's parameter panel. It holds no effect: it shows
// the effects its owner inspects and reports each edit (one value, picked at random among a pop-up's
// "Random" candidates) and each restore by the plug-in's identifier, leaving the change to the owner,
// which connects its signals after construction.
// Thread contract: main thread only.
#include "Kinemora/Inspector/PaneRandomDraws.h"
#include "Kinemora/Inspector/Parameters/ConfigurableEffectParameterController.h"
#include "Kinemora/Inspector/Parameters/ConfigurableEffectValueArray.h"
#include "OrbelFoundation/String.h"

#include <boost/any.hpp>

#include <QWidget>

#include <ctime>
#include <functional>

class ConfigurableEffectParametersController;
class DisclosureButton;
class DisclosureView;
class QLabel;
class QPushButton;

class EffectSectionWidget2 : public QWidget {
    Q_OBJECT

public:
    using Clock = PaneClock;

    // An identifier that no clip-effect plug-in has fails a check.
    EffectSectionWidget2(const Orbel::Foundation::String& identifier, QWidget* parent = nullptr);

    const Orbel::Foundation::String& identifier() const { return m_identifier; }
    // Shows the effects' values: one value where they agree, the mixed state where not.
    void inspect(const ConfigurableEffectList& effects);
    // Replaces the parameter panel by a new one (an empty one for an unknown plug-in).
    void rebuildContent();

    DisclosureButton* disclosureButton() const { return m_disclosure_button; }
    DisclosureView* disclosureView() const { return m_disclosure_view; }
    QLabel* nameLabel() const { return m_name_label; }
    QPushButton* restoreButton() const { return m_restore_button; }
    ConfigurableEffectParametersController* controller() const { return m_controller; }
    // The time whose whole seconds seed the pick among several values; the calendar time by default.
    void setClock(Clock clock) { m_clock = std::move(clock); }

public slots:
    // An edit of the panel: one of the values (none for an empty list) is reported, then `inspect()`.
    void setConfigurableEffectParameterForKey(const ConfigurableEffectValueArray& values,
                                              const Orbel::Foundation::String& key);
    void restoreClicked();

signals:
    // The owner should inspect the section again.
    void inspect();
    void resized();
    void setConfigurableEffectParameterForKey(const Orbel::Foundation::String& identifier, const boost::any& value,
                                              const Orbel::Foundation::String& key);
    void restore(const Orbel::Foundation::String& identifier);
    // A slider of the panel is held down and let go: the edits between are one change.
    void editDragStarted();
    void editDragFinished();

private:
    const Orbel::Foundation::String m_identifier;
    ConfigurableEffectParametersController* m_controller = nullptr;
    DisclosureButton* m_disclosure_button = nullptr;
    DisclosureView* m_disclosure_view = nullptr;
    QLabel* m_name_label = nullptr;
    QPushButton* m_restore_button = nullptr;
    Clock m_clock;
};
