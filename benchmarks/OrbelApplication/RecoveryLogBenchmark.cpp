// The recovery log: time per record for 10,000 attribute changes and for 1,000 insertions of an object of
// twenty elements (a record of some twenty-five lines), all of them in one edit (one write per record,
// one fdatasync at the end), and for 1,000 of each made as edits of their own (one write and one
// fdatasync per record).
// The logs go to a temporary data folder; each run checks the size of the log it wrote.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

#include <cstdint>
#include <memory>
#include <vector>

#include "OrbelApplication/Documents/BaseDocumentModel.h"
#include "OrbelFoundation/ArchiverNode.h"
#include "OrbelFoundation/ObjectSpecifier.h"

namespace Kinemora::Benchmarks {
namespace {

using Orbel::Foundation::ArchiverNode;
using Orbel::Foundation::Observable;
using Orbel::Foundation::String;

const String titleKey(L"title");
const String elementsKey(L"elements");

class RootSpecifier : public Orbel::Foundation::ObjectSpecifier {
public:
    String description() const override { return String(L"document"); }
};

// An object of twenty float elements, archived as twenty child elements.
class Element : public Observable, public Orbel::Foundation::Archivable {
public:
    void archive(const boost::shared_ptr<ArchiverNode>& node, String& typeName) override
    {
        typeName = L"element";
        for (int index = 0; index < 20; ++index)
            node->addChildValue<float>(L"point", static_cast<float>(index) * 0.25f);
    }
    std::shared_ptr<Orbel::Foundation::ObjectSpecifier> objectSpecifier() const override { return nullptr; }
};

class Document : public Orbel::Application::BaseDocumentModel {
public:
    void setTitle(int number)
    {
        const boost::any old_value = m_title;
        // Fixed width, so every record has the same size.
        m_title = Orbel::Foundation::makeString(QStringLiteral("title %1").arg(number, 6, 10, QLatin1Char('0')));
        beginNotifyChangeAttribute(titleKey, old_value);
        endNotifyChangeAttribute(titleKey, old_value, boost::any(m_title));
    }
    // At the front, so every record names the same index and has the same size.
    void insertElement()
    {
        const auto element = std::make_shared<Element>();
        willInsertObjectForKey(elementsKey, 0);
        m_elements.insert(m_elements.begin(), element);
        didInsertObjectForKey(elementsKey, 0, element);
    }

    void unarchive(const boost::shared_ptr<Orbel::Foundation::UnarchiverNode>&) override {}
    void archive(const boost::shared_ptr<ArchiverNode>&, String& typeName) override { typeName = L"document"; }
    std::shared_ptr<Orbel::Foundation::ObjectSpecifier> objectSpecifier() const override
    {
        return std::make_shared<RootSpecifier>();
    }
    std::list<String> toManyKeys() const override { return {elementsKey}; }
    unsigned int countOfObjects(const String&) override { return static_cast<unsigned int>(m_elements.size()); }
    std::shared_ptr<Observable> objectInObjectsAtIndex(unsigned int index, const String&) override
    {
        return m_elements.at(index);
    }

private:
    String m_title;
    std::vector<std::shared_ptr<Element>> m_elements;
};

void useTemporaryDataFolder()
{
    static QTemporaryDir folder;
    qputenv("XDG_DATA_HOME", QFile::encodeName(folder.path()));
}

enum class Change { Attribute, Insertion };

void recoveryLog(benchmark::State& state, Change change, int records, bool oneEdit)
{
    useTemporaryDataFolder();
    std::int64_t written = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto document = std::make_shared<Document>();
        document->beginObserving();
        const qint64 headerSize = QFileInfo(document->recoveryLogPath()).size();
        state.ResumeTiming();
        if (oneEdit)
            document->beginUndoGroup();
        for (int record = 0; record < records; ++record) {
            if (change == Change::Attribute)
                document->setTitle(record);
            else
                document->insertElement();
        }
        if (oneEdit)
            document->endUndoGroup();
        state.PauseTiming();
        // Every record the same size: the log must be the header and a whole number of them.
        const qint64 recordsSize = QFileInfo(document->recoveryLogPath()).size() - headerSize;
        document->endObserving();
        document->removeAllUndoItems();
        document.reset();
        if (recordsSize <= 0 || recordsSize % records != 0) {
            state.SkipWithError("the log does not hold the records");
            break;
        }
        written += records;
        state.ResumeTiming();
    }
    // Seconds per record, shown with its prefix ("9.5us").
    state.counters["per_record"] =
        benchmark::Counter(static_cast<double>(written), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

BENCHMARK_CAPTURE(recoveryLog, Attributes10kOneEdit, Change::Attribute, 10000, true)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
// An fdatasync per edit costs milliseconds on a shared disk: a thousand records make the figure.
BENCHMARK_CAPTURE(recoveryLog, Attributes1kEachItsOwnEdit, Change::Attribute, 1000, false)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();
BENCHMARK_CAPTURE(recoveryLog, Inserts1kOf20ElementsOneEdit, Change::Insertion, 1000, true)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(recoveryLog, Inserts1kOf20ElementsEachItsOwnEdit, Change::Insertion, 1000, false)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();

} // namespace
} // namespace Kinemora::Benchmarks
