#pragma once
// Numbers typed into the dialogs' fields. Qt's readers also take "nan" and "inf"; here such a text reads as
// no number, so a field never hands an unusable value to its setter.
// Thread contract: thread-safe.
#include <QLocale>
#include <QString>

// The text as a finite number in the locale's form (its decimal sign, group separators allowed); false,
// and the value untouched, otherwise.
bool readFiniteFloat(const QLocale& locale, const QString& text, float* value);
// The text as a finite number written without a locale: a point before the decimals, no group separators.
bool readPlainFiniteFloat(const QString& text, float* value);
