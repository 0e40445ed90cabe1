// The photo-layout pane's edits: a chosen style, a parameter (with "Random", drawn for each group), a
// typed margin, a preset frame and a background picture dropped on its well, each one undo step over
// every inspected group; a margin that is not a whole number changes nothing.
#include "Kinemora/Inspector/Parameters/ConfigurableEffectParametersController.h"
#include "Kinemora/Inspector/Parameters/ImageConfigurableEffectParameterController.h"

#include "PhotoLayoutPaneSupport.h"
#include "Support/TemporaryFolder.h"

#include "MotionFramework/PhotoClips/ImageSetEntry.h"
#include "MotionFramework/PlugIns/GridLayoutPlugIn.h"
#include "OrbelFoundation/URL.h"
#include "OrbelFoundation/Uuid.h"
#include "Transitions/Backgrounds/AdjustedPhotoBackground.h"
#include "UILibrary/Wells/ImageWell.h"

#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QStackedWidget>
#include <QUrl>

#include <set>
#include <vector>

using namespace Kinemora::Testing;

namespace {

using Orbel::Foundation::String;
using Orbel::geometry::Rectangle;
namespace MF = Orbel::MotionFramework;

// Shared checks and actions for the edits. The tests follow one pattern: prepare the groups, start
// the undo history, fill the pane, keep the document's text, edit, and compare against that text.
class PhotoLayoutEdits : public PhotoLayoutPaneTest {
protected:
    // Frames are fractions of the picture, and the tolerance takes up the rounding of single
    // precision: 0.9f is about 2.4e-8 off 0.9. One pixel of 1280 is about 7.8e-4, so an edge that
    // is a pixel off still fails.
    void expectFrame(const LayoutPtr& layout, const Rectangle& expected)
    {
        const Rectangle frame = groupOf(layout)->frame();
        EXPECT_NEAR(frame.origin.x(), expected.origin.x(), 1e-6);
        EXPECT_NEAR(frame.origin.y(), expected.origin.y(), 1e-6);
        EXPECT_NEAR(frame.size.width, expected.size.width, 1e-6);
        EXPECT_NEAR(frame.size.height, expected.size.height, 1e-6);
    }

