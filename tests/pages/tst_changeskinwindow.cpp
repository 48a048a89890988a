// The table-skin chooser: which row is stored as "SkinIndex", which preview
// is shown, and that closing it stores nothing.
#include "ChangeSkinWindow.h"
#include "ConfigStore.h"
#include "WindowDrag.h"
#include "ResourcePaths.h"
#include "TableSkin.h"

#include <QAbstractButton>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>
#include <memory>

// Most tests follow one path: StoreSkin() sets the starting value, CreateSkinDialog() builds the
// window from it, ClickRow() selects, and the OK button stores the choice. The outcome is read
// back from the preview label, the ConfigStore and the settings file. The stored skin and the
// resource directory variable belong to the whole process, so a test sets the skin it starts from
// and does not count on what an earlier one left.
class TestChangeSkinWindow : public QObject
{
    Q_OBJECT

    static QListWidget *List(ChangeSkinWindow *window) { return window->findChild<QListWidget *>("listWidget"); }
    // Converts to QImage so that QCOMPARE compares pixels. A label without a picture gives a null
    // image, which missingPreviewShowsNothing() relies on.
    static QImage Preview(ChangeSkinWindow *window)
    {
        return window->findChild<QLabel *>("label_preview")->pixmap(Qt::ReturnByValue).toImage();
    }
    static QImage PreviewOfRow(int row) { return QPixmap(GetSkinPreviewImagePath(row)).toImage(); }
    // Sends a real click to the viewport, because visualItemRect() is in viewport coordinates.
    // Setting the current row directly would skip the click handling, and the preview follows
    // clicks, as keyboardMovesRowButNotPreview() shows.
    static void ClickRow(ChangeSkinWindow *window, int row)
    {
        QListWidget *list = List(window);
        const QRect rect = list->visualItemRect(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
    }
    // Returns the raw bytes, so that line ends and untouched lines can be compared too. A file
    // that cannot be opened reads as empty.
    static QByteArray SettingsFile()
    {
        QFile file(ConfigStore::Instance().GetFilePath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Saves as well as sets, so that the file agrees with the setting before a test takes its
    // snapshot or opens the dialog.
    static void StoreSkin(const QString &value)
    {
        ConfigStore::Instance().Set("SkinIndex", value);
        ConfigStore::Instance().Save();
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        // The generated pictures of the build, so that previews differ.
        qputenv(kResourceDirectoryVariable, qgetenv("KARVEMO_PROGRAM_DIR"));
        // Two null images compare equal, so a missing picture would let the later preview checks
        // pass without showing anything. This stops the run early and names the file.
        for (int row = 0; row < TableSkinCount; ++row)
            QVERIFY2(!PreviewOfRow(row).isNull(), qPrintable(GetSkinPreviewImagePath(row)));
    }

    void factoryMakesPresenterAndForm()
    {
        // Declared before the dialog's pointer, so that at the end of the test the dialog is
        // released while its parent still exists.
        QWidget table;
        boost::shared_ptr<ChangeSkinWindow> window = CreateSkinDialog(&table);
        QVERIFY(window->GetPresenter());
        // The cast gives the address of the interface part of the window, which is what the
        // presenter's view pointer holds and which may differ from the address of the window
        // itself.
        QCOMPARE(window->GetPresenter()->GetView().lock().get(), static_cast<IChangeSkinView *>(window.get()));
        QCOMPARE(window->parentWidget(), &table);
        QCOMPARE(window->objectName(), QString("ChangeSkinWindow"));
        QCOMPARE(window->size(), QSize(501, 371));
        QCOMPARE(window->windowFlags() & (Qt::Dialog | Qt::FramelessWindowHint),
                 Qt::WindowFlags(Qt::Dialog | Qt::FramelessWindowHint));
        QStringList names;
        for (int row = 0; row < List(window.get())->count(); ++row)
            names << List(window.get())->item(row)->text();
        QCOMPARE(names, (QStringList{"默认风格", "怀旧风格", "深沉蓝", "清爽绿", "激情红"}));
        QCOMPARE(window->isModal(), false);
        window->ShowWindow(true);
        QVERIFY(window->isVisible());
        window->ShowWindow(false);
        QVERIFY(!window->isVisible());
    }

    // The dialog is the table window's child and held by a shared pointer:
    // whichever lets go first, it is deleted once.
    void deletedOnceWhicheverGoesFirst_data()
    {
        QTest::addColumn<bool>("tableFirst");
        QTest::newRow("table window first") << true;
        QTest::newRow("dialog's holder first") << false;
    }
    void deletedOnceWhicheverGoesFirst()
    {
        QFETCH(bool, tableFirst);
        // Held by a pointer so that the test can choose the moment the table window is destroyed.
        std::unique_ptr<QWidget> table(new QWidget);
        boost::shared_ptr<ChangeSkinWindow> window = CreateSkinDialog(table.get());
        int deleted = 0;
        connect(window.get(), &QObject::destroyed, this, [&deleted] { ++deleted; });
        const QPointer<ChangeSkinWindow> alive(window.get());
        if (tableFirst)
            table.reset();
        else
            window.reset();
        // The first release must already delete the dialog: as a child of the table window in one
        // row, through its last shared pointer in the other.
        QVERIFY(alive.isNull());
        QCOMPARE(deleted, 1);
        if (tableFirst) {
            // The shared pointer still holds the address of a dialog that its parent has deleted.
            // Letting go of it must not delete a second time, so the count below stays at 1.
            window.reset();
        } else {
            // Deleting a child takes it out of its parent's list, so the table window has nothing
            // left to delete when it goes.
            QVERIFY(table->findChildren<ChangeSkinWindow *>().isEmpty());
            table.reset();
        }
        QCOMPARE(deleted, 1);
    }

    // Each name reads what its row selects: the skin rows "blue" and "red"
    // sit in rows 2 and 4.
    void eachNameReadsItsSkin_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("skin");
        QTest::newRow("0") << 0 << "默认风格" << "default";
        QTest::newRow("1") << 1 << "怀旧风格" << "wood";
        QTest::newRow("2, blue") << 2 << "深沉蓝" << "blue";
        QTest::newRow("3, green") << 3 << "清爽绿" << "green";
        QTest::newRow("4, red") << 4 << "激情红" << "red";
    }

    void eachNameReadsItsSkin()
    {
        QFETCH(int, row);
        QFETCH(QString, caption);
        QFETCH(QString, skin);
        QCOMPARE(TableSkins[row].name, skin);
        // The default skin's picture has "normal" in its name instead of the skin's own name; the
        // other four contain theirs.
        QVERIFY(TableSkins[row].previewImage.contains(skin == "default" ? QString("normal") : skin));
        StoreSkin("0");
        boost::shared_ptr<ChangeSkinWindow> window = CreateSkinDialog(nullptr);
        window->ShowWindow(true);
        QCOMPARE(List(window.get())->item(row)->text(), caption);
        ClickRow(window.get(), row);
        QCOMPARE(Preview(window.get()), PreviewOfRow(row));
        window->findChild<QAbstractButton *>("okButton")->click();
        QCOMPARE(GetCurrentTableSkin().name, skin);
    }

    void opensOnTheStoredSkin_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("row");
        for (int row = 0; row < TableSkinCount; ++row)
            QTest::newRow(qPrintable(QString("stored %1").arg(row))) << QString::number(row) << row;
        // Text that is not a number, an index outside 0 to 4 and an empty setting all open on row
        // 0.
        QTest::newRow("junk") << "x" << 0;
        QTest::newRow("past the last") << "5" << 0;
        QTest::newRow("negative") << "-1" << 0;
        QTest::newRow("nothing stored") << QString() << 0;
    }

    void opensOnTheStoredSkin()
    {
        QFETCH(QString, stored);
        QFETCH(int, row);
        StoreSkin(stored);
        boost::shared_ptr<ChangeSkinWindow> window = CreateSkinDialog(nullptr);
        window->ShowWindow(true);
        QCOMPARE(List(window.get())->currentRow(), row);
        QVERIFY(List(window.get())->item(row)->isSelected());
        QCOMPARE(Preview(window.get()), PreviewOfRow(row));
        // OK at once keeps the stored look.
        window->findChild<QAbstractButton *>("okButton")->click();
        QCOMPARE(GetCurrentTableSkinIndex(), row);
    }

    void clickedRowIsPreviewedAndStored_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("row");
        // Row -1 stands for pressing OK without a click. The expected value is then the row the
        // dialog opened on, so "3" stays 3 while "x" opens on 0 and is replaced by 0.
        QTest::newRow("OK at once keeps 3") << "3" << -1;
        QTest::newRow("OK at once stores 0 over junk") << "x" << -1;
        QTest::newRow("default") << "4" << 0;
        QTest::newRow("wood") << "0" << 1;
        QTest::newRow("third name, skin row 2") << "0" << 2;
        QTest::newRow("green") << "2" << 3;
        QTest::newRow("last") << "0" << 4;
    }

