#pragma once
// A document window over photos and blank slides built in code, with a movie of 1280 x 720 pixels, for the
// tests of the inspector panes: the window's own panes, filled from its selection.
#include "Window/DocumentWindowCommandSupport.h"

#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Inspector/Inspector.h"
#include "MotionFramework/PhotoClips/KeyFrame.h"
#include "MotionFramework/PhotoClips/MotionPath.h"

#include <QByteArray>
#include <QLineEdit>
#include <QLocale>
#include <QTest>

#include <initializer_list>

namespace Kinemora::Testing {

class InspectorPaneTest : public DocumentWindowCommandTest {
protected:
    using Rectangle = Orbel::geometry::Rectangle;
    using KeyFramePtr = std::shared_ptr<KeyFrame>;

    void SetUp() override
    {
        DocumentWindowCommandTest::SetUp();
        model->setAspectRatio(16.0f / 9.0f);
        model->setMovieSize(Orbel::geometry::Size(1280, 720));
    }

    // Nothing to undo from here on.
    void startUndoHistory() { model->removeAllUndoItems(); }

    void selectKeyFrames(std::initializer_list<KeyFramePtr> keyFrames)
    {
        shown().removeAllSelections();
        for (const KeyFramePtr& keyFrame : keyFrames)
            shown().toggleSelectionOfKeyFrame(keyFrame);
    }

    QByteArray text() const { return documentText(model); }

    // Fills the pane from the window's selection, which it handles; filling edits nothing. The window is
    // not shown, so the dock leaves filling to the test.
    void inspectWithoutEdit(Inspector& pane)
    {
        const QByteArray before = text();
        const bool couldUndo = model->canUndo();
        ASSERT_TRUE(pane.handlesSelection(window->selection()));
        pane.inspectSelection(window->selection());
        EXPECT_EQ(text(), before) << "filling the pane edited the document";
        EXPECT_EQ(model->canUndo(), couldUndo);
    }

    // Select all, type, Return; a decimal point is typed as the system locale writes it.
    static void typeIntoField(QLineEdit* field, const QString& typed)
    {
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Delete);
        QTest::keyClicks(field, QString(typed).replace('.', QLocale::system().decimalPoint()));
        QTest::keyClick(field, Qt::Key_Return);
    }

    // One undo step took the document from `before` to what it is now: one undo gives `before` back and
    // leaves nothing more to undo; the redo puts the edit back.
    void expectOneUndoStepFrom(const QByteArray& before)
    {
        const QByteArray after = text();
        ASSERT_NE(after, before) << "the edit changed nothing";
        ASSERT_TRUE(model->canUndo());
        model->undo();
        EXPECT_EQ(text(), before) << "after undo";
        EXPECT_FALSE(model->canUndo()) << "more than one undo step";
        model->redo();
        EXPECT_EQ(text(), after) << "after redo";
    }

    void expectNoEditSince(const QByteArray& before)
    {
        EXPECT_EQ(text(), before);
        EXPECT_FALSE(model->canUndo());
    }
};

} // namespace Kinemora::Testing
