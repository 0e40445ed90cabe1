// The pop-up editors: each kind's items, values and translated or plain texts, the item shown for the
// effects' values, and what a choice reports.
#include <gtest/gtest.h>

#include "ParameterPanelSupport.h"

#include "Kinemora/Inspector/Parameters/PopUpConfigurableEffectParameterController.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QTranslator>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

using namespace ParameterPanelTest;

using Items = std::vector<std::pair<QString, int>>;

// One expected editor: the type name its parameter description is built with, and the items in
// menu order. An item's position in the list is also its index in the combo box.
struct PopUpKind {
    const wchar_t* typeName;
    // Each pair holds the untranslated text and the value kept as the item's user data.
    Items items;
    // The item texts that stay as they are in every language.
    std::vector<QString> plainTexts;
};

// The table is built on the first call and returned by reference afterwards.
const std::vector<PopUpKind>& popUpKinds()
{
    // A value is not its row number. "vertical direction" has 3 and 4, the numbers that "side
    // direction" gives the same two texts, and "light rotation" has negative values and skips 4.
    // Changing a number here changes which stored value the test accepts for a text.
    static const std::vector<PopUpKind> kinds = {
        {L"side direction",
         {{"Left to Right", 1}, {"Right to Left", 2}, {"Top to Bottom", 3}, {"Bottom to Top", 4}},
         {}},
        {L"in out", {{"In to Out", 1}, {"Out to In", 2}}, {}},
        {L"motion", {{"Grow", 1}, {"Shrink", 2}}, {}},
        {L"orientation", {{"Horizontal", 1}, {"Vertical", 2}}, {}},
        {L"corner", {{"Top Left", 1}, {"Top Right", 2}, {"Bottom Right", 3}, {"Bottom Left", 4}}, {}},
        {L"rotation direction", {{"Clockwise", 1}, {"Counter-clockwise", 2}}, {}},
        {L"diagonal direction",
         {{"Top Left to Bottom Right", 1},
          {"Top Right to Bottom Left", 2},
          {"Bottom Right to Top Left", 3},
          {"Bottom Left to Top Right", 4}},
         {}},
        {L"horizontal direction", {{"Left to Right", 1}, {"Right to Left", 2}}, {}},
        {L"vertical direction", {{"Top to Bottom", 3}, {"Bottom to Top", 4}}, {}},
        {L"any side corner",
         {{"Center", 0},
          {"Top Left", 1},
          {"Top", 2},
          {"Top Right", 3},
          {"Right", 4},
          {"Bottom Right", 5},
          {"Bottom", 6},
          {"Bottom Left", 7},
          {"Left", 8}},
         {}},
        {L"light rotation",
         {{"None", 0}, {"-5", -5}, {"-3", -3}, {"-2", -2}, {"-1", -1}, {"1", 1}, {"2", 2}, {"3", 3}, {"5", 5}},
         {"-5", "-3", "-2", "-1", "1", "2", "3", "5"}},
        {L"edge", {{"Top", 1}, {"Right", 2}, {"Bottom", 3}, {"Left", 4}}, {}},
        {L"two sides", {{"Top and Bottom", 1}, {"Left and Right", 2}}, {}},
        {L"column order", {{"Left to Right", 1}, {"Right to Left", 2}, {"Random Order", 3}}, {}},
        {L"row order", {{"Top to Bottom", 1}, {"Bottom to Top", 2}, {"Random Order", 3}}, {}},
        {L"shape", {{"Square", 1}, {"Circle", 2}, {"Diamond", 3}, {"Star", 4}, {"Heart", 5}}, {}},
        {L"tile size", {{"Small", 1}, {"Medium", 2}, {"Large", 3}}, {}},
        {L"tile image", {{"Brick", 1}, {"Hearts", 2}, {"Victorian", 3}}, {}},
        {L"texture image", {{"Noise", 1}, {"Fabric", 2}, {"Cloth", 3}, {"Wall", 4}}, {}},
        {L"motif image", {{"None", 0}, {"Hatch", 1}, {"Sun Moon Circle", 2}}, {}},
        {L"lighting", {{"Ambient", 1}, {"Top", 2}, {"Bottom", 3}, {"Left", 4}, {"Right", 5}}, {}},
        {L"spacing style", {{"None", 0}, {"Small", 1}, {"Medium", 2}, {"Large", 3}}, {}},
        {L"border size", {{"None", 0}, {"Thin", 1}, {"Medium", 2}, {"Thick", 3}}, {}},
        {L"grid size",
         {{"1x1", 0}, {"2x1", 1}, {"1x2", 2}, {"2x2", 3}, {"3x1", 4}, {"3x2", 5}},
         {"1x1", "2x1", "1x2", "2x2", "3x1", "3x2"}},
    };
    return kinds;
}

