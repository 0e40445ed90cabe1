/*
 * Checks the rendering comparison itself: the image subtraction, the file names, the tolerance and
 * what happens to missing, altered or unwritable references. Checks that need frames open a
 * RenderingCheckScene, which points RenderingReferences at a temporary copy of the photos and
 * draws through the functions of RenderingTest. The folder and the writing flag are shared by the
 * whole program, so init() remembers them and cleanup() puts them back around each test. Expected
 * messages have to be announced before the call that prints them.
 */
#include "RenderingTestCheck.h"

#include "FrameComparison.h"
#include "RenderingMaterial.h"
#include "RenderingReferences.h"
#include "RenderingTest.h"

#include "Kinemora/Window/DocumentWindow.h"

#include "Imaging/PlugIns/TransitionPlugIn.h"
#include "Imaging/PlugIns/TransitionPlugInManager.h"
#include "OrbelFoundation/Properties.h"
#include "OrbelFoundation/String.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <functional>
#include <list>
#include <random>
#include <stdexcept>

#include <boost/make_shared.hpp>

namespace {

using FrameChange = std::function<QImage(const QImage&)>;

// A frame of the compared size showing the desert photo.
QImage renderingCheckFrame()
{
    // Stretched to the compared size without regard to its proportions, and converted because
    // subtractImages accepts no format but ARGB32.
    return RenderingMaterial::desertPicture()
        .scaled(RenderingTest::frameSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_ARGB32);
}

// Every colour byte changed by what the function gives for its column; alpha stays.
QImage withColourBytesChanged(const QImage& frame, const std::function<int(int)>& change)
{
    // The function is asked once for each colour byte, three times per pixel, so a random one can
    // change the channels of a pixel differently.
    QImage changed = frame.copy();
    for (int row = 0; row < changed.height(); ++row) {
        uchar* bytes = changed.scanLine(row);
        for (int byte = 0; byte < changed.width() * 4; ++byte) {
            // On a little-endian machine a pixel lies in memory as blue, green, red, alpha, so
            // byte 3 of each four is alpha. Byte 9 is the green of column 2. The clamp keeps 255 +
            // 1 at 255; a plain cast would wrap it to 0 and turn slight noise into a large
            // difference.
            if (byte % 4 != 3)
                bytes[byte] = static_cast<uchar>(std::clamp(bytes[byte] + change(byte / 4), 0, 255));
        }
    }
    return changed;
}

// The frame's picture moved by the offset; what it uncovers keeps the frame's pixels.
QImage shiftedFrame(const QImage& frame, int dx, int dy)
{
    QImage shifted = frame.copy();
    QPainter painter(&shifted);
    // Source mode replaces the pixels instead of blending them with those below, whatever their
    // alpha. With dx = 8, columns 0 to 7 keep the old picture and its last 8 columns fall off the
    // right edge.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(dx, dy, frame);
    return shifted;
}

QImage mirroredFrame(const QImage& frame)
{
    // Swaps left and right; size and format stay, so the result can still be subtracted from the
    // frame.
    return frame.mirrored(true, false);
}

// An action that throws nothing gives an empty text, which cannot end with an expected message and
// so fails the check.
QString failedCheckText(const std::function<void()>& action)
{
    try {
        action();
    } catch (const std::exception& failure) {
        return QString::fromUtf8(failure.what());
    }
    return QString();
}

// The test photos of the reference folder copied into the temporary folder.
bool copyTestPhotos(const QString& to)
{
    // Reads the folder in force at the time of the call, so it has to run before the scene sets
    // its own.
    const QDir from(RenderingReferences::folder());
    for (const char* name : {"Mojave.jpg", "Pier.jpg"}) {
        if (!QFile::copy(from.filePath(QLatin1String(name)), QDir(to).filePath(QLatin1String(name))))
            return false;
    }
    return true;
}

// A transition that refuses to draw, registered while it lives.
class RefusingCheckTransition : public Orbel::Imaging::TransitionPlugIn {
public:
    // Its last part, "RefusingTransition", becomes part of the reference names that the expected
    // warnings mention.
    static constexpr wchar_t Identifier[] = L"com.kinemora.check.RefusingTransition";

