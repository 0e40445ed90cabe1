/*
 * Serialises an object into a temporary file that another process can read, and encodes text as
 * plain hexadecimal digits. The caller owns the returned file and must keep it while the reader
 * needs it, because destroying a QTemporaryFile removes it from disk.
 */
#include "VireziViruveZurozavoz/Render/RenderToolArchive.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryFile>
#include <QTextStream>

#include "OrbelFoundation/ArchiverNode.h"
#include "OrbelFoundation/String.h"

namespace Orbel::Rendering {

std::unique_ptr<QTemporaryFile> gargle(const boost::shared_ptr<Foundation::Archivable>& object,
                                       const QString& childName)
{
    const boost::shared_ptr<Foundation::Archiver> archiver(new Foundation::Archiver(L"root"));
    archiver->addChild(Foundation::makeString(childName), object);
    const QString text = Foundation::getQString(archiver->string());

    auto file = std::make_unique<QTemporaryFile>();
    if (!file->open())
        return nullptr;
    {
        QTextStream stream(file.get());
        stream.setCodec("UTF-8");
        stream << text;
        stream.flush();
        if (stream.status() != QTextStream::Ok)
            return nullptr;
    }
    // The stream's flush only reaches the file object's own buffer; this one hands the bytes to
    // the system.
    if (!file->flush())
        return nullptr;
    return file;
}

QString hexEncodedStringUtf8(const QString& text)
{
    return QString::fromLatin1(text.toUtf8().toHex());
}

} // namespace Orbel::Rendering
