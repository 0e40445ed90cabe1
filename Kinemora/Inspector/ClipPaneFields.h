#pragma once
// What the clip panes share: the volume slider and per-cent field, the reading of typed numbers, times
// and volumes, and the time texts of their fields. Thread contract: main thread only.
#include <QString>

#include <functional>
#include <optional>
#include <set>

class QLineEdit;
class QSlider;

// A fraction as whole per cent, "%1%": 1.0 is "100%", 0.125 "13%", -0.126 "-12%" (rounded toward zero
// after adding a half).
QString stringForPercentage(float fraction);

// A typed number in the system locale ("2.5"); nothing for text that is no finite number.
std::optional<float> readTypedNumber(const QString& text);
// The fraction of a typed volume: every "%" removed, the rest a number in the system locale ("50.5" is
// 0.505); nothing for text that is no number.
std::optional<double> readVolumeFraction(const QString& text);
// A typed time in seconds; nothing for text that is no time.
std::optional<float> readTypedSeconds(const QString& text);

// The end of editing in a time field. Qt announces it again when the field loses the focus, so text not
// typed since the filling does nothing; a typed time goes to `apply`, text that is no time to `refill`
// (which shows the stored value again); then the text is selected while the field keeps the focus.
void takeTypedSeconds(QLineEdit* field, const std::function<void(float)>& apply, const std::function<void()>& refill);
// The same for a volume field: a typed volume goes to `apply` as a fraction (readVolumeFraction).
void takeTypedVolume(QLineEdit* field, const std::function<void(float)>& apply, const std::function<void()>& refill);

// A time of a field, one decimal; negative times show their sign only with `sign`.
QString fieldTimeText(float seconds, bool sign);

// The slider (0 to 1000 for 0 % to 100 %) and the field of the volumes of the inspected clips: one volume
// enables the slider at it, several disable it at the middle and show "-" in the field.
void fillVolumeControls(QSlider* slider, QLineEdit* field, const std::set<float>& volumes);
// The slider at the middle, both disabled, the field empty.
void clearVolumeControls(QSlider* slider, QLineEdit* field);
// A horizontal, tracking slider over 0 to 1000.
QSlider* newVolumeSlider();

// The typed text selected again while the field keeps the keyboard focus.
void selectTypedTextWhenFocused(QLineEdit* field);