    // The menu is searched by the identifier in the item data, not by its visible text. The ASSERT
    // leaves this helper alone and not the calling test, whose own checks then fail.
    void chooseInMenu(QComboBox* menu, const wchar_t* identifier)
    {
        const int index = menu->findData(QString::fromWCharArray(identifier));
        ASSERT_NE(index, -1);
        menu->setCurrentIndex(index);
    }
};

TEST_F(PhotoLayoutEdits, AChosenStyleGoesToEveryGroupInOneUndoStepAndItsPanelShows)
{
    // The first group already has the style to be chosen, so the choice must still reach the
    // second. It is set before the history starts and so is not an undo step itself.
    groupOf(first)->setLayoutIdentifier(CollageLayoutId);
    startUndoHistory();
    fill({first, second});
    // Taken after the filling and right before the edit, so the comparison covers the edit alone.
    const QByteArray before = text();
    chooseInMenu(pane->layoutStyleMenu(), CollageLayoutId);
    EXPECT_EQ(layoutId(first), QString::fromWCharArray(CollageLayoutId));
    EXPECT_EQ(layoutId(second), QString::fromWCharArray(CollageLayoutId));
    ASSERT_NE(pane->layoutController(), nullptr);
    // Choosing a style has to bring its own parameter panel to the front, not just change the
    // identifier.
    EXPECT_EQ(pane->layoutParameterStack()->currentWidget(), pane->layoutController()->widget());
    EXPECT_EQ(pane->layoutStyleMenu()->currentData().toString(), QString::fromWCharArray(CollageLayoutId));
    expectOneUndoStepFrom(before);

    // Takes back the layout style, so the background edit starts from the earlier document; the
    // pane is refilled because the undo changed the groups under it.
    model->undo();
    refill();
    const QByteArray solid = text();
    chooseInMenu(pane->backgroundStyleMenu(), Orbel::Effects::AdjustedPhotoBackgroundIdentifier);
    EXPECT_EQ(backgroundId(first), QString::fromWCharArray(Orbel::Effects::AdjustedPhotoBackgroundIdentifier));
    EXPECT_EQ(backgroundId(second), QString::fromWCharArray(Orbel::Effects::AdjustedPhotoBackgroundIdentifier));
    EXPECT_EQ(pane->backgroundParameterStack()->currentWidget(), pane->backgroundController()->widget());
    expectOneUndoStepFrom(solid);
}

TEST_F(PhotoLayoutEdits, AStyleMenuLeftWithoutAnItemEditsNothing)
{
    fill({first, second});
    const QByteArray before = text();
    // Clearing the selection also signals a change of index, but there is no identifier behind it;
    // writing that to the groups would lose their style.
    pane->layoutStyleMenu()->setCurrentIndex(-1);
    pane->backgroundStyleMenu()->setCurrentIndex(-1);
    expectNoEditSince(before);
    EXPECT_EQ(layoutId(first), QString::fromWCharArray(GridLayoutId));
}

TEST_F(PhotoLayoutEdits, RandomGivesEachGroupItsOwnDrawInOneUndoStep)
{
    fill({first, second, third});
    ConfigurableEffectValueArray candidates;
    // The list is this wide to make equal draws improbable. The values are unsigned because the
    // parameter is read back as unsigned int, and a boost::any gives up its value to the exact
    // type alone.
    for (unsigned int size = 1; size <= 1000; ++size)
        candidates.push_back(size);
    const QByteArray before = text();
    // The same call serves a plain choice and "Random": several candidates mean a draw for each
    // group, and a single one is stored as it is.
    pane->layoutController()->setConfigurableEffectParameter(candidates, MF::GridLayoutPlugIn::GridSizeKey);
    std::set<unsigned int> drawn;
    for (const auto& layout : {first, second, third}) {
        const unsigned int size =
            boost::any_cast<unsigned int>(layout->layoutEffect()->parameterForKey(MF::GridLayoutPlugIn::GridSizeKey));
        EXPECT_GE(size, 1u);
        EXPECT_LE(size, 1000u);
        drawn.insert(size);
    }
    // One draw for all three would give one value; three of a thousand meet by chance once in a million.
    EXPECT_GT(drawn.size(), 1u);
    expectOneUndoStepFrom(before);

    // One value goes to every group.
    model->undo();
    // Another selection, so the single value is checked on groups that are not neighbours.
    fill({first, third});
    pane->layoutController()->setConfigurableEffectParameter({3u}, MF::GridLayoutPlugIn::GridSizeKey);
    for (const auto& layout : {first, third})
        EXPECT_EQ(
            boost::any_cast<unsigned int>(layout->layoutEffect()->parameterForKey(MF::GridLayoutPlugIn::GridSizeKey)),
            3u);
}

TEST_F(PhotoLayoutEdits, ATypedMarginMovesThatEdgeOfEveryGroupInOneUndoStep)
{
    using Field = QLineEdit* (PhotoLayoutInspector::*)() const;
    // Margins are typed in pixels of a 1280 by 720 picture, and a group keeps at least 0.1 of
    // either side. Left 1200 would be 0.9375 and leave 0.0625, so the edge stops at 0.9 and the
    // field shows 0.9 times 1280, which is 1152. Left 1000 is 0.78125, past the right edge at 0.5,
    // so that edge moves to 0.88125. A negative margin reaches outside: -128 gives -0.1 and a
    // width of 1.1.
    const struct {
        const char* name;
        Field field;
        // The vertical origin is at the bottom: a bottom margin of 72 raises y to 0.1, while a top
        // margin shrinks the height and leaves y at 0.
        Rectangle frame;
        const char* typed;
        Rectangle expected;
        int shown;
    } cases[] = {
        {"left 1200", &PhotoLayoutInspector::leftField, Rectangle(0, 0, 1, 1), "1200", Rectangle(0.9f, 0, 0.1f, 1),
         1152},
        {"left 1000 pushes the right edge", &PhotoLayoutInspector::leftField, Rectangle(0, 0, 0.5f, 1), "1000",
         Rectangle(0.78125f, 0, 0.1f, 1), 1000},
        {"right 2000", &PhotoLayoutInspector::rightField, Rectangle(0, 0, 1, 1), "2000", Rectangle(0, 0, 0.1f, 1),
         1152},
        {"left -128", &PhotoLayoutInspector::leftField, Rectangle(0, 0, 1, 1), "-128", Rectangle(-0.1f, 0, 1.1f, 1),
         -128},
        {"top 720", &PhotoLayoutInspector::topField, Rectangle(0, 0, 1, 1), "720", Rectangle(0, 0, 1, 0.1f), 648},
        {"bottom 72", &PhotoLayoutInspector::bottomField, Rectangle(0, 0, 1, 1), "72", Rectangle(0, 0.1f, 1, 0.9f), 72},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The starting frames are set before the history begins, so the typed margin is the one
        // step to be counted.
        groupOf(first)->setFrame(c.frame);
        groupOf(second)->setFrame(c.frame);
        startUndoHistory();
        fill({first, second});
        const QByteArray before = text();
        QLineEdit* field = (pane->*c.field)();
        typeInto(field, c.typed);
        expectFrame(first, c.expected);
        expectFrame(second, c.expected);
        // The pane shows what the groups took.
        EXPECT_EQ(field->text(), QLocale::system().toString(c.shown));
        expectOneUndoStepFrom(before);
    }
}

TEST_F(PhotoLayoutEdits, AMarginThatIsNoWholeNumberChangesNothing)
{
    fill({first, second});
    for (const char* typed : {"abc", "12.5", ""}) {
        SCOPED_TRACE(typed);
        const QByteArray before = text();
        typeInto(pane->leftField(), typed);
        expectNoEditSince(before);
        // The rejected text stays in the field for the user to correct.
        EXPECT_EQ(pane->leftField()->text(), typed);
    }
}

TEST_F(PhotoLayoutEdits, APresetFrameGoesToEveryGroupInOneUndoStep)
{
    const struct {
        const char* name;
        QPushButton* (PhotoLayoutInspector::*button)() const;
        Rectangle frame;
        // In the order left, right, top, bottom. 5% of 1280 is 64 and 5% of 720 is 36.
        std::vector<QString> margins;
    } cases[] = {
        {"5%", &PhotoLayoutInspector::fivePercentButton, Rectangle(0.05f, 0.05f, 0.9f, 0.9f), {"64", "64", "36", "36"}},
        {"10%", &PhotoLayoutInspector::tenPercentButton, Rectangle(0.1f, 0.1f, 0.8f, 0.8f), {"128", "128", "72", "72"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The second group is left out of the pane so that a preset reaching more than the
        // inspected groups is noticed.
        fill({first, third});
        const QByteArray before = text();
        (pane->*c.button)()->click();
        expectFrame(first, c.frame);
        expectFrame(third, c.frame);
        expectFrame(second, Rectangle(0, 0, 1, 1));
        // Reads the margins back from the groups, so they don't just repeat what the button wrote
        // into the fields.
        refill();
        EXPECT_EQ((std::vector<QString>{pane->leftField()->text(), pane->rightField()->text(), pane->topField()->text(),
                                        pane->bottomField()->text()}),
                  c.margins);
        expectOneUndoStepFrom(before);

        fill({first, third});
        pane->fullButton()->click();
        expectFrame(first, Rectangle(0, 0, 1, 1));
        // Two steps are taken back, first the full frame and then the preset, so the next case
        // starts from the original frames and a fresh history.
        model->undo();
        model->undo();
        startUndoHistory();
    }
}

class PhotoLayoutBackgroundPictures : public PhotoLayoutEdits {
protected:
    void SetUp() override
    {
        // The base class has to go first, because the groups changed below come from it.
        PhotoLayoutEdits::SetUp();
        // Both groups get the background style that has a picture parameter, before the history
        // starts, so an undo in a test cannot take the style away.
        for (const auto& layout : {first, second})
            groupOf(layout)->setBackgroundIdentifier(Orbel::Effects::AdjustedPhotoBackgroundIdentifier);
        startUndoHistory();
    }

    // Writes a small one-coloured PNG into the test's folder and returns its path. The saving is
    // checked with EXPECT because googletest's ASSERT cannot be used in a function that returns a
    // value.
    QString picture(const QString& name, QColor colour) const
    {
        QImage image(64, 36, QImage::Format_RGB32);
        image.fill(colour);
        const QString path = folder.filePath(name);
        EXPECT_TRUE(image.save(path, "PNG"));
        return path;
    }

    // Finds the well anew at each call, so no pointer to it is carried over a refill or a change
    // of style.
    ImageWell* well()
    {
        for (ConfigurableEffectParameterController* editor : pane->backgroundController()->parameterControllers())
            if (auto* image = qobject_cast<ImageConfigurableEffectParameterController*>(editor))
                return image->imageWell();
        ADD_FAILURE() << "no image editor in the background's panel";
        return nullptr;
    }

    static String pictureId(const LayoutPtr& layout)
    {
        // The cast throws unless the parameter holds a String, so a call expects a picture to be
        // set.
        return boost::any_cast<String>(
            groupOf(layout)->backgroundParameterForKey(Orbel::Effects::AdjustedPhotoBackground::ImageKey));
    }

    // The group's one image source is the file's, and the parameter names it.
    std::shared_ptr<MF::ImageSetEntry> pictureOf(const LayoutPtr& layout, const QString& path)
    {
        // Two links are checked: the group has one image source with the given file, and the
        // background parameter holds that source's identifier. Each EXPECT is paired with a return
        // of null, as an ASSERT is not possible here, and the callers test the result.
        const auto sources = groupOf(layout)->imageSources();
        EXPECT_EQ(sources.size(), 1u);
        if (sources.size() != 1)
            return nullptr;
        const auto entry = std::dynamic_pointer_cast<MF::ImageSetEntry>(sources.front());
        EXPECT_TRUE(entry);
        if (!entry)
            return nullptr;
        EXPECT_EQ(getQUrl(entry->URL()).toLocalFile(), path);
        EXPECT_EQ(pictureId(layout), entry->uuid().toString());
        return entry;
    }

    // googletest makes a new fixture for each test, so the files of one test are not seen by
    // another, and they last until its body has ended.
    TemporaryFolder folder;
};

TEST_F(PhotoLayoutBackgroundPictures, ADroppedPictureBecomesAnImageSourceOfEachGroupInOneUndoStep)
{
    const QString red = picture("red.png", Qt::red);
    fill({first, second});
    QByteArray before = text();
    // Setting the location on the well takes the place of a drop by the user.
    well()->setImageUrl(QUrl::fromLocalFile(red));
    const auto firstRed = pictureOf(first, red);
    const auto secondRed = pictureOf(second, red);
    ASSERT_TRUE(firstRed && secondRed);
    // Each group gets an entry of its own for the same file, so replacing the picture of one need
    // not touch the other.
    EXPECT_NE(firstRed->uuid(), secondRed->uuid());
    expectOneUndoStepFrom(before);
    // The well shows the picture the groups agree on.
    refill();
    // The two groups hold different identifiers here and the well still shows the picture, so what
    // has to agree is the file they lead to and not the identifier.
    EXPECT_EQ(well()->imageUrl().toLocalFile(), red);
    EXPECT_EQ(getQUrl(pane->urlForImageId(getQString(pictureId(first)))).toLocalFile(), red);

    // A second drop replaces both.
    startUndoHistory();
    const QString blue = picture("blue.png", Qt::blue);
    before = text();
    well()->setImageUrl(QUrl::fromLocalFile(blue));
    const auto firstBlue = pictureOf(first, blue);
    ASSERT_TRUE(firstBlue);
    EXPECT_NE(firstBlue->uuid(), firstRed->uuid());
    // The result is not needed; the checks inside the helper count. As they demand a single
    // source, they also prove that the red picture was replaced and not joined by the blue one.
    pictureOf(second, blue);
    expectOneUndoStepFrom(before);

    // A file that is no picture leaves neither source nor parameter.
    startUndoHistory();
    refill();
    const QString broken = folder.filePath("broken.png");
    {
        // The file lives in an inner block, so it is closed and its text written out before the
        // well reads it.
        QFile file(broken);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a picture");
    }
    before = text();
    // The image editor passes on an empty location for such a file, and the pane takes that as
    // removing the picture from both groups. That removal too has to be one undo step.
    well()->setImageUrl(QUrl::fromLocalFile(broken));
    for (const auto& layout : {first, second}) {
        EXPECT_TRUE(groupOf(layout)->imageSources().empty());
        EXPECT_FALSE(
            groupOf(layout)->containsBackgroundParameterForKey(Orbel::Effects::AdjustedPhotoBackground::ImageKey));
    }
    expectOneUndoStepFrom(before);
}

TEST_F(PhotoLayoutBackgroundPictures, AnIdentifierNoGroupHasGivesNoFile)
{
    fill({first});
    // Two kinds of failure end alike: a text that is no identifier at all, and a well-formed one
    // that was just created and so belongs to no group.
    EXPECT_TRUE(pane->urlForImageId(QStringLiteral("not an identifier")).isEmpty());
    EXPECT_TRUE(pane->urlForImageId(getQString(Orbel::Foundation::Uuid::createUuid().toString())).isEmpty());
    // Layout panels get no image editor.
    for (ConfigurableEffectParameterController* editor : pane->layoutController()->parameterControllers())
        EXPECT_EQ(qobject_cast<ImageConfigurableEffectParameterController*>(editor), nullptr);
}

} // namespace