// Translates every text of the context "QObject" into "<text>".
class MarkingTranslator : public QTranslator {
public:
    // The disambiguation and the plural count are ignored, so a text is marked the same way
    // however it is asked for.
    QString translate(const char* context, const char* sourceText, const char* = nullptr, int = -1) const override
    {
        // A null string tells Qt that this translator has no entry, so a text of another context
        // stays unmarked and fails the comparison with "<text>".
        if (qstrcmp(context, "QObject") != 0)
            return QString();
        return QStringLiteral("<%1>").arg(QString::fromUtf8(sourceText));
    }
    // A QTranslator that has loaded no file counts as empty. This one makes its texts in code, so
    // it has to say that it has some.
    bool isEmpty() const override { return false; }
};

// A panel with a single pop-up row under the key "inputChoice", the key that show() fills and the
// reports are compared with.
struct PopUpPanel : Panel {
    explicit PopUpPanel(const wchar_t* typeName)
        : Panel({parameterDescription(L"inputChoice", typeName)})
    {
    }
    QComboBox* box() const { return rowOfKind<PopUpConfigurableEffectParameterController>()->comboBox(); }
    // An empty list stands for no inspected effects.
    void show(std::initializer_list<boost::any> values) { controller.inspect(effectsHolding(L"inputChoice", values)); }
    // QComboBox::findText matches the whole text by default, so "Random" does not stop at the
    // "Random Order" item of the column and row orders. A text that is missing gives -1.
    int indexOf(const QString& text) const { return box()->findText(text); }
};

