// The list of clip effects: the list of all registered plug-ins, moves of dragged rows within a list,
// copies dropped from another list, and drops whose payload is refused. The payloads are the ones the
// list itself writes for a drag, except where a test damages one on purpose.
#include <gtest/gtest.h>

#include "ClipEffectPlugInsSupport.h"

#include "Kinemora/Inspector/Effects/EffectListModel.h"
#include "MotionFramework/PlugIns/ClipEffectPlugIn.h"
#include "MotionFramework/PlugIns/ClipEffectPlugInManager.h"
#include "OrbelFoundation/String.h"

#include <QDataStream>
#include <QMimeData>
#include <QStandardItemModel>

#include <functional>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Orbel::Foundation::String;
using Orbel::MotionFramework::ConfigurableEffect;

// The tests build lists, have them write a drag payload, drop it on the same or another list and
// compare the order afterwards. Tests that list or copy real plug-in effects call this first; it
// may be called repeatedly, since registration is skipped once the Monochrome effect is known.
// Lists of letters do without it.
void registerEffectListPlugIns()
{
    Kinemora::Testing::registerBuiltInClipEffects();
}

// A list of effects named by one letter each, in order; each effect's identifier is its letter.
std::unique_ptr<EffectListModel> lettersList(const std::string& letters)
{
    auto list = std::make_unique<EffectListModel>(QStringLiteral("Letters"));
    for (char letter : letters)
        list->addEffect(std::make_shared<ConfigurableEffect>(String(std::wstring(1, wchar_t(letter))),
                                                             Orbel::Foundation::Properties()));
    return list;
}

// Turns the order of a list into one string, so that a whole move can be checked with a single
// comparison.
std::string lettersOf(const EffectListModel& list)
{
    std::string letters;
    for (const auto& effect : list.effects())
        letters += Orbel::Foundation::getQString(effect->storedIdentifier()).toStdString();
    return letters;
}

// The list hands over a new payload that the caller must delete, hence the unique_ptr. The rows
// are passed on in the order given, which need not be ascending.
std::unique_ptr<QMimeData> dragOf(const EffectListModel& list, const std::vector<int>& rows)
{
    QModelIndexList indexes;
    for (int row : rows)
        indexes << list.index(row);
    return std::unique_ptr<QMimeData>(list.mimeData(indexes));
}

// Writes rows in the payload's own form, each as four bytes with the highest first, so {3, 1}
// becomes 0 0 0 3 0 0 0 1. Tests use it to check a real payload and to forge rows that a list
// would not write.
QByteArray rowBytes(const std::vector<qint32>& rows)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    for (qint32 row : rows)
        stream << row;
    return bytes;
}

} // namespace

