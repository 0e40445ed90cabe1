// The Window menu's photo organizer and media browser and the Title menu's Label Photos, worked as a user
// works them in the window on the display: five imported photos sorted by name in the organizer (Ctrl+Shift+O)
// and the order taken back with Ctrl+Z, three of them labelled on two new title tracks that show in the
// preview, and the closed Media Browser dock brought back with Ctrl+1. Both dialogs are kept as screen grabs.
#include "KinemoraTest.h"

#include "ScreenStages.h"
#include "TestImages.h"

#include "Kinemora/Dialogs/PhotoOrganizerDialog.h"
#include "Kinemora/Dialogs/SequenceClipFacts.h"
#include "Kinemora/Dialogs/TitleTemplateDialog.h"
#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Preview/PreviewGLWidget.h"
#include "Kinemora/Preview/PreviewView.h"
#include "Kinemora/Selection/Selection.h"
#include "Kinemora/Tracks/ObjectDocumentTrack.h"
#include "Kinemora/Tracks/PhotoDocumentTrack.h"
#include "Kinemora/Window/DocumentWindow.h"

#include "MotionFramework/Core/Clip.h"
#include "MotionFramework/ObjectClips/TitleClip.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QDockWidget>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

namespace {

QStringList photoTrackNames(const std::shared_ptr<DocumentModel>& model)
{
    QStringList names;
    for (const auto& track : model->allPhotoTracks())
        for (const auto& clip : track->sequenceClips())
            names << sequenceClipName(*clip);
    return names;
}

template <typename Dialog>
Dialog* visibleDialog(QWidget* window)
{
    for (Dialog* dialog : window->findChildren<Dialog*>())
        if (dialog->isVisible())
            return dialog;
    return nullptr;
}

void clickDialogButton(QDialog* dialog, QDialogButtonBox::StandardButton which)
{
    auto* buttons = dialog->findChild<QDialogButtonBox*>();
    if (QPushButton* button = buttons ? buttons->button(which) : nullptr)
        QTest::mouseClick(button, Qt::LeftButton);
}

int titlesIn(const DocumentModel& model)
{
    int count = 0;
    for (const auto& track : model.allObjectTracks())
        for (const auto& clip : track->objectClips())
            count += std::dynamic_pointer_cast<Orbel::MotionFramework::NewTitleClip>(clip) ? 1 : 0;
    return count;
}

// Whether the menu of the title holds the action.
bool inMenu(QAction* action, const QString& title)
{
    for (QWidget* widget : action->associatedWidgets())
        if (auto* menu = qobject_cast<QMenu*>(widget); menu && menu->title() == title)
            return true;
    return false;
}

QImage previewPicture(PreviewView& view)
{
    view.glWidget()->repaint();
    return view.glWidget()->grabFrameBuffer().convertToFormat(QImage::Format_RGB32);
}

// The lower left fifth of the picture, where a label stands, differs from the earlier picture's.
bool lowerLeftDiffers(const QImage& now, const QImage& before)
{
    if (now.size() != before.size())
        return true;
    int changed = 0;
    for (int y = now.height() * 4 / 5; y < now.height(); ++y)
        for (int x = 0; x < now.width() / 2; ++x)
            changed += now.pixel(x, y) != before.pixel(x, y) ? 1 : 0;
    return changed > 50;
}

} // namespace