    boost::shared_ptr<Orbel::Imaging::ImageModel>
    imageModelWithProperties(boost::shared_ptr<Orbel::Imaging::ImageModel>,
                             boost::shared_ptr<Orbel::Imaging::ImageModel>, float,
                             const Orbel::Foundation::Properties&) override
    {
        // Derived from std::exception, which is what the comparison catches around drawing.
        throw std::runtime_error("the check's transition refuses to draw");
    }
    Orbel::Foundation::String identifier() const override { return Identifier; }
    Orbel::Foundation::String displayName() const override { return L"Refusing"; }
    Orbel::Foundation::String attributeForKey(const Orbel::Foundation::String&) const override
    {
        return Orbel::Imaging::TRANSITION_CATEGORY_BASIC;
    }
    std::list<Orbel::Foundation::Properties> parameterDescriptions() const override { return {}; }
};

// Bound to a scope so that the transition is unregistered even when a verification returns early.
// Left behind, it would be picked up by RenderingTest::testRendering(), which draws every
// registered transition, and fail there.
struct RefusingTransitionRegistration {
    RefusingTransitionRegistration()
    {
        Orbel::Imaging::TransitionPlugInManager::instance()->registerTransitionPlugIn(
            RefusingCheckTransition::Identifier, boost::make_shared<RefusingCheckTransition>());
    }
    ~RefusingTransitionRegistration()
    {
        Orbel::Imaging::TransitionPlugInManager::instance()->unregisterTransitionPlugIn(
            RefusingCheckTransition::Identifier);
    }
};

// A temporary reference folder holding copies of the test photos, and a window over them; the window goes
// with the scene, also when a check ends early.
struct RenderingCheckScene {
    // The destructor's body runs before members are destroyed, so the window is deleted first and
    // the folder with the photos is removed after it.
    QTemporaryDir folder;
    DocumentWindow* window = nullptr;

    // Returns a bool because a QVERIFY in here would leave just this method; the test has to
    // verify the result. Without a window the scene serves tests whose called function opens its
    // own, and compare() must not be used.
    bool open(bool withWindow = true)
    {
        if (!folder.isValid() || !copyTestPhotos(folder.path()))
            return false;
        // Follows the copying, whose source is the folder set until now. The scene does not set
        // the old folder again; cleanup() does.
        RenderingReferences::setFolder(folder.path());
        if (withWindow)
            window = RenderingTest::newWindowWithTestPhotos(folder.path());
        return true;
    }
    ~RenderingCheckScene()
    {
        if (window)
            RenderingTest::deleteTestWindow(window);
    }
    bool compare(const QString& name) const
    {
        // With the name "check" the reference is "check-001-0550.png" in the scene's folder.
        return RenderingTest::runCompareTestOnDocumentWindow(window, name, 1, 5.5f, RenderingTest::Tolerance);
    }
};

} // namespace

// Lets the table tests keep a FrameChange in a data column and fetch it. The macro must stand
// outside any namespace and before the first use in addColumn or QFETCH.
Q_DECLARE_METATYPE(FrameChange)

void RenderingTestCheck::init()
{
    // Remembered before a test changes them. Qt Test calls init() and cleanup() around each data
    // row, so one row's folder or flag does not reach the next.
    m_folder = RenderingReferences::folder();
    m_writes = RenderingReferences::writesMissingReferences();
    RenderingTest::writeRenderingPreferences();
}

void RenderingTestCheck::cleanup()
{
    RenderingReferences::setFolder(m_folder);
    RenderingReferences::setWritesMissingReferences(m_writes);
}