TEST(EffectListModel, AllEffectsAreTheRegisteredPlugInsInIdentifierOrder)
{
    registerEffectListPlugIns();
    EffectListModel list(QStringLiteral("All Effects"));
    list.populateAllEffects();
    const auto plugIns = Orbel::MotionFramework::ClipEffectPlugInManager::instance()->clipEffectPlugIns();
    ASSERT_EQ(list.rowCount(), int(plugIns.size()));
    ASSERT_GT(list.rowCount(), 1);
    int row = 0;
    for (const auto& plugIn : plugIns) {
        const auto& effect = list.effects()[std::size_t(row)];
        EXPECT_EQ(effect->identifier(), plugIn->identifier());
        EXPECT_TRUE(effect->properties().empty());
        // An entry in the list of all effects is just an identifier with neither parameters nor
        // behavior; a copy dropped into another list does get a behavior.
        EXPECT_FALSE(effect->behavior());
        EXPECT_EQ(list.data(list.index(row)).toString(), Orbel::Foundation::getQString(plugIn->displayName()));
        EXPECT_FALSE(list.data(list.index(row), Qt::ToolTipRole).isValid());
        EXPECT_EQ(list.indexOfEffectWithIdentifier(Orbel::Foundation::getQString(plugIn->identifier())), row);
        ++row;
    }
    EXPECT_EQ(list.indexOfEffectWithIdentifier(QStringLiteral("com.orbelworks.motion.effect.Tile")), -1);
    // Differs from a registered identifier just in its small m, so the search minds case.
    EXPECT_EQ(list.indexOfEffectWithIdentifier(QStringLiteral("com.orbelworks.motion.effect.monochrome")), -1);
    EXPECT_EQ(list.headerData(0, Qt::Vertical).toString(), "All Effects");
    EXPECT_EQ(list.columnCount(), 1);
    // Indexes of a table, for what a list answers below a second column and past its last row.
    QStandardItemModel table(100, 2);
    EXPECT_EQ(list.rowCount(table.index(0, 1)), 0);
    EXPECT_EQ(list.columnCount(table.index(0, 1)), 0);
    EXPECT_TRUE(list.flags(list.index(0)) & Qt::ItemIsDragEnabled);
    // The invalid index stands for the space outside the rows: it takes drops but cannot be
    // dragged.
    EXPECT_EQ(list.flags(QModelIndex()), Qt::ItemIsDropEnabled);
    EXPECT_EQ(list.supportedDropActions(), Qt::CopyAction);
    EXPECT_EQ(list.mimeTypes(),
              QStringList({"application/x-knm-effect-src-uuid", "application/x-knm-effect-index",
                           "application/x-knm-effect-data"}));
    EXPECT_THROW(list.data(table.index(list.rowCount(), 0)), std::out_of_range);
    EXPECT_FALSE(list.data(QModelIndex()).isValid());
}

TEST(EffectListModel, TheDragPayloadNamesTheListTheRowsAndTheEffects)
{
    const auto list = lettersList("abcde");
    // Given in descending order on purpose: both the row numbers and the archive, where d comes
    // before b, must keep it.
    const auto drag = dragOf(*list, {3, 1});
    ASSERT_TRUE(drag);
    EXPECT_EQ(drag->data("application/x-knm-effect-src-uuid"), list->identity().toString().toUtf8());
    EXPECT_TRUE(drag->data("application/x-knm-effect-src-uuid").startsWith('{'));
    EXPECT_EQ(drag->data("application/x-knm-effect-index"), rowBytes({3, 1}));
    const QByteArray archive = drag->data("application/x-knm-effect-data");
    EXPECT_TRUE(archive.contains("<effects")) << archive.toStdString();
    EXPECT_LT(archive.indexOf(">d<"), archive.indexOf(">b<")) << archive.toStdString();
    // With no rows there is no payload at all, rather than an empty one.
    EXPECT_FALSE(list->mimeData({}));
    // Lists differ in identity even under the same name; a drop compares identities to tell its
    // own rows from another list's.
    EXPECT_NE(lettersList("a")->identity(), list->identity());
}

TEST(EffectListModel, DraggedRowsMoveWithinTheirList)
{
    struct Case {
        const char* list;
        std::vector<int> rows;
        // Counted in the list as it is before the move. Dropping a and b of "abcde" onto 3 puts
        // them in front of d, giving "cabde", although d has moved up to row 1 once they are taken
        // out.
        int onto;
        const char* after;
    };
    // Rows {6, 1} give the same result as {1, 6}, so the order of dragging does not matter for a
    // move. -1 and 99 both mean the end, and a row named twice moves once.
    const Case cases[] = {
        {"abcde", {0, 1}, 3, "cabde"},       {"abcde", {3, 4}, 1, "adebc"},       {"abcdefgh", {1, 6}, 3, "acbgdefh"},
        {"abcdefgh", {5, 7}, 5, "abcdehfg"}, {"abcdefgh", {6, 1}, 3, "acbgdefh"}, {"abcde", {0, 2}, -1, "bdeac"},
        {"abcde", {0, 2}, 99, "bdeac"},      {"abcde", {1}, 5, "acdeb"},          {"abcde", {2}, 2, "abcde"},
        {"abcde", {1, 1}, 4, "acdbe"},
    };
    for (const Case& c : cases) {
        const auto list = lettersList(c.list);
        const auto drag = dragOf(*list, c.rows);
        EXPECT_TRUE(list->dropMimeData(drag.get(), Qt::MoveAction, c.onto, 0, QModelIndex())) << c.list;
        EXPECT_EQ(lettersOf(*list), c.after) << c.list << " onto " << c.onto;
    }
}

