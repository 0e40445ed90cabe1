#include "OrbelApplication/Recovery/RecoveryLogFormat.h"

#include <QDomElement>

namespace Orbel::Application {

namespace {

QString logAttribute(QLatin1String name, qint64 value)
{
    return QStringLiteral(" %1=\"%2\"").arg(name).arg(value);
}

QString unsignedLogAttribute(QLatin1String name, quint64 value)
{
    return QStringLiteral(" %1=\"%2\"").arg(name).arg(value);
}

} // namespace

QByteArray recoveryLogHeader(const QString& application_name, const QString& path,
                             const std::optional<Kinemora::Platform::FileIdentity>& identity,
                             const QByteArray& content_hash)
{
    using namespace RecoveryLogNames;
    QString header = QStringLiteral("<%1 %2=\"1\" %3=\"%4\" %5=\"%6\"/>")
                         .arg(Log, Version, Application, application_name.toHtmlEscaped(), Edits, WholeEdits);
    if (!path.isEmpty()) {
        QString attributes;
        if (identity) {
            attributes = unsignedLogAttribute(Device, identity->device) + unsignedLogAttribute(Inode, identity->inode)
                + logAttribute(Size, identity->size) + logAttribute(Modified, identity->modified);
        }
        if (!content_hash.isEmpty())
            attributes += QStringLiteral(" %1=\"%2\"").arg(ContentHash, QString::fromLatin1(content_hash));
        header += QStringLiteral("<%1%2>%3</%1>\n").arg(File, attributes, path.toHtmlEscaped());
    }
    return header.toUtf8();
}

QByteArray recoveryLogSaveMark(const QString& temporary, const Kinemora::Platform::FileIdentity& identity)
{
    using namespace RecoveryLogNames;
    return QStringLiteral("<%1%2%3>%4</%1>\n")
        .arg(Save, unsignedLogAttribute(Device, identity.device), unsignedLogAttribute(Inode, identity.inode),
             temporary.toHtmlEscaped())
        .toUtf8();
}

std::optional<Kinemora::Platform::FileIdentity> recoveryLogIdentity(const QDomElement& element)
{
    using namespace RecoveryLogNames;
    if (!element.hasAttribute(Device) || !element.hasAttribute(Inode))
        return std::nullopt;
    bool device_read = false;
    bool inode_read = false;
    Kinemora::Platform::FileIdentity identity;
    identity.device = element.attribute(Device).toULongLong(&device_read);
    identity.inode = element.attribute(Inode).toULongLong(&inode_read);
    if (!device_read || !inode_read)
        return std::nullopt;
    identity.size = element.attribute(Size, QStringLiteral("-1")).toLongLong();
    identity.modified = element.attribute(Modified, QStringLiteral("-1")).toLongLong();
    return identity;
}

QByteArray recoveryLogContentHash(const QDomElement& element)
{
    return element.attribute(RecoveryLogNames::ContentHash).toLatin1();
}

} // namespace Orbel::Application