void RenderingTestCheck::subtractingAFrameFromItselfGivesZeroAndABlackHalfImage()
{
    const QImage frame = renderingCheckFrame();
    // Starting at -1 shows that subtractImages really sets both sums; with 0 an untouched variable
    // would pass.
    qint64 sum = -1, absoluteSum = -1;
    const QImage difference = subtractImages(frame, frame.copy(), sum, absoluteSum);
    QCOMPARE(sum, qint64(0));
    QCOMPARE(absoluteSum, qint64(0));
    QCOMPARE(difference.format(), QImage::Format_ARGB32);
    QCOMPARE(difference.size(), frame.size() / 2);
    QImage black(frame.size() / 2, QImage::Format_ARGB32);
    // Sets alpha to 0 too. The comparison of ARGB32 images includes alpha, so the difference image
    // of equal frames has to be fully transparent, not opaque black.
    black.fill(0);
    QVERIFY(difference == black);
}

void RenderingTestCheck::oppositeDifferencesCancelOnlyInTheSignedSum()
{
    // Colour bytes 4 higher in the left half and 4 lower in the right one; none is near 0 or 255.
    QImage reference(RenderingTest::frameSize(), QImage::Format_ARGB32);
    {
        // The inner block ends the painter before the image is read. Colour values run between 40
        // and 200, so adding or taking 4 is never clamped and both halves change by the same
        // amount.
        QPainter painter(&reference);
        QLinearGradient gradient(0, 0, reference.width(), reference.height());
        gradient.setColorAt(0, QColor(40, 90, 160));
        gradient.setColorAt(1, QColor(200, 150, 60));
        painter.fillRect(reference.rect(), gradient);
    }
    const int middle = reference.width() / 2;
    const QImage altered = withColourBytesChanged(reference, [middle](int column) { return column < middle ? 4 : -4; });

    qint64 sum = -1, absoluteSum = -1;
    const QImage difference = subtractImages(altered, reference, sum, absoluteSum);
    QCOMPARE(sum, qint64(0));
    // The difference image is 320 by 180, so the expected sum is 320 * 180 * 3 = 172800: a change
    // of 4 levels counts as 1 for each colour byte of the half-size image. In the signed sum 86400
    // and -86400 cancel.
    QCOMPARE(absoluteSum, qint64(difference.width()) * difference.height() * 3);
    const FrameDifference decision = compareFrames(altered, reference, RenderingTest::Tolerance);
    // 172800 lies above the tolerance of 60000. A decision by the signed sum, which is 0, would
    // let this frame pass.
    QVERIFY(!decision.passed);
    QCOMPARE(decision.sum, qint64(0));
}

void RenderingTestCheck::imagesThatCannotBeComparedFailTheChecks_data()
{
    QTest::addColumn<QImage>("first");
    QTest::addColumn<QImage>("second");
    QTest::addColumn<QString>("text");
    // Left unfilled, as the checks under test look at format and size, not at pixels.
    const QImage frame(64, 48, QImage::Format_ARGB32);
    QTest::newRow("first not ARGB32") << frame.convertToFormat(QImage::Format_RGB32) << frame
                                      << "ASSERT FAILED img1orig.format() == QImage::Format_ARGB32";
    QTest::newRow("second premultiplied") << frame << frame.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                                          << "ASSERT FAILED img2orig.format() == QImage::Format_ARGB32";
    // Each row breaks a single condition, so the text tells which check stopped it: here 64
    // against 62 columns at the same height and format.
    QTest::newRow("widths differ") << frame << frame.copy(0, 0, 62, 48)
                                   << "ASSERT FAILED img1orig.width() == img2orig.width()";
    QTest::newRow("heights differ") << frame.copy(0, 0, 64, 40) << frame
                                    << "ASSERT FAILED img1orig.height() == img2orig.height()";
}

void RenderingTestCheck::imagesThatCannotBeComparedFailTheChecks()
{
    QFETCH(QImage, first);
    QFETCH(QImage, second);
    QFETCH(QString, text);
    qint64 sum = 0, absoluteSum = 0;
    const QString failure = failedCheckText([&] { subtractImages(first, second, sum, absoluteSum); });
    // Compares the end alone, so the message may carry something in front of the condition.
    QVERIFY2(failure.endsWith(text), qPrintable(failure));
}