TEST(EffectListModel, RowsDroppedFromAnotherListAreCopiedAndTheSourceStays)
{
    registerEffectListPlugIns();
    EffectListModel source(QStringLiteral("All Effects"));
    source.populateAllEffects();
    // Set on one source row to show that a copy takes its parameters along.
    source.effects()[1]->setParameterForKey(0.25f, L"inputStrength");
    const auto drag = dragOf(source, {1, 0});
    // Holds the pointers, so the comparison at the end shows that the source still has the very
    // same effects in the same order.
    const std::vector<Orbel::MotionFramework::ConfigurableEffectPtr> sourceBefore = source.effects();

    for (int onto : {2, -1, 42}) {
        const auto target = lettersList("abcd");
        int insertedFirst = -1, insertedLast = -1;
        // Keeps the latest announcement. Both rows must come in one: announced one by one, the
        // second would overwrite the first and the range would no longer span two rows.
        QObject::connect(target.get(), &QAbstractItemModel::rowsInserted, [&](const QModelIndex&, int first, int last) {
            insertedFirst = first;
            insertedLast = last;
        });
        ASSERT_TRUE(target->dropMimeData(drag.get(), Qt::MoveAction, onto, 0, QModelIndex())) << onto;
        // Row 2 is taken as it is; -1 and 42 both append, which is row 4 in a list of four.
        const int at = onto == 2 ? 2 : 4;
        EXPECT_EQ(insertedFirst, at);
        EXPECT_EQ(insertedLast, at + 1);
        ASSERT_EQ(target->rowCount(), 6);
        const auto& first = target->effects()[std::size_t(at)];
        const auto& second = target->effects()[std::size_t(at + 1)];
        EXPECT_EQ(first->identifier(), sourceBefore[1]->identifier());
        EXPECT_EQ(second->identifier(), sourceBefore[0]->identifier());
        EXPECT_NE(first, sourceBefore[1]);
        // A copy is an effect of its own, with a new uuid, so it cannot be mistaken for the one it
        // was made from.
        EXPECT_NE(first->uuid(), sourceBefore[1]->uuid());
        EXPECT_TRUE(first->behavior());
        EXPECT_FLOAT_EQ(boost::any_cast<float>(first->parameterForKey(L"inputStrength")), 0.25f);
    }
    EXPECT_EQ(source.effects(), sourceBefore);

    // An identity that does not parse counts as another list's: the rows are copied, not moved.
    auto unparsable = dragOf(source, {0});
    unparsable->setData("application/x-knm-effect-src-uuid", "not a list");
    const std::size_t count = source.effects().size();
    // The drop comes from this same list, yet it gains a row, since the damaged identity no longer
    // matches its own.
    EXPECT_TRUE(source.dropMimeData(unparsable.get(), Qt::CopyAction, 0, 0, QModelIndex()));
    EXPECT_EQ(source.effects().size(), count + 1);
    // An identity ends at the first zero byte.
    const auto list = lettersList("abc");
    auto zeroEnded = dragOf(*list, {0});
    // If the bytes after the zero were read too, the identity would not parse and the row would be
    // copied, giving four rows instead of the moved "bca".
    zeroEnded->setData("application/x-knm-effect-src-uuid", list->identity().toString().toUtf8() + '\0' + "junk");
    EXPECT_TRUE(list->dropMimeData(zeroEnded.get(), Qt::MoveAction, 3, 0, QModelIndex()));
    EXPECT_EQ(lettersOf(*list), "bca");
}