TEST(PopUpParameterKinds, EachKindOffersItsItemsThenRandom)
{
    // Installed before the first panel is built, so the items get their texts while the marks are
    // in force.
    MarkingTranslator translator;
    QCoreApplication::installTranslator(&translator);
    for (const PopUpKind& kind : popUpKinds()) {
        SCOPED_TRACE(Orbel::Foundation::getQString(kind.typeName).toStdString());
        PopUpPanel panel(kind.typeName);
        const auto* editor = panel.rowOfKind<PopUpConfigurableEffectParameterController>();
        ASSERT_NE(editor, nullptr);
        QComboBox* box = panel.box();
        // The two extra entries are the separator and "Random": four directions make a count of 6.
        // The check is an ASSERT because the lines below read items by index.
        ASSERT_EQ(box->count(), int(kind.items.size()) + 2);
        for (size_t i = 0; i < kind.items.size(); ++i) {
            const auto& [source, value] = kind.items[i];
            // Numbers such as "-5" or "2x1" must come through unmarked, while "None" in the same
            // list is marked.
            const bool plain =
                std::find(kind.plainTexts.begin(), kind.plainTexts.end(), source) != kind.plainTexts.end();
            EXPECT_EQ(box->itemText(int(i)), plain ? source : "<" + source + ">");
            EXPECT_EQ(box->itemData(int(i), Qt::UserRole), QVariant(value));
        }
        // The separator follows the last item, so with four items it is at index 4 and "Random" at
        // 5.
        const int separator = int(kind.items.size());
        EXPECT_TRUE(box->itemText(separator).isEmpty());
        // No valid data is not the same as a value of 0, which is the valid value of "None" and
        // "Center".
        EXPECT_FALSE(box->itemData(separator, Qt::UserRole).isValid()) << "a separator";
        EXPECT_EQ(box->itemText(separator + 1), "<Random>");
        // 1024 is the marker for "Random" and must stay apart from the items' own values, which
        // run from -5 to 8 here.
        EXPECT_EQ(box->itemData(separator + 1, Qt::UserRole), QVariant(1024));
        EXPECT_EQ(box->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    }
    // A failed ASSERT above leaves the test before this line; the destructor of QTranslator then
    // takes the translator out.
    QCoreApplication::removeTranslator(&translator);
}

TEST(PopUpParameterKinds, TheItemShownIsTheOneTheEffectsAgreeOn)
{
    PopUpPanel panel(L"shape");
    // Looked up by text, since the index depends on the kind: with five shapes "Circle" is 1, the
    // separator 5 and "Random" 6.
    const int circle = panel.indexOf("Circle");
    const int random = panel.indexOf("Random");
    struct Case {
        const char* name;
        std::initializer_list<boost::any> values;
        int index;
    };
    // Index -1 covers three situations alike: differing values, no effects and a value without an
    // item. The integers of other types must be compared as numbers, because an exact cast to int
    // would refuse a char or an unsigned long.
    for (const Case& shown : {Case{"2 and 2", {2, 2}, circle}, Case{"1 and 2", {1, 2}, -1}, Case{"no effects", {}, -1},
                              Case{"held as other integers", {char(2), 2u, 2l, 2ul}, circle},
                              Case{"a value no item has", {7}, -1}, Case{"the random value", {1024}, random}}) {
        SCOPED_TRACE(shown.name);
        // Puts every case on "Square" first, so that both a match and the cleared state have to be
        // set by the inspection and can't be left over from the case before.
        panel.box()->setCurrentIndex(0);
        // Selecting "Square" may itself count as a choice; the list is emptied so that it holds
        // just what showing the values causes.
        panel.reports.clear();
        panel.show(shown.values);
        EXPECT_EQ(panel.box()->currentIndex(), shown.index);
        EXPECT_TRUE(panel.reports.empty()) << "showing values is no edit";
    }
}

TEST(PopUpParameterKinds, AChoiceReportsItsValueAndRandomEveryItemsValue)
{
    struct Case {
        const wchar_t* typeName;
        const char* item;
        // One value for a plain item; for "Random" the values of all items, with neither the
        // marker 1024 nor the separator among them.
        std::vector<int> values;
    };
    // "Random Order" is an ordinary item with the value 3, while "Random" in the same menu reports
    // 1, 2 and 3.
    for (const Case& chosen :
         {Case{L"spacing style", "Random", {0, 1, 2, 3}}, Case{L"grid size", "Random", {0, 1, 2, 3, 4, 5}},
          Case{L"column order", "Random Order", {3}}, Case{L"column order", "Random", {1, 2, 3}},
          Case{L"vertical direction", "Bottom to Top", {4}}, Case{L"light rotation", "-3", {-3}}}) {
        SCOPED_TRACE(chosen.item);
        PopUpPanel panel(chosen.typeName);
        panel.show({1, 2}); // differing values: no item shown
        // From index -1 every item is a change. QComboBox signals just a change of index, so a
        // start on the chosen item would report nothing.
        panel.box()->setCurrentIndex(panel.indexOf(chosen.item));
        ASSERT_EQ(panel.reports.size(), 1u);
        EXPECT_EQ(panel.reports[0].valuesAs<int>(), chosen.values);
        EXPECT_EQ(Orbel::Foundation::getQString(panel.reports[0].key), "inputChoice");
    }
}

TEST(PopUpParameterKinds, TheCurrentItemPickedAgainReportsNothing)
{
    PopUpPanel panel(L"corner");
    panel.show({3});
    const int current = panel.box()->currentIndex();
    ASSERT_EQ(panel.box()->currentText(), "Bottom Right");
    // Setting the index that is already current emits no change signal, which is why no report
    // follows.
    panel.box()->setCurrentIndex(current);
    EXPECT_TRUE(panel.reports.empty());

    // After a random choice the owner shows what it stored.
    panel.box()->setCurrentIndex(panel.indexOf("Random"));
    // The count is taken over the whole test, so it also shows that the two inspections below add
    // no report.
    ASSERT_EQ(panel.reports.size(), 1u);
    // A random choice can leave the effects with different values; 4 and 1 then show no item, not
    // the "Random" that was picked.
    panel.show({4, 1});
    EXPECT_EQ(panel.box()->currentIndex(), -1);
    panel.show({4, 4});
    EXPECT_EQ(panel.box()->currentText(), "Bottom Left");
    EXPECT_EQ(panel.reports.size(), 1u);
}

} // namespace