void RenderingTestCheck::namesCarryThePaddedIndexAndTime_data()
{
    QTest::addColumn<QString>("identifier");
    QTest::addColumn<int>("index");
    QTest::addColumn<float>("seconds");
    QTest::addColumn<QString>("reference");
    QTest::newRow("index 1 at 5.1 s") << "com.orbelworks.text.transition.Wipe" << 1 << 5.1f
                                      << "transition-Wipe-001-0510.png";
    QTest::newRow("Fade at index 2") << "com.orbelworks.text.transition.Fade" << 2 << 5.1f
                                     << "transition-Fade-002-0510.png";
    // Three and four digits are minimum widths: 1234 stays whole, and 123.456 s is 12345.6
    // hundredths, rounded to 12346. An identifier without a dot is used entire.
    QTest::newRow("wider numbers grow") << "Plain" << 1234 << 123.456f << "transition-Plain-1234-12346.png";
    // Nothing follows the last dot, so two hyphens meet in the name.
    QTest::newRow("time 0, empty last part") << "com.orbelworks." << 0 << 0.0f << "transition--000-0000.png";
    // 0.125 is exact in a float, so 12.5 hundredths is a true half and shows the rounding
    // direction: 13, written "0013".
    QTest::newRow("hundredths round half up") << "a.B" << 7 << 0.125f << "transition-B-007-0013.png";
}

void RenderingTestCheck::namesCarryThePaddedIndexAndTime()
{
    QFETCH(QString, identifier);
    QFETCH(int, index);
    QFETCH(float, seconds);
    QFETCH(QString, reference);
    // Only texts are compared here, so the folder need not exist.
    RenderingReferences::setFolder(QStringLiteral("/references"));
    const QString name = RenderingReferences::transitionTestName(identifier);
    QCOMPARE(RenderingReferences::referenceImagePath(name, index, seconds), "/references/" + reference);
    QString rendered = reference;
    rendered.replace(QLatin1String(".png"), QLatin1String("-rendered.png"));
    QCOMPARE(RenderingReferences::renderedImagePath(name, index, seconds), "/references/" + rendered);
    QCOMPARE(RenderingReferences::referenceDocumentPath(QStringLiteral("document"), index),
             QStringLiteral("/references/document-%1.knm45").arg(RenderingReferences::indexText(index)));
    // The five moments of every transition.
    QStringList times;
    // The moments come from repeated float additions; rounding to hundredths has to hide their
    // small errors, or the names would no longer match the stored files.
    for (const float t : RenderingTest::comparedTimes())
        times << RenderingReferences::timeText(t);
    QCOMPARE(times.join(' '), QStringLiteral("0510 0530 0550 0570 0590"));
}

void RenderingTestCheck::toleranceAcceptsNoiseAndRejectsAlteredFrames_data()
{
    QTest::addColumn<FrameChange>("change");
    QTest::addColumn<bool>("passes");
    QTest::newRow("unchanged") << FrameChange([](const QImage& frame) { return frame.copy(); }) << true;
    // The half-size difference has 172800 colour bytes, so counting even 1 for each would exceed
    // 60000. The row passes as long as a change of one level mostly vanishes in the subtraction.
    QTest::newRow("one level up everywhere")
        << FrameChange([](const QImage& frame) { return withColourBytesChanged(frame, [](int) { return 1; }); })
        << true;
    QTest::newRow("one level up, down or kept at random") << FrameChange([](const QImage& frame) {
        // The fixed seed gives the same noise in every run, and random() % 3 - 1 gives -1, 0 or 1.
        // The inner function holds the generator by reference, so each byte draws a new number.
        std::mt19937 random(7);
        return withColourBytesChanged(frame, [&random](int) { return int(random() % 3) - 1; });
    }) << true;
    QTest::newRow("mirrored") << FrameChange(mirroredFrame) << false;
    QTest::newRow("shifted 8 pixels right")
        << FrameChange([](const QImage& frame) { return shiftedFrame(frame, 8, 0); }) << false;
    QTest::newRow("shifted 8 pixels down")
        << FrameChange([](const QImage& frame) { return shiftedFrame(frame, 0, 8); }) << false;
    QTest::newRow("inverted") << FrameChange([](const QImage& frame) {
        QImage inverted = frame.copy();
        // Inverts the colours and leaves alpha as it is, the default of invertPixels().
        inverted.invertPixels();
        return inverted;
    }) << false;
}

