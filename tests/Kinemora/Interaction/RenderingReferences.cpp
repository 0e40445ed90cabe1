/*
 * Keeps the reference folder and the write switch in one shared settings object and builds file
 * names from name, index and time. Writer and reader of an image must pass the same values to meet
 * at the same path.
 */
#include "RenderingReferences.h"

#include <QDir>

namespace {

struct RenderingReferenceSettings {
    QString folder = qEnvironmentVariable("KINEMORA_RENDERING_REFERENCES");
    // Just the exact text "1" turns writing on.
    bool writesMissing = qEnvironmentVariable("KINEMORA_WRITE_RENDERING_REFERENCES") == QLatin1String("1");
};

RenderingReferenceSettings& renderingReferenceSettings()
{
    // The environment is read once, at the first call; after that only the setters change the
    // values.
    static RenderingReferenceSettings settings;
    return settings;
}

QString renderingFramePath(const QString& name, int index, float seconds, const QString& suffix)
{
    // "document", 1 and 2.5 seconds give "document-001-0250.png", with the suffix before the
    // extension.
    return QDir(RenderingReferences::folder())
        .filePath(
            QStringLiteral("%1-%2-%3%4.png")
                .arg(name, RenderingReferences::indexText(index), RenderingReferences::timeText(seconds), suffix));
}

} // namespace

namespace RenderingReferences {

QString folder()
{
    return renderingReferenceSettings().folder;
}

void setFolder(const QString& folder)
{
    renderingReferenceSettings().folder = folder;
}

bool writesMissingReferences()
{
    return renderingReferenceSettings().writesMissing;
}

void setWritesMissingReferences(bool writes)
{
    renderingReferenceSettings().writesMissing = writes;
}

QString indexText(int index)
{
    // Padded to three digits but not cut: 7 gives "007", 1000 stays "1000".
    return QStringLiteral("%1").arg(index, 3, 10, QLatin1Char('0'));
}

QString timeText(float seconds)
{
    // Hundredths of a second, rounded by adding a half before the cast truncates.
    return QStringLiteral("%1").arg(static_cast<int>(100 * seconds + 0.5f), 4, 10, QLatin1Char('0'));
}

QString transitionTestName(const QString& identifier)
{
    // The part after the last dot; an identifier without dots is used whole.
    return QStringLiteral("transition-%1").arg(identifier.split(QLatin1Char('.')).last());
}

QString referenceImagePath(const QString& name, int index, float seconds)
{
    return renderingFramePath(name, index, seconds, QString());
}

QString renderedImagePath(const QString& name, int index, float seconds)
{
    return renderingFramePath(name, index, seconds, QStringLiteral("-rendered"));
}

QString referenceDocumentPath(const QString& name, int index)
{
    return QDir(folder()).filePath(QStringLiteral("%1-%2.knm45").arg(name, indexText(index)));
}

} // namespace RenderingReferences
