#include "OrbelApplication/Recovery/TextStreamRecorder.h"

#include "OrbelApplication/Recovery/RecoveryLogFile.h"

#include "OrbelFoundation/ArchiverNode.h"
#include "OrbelFoundation/ObjectSpecifier.h"
#include "OrbelFoundation/Observable.h"
#include "OrbelFoundation/PropertiesManager.h"

#include <QByteArray>
#include <QTextStream>

#include <boost/shared_ptr.hpp>

#include <utility>

namespace Orbel::Application {

namespace {

const Foundation::String valueName(L"value");
// Values are written two blanks in, like the record's other lines.
constexpr unsigned int valueIndentation = 2;

void writeNode(const boost::shared_ptr<Foundation::ArchiverNode>& node, QString& record)
{
    QTextStream stream(&record, QIODevice::Append);
    Foundation::writeArchiverNode(node, stream, valueIndentation);
}

// The object in its archive form, or null when it does not archive itself. The node keeps the object
// alive through its std owner while it is written.
boost::shared_ptr<Foundation::ArchiverNode> archivedObject(const std::shared_ptr<Foundation::Observable>& object)
{
    auto* archivable = dynamic_cast<Foundation::Archivable*>(object.get());
    if (!archivable)
        return {};
    const boost::shared_ptr<Foundation::Archivable> handle(archivable, [object](Foundation::Archivable*) {});
    return Foundation::ArchiverNode::fromArchivable(valueName, handle);
}

} // namespace

TextStreamRecorder::TextStreamRecorder(std::shared_ptr<RecoveryLogFile> log)
    : m_log(std::move(log))
{
}

TextStreamRecorder::~TextStreamRecorder() = default;

void TextStreamRecorder::attributeChanged(const std::shared_ptr<Foundation::Observable>& object,
                                          const Foundation::String& key, const boost::any& new_value)
{
    if (!m_log)
        return;
    beginRecord("set", object, key);
    // A value without an archive form leaves the record without a value (the conversion reports it).
    writeNode(Foundation::anyToArchiverNode(valueName, new_value), m_record);
    endRecord("set");
}

void TextStreamRecorder::objectChanged(const std::shared_ptr<Foundation::Observable>& object,
                                       const Foundation::String& key,
                                       const std::shared_ptr<Foundation::Observable>& new_object)
{
    if (!m_log)
        return;
    beginRecord("change", object, key);
    if (new_object)
        writeObjectValue(new_object);
    else
        m_record += QLatin1String("  <value/>\n");
    endRecord("change");
}

void TextStreamRecorder::objectInserted(const std::shared_ptr<Foundation::Observable>& object,
                                        const Foundation::String& key, unsigned int index,
                                        const std::shared_ptr<Foundation::Observable>& inserted_object)
{
    if (!m_log)
        return;
    beginRecord("insert", object, key);
    writeIndex(index);
    writeObjectValue(inserted_object);
    endRecord("insert");
}

void TextStreamRecorder::objectRemoved(const std::shared_ptr<Foundation::Observable>& object,
                                       const Foundation::String& key, unsigned int index)
{
    if (!m_log)
        return;
    beginRecord("remove", object, key);
    writeIndex(index);
    endRecord("remove");
}

void TextStreamRecorder::flush()
{
    if (!m_log)
        return;
    m_record += QLatin1Char('\n');
    // UTF-8 whatever the locale: the log is read back as UTF-8.
    m_log->append(m_record.toUtf8());
    m_record.clear();
    m_edit_open = true;
}

void TextStreamRecorder::endEdit()
{
    if (!m_log || !m_edit_open)
        return;
    m_log->append(QByteArrayLiteral("<edit/>\n"));
    m_edit_open = false;
}

void TextStreamRecorder::beginRecord(const char* tag, const std::shared_ptr<Foundation::Observable>& object,
                                     const Foundation::String& key)
{
    m_record.clear();
    m_record += QLatin1Char('<') + QLatin1String(tag) + QLatin1String(">\n");
    m_record += QLatin1String("  <key>") + getQString(key) + QLatin1String("</key>\n");
    const std::shared_ptr<Foundation::ObjectSpecifier> specifier = object->objectSpecifier();
    m_record += QLatin1String("  <object>") + (specifier ? getQString(specifier->description()) : QString())
        + QLatin1String("</object>\n");
}

void TextStreamRecorder::writeIndex(unsigned int index)
{
    m_record += QLatin1String("  <index>") + QString::number(index) + QLatin1String("</index>\n");
}

void TextStreamRecorder::writeObjectValue(const std::shared_ptr<Foundation::Observable>& value)
{
    writeNode(archivedObject(value), m_record);
}

void TextStreamRecorder::endRecord(const char* tag)
{
    m_record += QLatin1String("</") + QLatin1String(tag) + QLatin1Char('>');
    flush();
}

} // namespace Orbel::Application
