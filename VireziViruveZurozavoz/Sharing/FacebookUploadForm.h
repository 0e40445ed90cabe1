#pragma once
// The texts around the movie in a Facebook upload body (multipart/form-data, lines ended by a line feed):
// the movie part named after the movie's file name (never its folder), then the title, description and
// access-token parts. The boundary is random and found in none of the texts.
// Thread contract: thread-safe.
#include <QByteArray>
#include <QString>

namespace Orbel::Rendering {

struct FacebookUploadForm {
    QByteArray boundary;
    QString leading;
    QString trailing;
};

FacebookUploadForm makeFacebookUploadForm(const QString& moviePath, const QString& title, const QString& description,
                                          const QString& token);

// A file name inside a quoted header parameter: quote, carriage return and line feed percent-encoded.
QString escapedFormFileName(const QString& name);

} // namespace Orbel::Rendering
