// The XML form, read as a stream with an explicit stack: the depth check comes before any deep structure
// exists, and a document type that declares entities is refused before any of them could expand.
#include "Platform/KeyedArchive/PlistReader.h"

#include <QDateTime>
#include <QXmlStreamReader>

namespace Kinemora::Platform {
namespace {

using MutablePlist = std::shared_ptr<PlistValue>;

// Elements whose text is gathered until the end tag. A key belongs here although it yields no
// value of its own: its text is collected the same way, then endElement sets it aside. The
// elements true and false carry no text and are handled apart.
bool isPlistScalarElement(QStringView name)
{
    return name == QLatin1String("string") || name == QLatin1String("integer") || name == QLatin1String("real")
        || name == QLatin1String("date") || name == QLatin1String("data") || name == QLatin1String("key");
}

// The value of a scalar element's text; null when the text is not one.
MutablePlist plistScalar(QStringView name, const QString& text)
{
    // Strings and data leave before the trim below, so the outer spaces of a string survive.
    if (name == QLatin1String("string")) {
        auto made = std::make_shared<PlistValue>(PlistValue::Kind::String);
        made->string = text;
        return made;
    }
    // Base64 decoding passes over characters outside its alphabet, such as the line breaks of
    // wrapped data, and so never refuses the text.
    if (name == QLatin1String("data")) {
        auto made = std::make_shared<PlistValue>(PlistValue::Kind::Data);
        made->data = QByteArray::fromBase64(text.toLatin1());
        return made;
    }
    const QString trimmed = text.trimmed();
    bool ok = false;
    if (name == QLatin1String("integer")) {
        auto made = std::make_shared<PlistValue>(PlistValue::Kind::Integer);
        made->integer = trimmed.toLongLong(&ok);
        // 9223372036854775808 fails the signed reading but fits the unsigned one, so its bits are
        // kept and the flag is set. Text with a minus sign gets no second try, and text that
        // neither reading accepts leaves ok false, which refuses the value.
        if (!ok && !trimmed.startsWith(QLatin1Char('-'))) {
            made->integer = std::int64_t(trimmed.toULongLong(&ok));
            made->unsignedInteger = ok;
        }
        return ok ? made : MutablePlist();
    }
    if (name == QLatin1String("real")) {
        auto made = std::make_shared<PlistValue>(PlistValue::Kind::Real);
        // QString's conversion always reads the C locale's form.
        made->real = trimmed.toDouble(&ok);
        return ok ? made : MutablePlist();
    }
    // A date.
    const QDateTime time = QDateTime::fromString(trimmed, Qt::ISODate);
    if (!time.isValid())
        return {};
    auto made = std::make_shared<PlistValue>(PlistValue::Kind::Date);
    // Counted to the millisecond: 2001-01-01T00:01:30Z gives 90.0, and a date before 2001 gives a
    // negative number.
    made->real = double(QDateTime(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC).msecsTo(time)) / 1000.0;
    return made;
}

// A dictionary of the one key "CF$UID" with an integer is a uid.
PlistPointer plistUidOrDictionary(const MutablePlist& dictionary)
{
    // items[0] may be read because add appends a key together with its value. A number that is
    // negative or above the signed range leaves an ordinary dictionary.
    if (dictionary->keys.size() == 1 && dictionary->keys[0] == QLatin1String("CF$UID")
        && dictionary->items[0]->kind() == PlistValue::Kind::Integer && dictionary->items[0]->integer >= 0
        && !dictionary->items[0]->unsignedInteger) {
        auto uid = std::make_shared<PlistValue>(PlistValue::Kind::Uid);
        uid->uid = std::uint64_t(dictionary->items[0]->integer);
        return uid;
    }
    // The index must be made here: from now on the dictionary is handed on as a pointer to const,
    // and value() relies on the index.
    dictionary->indexKeys();
    return dictionary;
}

// An array or dictionary being read; a dictionary's last key waits for its value while keyPending.
struct OpenPlistContainer {
    MutablePlist value;
    QString key;
    bool keyPending;
};

// Turns the stream of XML events into one tree. Start tags open containers on m_open or begin
// gathering text; end tags finish a value and pass it to add, which puts it in the innermost open
// container or makes it the root. Children are thus complete before their parent. The first
// failure ends the loop in read, so no further event is handled after it.
class XmlPlistParser {
public:
    explicit XmlPlistParser(const QByteArray& bytes)
        : m_reader(bytes)
    {
        m_reader.setNamespaceProcessing(false);
    }

