#pragma once
// A saved current document of one photo (photos/p.jpg beside it) and two titles, whose titles' clip kind the
// tests rename to one this version does not know.
#include "Kinemora/Window/DocumentWindow.h"

#include "Support/TemporaryFolder.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>

namespace Kinemora::Testing {

inline const QByteArray TitleKind = "type=\"title-clip\"";
inline const QByteArray FutureKind = "type=\"future-clip\"";

// The document's bytes; empty when it could not be written.
inline QByteArray documentWithTwoTitles(const TemporaryFolder& folder)
{
    const QString photo = folder.filePath("photos/p.jpg");
    QDir().mkpath(QFileInfo(photo).absolutePath());
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    if (!image.save(photo, "JPG"))
        return {};
    const QString saved = folder.filePath("saved.knm53");
    auto* window = new DocumentWindow(nullptr);
    window->processFiles({photo}, nullptr, 0);
    window->addTitle();
    window->addTitle();
    const bool written = window->saveFile(saved);
    window->cleanDocument();
    delete window;
    QFile file(saved);
    if (!written || !file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

} // namespace Kinemora::Testing