void RenderingTestCheck::toleranceAcceptsNoiseAndRejectsAlteredFrames()
{
    QFETCH(FrameChange, change);
    QFETCH(bool, passes);
    const QImage frame = renderingCheckFrame();
    const FrameDifference decision = compareFrames(change(frame), frame, RenderingTest::Tolerance);
    // On failure the text gives the absolute sum, which shows how far the frame lies from the
    // tolerance.
    QVERIFY2(decision.passed == passes, qPrintable(QStringLiteral("absolute sum %1").arg(decision.absoluteSum)));
}

// Three comparisons of the same window build on each other: without a reference, while writing it,
// and against the file just written.
void RenderingTestCheck::missingReferenceFailsUntilReferencesAreWritten()
{
    RenderingCheckScene scene;
    QVERIFY(scene.open());
    const QString name = QStringLiteral("check");
    const QString reference = RenderingReferences::referenceImagePath(name, 1, 5.5f);

    RenderingReferences::setWritesMissingReferences(false);
    // Qt Test also fails the test when an announced message does not come, so this line checks
    // that the warning is printed.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Missing reference image ")));
    QVERIFY(!scene.compare(name));
    QVERIFY(QFileInfo::exists(RenderingReferences::renderedImagePath(name, 1, 5.5f)));
    // The drawn frame is kept under its "-rendered" name and must not turn into the reference by
    // itself.
    QVERIFY(!QFileInfo::exists(reference));

    // What the developer target does.
    RenderingReferences::setWritesMissingReferences(true);
    QVERIFY(scene.compare(name));
    const QImage written(reference);
    QCOMPARE(written.size(), RenderingTest::frameSize());
    // The PNG has to come back as ARGB32, since subtractImages refuses other formats and later
    // comparisons load this file.
    QCOMPARE(written.format(), QImage::Format_ARGB32);

    // With writing off again, a pass means that the file was found and that a second drawing
    // agrees with it within the tolerance.
    RenderingReferences::setWritesMissingReferences(false);
    QVERIFY(scene.compare(name));
}

void RenderingTestCheck::referenceThatCannotBeWrittenFails()
{
    RenderingCheckScene scene;
    QVERIFY(scene.open());
    // Changed after the window was opened from the scene's folder, so the photos are available and
    // just the writing fails: QImage::save does not create a missing folder.
    RenderingReferences::setFolder(QDir(scene.folder.path()).filePath(QStringLiteral("no-such-folder")));
    RenderingReferences::setWritesMissingReferences(true);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Could not write the reference image ")));
    QVERIFY(!scene.compare(QStringLiteral("check")));
}

void RenderingTestCheck::alteredReferenceFailsAndKeepsTheRenderedFrame_data()
{
    QTest::addColumn<FrameChange>("change");
    QTest::addColumn<bool>("passes");
    // Saves the loaded reference again unaltered. PNG loses nothing, so this row shows that the
    // reloading and saving alone cause no difference.
    QTest::newRow("kept") << FrameChange([](const QImage& frame) { return frame; }) << true;
    QTest::newRow("mirrored") << FrameChange(mirroredFrame) << false;
    QTest::newRow("shifted 8 pixels") << FrameChange([](const QImage& frame) { return shiftedFrame(frame, 8, 0); })
                                      << false;
}

