/*
 * Implements an observable document with a title, an optional cover and an ordered list of parts.
 * Direct edits go through setTitle, setCover, insertPart and removePart, which put each change
 * between two notifications. The setters that take a key end in the same four methods, so a change
 * made by key is announced in the same way. Reading from an archive fills the members directly and
 * sends no notifications.
 */
#include "TestDocument.h"

#include "OrbelFoundation/ArchiverNode.h"
#include "OrbelFoundation/NamedSpecifier.h"
#include "OrbelFoundation/UnarchiverManager.h"

#include <mutex>

using Orbel::Foundation::ArchiverNode;
using Orbel::Foundation::Observable;
using Orbel::Foundation::String;

namespace ApplicationTest {

namespace {

const String titleKey(L"title");
const String coverKey(L"cover");
const String partsKey(L"parts");

const String nameKey(L"name");
const String pointKey(L"point");
const String partType(L"part");

// A node-owned handle on a part, for the archive writer.
boost::shared_ptr<Orbel::Foundation::Archivable> archivable(const std::shared_ptr<TestPart>& part)
{
    // The deleter deletes nothing but holds a copy of the standard pointer, so the part lives at
    // least as long as the handle and is still freed by its standard owners.
    return boost::shared_ptr<Orbel::Foundation::Archivable>(part.get(), [part](Orbel::Foundation::Archivable*) {});
}

std::shared_ptr<TestPart> unarchivedPart(const boost::shared_ptr<Orbel::Foundation::UnarchiverNode>& node)
{
    return Orbel::Foundation::stdOwner<TestPart>(
        Orbel::Foundation::UnarchiverManager::instance().unarchiveObject(node));
}

} // namespace

// Point values are the index plus a half, so three points are 0.5, 1.5 and 2.5. Floats hold these
// small halves exactly, so they can be compared without a tolerance.
TestPart::TestPart(QString name, unsigned int point_count)
    : m_name(std::move(name))
{
    for (unsigned int index = 0; index < point_count; ++index)
        m_points.push_back(static_cast<float>(index) + 0.5f);
}

void TestPart::unarchive(const boost::shared_ptr<Orbel::Foundation::UnarchiverNode>& node)
{
    m_name = getQString(node->childValue<String>(nameKey));
    m_points.clear();
    for (const auto& point : node->children(pointKey))
        m_points.push_back(Orbel::Foundation::unarchive<float>(point));
}

void TestPart::archive(const boost::shared_ptr<ArchiverNode>& node, String& typeName)
{
    typeName = partType;
    node->addChildValue<String>(nameKey, Orbel::Foundation::makeString(m_name));
    for (const float point : m_points)
        node->addChildValue<float>(pointKey, point);
}

std::shared_ptr<Orbel::Foundation::ObjectSpecifier> TestPart::objectSpecifier() const
{
    return nullptr;
}

// Observing begins here and not in the constructor, so a document made in another way is not
// observed until beginObserving is called. TestDocumentOwner ends it again.
std::shared_ptr<TestDocument> TestDocument::make()
{
    auto document = std::make_shared<TestDocument>();
    document->beginObserving();
    return document;
}

void TestDocument::setTitle(const QString& title)
{
    // Setting the same title returns before any notification, so it leaves no trace with the
    // observers.
    if (title == m_title)
        return;
    const boost::any old_value = Orbel::Foundation::makeString(m_title);
    const boost::any new_value = Orbel::Foundation::makeString(title);
    beginNotifyChangeAttribute(titleKey, old_value);
    m_title = title;
    endNotifyChangeAttribute(titleKey, old_value, new_value);
}

void TestDocument::setCover(const std::shared_ptr<TestPart>& cover)
{
    if (cover == m_cover)
        return;
    // This copy keeps the old cover alive past the assignment, because the closing notification
    // still needs it.
    const std::shared_ptr<TestPart> old_cover = m_cover;
    beginNotifyChangeObject(coverKey, old_cover);
    m_cover = cover;
    endNotifyChangeObject(coverKey, old_cover, cover);
}

void TestDocument::insertPart(const std::shared_ptr<TestPart>& part, unsigned int index)
{
    // The index may equal the number of parts, which appends; a larger one is not checked here and
    // must not be passed.
    willInsertObjectForKey(partsKey, index);
    m_parts.insert(m_parts.begin() + index, part);
    didInsertObjectForKey(partsKey, index, part);
}

void TestDocument::removePart(unsigned int index)
{
    // The call to at throws for an index out of range before any notification goes out. The copy
    // keeps the part alive after the erase for the closing notification.
    const std::shared_ptr<TestPart> removed = m_parts.at(index);
    willRemoveObjectForKey(partsKey, index, removed);
    m_parts.erase(m_parts.begin() + index);
    didRemoveObjectForKey(partsKey, index, removed);
}

void TestDocument::unarchive(const boost::shared_ptr<Orbel::Foundation::UnarchiverNode>& node)
{
    String title;
    node->readChildValue<String>(titleKey, title);
    m_title = getQString(title);
    const auto cover = node->child(coverKey);
    // An archive without a cover clears the one held before.
    m_cover = cover ? unarchivedPart(cover) : nullptr;
    m_parts.clear();
    for (const auto& part : node->children(partType))
        m_parts.push_back(unarchivedPart(part));
}

void TestDocument::archive(const boost::shared_ptr<ArchiverNode>& node, String& typeName)
{
    typeName = L"test-document";
    node->addChildValue<String>(titleKey, Orbel::Foundation::makeString(m_title));
    if (m_cover)
        node->addChild(coverKey, archivable(m_cover));
    // Each part is written as a child of its own under "part", the key unarchive reads them by, so
    // their order is the order of the list. The key "parts" is used for notifications and access
    // by key.
    for (const auto& part : m_parts)
        node->addChild(partType, archivable(part));
}

std::shared_ptr<Orbel::Foundation::ObjectSpecifier> TestDocument::objectSpecifier() const
{
    return std::make_shared<Kinemora::Testing::NamedSpecifier>(L"document");
}

std::list<String> TestDocument::allAttributeKeys() const
{
    return {titleKey};
}

std::list<String> TestDocument::toOneKeys() const
{
    return {coverKey};
}

std::list<String> TestDocument::toManyKeys() const
{
    return {partsKey};
}

boost::any TestDocument::valueForKey(const String& key)
{
    return key == titleKey ? boost::any(Orbel::Foundation::makeString(m_title)) : boost::any();
}

void TestDocument::setValueForKey(const boost::any& value, const String& key)
{
    // The value must hold a String, or any_cast throws. Other keys are ignored.
    if (key == titleKey)
        setTitle(getQString(boost::any_cast<String>(value)));
}

std::shared_ptr<Observable> TestDocument::objectForKey(const String& key)
{
    return key == coverKey ? m_cover : nullptr;
}

void TestDocument::setObjectForKey(const std::shared_ptr<Observable>& object, const String& key)
{
    // A null object clears the cover, and so does an object that is not a TestPart, because the
    // cast then gives null.
    if (key == coverKey)
        setCover(std::dynamic_pointer_cast<TestPart>(object));
}

unsigned int TestDocument::countOfObjects(const String& key)
{
    return key == partsKey ? partCount() : 0;
}

std::shared_ptr<Observable> TestDocument::objectInObjectsAtIndex(unsigned int index, const String& key)
{
    return key == partsKey ? m_parts.at(index) : nullptr;
}

void TestDocument::insertObjectAtIndex(const std::shared_ptr<Observable>& object, unsigned int index, const String& key)
{
    if (key == partsKey)
        insertPart(std::dynamic_pointer_cast<TestPart>(object), index);
}

void TestDocument::removeObjectAtIndex(unsigned int index, const String& key)
{
    if (key == partsKey)
        removePart(index);
}

void registerTestPart()
{
    // The flag makes repeated calls harmless: the handler is registered once per process.
    static std::once_flag registered;
    std::call_once(registered,
                   [] { Orbel::Foundation::UnarchiverManager::instance().registerHandler<TestPart>(partType); });
}

TestDocumentOwner::TestDocumentOwner()
    : m_document(TestDocument::make())
{
}

TestDocumentOwner::~TestDocumentOwner()
{
    reset();
}

void TestDocumentOwner::reset()
{
    // A second call finds no document and returns, so the destructor may follow an explicit reset.
    if (!m_document)
        return;
    // Observing ends and the undo items go while the document is still held; only then is the
    // pointer released.
    m_document->endObserving();
    m_document->removeAllUndoItems();
    m_document.reset();
}

} // namespace ApplicationTest