    void clickedRowIsPreviewedAndStored()
    {
        QFETCH(QString, stored);
        QFETCH(int, row);
        StoreSkin(stored);
        boost::shared_ptr<ChangeSkinWindow> window = CreateSkinDialog(nullptr);
        window->ShowWindow(true);
        // Read before OK is pressed, because OK overwrites the setting this is taken from.
        const int opened = GetCurrentTableSkinIndex();
        QCOMPARE(List(window.get())->currentRow(), opened);
        QCOMPARE(Preview(window.get()), PreviewOfRow(opened));
        const int expected = row < 0 ? opened : row;
        if (row >= 0) {
            ClickRow(window.get(), row);
            QCOMPARE(Preview(window.get()), PreviewOfRow(row));
        }
        QSignalSpy changed(window.get(), &ChangeSkinWindow::SignalSkinChanged);
        // The table re-reads the setting inside the signal.
        int seenInSignal = -1;
        connect(window.get(), &ChangeSkinWindow::SignalSkinChanged, this,
                [&seenInSignal]() { seenInSignal = GetCurrentTableSkinIndex(); });
        window->findChild<QAbstractButton *>("okButton")->click();
        QCOMPARE(changed.count(), 1);
        QCOMPARE(seenInSignal, expected);
        QCOMPARE(ConfigStore::Instance().Get("SkinIndex"), QString::number(expected));
        // The line end is part of the search, so that a longer number starting with the same digit
        // does not match. It also shows that OK writes the file and not just the value in memory.
        QVERIFY(SettingsFile().contains("SkinIndex=" + QByteArray::number(expected) + "\r\n"));
        QVERIFY(!window->isVisible());
        QCOMPARE(window->result(), int(QDialog::Accepted));
    }

