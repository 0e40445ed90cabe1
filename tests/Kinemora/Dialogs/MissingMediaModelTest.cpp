// The list of the Missing Media Manager: its columns and how one located file finds the missing files of
// the same names in its folder.
#include <gtest/gtest.h>

#include <algorithm>

#include <QColor>
#include <QDir>
#include <QSignalSpy>

#include "Kinemora/Dialogs/MissingMediaModel.h"
#include "MissingMediaReferences.h"
#include "Support/TemporaryFolder.h"

using Kinemora::Testing::mediaFilePath;
using Kinemora::Testing::mediaFileURL;
using Kinemora::Testing::mediaReferences;
using Orbel::MotionFramework::MediaReference;

namespace {

// Files are named by short paths below one temporary folder. A path from missing() is only a
// string, while found() creates the file, so a test decides by its calls what a search on disk can
// find.
class MissingMediaModelTest : public ::testing::Test {
protected:
    // The list over references of the files, given by their paths below the folder ("Old/a.jpg").
    void show(const std::vector<std::pair<QString, MediaReference::MediaRole>>& files)
    {
        // The references need whole paths, so the folder is put before each short name here; the
        // tests can then compare with missing(name).
        std::vector<Kinemora::Testing::MediaFile> inFolder;
        for (const auto& file : files)
            inFolder.push_back({missing(file.first), file.second});
        model.setMissingMedia(mediaReferences(inFolder));
    }
    QString missing(const QString& name) const { return folder.path() + "/" + name; }
    QString found(const QString& name) const { return folder.writeFile(name, "media"); }
    // Rows are looked up by URL, so the tests do not depend on the order in which the model lists
    // the references. This also works after a file is located, because the reference keeps its
    // missing URL. An unknown name fails the test but still returns row 0, as a value is needed.
    int rowOf(const QString& name) const
    {
        for (int row = 0; row < model.rowCount(); ++row)
            if (mediaFilePath(model.referenceAt(row)->URL()) == missing(name))
                return row;
        ADD_FAILURE() << "no row for " << name.toStdString();
        return 0;
    }
    QVariant cell(const QString& name, int column, int role = Qt::DisplayRole) const
    {
        return model.data(model.index(rowOf(name), column), role);
    }
    QString replacementOf(const QString& name) const
    {
        // The map goes from the missing URL to the chosen one. An empty string stands for no
        // entry, which is how the tests state that a file is still missing.
        const auto entry = model.replacements().find(mediaFileURL(missing(name)));
        return entry == model.replacements().end() ? QString() : mediaFilePath(entry->second);
    }
    // Stands for the user picking a file for one row. The model may then fill in other rows by
    // itself, so callers check more than the named one.
    void locate(const QString& name, const QString& replacement)
    {
        model.setReplacementURL(mediaFileURL(missing(name)), mediaFileURL(replacement));
    }