void RenderingTestCheck::alteredReferenceFailsAndKeepsTheRenderedFrame()
{
    QFETCH(FrameChange, change);
    QFETCH(bool, passes);
    RenderingCheckScene scene;
    QVERIFY(scene.open());
    const QString name = QStringLiteral("check");
    const QString reference = RenderingReferences::referenceImagePath(name, 1, 5.5f);
    RenderingReferences::setWritesMissingReferences(true);
    QVERIFY(scene.compare(name));
    // Replaces the reference with its altered version; the window still draws the frame the
    // reference was made from.
    QVERIFY(change(QImage(reference)).save(reference, "PNG"));

    RenderingReferences::setWritesMissingReferences(false);
    // Announced for failing rows alone, because a message that is expected but does not come would
    // fail the passing row.
    if (!passes) {
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^Rendered .*-rendered\\.png$")));
        // The 60000 repeats RenderingTest::Tolerance and has to change with it. The signed sum may
        // carry a minus, the absolute one may not.
        QTest::ignoreMessage(QtDebugMsg,
                             QRegularExpression(QStringLiteral("^Difference -?\\d+/60000, absolute \\d+/60000$")));
    }
    QCOMPARE(scene.compare(name), passes);
    // The rendered frame is kept exactly when the comparison fails.
    QCOMPARE(QFileInfo::exists(RenderingReferences::renderedImagePath(name, 1, 5.5f)), !passes);
}

void RenderingTestCheck::windowWithoutAFrameFailsWithAMessage()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    RenderingReferences::setFolder(folder.path());
    // Writing is on so that a frame wrongly taken as valid would show up as a file; the last line
    // expects the folder to stay empty.
    RenderingReferences::setWritesMissingReferences(true);
    auto* window = new DocumentWindow(nullptr);
    window->show();
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^No frame to compare with ")));
    // The result is stored and verified after the window is deleted, since QVERIFY returns on
    // failure.
    const bool compared = RenderingTest::runCompareTestOnDocumentWindow(window, QStringLiteral("empty"), 1, 1.0f,
                                                                        RenderingTest::Tolerance);
    RenderingTest::deleteTestWindow(window);
    QVERIFY(!compared);
    QVERIFY(QDir(folder.path()).entryList(QDir::Files).isEmpty());
}

void RenderingTestCheck::transitionThatCannotBeDrawnFailsAndTheOthersAreStillCompared()
{
    RenderingCheckScene scene;
    // Opened without a window, because testTransitions makes its own from the folder set here.
    QVERIFY(scene.open(false));
    const RefusingTransitionRegistration registration;
    RenderingReferences::setWritesMissingReferences(true);
    const QString dissolve = QString::fromWCharArray(Orbel::Imaging::DISSOLVE_TRANSITION_IDENTIFIER);
    // One warning for each of the five moments, as each announcement covers a single message.
    for (int frame = 0; frame < 5; ++frame)
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("^Could not draw the frame of .*"
                                                               "transition-RefusingTransition-001-")));
    // Applies to the next verification, which is the one at the end of testTransitions: the
    // refused frames leave its success false although the dissolve frames pass. Continue lets this
    // test go on to the files.
    QEXPECT_FAIL("", "the refusing transition's frames fail", Continue);
    // The refusing transition goes first, so the dissolve files can be written only if its
    // failures did not end the loop.
    RenderingTest::testTransitions({QString::fromWCharArray(RefusingCheckTransition::Identifier), dissolve}, 1,
                                   Orbel::geometry::Rectangle(0, 0, 1, 1), 0);

    // The filter leaves out the two JPEG photos, and sorting by name gives the order of the
    // expected list. A refused frame leaves no file, as drawing fails before anything is saved.
    QStringList written = QDir(scene.folder.path()).entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name);
    QCOMPARE(written,
             QStringList({"transition-DissolveTransition-001-0510.png", "transition-DissolveTransition-001-0530.png",
                          "transition-DissolveTransition-001-0550.png", "transition-DissolveTransition-001-0570.png",
                          "transition-DissolveTransition-001-0590.png"}));
}