TEST(EffectListModel, DropsThatDoNotHoldWhatTheyPromiseAreRefusedAndChangeNothing)
{
    const auto source = lettersList("xy");
    const auto list = lettersList("abcd");
    // Both helpers make a fresh payload at each call, so damage done in one case does not reach
    // another.
    const auto copy = [&] { return dragOf(*source, {0, 1}); };
    const auto move = [&] { return dragOf(*list, {0, 1}); };
    struct Case {
        const char* what;
        std::function<std::unique_ptr<QMimeData>()> payload;
        Qt::DropAction action;
    };
    const Case cases[] = {
        {"no source identity",
         [&] {
             // A missing identity is refused, whereas one that is there but does not parse counts
             // as another list's.
             auto drag = move();
             drag->removeFormat("application/x-knm-effect-src-uuid");
             return drag;
         },
         Qt::MoveAction},
        {"a link", move, Qt::LinkAction},
        {"no payload", [] { return std::unique_ptr<QMimeData>(); }, Qt::CopyAction},
        {"a row past the end",
         [&] {
             auto drag = move();
             // Row 1 exists, but 4 is one past the last of four rows. One bad row refuses the
             // whole drop, so row 1 must not move either.
             drag->setData("application/x-knm-effect-index", rowBytes({1, 4}));
             return drag;
         },
         Qt::MoveAction},
        {"a negative row",
         [&] {
             auto drag = move();
             drag->setData("application/x-knm-effect-index", rowBytes({-1, 2}));
             return drag;
         },
         Qt::MoveAction},
        {"no archive",
         [&] {
             // The copied effects are read from the archive, so the row numbers alone are not
             // enough for a copy.
             auto drag = copy();
             drag->removeFormat("application/x-knm-effect-data");
             return drag;
         },
         Qt::CopyAction},
        {"an archive that does not parse",
         [&] {
             auto drag = copy();
             drag->setData("application/x-knm-effect-data", "<effects><effects><effect>");
             return drag;
         },
         Qt::CopyAction},
        {"two nodes of effects",
         [&] {
             auto drag = copy();
             QByteArray archive = drag->data("application/x-knm-effect-data");
             // The archive's outer effects element holds an inner one of the same name. The second
             // opening tag starts the inner node and the last closing tag belongs to the outer
             // one, so the piece between them is the whole inner node, which is then inserted a
             // second time.
             const int inner = archive.indexOf("<effects", archive.indexOf("<effects") + 1);
             const int close = archive.lastIndexOf("</effects>");
             const QByteArray node = archive.mid(inner, close - inner);
             archive.insert(inner, node);
             drag->setData("application/x-knm-effect-data", archive);
             return drag;
         },
         Qt::CopyAction},
        {"no node of effects",
         [&] {
             auto drag = copy();
             // The outer element is there and parses, but the inner one with the effects is not.
             drag->setData("application/x-knm-effect-data", "<effects><other/></effects>");
             return drag;
         },
         Qt::CopyAction},
    };
    for (const Case& c : cases) {
        const auto payload = c.payload();
        EXPECT_FALSE(list->dropMimeData(payload.get(), c.action, 1, 0, QModelIndex())) << c.what;
        // All cases share this list, so a drop that changed it would also show up in the cases
        // after it.
        EXPECT_EQ(lettersOf(*list), "abcd") << c.what;
    }
    // The undamaged payloads go in.
    EXPECT_TRUE(list->dropMimeData(copy().get(), Qt::CopyAction, 1, 0, QModelIndex()));
    // The same payload without damage is taken at the same row, so the refusals above come from
    // the damage and not from the lists or the row.
    EXPECT_EQ(lettersOf(*list), "axybcd");
    EXPECT_EQ(lettersOf(*source), "xy");
}