    PlistReadResult read()
    {
        PlistReadResult result;
        while (!m_reader.atEnd() && m_error.isEmpty()) {
            switch (m_reader.readNext()) {
            case QXmlStreamReader::DTD:
                if (!m_reader.entityDeclarations().isEmpty() || !m_reader.notationDeclarations().isEmpty())
                    fail(QStringLiteral("the document type declares entities"));
                break;
            case QXmlStreamReader::EntityReference:
                fail(QStringLiteral("the file refers to an entity"));
                break;
            case QXmlStreamReader::StartElement:
                startElement();
                break;
            case QXmlStreamReader::EndElement:
                endElement();
                break;
            case QXmlStreamReader::Characters:
                // Text may arrive in several pieces, for instance around a CDATA section, so it is
                // appended. Between elements only white space is allowed.
                if (m_inScalar)
                    m_text += m_reader.text();
                else if (!m_reader.isWhitespace())
                    fail(QStringLiteral("text outside a value"));
                break;
            default:
                break;
            }
        }
        // atEnd is also true after a malformed or cut-off document, so the reader's error must be
        // asked for before the root is accepted, even when a complete value was already read.
        if (m_error.isEmpty() && m_reader.hasError())
            fail(QStringLiteral("%1 at line %2").arg(m_reader.errorString()).arg(m_reader.lineNumber()));
        if (m_error.isEmpty() && !m_root)
            fail(QStringLiteral("the file holds no property list"));
        if (m_error.isEmpty())
            result.root = m_root;
        result.error = m_error;
        return result;
    }

private:
    void fail(const QString& reason)
    {
        if (m_error.isEmpty())
            m_error = reason;
    }

    void startElement()
    {
        const QStringView name = m_reader.name();
        if (m_inScalar)
            return fail(QStringLiteral("an element inside a scalar"));
        if (!m_sawPlist) {
            if (name != QLatin1String("plist"))
                return fail(QStringLiteral("the root element is not a property list"));
            m_sawPlist = true;
            return;
        }
        if (m_root && m_open.empty())
            return fail(QStringLiteral("more than one value at the top"));
        // m_open holds the containers around the new element, so with 512 of them open even a
        // scalar is refused.
        if (int(m_open.size()) >= maximumPlistDepth)
            return fail(QStringLiteral("values nested deeper than %1 levels").arg(maximumPlistDepth));
        // The equality marks the two wrong cases: a key while one already waits (true and true),
        // and a value while none does (false and false).
        if (!m_open.empty() && m_open.back().value->kind() == PlistValue::Kind::Dictionary
            && (name == QLatin1String("key")) == m_open.back().keyPending)
            return fail(QStringLiteral("a dictionary's keys and values do not alternate"));
        if (isPlistScalarElement(name)) {
            m_inScalar = true;
            m_text.clear();
        } else if (name == QLatin1String("true") || name == QLatin1String("false")) {
            auto made = std::make_shared<PlistValue>(PlistValue::Kind::Boolean);
            made->boolean = name == QLatin1String("true");
            m_leaf = made;
        } else if (name == QLatin1String("array") || name == QLatin1String("dict")) {
            m_open.push_back(
                {std::make_shared<PlistValue>(name == QLatin1String("array") ? PlistValue::Kind::Array
                                                                             : PlistValue::Kind::Dictionary),
                 QString(), false});
        } else {
            fail(QStringLiteral("an unknown element <%1>").arg(name));
        }
    }

    void endElement()
    {
        const QStringView name = m_reader.name();
        if (name == QLatin1String("plist"))
            return;
        // This end tag must be the scalar's own, since startElement refuses an element inside a
        // scalar.
        if (m_inScalar) {
            m_inScalar = false;
            if (name == QLatin1String("key")) {
                if (m_open.empty())
                    return fail(QStringLiteral("a key outside a dictionary"));
                m_open.back().key = m_text;
                m_open.back().keyPending = true;
                return;
            }
            const MutablePlist made = plistScalar(name, m_text);
            if (!made)
                return fail(QStringLiteral("<%1> holds no such value: %2").arg(name, m_text.left(40)));
            return add(made);
        }
        if (name == QLatin1String("true") || name == QLatin1String("false")) {
            const PlistPointer leaf = m_leaf;
            m_leaf.reset();
            return add(leaf);
        }
        // The end of an array or dictionary.
        const OpenPlistContainer finished = m_open.back();
        m_open.pop_back();
        if (finished.value->kind() == PlistValue::Kind::Array)
            return add(finished.value);
        if (finished.keyPending)
            return fail(QStringLiteral("a dictionary key without a value"));
        add(plistUidOrDictionary(finished.value));
    }

    void add(const PlistPointer& value)
    {
        if (m_open.empty()) {
            m_root = value;
            return;
        }
        OpenPlistContainer& container = m_open.back();
        if (container.value->kind() == PlistValue::Kind::Dictionary) {
            // Key and value are appended in one call, which keeps keys[i] and items[i] a pair.
            // Repeated keys are kept; indexKeys settles which one counts.
            container.value->keys.push_back(container.key);
            container.keyPending = false;
        }
        container.value->items.push_back(value);
    }

    QXmlStreamReader m_reader;
    QString m_error;
    bool m_sawPlist = false;
    bool m_inScalar = false;
    QString m_text;
    PlistPointer m_leaf;
    std::vector<OpenPlistContainer> m_open;
    PlistPointer m_root;
};

} // namespace

PlistReadResult readXmlPlist(const QByteArray& bytes)
{
    return XmlPlistParser(bytes).read();
}

} // namespace Kinemora::Platform
