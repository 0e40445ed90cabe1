#pragma once
// Helpers shared by the archive tests.
#include "OrbelFoundation/Data.h"
#include "OrbelFoundation/KeyedArchiving.h"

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

inline boost::shared_ptr<Orbel::Foundation::UnarchiverNode> parseRoot(const QByteArray& bytes)
{
    return Orbel::Foundation::Unarchiver(Orbel::Foundation::makeData(bytes)).root();
}

} // namespace Kinemora::Testing