void KinemoraTest::testPhotoOrganizerLabelsAndMediaBrowserInTheWindow()
{
    DocumentWindow* window = documentWindow();
    QVERIFY(window);
    const auto model = documentModel();
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QStringList files = {"c.jpg", "IMG_2.jpg", "a.jpg", "IMG_10.jpg", "B.jpg"};
    QStringList quoted;
    for (const QString& file : files) {
        QVERIFY(makeImage(640, 480).save(folder.filePath(file), "JPEG", 90));
        quoted << QStringLiteral("\"%1\"").arg(file);
    }
    QVERIFY(importThroughDialog(*window, folder.path(), quoted.join(QLatin1Char(' '))));
    QVERIFY(waitFor([&] { return sequenceClipCount(model) == 5; }));
    const QStringList imported = photoTrackNames(model);
    QStringList byName = imported;
    std::sort(byName.begin(), byName.end());
    QCOMPARE(byName, QStringList({"B.jpg", "IMG_10.jpg", "IMG_2.jpg", "a.jpg", "c.jpg"}));
    QVERIFY2(imported != byName, qPrintable(imported.join(' ')));

    // Window > Photo Organizer... with its keys; Sort by Name, OK.
    window->activateWindow();
    QVERIFY(waitFor([&] { return window->isActiveWindow(); }));
    QAction* organizer = programAction("openPhotoOrganizer");
    QVERIFY(organizer && inMenu(organizer, "Window"));
    QVERIFY(waitFor([&] { return organizer->isEnabled(); }, 5000));
    QTest::keyClick(window, Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
    PhotoOrganizerDialog* dialog = nullptr;
    QVERIFY(waitFor([&] { return (dialog = visibleDialog<PhotoOrganizerDialog>(window)) != nullptr; }));
    QCOMPARE(dialog->windowModality(), Qt::WindowModal);
    QPushButton* sortByName = nullptr;
    for (QPushButton* button : dialog->findChildren<QPushButton*>())
        if (button->text() == QLatin1String("Sort by Name"))
            sortByName = button;
    QVERIFY(sortByName);
    QTest::mouseClick(sortByName, Qt::LeftButton);
    QVERIFY(waitFor([&] { return dialog->isVisible(); }));
    keepStage("photo-organizer");
    clickDialogButton(dialog, QDialogButtonBox::Ok);
    QVERIFY(waitFor([&] { return photoTrackNames(model) == byName; }, 5000));
    QVERIFY(waitFor([&] { return !visibleDialog<PhotoOrganizerDialog>(window); }));

    // One Ctrl+Z gives the imported order back.
    QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(waitFor([&] { return photoTrackNames(model) == imported; }, 5000));

    // Three slides selected, Title > Label Photos..., OK with the choices it starts from.
    window->setViewTab(2);
    PreviewView* preview = previewView();
    QVERIFY(preview);
    window->setPlayTime(1);
    const QImage unlabelled = previewPicture(*preview);
    const auto photos = model->allPhotoTracks().front();
    std::vector<std::shared_ptr<Orbel::MotionFramework::Segment>> segments;
    for (const auto& clip : photos->sequenceClips())
        if (segments.size() < 3)
            segments.push_back(clip->firstSegment());
    selection()->setSelectedSegments(segments);
    QAction* label = programAction("labelPhotos");
    QVERIFY(label && inMenu(label, "Title"));
    QVERIFY(waitFor([&] { return label->isEnabled(); }, 5000));
    window->activateWindow();
    QVERIFY(waitFor([&] { return window->isActiveWindow(); }));
    label->trigger();
    TitleTemplateDialog* labels = nullptr;
    QVERIFY(waitFor([&] { return (labels = visibleDialog<TitleTemplateDialog>(window)) != nullptr; }));
    QCOMPARE(labels->windowModality(), Qt::WindowModal);
    keepStage("label-photos");
    clickDialogButton(labels, QDialogButtonBox::Ok);
    QVERIFY(waitFor([&] { return titlesIn(*model) == 3; }, 5000));
    QCOMPARE(int(model->allObjectTracks().size()), 2);
    window->setPlayTime(1);
    QVERIFY(waitFor([&] { return lowerLeftDiffers(previewPicture(*preview), unlabelled); }, 10000));
    keepStage("labelled-photos");

    // The Media Browser dock closed, and back with Ctrl+1.
    QDockWidget* browser = nullptr;
    for (QDockWidget* dock : window->findChildren<QDockWidget*>())
        if (dock->windowTitle() == QLatin1String("Media Browser"))
            browser = dock;
    QVERIFY(browser && browser->isVisible());
    browser->close();
    QVERIFY(waitFor([&] { return !browser->isVisible(); }));
    QAction* mediaBrowser = programAction("openGallerist");
    QVERIFY(mediaBrowser && inMenu(mediaBrowser, "Window"));
    QVERIFY(waitFor([&] { return mediaBrowser->isEnabled(); }, 5000));
    window->activateWindow();
    QVERIFY(waitFor([&] { return window->isActiveWindow(); }));
    QTest::keyClick(window, Qt::Key_1, Qt::ControlModifier);
    QVERIFY(waitFor([&] { return browser->isVisible(); }, 5000));
}
