// Drops of damaged drag payloads: payloads the list writes for real drags (moves within a list and copies
// from another), each damaged at random a few thousand times, byte by byte, by cutting, by repeating
// pieces and by swapping formats. No drop may throw, and every refused one leaves the list as it was.
#include <gtest/gtest.h>

#include "ClipEffectPlugInsSupport.h"

#include "Kinemora/Inspector/Effects/EffectListModel.h"
#include "OrbelFoundation/String.h"

#include <QMimeData>

#include <memory>
#include <random>
#include <vector>

namespace {

constexpr int EffectListMutations = 3000;

using EffectList = std::vector<Orbel::MotionFramework::ConfigurableEffectPtr>;

QByteArray mutatedBytes(QByteArray bytes, std::mt19937& random)
{
    const auto anyPlace = [&](int size) {
        return std::uniform_int_distribution<int>(0, std::max(size, 1) - 1)(random);
    };
    switch (std::uniform_int_distribution<int>(0, 5)(random)) {
    case 0: // flip a few bytes
        for (int count = 1 + anyPlace(4); count > 0 && !bytes.isEmpty(); --count)
            bytes[anyPlace(bytes.size())] = char(std::uniform_int_distribution<int>(0, 255)(random));
        break;
    case 1: // cut the end off
        bytes.truncate(anyPlace(bytes.size()));
        break;
    case 2: // cut a piece out
        bytes.remove(anyPlace(bytes.size()), 1 + anyPlace(16));
        break;
    case 3: // repeat a piece
    {
        const int from = anyPlace(bytes.size());
        bytes.insert(anyPlace(bytes.size()), bytes.mid(from, 1 + anyPlace(64)));
        break;
    }
    case 4: // a digit of a number changed
    {
        const int at = bytes.indexOf(QByteArray::number(anyPlace(10)), anyPlace(bytes.size()));
        if (at >= 0)
            bytes[at] = char('0' + anyPlace(10));
        break;
    }
    default: // nothing left
        bytes.clear();
        break;
    }
    return bytes;
}

std::unique_ptr<QMimeData> mutatedPayload(const QMimeData& recorded, const QStringList& types, std::mt19937& random)
{
    auto payload = std::make_unique<QMimeData>();
    for (const QString& type : types)
        payload->setData(type, recorded.data(type));
    const QString& type = types.at(std::uniform_int_distribution<int>(0, types.size() - 1)(random));
    switch (std::uniform_int_distribution<int>(0, 9)(random)) {
    case 0:
        payload->removeFormat(type);
        break;
    case 1:
        payload->setData(type, recorded.data(types.at(std::uniform_int_distribution<int>(0, 2)(random))));
        break;
    default:
        payload->setData(type, mutatedBytes(recorded.data(type), random));
        break;
    }
    return payload;
}

} // namespace

TEST(EffectListModelMutation, DamagedPayloadsNeverThrowAndARefusedDropChangesNothing)
{
    Kinemora::Testing::registerBuiltInClipEffects();
    EffectListModel source(QStringLiteral("Source"));
    source.populateAllEffects();
    source.effects()[0]->setParameterForKey(0.5f, L"inputStrength");
    source.effects()[2]->setParameterForKey(Orbel::Foundation::String(L"text"), L"inputLabel");
    EffectListModel target(QStringLiteral("Target"));
    target.populateAllEffects();
    const QStringList types = target.mimeTypes();

    // Recorded payloads: moves within the target, copies from the source.
    std::vector<std::unique_ptr<QMimeData>> recorded;
    for (const std::vector<int>& rows : std::vector<std::vector<int>>{{0}, {0, 2}, {3, 1, 4}}) {
        QModelIndexList fromTarget, fromSource;
        for (int row : rows) {
            fromTarget << target.index(row);
            fromSource << source.index(row);
        }
        recorded.emplace_back(target.mimeData(fromTarget));
        recorded.emplace_back(source.mimeData(fromSource));
    }

    std::mt19937 random(20261219);
    int refused = 0, taken = 0;
    for (int run = 0; run < EffectListMutations; ++run) {
        const QMimeData& original = *recorded[std::size_t(run) % recorded.size()];
        const auto payload = mutatedPayload(original, types, random);
        const int row = std::uniform_int_distribution<int>(-2, target.rowCount() + 1)(random);
        const EffectList before = target.effects();
        bool dropped = false;
        ASSERT_NO_THROW(dropped = target.dropMimeData(payload.get(), Qt::MoveAction, row, 0, QModelIndex())) << run;
        if (dropped) {
            ++taken;
            EXPECT_GE(target.effects().size(), before.size()) << run;
        } else {
            ++refused;
            EXPECT_EQ(target.effects(), before) << run;
        }
    }
    EXPECT_GT(refused, EffectListMutations / 10);
    EXPECT_GT(taken, EffectListMutations / 10);
}
