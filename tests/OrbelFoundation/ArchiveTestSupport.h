/*
 * Short routes between archive objects and their bytes, so that the tests can compare exact text
 * and feed in text of their own. Writing starts with makeArchiver(), goes on by filling the root,
 * and ends in archiveBytes(); parseRoot() leads from bytes back to a tree.
 */
#pragma once
// Helpers shared by the archive tests.
#include "OrbelFoundation/Data.h"
#include "OrbelFoundation/KeyedArchiving.h"
#include "OrbelFoundation/String.h"

#include <boost/shared_ptr.hpp>

#include <QByteArray>
#include <QString>

namespace Kinemora::Testing {

inline boost::shared_ptr<Orbel::Foundation::Archiver> makeArchiver(const wchar_t* rootName)
{
    return boost::shared_ptr<Orbel::Foundation::Archiver>(new Orbel::Foundation::Archiver(rootName));
}

inline boost::shared_ptr<Orbel::Foundation::ArchiverNode> makeNode(const wchar_t* name)
{
    return boost::shared_ptr<Orbel::Foundation::ArchiverNode>(new Orbel::Foundation::ArchiverNode(name));
}

inline QByteArray archiveBytes(const boost::shared_ptr<Orbel::Foundation::Archiver>& archiver)
{
    return Orbel::Foundation::getQByteArray(archiver->data());
}

// The bytes of an archive whose root, named rootName, is the object itself with its type name.
template <typename Object>
QByteArray archiveBytesOf(const Object& object, const wchar_t* rootName)
{
    // The object writes its content into the root and reports its type name through the second
    // argument. The attribute can therefore be set only after archive() and must be set before the
    // bytes are taken.
    const auto archiver = makeArchiver(rootName);
    Orbel::Foundation::String typeName;
    object->archive(archiver, typeName);
    archiver->attributes[L"type"] = typeName;
    return archiveBytes(archiver);
}

inline boost::shared_ptr<Orbel::Foundation::UnarchiverNode> parseRoot(const QByteArray& bytes)
{
    // The Unarchiver is a temporary that ends with this statement; the returned shared pointer
    // keeps the root alive.
    return Orbel::Foundation::Unarchiver(Orbel::Foundation::makeData(bytes)).root();
}

} // namespace Kinemora::Testing
