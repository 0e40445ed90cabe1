/*
 * Turns a recipe and one clip's facts into label text: the parts are gathered in a fixed order,
 * whatever the order of the options, and joined once at the end.
 */
#include "Kinemora/Dialogs/TitleTemplate.h"

#include "Kinemora/Dialogs/SequenceClipFacts.h"

QString TitleTemplate::separator() const
{
    return separatorEnum == 0 ? QStringLiteral(" ") : QStringLiteral("\n");
}

QString TitleTemplate::labelFor(const SequenceClipFacts& facts, const QDateTime& undated, const QLocale& locale) const
{
    const auto chosen = [this](const char* option) {
        return options.contains(QLatin1String(option), Qt::CaseSensitive);
    };
    // The date and the time below both come from this one value, so they never mix the clip's with
    // the substitute's.
    const QDateTime date = facts.date.isValid() ? facts.date : undated;
    QStringList parts;
    if (!prefix.isEmpty())
        parts << prefix;
    // The first of each pair wins: with filename and title both chosen, prefix "Trip", name
    // "beach.jpg" and separatorEnum 0 the label is "Trip beach.jpg".
    if (chosen(TitleTemplateOptions::Filename))
        parts << facts.name;
    else if (chosen(TitleTemplateOptions::Title))
        parts << facts.title;
    if (chosen(TitleTemplateOptions::ShortDate))
        parts << locale.toString(date.date(), QLocale::ShortFormat);
    else if (chosen(TitleTemplateOptions::LongDate))
        parts << locale.toString(date.date(), QLocale::LongFormat);
    if (chosen(TitleTemplateOptions::ShortTime))
        parts << locale.toString(date.time(), QLocale::ShortFormat);
    else if (chosen(TitleTemplateOptions::LongTime))
        parts << locale.toString(date.time(), QLocale::LongFormat);
    if (!suffix.isEmpty())
        parts << suffix;
    return parts.join(separator());
}
