/*
 * Answers word lookups by exact comparison with a fixed table and translates a hit during the
 * call, so a translator installed later already counts for the next lookup.
 */
#include "Kinemora/Shell/MotionFrameworkTranslator.h"

#include "OrbelFoundation/String.h"

#include <QObject>

namespace {

// The words the motion model shows, in the order they are compared.
const char* const TranslatedWords[] = {
    QT_TRANSLATE_NOOP("QObject", "Missing"),       QT_TRANSLATE_NOOP("QObject", "Loading..."),
    QT_TRANSLATE_NOOP("QObject", "Solid"),         QT_TRANSLATE_NOOP("QObject", "Color"),
    QT_TRANSLATE_NOOP("QObject", "Grid"),          QT_TRANSLATE_NOOP("QObject", "Grid Size"),
    QT_TRANSLATE_NOOP("QObject", "Spacing Style"),
};

} // namespace

bool MotionFrameworkTranslator::lookupString(const Orbel::Foundation::String& word, Orbel::Foundation::String& output)
{
    const QString text = Orbel::Foundation::getQString(word);
    for (const char* known : TranslatedWords) {
        if (text == QLatin1String(known)) {
            // tr gets the table's own literal, the same text that QT_TRANSLATE_NOOP marks for
            // extraction.
            output = Orbel::Foundation::makeString(QObject::tr(known));
            return true;
        }
    }
    return false;
}
