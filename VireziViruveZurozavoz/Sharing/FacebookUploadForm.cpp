/*
 * Builds the two texts that enclose the movie's bytes: the leading one ends with the blank line
 * after the movie part's headers, the trailing one starts with the line feed that follows those
 * bytes and ends with the closing boundary.
 */
#include "VireziViruveZurozavoz/Sharing/FacebookUploadForm.h"

#include "VireziViruveZurozavoz/Sharing/MultipartBoundary.h"

#include <QFileInfo>

namespace Orbel::Rendering {

QString escapedFormFileName(const QString& name)
{
    QString escaped = name;
    escaped.replace(QLatin1Char('"'), QLatin1String("%22"));
    escaped.replace(QLatin1Char('\r'), QLatin1String("%0D"));
    escaped.replace(QLatin1Char('\n'), QLatin1String("%0A"));
    return escaped;
}

FacebookUploadForm makeFacebookUploadForm(const QString& moviePath, const QString& title, const QString& description,
                                          const QString& token)
{
    const QString name = escapedFormFileName(QFileInfo(moviePath).fileName());
    FacebookUploadForm form;
    // The name is checked in its escaped form, the one that goes into the body.
    form.boundary = makeMultipartBoundary({name.toUtf8(), title.toUtf8(), description.toUtf8(), token.toUtf8()});
    const QString separator = QStringLiteral("--") + QString::fromLatin1(form.boundary);
    // The value is added after arg has run, so a %1 inside a title stays as typed.
    const auto field = [&separator](const char* fieldName, const QString& value) {
        return separator
            + QStringLiteral("\nContent-Disposition: form-data; name=\"%1\"\n\n").arg(QLatin1String(fieldName)) + value
            + QLatin1Char('\n');
    };
    form.leading = separator
        + QStringLiteral("\nContent-Disposition: form-data; name=\"%1\"; filename=\"%1\"\n").arg(name)
        + QStringLiteral("Content-Type: application/octet-stream\n\n");
    form.trailing = QStringLiteral("\n") + field("title", title) + field("description", description)
        + field("access_token", token) + separator + QStringLiteral("--\n");
    return form;
}

} // namespace Orbel::Rendering
