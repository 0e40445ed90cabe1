#pragma once
// A small document model for the document and recovery-log tests: a text attribute "title", a to-one
// key "cover" and a to-many key "parts", whose elements are archivable parts (type "part": a "name" and
// any number of "point" values). Setters follow the notification protocol. The document archives and
// unarchives all three; a part is recreated from its archive once its type is registered (registerTestPart).
#include <memory>
#include <vector>

#include <QString>

#include "OrbelApplication/Documents/BaseDocumentModel.h"

namespace ApplicationTest {

class TestPart : public Orbel::Foundation::Observable,
                 public Orbel::Foundation::Archivable,
                 public Orbel::Foundation::Unarchivable {
public:
    TestPart() = default;
    explicit TestPart(QString name, unsigned int point_count = 0);

    void unarchive(const boost::shared_ptr<Orbel::Foundation::UnarchiverNode>& node) override;
    void archive(const boost::shared_ptr<Orbel::Foundation::ArchiverNode>& node,
                 Orbel::Foundation::String& typeName) override;
    // Parts are never changed themselves, so nothing asks where they are.
    std::shared_ptr<Orbel::Foundation::ObjectSpecifier> objectSpecifier() const override;

private:
    QString m_name;
    std::vector<float> m_points;
};

class TestDocument : public Orbel::Application::BaseDocumentModel {
public:
    // Observed from the start; call endObserving before letting it go (TestDocumentOwner does).
    static std::shared_ptr<TestDocument> make();

    void setTitle(const QString& title);
    void setCover(const std::shared_ptr<TestPart>& cover);
    void insertPart(const std::shared_ptr<TestPart>& part, unsigned int index);
    void removePart(unsigned int index);
    const QString& title() const { return m_title; }
    unsigned int partCount() const { return static_cast<unsigned int>(m_parts.size()); }

    void unarchive(const boost::shared_ptr<Orbel::Foundation::UnarchiverNode>& node) override;
    void archive(const boost::shared_ptr<Orbel::Foundation::ArchiverNode>& node,
                 Orbel::Foundation::String& typeName) override;
    std::shared_ptr<Orbel::Foundation::ObjectSpecifier> objectSpecifier() const override;

    std::list<Orbel::Foundation::String> allAttributeKeys() const override;
    std::list<Orbel::Foundation::String> toOneKeys() const override;
    std::list<Orbel::Foundation::String> toManyKeys() const override;
    boost::any valueForKey(const Orbel::Foundation::String& key) override;
    void setValueForKey(const boost::any& value, const Orbel::Foundation::String& key) override;
    std::shared_ptr<Observable> objectForKey(const Orbel::Foundation::String& key) override;
    void setObjectForKey(const std::shared_ptr<Observable>& object, const Orbel::Foundation::String& key) override;
    unsigned int countOfObjects(const Orbel::Foundation::String& key) override;
    std::shared_ptr<Observable> objectInObjectsAtIndex(unsigned int index,
                                                       const Orbel::Foundation::String& key) override;
    void insertObjectAtIndex(const std::shared_ptr<Observable>& object, unsigned int index,
                             const Orbel::Foundation::String& key) override;
    void removeObjectAtIndex(unsigned int index, const Orbel::Foundation::String& key) override;

private:
    QString m_title;
    std::shared_ptr<TestPart> m_cover;
    std::vector<std::shared_ptr<TestPart>> m_parts;
};

// Registers the type "part" with the unarchiver's type registry; a second call does nothing.
void registerTestPart();

// Owns an observed test document and detaches it before it is destroyed, as a document window does.
class TestDocumentOwner {
public:
    TestDocumentOwner();
    ~TestDocumentOwner();
    TestDocumentOwner(const TestDocumentOwner&) = delete;
    TestDocumentOwner& operator=(const TestDocumentOwner&) = delete;

    TestDocument* operator->() const { return m_document.get(); }
    TestDocument& operator*() const { return *m_document; }
    // Detaches and destroys the document now.
    void reset();

private:
    std::shared_ptr<TestDocument> m_document;
};

} // namespace ApplicationTest