    Kinemora::Testing::TemporaryFolder folder;
    MissingMediaModel model;
};

TEST_F(MissingMediaModelTest, ShowsStatusTypeAndThePathWhereTheFileWasMissing)
{
    struct Case {
        const char* file;
        MediaReference::MediaRole role;
        const char* type; // null: no text
    };
    // A reference without a kind counts as a photo. Role 3 is made by a cast and must give no type
    // text, while status and path are still shown.
    const Case cases[] = {
        {"Old/a.jpg", MediaReference::MEDIA_ROLE_IMAGE, "Photo"},
        {"Old/b.jpg", MediaReference::MEDIA_ROLE_NONE, "Photo"},
        {"Old/c.mov", MediaReference::MEDIA_ROLE_VIDEO, "Video"},
        {"Old/d.wav", MediaReference::MEDIA_ROLE_AUDIO, "Audio"},
        {"Old/e.svg", MediaReference::MEDIA_ROLE_GRAPHIC, "Graphic"},
        {"Old/f.bin", static_cast<MediaReference::MediaRole>(3), nullptr},
    };
    std::vector<std::pair<QString, MediaReference::MediaRole>> files;
    for (const Case& row : cases)
        files.push_back({row.file, row.role});
    show(files);
    ASSERT_EQ(model.rowCount(), 6);
    EXPECT_EQ(model.columnCount(), 3);
    // The list is flat: a row used as a parent has no children, which keeps a view from looking
    // for a tree below it.
    EXPECT_EQ(model.rowCount(model.index(0, 0)), 0);

    for (const Case& row : cases) {
        SCOPED_TRACE(row.file);
        for (int role : {int(Qt::DisplayRole), int(Qt::ToolTipRole)}) {
            EXPECT_EQ(cell(row.file, 0, role).toString(), "Missing");
            // Whole variants are compared because an invalid one and an empty string both give ""
            // from toString(); here the invalid one is required.
            EXPECT_EQ(cell(row.file, 1, role), row.type ? QVariant(QString(row.type)) : QVariant());
            EXPECT_EQ(cell(row.file, 2, role).toString(), missing(row.file));
        }
        // Only the status cell has a colour of its own. The type cell returns nothing for this
        // role and so leaves the colour to the view.
        EXPECT_EQ(cell(row.file, 0, Qt::ForegroundRole).value<QColor>(), QColor(255, 0, 0));
        EXPECT_FALSE(cell(row.file, 1, Qt::ForegroundRole).isValid());
        EXPECT_FALSE(cell(row.file, 2, Qt::DecorationRole).isValid());
    }
    EXPECT_FALSE(model.data(QModelIndex()).isValid());
    // Columns run from 0 to 2, so 3 is the first one outside and must give no data, as must the
    // invalid index above.
    EXPECT_FALSE(model.data(model.index(0, 3)).isValid());

    const QStringList headers = {"Status", "Type", "Path"};
    // The model ignores the orientation, so the vertical headers give the same three texts. Roles
    // other than the display text yield nothing.
    for (int section = 0; section < 3; ++section) {
        EXPECT_EQ(model.headerData(section, Qt::Horizontal).toString(), headers[section]);
        EXPECT_EQ(model.headerData(section, Qt::Vertical).toString(), headers[section]);
        EXPECT_FALSE(model.headerData(section, Qt::Horizontal, Qt::ToolTipRole).isValid());
    }
    EXPECT_FALSE(model.headerData(3, Qt::Horizontal).isValid());
}

TEST_F(MissingMediaModelTest, NoReferencesMakeAnEmptyList)
{
    // A null list is allowed and means the same as one without entries: no rows, and no
    // replacements.
    model.setMissingMedia(nullptr);
    EXPECT_EQ(model.rowCount(), 0);
    show({});
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_TRUE(model.replacements().empty());
}

TEST_F(MissingMediaModelTest, OneLocatedFileFindsTheSameNamedMissingFilesOfItsFolderAndFoundRowsKeepTheirChoice)
{
    // Two missing files share the name b.jpg in different folders, and no gone.jpg is created at
    // first. This covers one file serving two rows as well as a row that stays missing.
    show({{"Old/a.jpg", MediaReference::MEDIA_ROLE_IMAGE},
          {"Old/b.jpg", MediaReference::MEDIA_ROLE_IMAGE},
          {"Elsewhere/b.jpg", MediaReference::MEDIA_ROLE_IMAGE},
          {"Old/c.wav", MediaReference::MEDIA_ROLE_AUDIO},
          {"Old/gone.jpg", MediaReference::MEDIA_ROLE_IMAGE}});
    const QString newA = found("New/a.jpg");
    const QString newB = found("New/b.jpg");
    const QString newC = found("New/c.wav");
    const QString otherC = found("Other/c.wav");
    const QString otherA = found("Other/a.jpg");

    // c first, in another folder: its choice stays when New is chosen later.
    locate("Old/c.wav", otherC);
    EXPECT_EQ(replacementOf("Old/c.wav"), otherC);

    // The spy starts after the first choice, so it records only what the second one changes.
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
    locate("Old/a.jpg", newA);
    struct Case {
        const char* file;
        QString replacement; // empty: still missing
    };
    // Choosing New/a.jpg fills in both b.jpg rows from the folder New. New also holds a c.wav, but
    // that row was settled before and keeps the one in Other.
    const Case cases[] = {
        {"Old/a.jpg", newA},
        {"Old/b.jpg", newB},
        // Same-named files of two folders both resolve to the one file.
        {"Elsewhere/b.jpg", newB},
        {"Old/c.wav", otherC},
        {"Old/gone.jpg", QString()},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.file);
        EXPECT_EQ(replacementOf(row.file), row.replacement);
        const bool isFound = !row.replacement.isEmpty();
        EXPECT_EQ(cell(row.file, 0).toString(), isFound ? "Found" : "Missing");
        EXPECT_EQ(cell(row.file, 0, Qt::ForegroundRole).value<QColor>(),
                  isFound ? QColor(0, 255, 0) : QColor(255, 0, 0));
        // The path column goes on showing where the file was missing, not where it was found.
        EXPECT_EQ(cell(row.file, 2).toString(), missing(row.file));
    }
    // One whole-row change for each row that changed.
    QList<int> changedRows;
    for (const QList<QVariant>& change : changes) {
        const auto from = change[0].toModelIndex();
        const auto to = change[1].toModelIndex();
        EXPECT_EQ(from.row(), to.row());
        EXPECT_EQ(from.column(), 0);
        EXPECT_EQ(to.column(), 2);
        // An empty role list tells views that every role may have changed. That is needed, since
        // the status text and its colour change together.
        EXPECT_TRUE(change[2].value<QVector<int>>().isEmpty());
        changedRows << from.row();
    }
    // The order of the signals is left open, so both lists are sorted. A row reported twice, or
    // the untouched c.wav row, would still make them differ.
    std::sort(changedRows.begin(), changedRows.end());
    QList<int> expected = {rowOf("Old/a.jpg"), rowOf("Old/b.jpg"), rowOf("Elsewhere/b.jpg")};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(changedRows, expected);

    // Choosing again replaces the entry and finds only files still missing.
    found("Other/gone.jpg");
    // Other now holds a.jpg, c.wav and gone.jpg. The named row changes although it already had a
    // replacement, gone.jpg is picked up as the one row still missing, and b.jpg stays with the
    // file in New.
    locate("Old/a.jpg", otherA);
    EXPECT_EQ(replacementOf("Old/a.jpg"), otherA);
    EXPECT_EQ(replacementOf("Old/b.jpg"), newB);
    EXPECT_EQ(replacementOf("Old/gone.jpg"), folder.filePath("Other/gone.jpg"));
}

TEST_F(MissingMediaModelTest, ARowOutsideTheListIsAFailedCheck)
{
    show({{"Old/a.jpg", MediaReference::MEDIA_ROLE_IMAGE}});
    // With one row, 1 is just past the end and -1 just before the start. Both must throw instead
    // of reading outside the list; the type of the exception is left open.
    EXPECT_ANY_THROW(model.referenceAt(1));
    EXPECT_ANY_THROW(model.referenceAt(-1));
}

} // namespace