    void keyboardMovesRowButNotPreview()
    {
        StoreSkin("0");
        boost::shared_ptr<ChangeSkinWindow> window = CreateSkinDialog(nullptr);
        window->ShowWindow(true);
        QListWidget *list = List(window.get());
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(list->currentRow(), 2);
        // Two presses of Down lead from row 0 to row 2 while the preview stays on row 0. OK then
        // stores 2, so it goes by the list's current row and not by the picture shown.
        QCOMPARE(Preview(window.get()), PreviewOfRow(0));
        window->findChild<QAbstractButton *>("okButton")->click();
        QCOMPARE(ConfigStore::Instance().Get("SkinIndex"), QString("2"));
    }

    void closingStoresNothing_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("cancel") << "cancelButton";
        QTest::newRow("close") << "btn_close";
    }

    void closingStoresNothing()
    {
        QFETCH(QString, button);
        StoreSkin("3");
        const QByteArray before = SettingsFile();
        boost::shared_ptr<ChangeSkinWindow> window = CreateSkinDialog(nullptr);
        window->ShowWindow(true);
        // Selects another row first, so that there is a pending choice for cancel or close to
        // drop.
        ClickRow(window.get(), 1);
        QSignalSpy changed(window.get(), &ChangeSkinWindow::SignalSkinChanged);
        window->findChild<QAbstractButton *>(button)->click();
        QCOMPARE(changed.count(), 0);
        QVERIFY(!window->isVisible());
        QCOMPARE(window->result(), int(QDialog::Rejected));
        QCOMPARE(ConfigStore::Instance().Get("SkinIndex"), QString("3"));
        // Compares the whole file, so a rewrite that changed some other setting would be noticed
        // as well.
        QCOMPARE(SettingsFile(), before);
    }

    void missingPreviewShowsNothing()
    {
        // Set before the dialog is made, because the preview is already checked before the first
        // click.
        qputenv(kResourceDirectoryVariable, QByteArray("/nonexistent"));
        boost::shared_ptr<ChangeSkinWindow> window = CreateSkinDialog(nullptr);
        QVERIFY(Preview(window.get()).isNull());
        ClickRow(window.get(), 2);
        QVERIFY(Preview(window.get()).isNull());
        // The variable holds for the whole process, so it is set back for whatever runs next.
        qputenv(kResourceDirectoryVariable, qgetenv("KARVEMO_PROGRAM_DIR"));
    }

    // Presses, moves and releases on a frameless window.
    void dragMovesOnlyWithTheLeftButton_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<QPoint>("pressAt");
        QTest::addColumn<QPoint>("moveTo");
        QTest::addColumn<QPoint>("moved");
        QTest::newRow("left") << int(Qt::LeftButton) << QPoint(100, 100) << QPoint(130, 90) << QPoint(30, -10);
        QTest::newRow("right") << int(Qt::RightButton) << QPoint(100, 100) << QPoint(130, 90) << QPoint(0, 0);
        QTest::newRow("middle") << int(Qt::MiddleButton) << QPoint(100, 100) << QPoint(130, 90) << QPoint(0, 0);
        // A press at screen position (0, 0) does not start a drag, so the move to (40, 40) leaves
        // the window in place.
        QTest::newRow("press at the null point") << int(Qt::LeftButton) << QPoint(0, 0) << QPoint(40, 40)
                                                 << QPoint(0, 0);
    }

    void dragMovesOnlyWithTheLeftButton()
    {
        QFETCH(int, button);
        QFETCH(QPoint, pressAt);
        QFETCH(QPoint, moveTo);
        QFETCH(QPoint, moved);
        QWidget window;
        window.move(200, 200);
        // Read back and used as the base, so the test compares distances: from (100, 100) to (130,
        // 90) is (30, -10).
        const QPoint start = window.pos();
        WindowDrag drag;
        const Qt::MouseButton pressed = Qt::MouseButton(button);
        // The local position stays empty and the screen position carries the point, so the drag
        // has to be worked out from screen positions.
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(), QPointF(pressAt), pressed, pressed, Qt::NoModifier);
        drag.Press(&press);
        QMouseEvent move(QEvent::MouseMove, QPointF(), QPointF(moveTo), Qt::NoButton, pressed, Qt::NoModifier);
        drag.Move(&window, &move);
        QCOMPARE(window.pos() - start, moved);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(), QPointF(moveTo), pressed, Qt::NoButton,
                            Qt::NoModifier);
        drag.Release(&release);
        QVERIFY(!drag.IsDragging());
        // After the release nothing moves it.
        QMouseEvent later(QEvent::MouseMove, QPointF(), QPointF(moveTo + QPoint(50, 50)), Qt::NoButton,
                          Qt::LeftButton, Qt::NoModifier);
        drag.Move(&window, &later);
        QCOMPARE(window.pos() - start, moved);
    }
};

// The test class is defined in a .cpp file, so the moc output is included below it, where the
// class is already known.
QTEST_MAIN(TestChangeSkinWindow)
#include "tst_changeskinwindow.moc"
