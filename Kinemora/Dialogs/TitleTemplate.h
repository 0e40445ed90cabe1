#pragma once
// A photo label's recipe, as the "Label Photos" dialog hands it over, and the text it gives one slide: the
// prefix, the file name (else the title), the date in short (else long) form, the time of day in short
// (else long) form and the suffix, each present part joined by the separator. Also the clip attributes
// that keep the recipe on every label made from it.
// Thread contract: thread-safe (no state).
#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringList>

struct SequenceClipFacts;

namespace TitleTemplateOptions {

inline constexpr char Filename[] = "filename";
inline constexpr char Title[] = "title";
inline constexpr char ShortDate[] = "short_date";
inline constexpr char LongDate[] = "long_date";
inline constexpr char ShortTime[] = "short_time";
inline constexpr char LongTime[] = "long_time";
// In the dialog's order.
inline constexpr const char* All[] = {Filename, Title, ShortDate, LongDate, ShortTime, LongTime};

} // namespace TitleTemplateOptions

// Stored on every label: the options joined by blanks (string), the separator index (int), the prefix and
// the suffix (strings).
namespace TitleTemplateAttributes {

inline constexpr wchar_t Options[] = L"titleTemplateOptions";
inline constexpr wchar_t SeparatorEnum[] = L"titleTemplateSeparatorEnum";
inline constexpr wchar_t Prefix[] = L"titleTemplatePrefix";
inline constexpr wchar_t Suffix[] = L"titleTemplateSuffix";

} // namespace TitleTemplateAttributes

struct TitleTemplate {
    QStringList options;
    // 0 a blank; any other value a line break.
    int separatorEnum = 0;
    QString prefix;
    QString suffix;

    QString separator() const;
    // The slide's label; a slide without a date shows `undated`. Empty file names and titles keep their
    // place between separators.
    QString labelFor(const SequenceClipFacts& facts, const QDateTime& undated, const QLocale& locale) const;
};
