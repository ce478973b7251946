// Getting a design out of the window: Print with its confirmation, white
// backgrounds and restored colours; the two picture exports; and the About
// window beside the main window.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QLineEdit>
#include <QPageSize>
#include <QPointer>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

#include "files/designfile.h"
#include "render/fullsizedrawing.h"
#include "support/pdftext.h"
#include "support/filefaults.h"
#include "support/presetprompter.h"
#include "ui/aboutwindow.h"
#include "ui/mainwindow.h"
#include "ui/output/printing.h"
#include "uitesthelpers.h"
#include "widgetlooks.h"

// Lets a whole Design be a column of test data, as fullSizeDrawingRefused_data needs.
Q_DECLARE_METATYPE(Design)

namespace {

const QString printQuestion = QStringLiteral("This will print the entire form to your default printer");
// A QColor and not Qt::white, so that it compares directly with what background and pixelColor
// give.
const QColor white(Qt::white);

// Sets the layers only and leaves the other fields as Design starts them, which is enough for both
// pictures to be drawn.
Design twoLayers()
{
    Design design;
    design.layers = {{QStringLiteral("Maple"), QStringLiteral("1")}, {QStringLiteral("Walnut"), QStringLiteral("2")}};
    return design;
}

// The named controls of the window that have a background of their own, but
// not the pictures, the marker line, the unseen drop zones or the drag outline.
QList<QWidget*> colouredControls(MainWindow& window)
{
    // The search goes through children at every depth, so controls inside frames are found too.
    // Widgets without a name are left out, as a failure could not say which one it was.
    QList<QWidget*> controls;
    for (QWidget* widget : window.centralWidget()->findChildren<QWidget*>()) {
        const QString name = widget->objectName();
        if (name.isEmpty() || !hasBackground(widget) || name == QLatin1String("Image1")
            || name == QLatin1String("Image2") || name == QLatin1String("insertmarker")
            || name.startsWith(QLatin1String("insertdrop(")) || name == QLatin1String("dragoutline"))
            continue;
        // The parent is checked to be a widget before its name is read.
        if (qobject_cast<QLineEdit*>(widget) && qobject_cast<QWidget*>(widget->parent())
            && widget->parentWidget()->objectName().startsWith(QLatin1String("comboobject(")))
            continue; // a species box's own text box
        controls << widget;
    }
    return controls;
}

// Clicks the window's own button, so each layer comes in the way a user adds it. With a count of 0
// nothing happens.
void addLayers(MainWindow& window, int count)
{
    for (int k = 0; k < count; ++k)
        QTest::mouseClick(control(window, QStringLiteral("addlayercmd")), Qt::LeftButton);
}

} // namespace

// Each test shows a WindowFixture, lays ready the answers its PresetPrompter will give, and then
// triggers a command. The dialogs return at once with those answers, so the checks can follow
// directly. Where printing or previewing is involved, most tests put a lambda in its place that
// records what it was given. The count of regenerations tells whether a command redrew the board
// first.
class TestOutput : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void printCancelledChangesNothing();
    void printWhitensPrintsAndRestores_data();
    void printWhitensPrintsAndRestores();
    void printFailureIsToldAndColoursComeBack();
    void printWithNoDefaultPrinter();
    void exportCancelledWritesNothing_data();
    void exportCancelledWritesNothing();
    void exportWritesAJpegOfExactlyThatName_data();
    void exportWritesAJpegOfExactlyThatName();
    void exportTakesTheFormatOfTheNameOrTheFilter_data();
    void exportTakesTheFormatOfTheNameOrTheFilter();
    void exportIntoMissingFolderTellsThePath();
    void failedExportTellsTheCauseAndKeepsTheFile_data();
    void failedExportTellsTheCauseAndKeepsTheFile();
    void exportOfAnEmptyPictureIsToldBeforeTheDialog();
    void exportAfterFailedRunWritesNothing_data();
    void exportAfterFailedRunWritesNothing();
    void fullSizeDrawingPrintsOnTheChosenPages();
    void fullSizeDrawingRefused_data();
    void fullSizeDrawingRefused();
    void aboutTwiceLeavesOneWindow();
    void okHidesAndAboutShowsItAgain();
    void closeBoxDestroysAndAboutCreatesItAnew();
};

// Answers Cancel to the confirmation and checks that neither the print step, nor a new run, nor a
// change of colour followed.
void TestOutput::printCancelledChangesNothing()
{
    WindowFixture fixture;
    PresetPrompter& prompter = fixture.prompter;
    MainWindow& window = fixture.window;
    showAndWait(window);
    addLayers(window, 1);
    bool printed = false;
    // The assignment is also the return value, so the step would report a good print if it were
    // ever called.
    window.output().setPrintStep([&printed](const QImage&, QString*) { return printed = true; });
    QWidget* label = control(window, QStringLiteral("Label1"));
    // Red is a colour that whitening would visibly take away, so an unchanged label shows that it
    // was left alone.
    setBackground(label, Qt::red);
    // Counted after the layer was added, so that only runs caused by Print can change it.
    const int runs = window.document().regenerationCount();

    prompter.answer(Prompter::Answer::Cancel);
    trigger(window, "print");

    QCOMPARE(prompter.lastCall().title, QStringLiteral("Continue?"));
    QCOMPARE(prompter.lastCall().text, printQuestion);
    QCOMPARE(prompter.lastCall().buttons, Prompter::Buttons::OkCancel);
    QVERIFY(!printed);
    QCOMPARE(window.document().regenerationCount(), runs);
    QCOMPARE(background(label), QColor(Qt::red));
    PRESETPROMPTER_VERIFY(prompter);
}

// The second row leaves a box with the marking of a bad width, a colour that has to be white on
// the page and back again afterwards.
void TestOutput::printWhitensPrintsAndRestores_data()
{
    QTest::addColumn<QString>("width"); // of layer 2
    QTest::newRow("a drawn board") << "2";
    QTest::newRow("a box marked as not a number") << "two";
}

// Notes the window's looks, prints through a step that checks the colours at that moment, samples
// the page, and then compares the looks again.
void TestOutput::printWhitensPrintsAndRestores()
{
    QFETCH(QString, width);
    WindowFixture fixture;
    PresetPrompter& prompter = fixture.prompter;
    MainWindow& window = fixture.window;
    showAndWait(window);
    addLayers(window, 3);
    auto* box = control<QLineEdit>(window, QStringLiteral("widthobject(2)"));
    box->selectAll();
    QTest::keyClicks(box, width);
    // Return commits the width before the looks are noted, so a mark on a bad width belongs to the
    // state that has to come back.
    QTest::keyClick(box, Qt::Key_Return);
    const QStringList looks = widgetLooks(window);
    const QImage shown = window.centralWidget()->grab().toImage();
    const int runs = window.document().regenerationCount();

    QImage page;
    QStringList notWhite;
    // The controls are white only while this step runs, so their colours have to be read in here.
    // Names are collected because QVERIFY cannot be used in a lambda that returns a bool.
    window.output().setPrintStep([&](const QImage& image, QString*) {
        page = image;
        for (QWidget* widget : colouredControls(window)) {
            if (background(widget) != white)
                notWhite << widget->objectName();
        }
        // The window is not among its central widget's children, so it is checked separately.
        if (background(&window) != white)
            notWhite << window.objectName();
        return true;
    });
    prompter.answer(Prompter::Answer::Ok);
    trigger(window, "print");

    // Print redraws the board once before the page is taken, and does so for the bad width too.
    QCOMPARE(window.document().regenerationCount(), runs + 1);
    QCOMPARE(prompter.calls().size(), 1); // no message after a good print
    QVERIFY2(notWhite.isEmpty(), qPrintable(notWhite.join(QLatin1String(", "))));
    // One page: the client area as it looks, white where the labels stand.
    QCOMPARE(page.size(), window.centralWidget()->grab().size());
    // Turns a spot in a control into a pixel of the page. For a control at (40, 10), the spot (1,
    // 1) and a device pixel ratio of 2, it is pixel (82, 22).
    const auto onpage = [&](const QString& name, QPoint spot) {
        QWidget* widget = control(window, name);
        return page.pixelColor(widget->mapTo(window.centralWidget(), spot) * page.devicePixelRatio());
    };
    QCOMPARE(onpage(QStringLiteral("Label9"), QPoint(1, 1)), white);
    // The check boxes too: around their captions and inside the little box.
    for (const char* name : {"flipcheck", "showstrip", "bordercheck"}) {
        const QWidget* check = control(window, QLatin1String(name));
        // Three corners and a spot near the right end at half height. For a box of 100 by 20 these
        // are (0, 0), (99, 0), (0, 19) and (98, 10).
        for (const QPoint spot : {QPoint(0, 0), QPoint(check->width() - 1, 0), QPoint(0, check->height() - 1),
                                  QPoint(check->width() - 2, check->height() / 2)})
            QVERIFY2(onpage(QLatin1String(name), spot) == white, name);
    }
    for (const char* name : {"flipcheck", "showstrip"}) { // unticked: the box is empty
        QStyleOptionButton option;
        // The option takes the control's rectangle and state, from which the style works out where
        // the little box is. Its place differs between styles and so is not written down here.
        option.initFrom(control(window, QLatin1String(name)));
        const QRect indicator =
            window.style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, control(window, QLatin1String(name)));
        QVERIFY2(onpage(QLatin1String(name), indicator.center()) == white, name);
    }

    // Afterwards every widget is as it was, and so is the window to the pixel.
    QCOMPARE(widgetLooks(window), looks);
    // The picture is compared besides the list of looks, so that a difference the list does not
    // hold would show as well.
    QCOMPARE(window.centralWidget()->grab().toImage(), shown);
    PRESETPROMPTER_VERIFY(prompter);
}

// The step fails with a message of its own, which has to reach the user word for word, and the
// colours have to come back as after a good print.
void TestOutput::printFailureIsToldAndColoursComeBack()
{
    WindowFixture fixture;
    PresetPrompter& prompter = fixture.prompter;
    MainWindow& window = fixture.window;
    showAndWait(window);
    addLayers(window, 1);
    // A colour set by the test shows that the old background comes back, and not merely a standard
    // one.
    setBackground(control(window, QStringLiteral("Label2")), Qt::red);
    const QStringList looks = widgetLooks(window);
    window.output().setPrintStep([](const QImage&, QString* error) {
        *error = QStringLiteral("The printer \"desk\" is out of paper.");
        return false;
    });

    // Two answers are needed: the first for the confirmation and the second for the message about
    // the failure.
    prompter.answer(Prompter::Answer::Ok);
    prompter.answer(Prompter::Answer::Ok);
    trigger(window, "print");

    QCOMPARE(prompter.calls().size(), 2);
    QCOMPARE(prompter.lastCall().title, QStringLiteral("Lamellator"));
    QCOMPARE(prompter.lastCall().text, QStringLiteral("The printer \"desk\" is out of paper."));
    QCOMPARE(prompter.lastCall().buttons, Prompter::Buttons::Ok);
    QCOMPARE(widgetLooks(window), looks);
    PRESETPROMPTER_VERIFY(prompter);
}

// Sets no print step, so the program's own printing runs and has to find that there is no printer.
void TestOutput::printWithNoDefaultPrinter()
{
    // With a default printer this test would send a real page to it, so it is skipped there.
    if (!QPrinterInfo::defaultPrinter().isNull())
        QSKIP("This machine has a default printer; the stand-in print steps cover the rest.");
    WindowFixture fixture;
    PresetPrompter& prompter = fixture.prompter;
    MainWindow& window = fixture.window;
    showAndWait(window);
    addLayers(window, 1);
    const QStringList looks = widgetLooks(window);
    const int runs = window.document().regenerationCount();

    prompter.answer(Prompter::Answer::Ok);
    prompter.answer(Prompter::Answer::Ok);
    trigger(window, "print");

    // The run comes before the printer is found missing, so it counts here although nothing was
    // printed.
    QCOMPARE(window.document().regenerationCount(), runs + 1);
    QCOMPARE(prompter.lastCall().title, QStringLiteral("Lamellator"));
    QVERIFY2(prompter.lastCall().text.contains(QLatin1String("no default printer")),
             qPrintable(prompter.lastCall().text));
    QCOMPARE(widgetLooks(window), looks);
    PRESETPROMPTER_VERIFY(prompter);
}

// Each export button has its own file dialog, told apart by the name in the request.
// exportAfterFailedRunWritesNothing uses these rows too.
void TestOutput::exportCancelledWritesNothing_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("dialog");
    QTest::newRow("edge grain") << "exportedge"
                                << "CommonDialog2";
    QTest::newRow("end grain") << "exportend"
                               << "CommonDialog3";
}

// Cancels the file dialog, then checks what the dialog was asked to offer and that the folder is
// still empty.
void TestOutput::exportCancelledWritesNothing()
{
    QFETCH(QString, button);
    QFETCH(QString, dialog);
    WindowFixture fixture;
    PresetPrompter& prompter = fixture.prompter;
    MainWindow& window = fixture.window;
    showAndWait(window);
    window.document().setDesign(twoLayers());
    QTemporaryDir folder;
    // The dialog starts in the current folder, wherever that is.
    const QString before = QDir::currentPath();
    // The current folder belongs to the whole process, so it is put back even when a check ends
    // the test early. The guard is declared after the temporary folder and therefore runs before
    // that folder is removed.
    const auto restore = qScopeGuard([&before] { QDir::setCurrent(before); });
    QVERIFY(QDir::setCurrent(folder.path()));

    // This cancels a file dialog; answer(Cancel) would be for a question.
    prompter.cancel();
    QTest::mouseClick(control(window, button), Qt::LeftButton);

    // Setting the design makes no run of its own, so the one run counted is the export's, made
    // before the dialog was cancelled.
    QCOMPARE(window.document().regenerationCount(), 1); // the run came first
    QCOMPARE(prompter.calls().size(), 1);
    const PresetPrompter::Call& call = prompter.lastCall();
    QCOMPARE(call.kind, PresetPrompter::Kind::Save);
    QCOMPARE(call.request.dialogName, dialog);
    QCOMPARE(call.request.nameFilters,
             QStringList({"JPG (*.jpg)", "PNG (*.png)", "SVG (*.svg)", "PDF (*.pdf)", "All files (*)"}));
    QCOMPARE(call.request.directory, QDir::currentPath());
    QVERIFY(call.request.confirmOverwrite);
    // The current path is given with symbolic links resolved, and the temporary folder may be
    // reached through one. Its canonical path is therefore the one to compare.
    QCOMPARE(QDir::cleanPath(call.request.directory), QDir::cleanPath(QFileInfo(folder.path()).canonicalFilePath()));
    QVERIFY(QDir(folder.path()).isEmpty());
    PRESETPROMPTER_VERIFY(prompter);
}

// The empty designs are here because a board without layers still has a picture with pixels, and
// that picture can be exported.
void TestOutput::exportWritesAJpegOfExactlyThatName_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("edge");
    QTest::addColumn<bool>("layers");
    QTest::newRow("edge grain") << "exportedge" << true << true;
    QTest::newRow("end grain") << "exportend" << false << true;
    QTest::newRow("edge grain of an empty design") << "exportedge" << true << false;
    QTest::newRow("end grain of an empty design") << "exportend" << false << false;
}

// Chooses a name without an extension and no filter, and expects a JPEG under that very name, with
// the size of the picture on the screen.
void TestOutput::exportWritesAJpegOfExactlyThatName()
{
    QFETCH(QString, button);
    QFETCH(bool, edge);
    QFETCH(bool, layers);
    WindowFixture fixture;
    PresetPrompter& prompter = fixture.prompter;
    MainWindow& window = fixture.window;
    showAndWait(window);
    if (layers)
        window.document().setDesign(twoLayers());
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("board"));

    prompter.choose(path);
    QTest::mouseClick(control(window, button), Qt::LeftButton);

    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList({"board"}));
    // The name has no extension, so the reader has to tell the format from the file's contents.
    QImageReader reader(path);
    QCOMPARE(reader.format(), QByteArray("jpeg"));
    const QImage written = reader.read();
    QVERIFY(!written.isNull());
    // Checked first, because the next statement dereferences it.
    QVERIFY(window.document().lastRegeneration());
    // The pointer to a member picks which of the two boards is drawn, so that one call serves both
    // buttons.
    const QImage snapshot = oneScalePicture(*window.document().lastRegeneration(),
                                            edge ? &Regeneration::edgeGrain : &Regeneration::endGrain);
    QCOMPARE(written.size(), snapshot.size());
    QCOMPARE(written.size(), shownPicture(window, edge ? QStringLiteral("Image1") : QStringLiteral("Image2")).size());
    // A lossy copy of the snapshot: near it in the middle of the picture.
    const QPoint middle(snapshot.width() / 2, snapshot.height() / 2);
    const QColor want = snapshot.pixelColor(middle);
    const QColor got = written.pixelColor(middle);
    // Each channel may be off by up to 23. A red of 180 that came back as 200 passes, and one that
    // came back as 204 does not.
    QVERIFY2(qAbs(want.red() - got.red()) < 24 && qAbs(want.green() - got.green()) < 24
                 && qAbs(want.blue() - got.blue()) < 24,
             qPrintable(QStringLiteral("%1 against %2").arg(got.name(), want.name())));
    PRESETPROMPTER_VERIFY(prompter);
}

// A picture without pixels is refused by a message before a file name is asked for.
void TestOutput::exportOfAnEmptyPictureIsToldBeforeTheDialog()
{
    WindowFixture fixture;
    PresetPrompter& prompter = fixture.prompter;
    MainWindow& window = fixture.window;
    showAndWait(window);
    Design design = twoLayers();
    design.length = QStringLiteral("-0.1"); // the edge-grain canvas has no pixels left
    window.document().setDesign(design);

    prompter.answer(Prompter::Answer::Ok);
    QTest::mouseClick(control(window, QStringLiteral("exportedge")), Qt::LeftButton);

    QVERIFY(!control(window, QStringLiteral("Label31"))->isVisible()); // the run itself succeeded
    // The only call is a question, so no file dialog was opened. The hidden Label31 above shows
    // that the refusal is about the picture and not about a failed run.
    QCOMPARE(prompter.calls().size(), 1);
    QCOMPARE(prompter.lastCall().kind, PresetPrompter::Kind::Ask);
    QCOMPARE(prompter.lastCall().title, QStringLiteral("Lamellator"));
    QCOMPARE(prompter.lastCall().text,
             QStringLiteral("The picture has no pixels at this scale, so there is nothing to export."));
    PRESETPROMPTER_VERIFY(prompter);
}

// The rows give the order of the rule: a known extension decides, in capitals or not; otherwise
// the chosen filter does; and under All files with no extension it is JPEG.
void TestOutput::exportTakesTheFormatOfTheNameOrTheFilter_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("filter");
    // The bytes that the file has to begin with, which show the format really written whatever the
    // name says.
    QTest::addColumn<QByteArray>("magic");

    QTest::newRow("the extension over the filter") << "exportedge"
                                                   << "board.PNG"
                                                   << "JPG (*.jpg)" << QByteArray("\x89PNG");
    QTest::newRow("no extension, PNG filter") << "exportend"
                                              << "board"
                                              << "PNG (*.png)" << QByteArray("\x89PNG");
    QTest::newRow("no extension, SVG filter") << "exportedge"
                                              << "board"
                                              << "SVG (*.svg)" << QByteArray("<?xml");
    // An extension that is no picture format counts as none, so the filter decides, and ".txt"
    // stays in the name.
    QTest::newRow("other extension, PDF filter") << "exportend"
                                                 << "board.txt"
                                                 << "PDF (*.pdf)" << QByteArray("%PDF-");
    QTest::newRow("pdf under All files") << "exportend"
                                         << "board.pdf"
                                         << "All files (*)" << QByteArray("%PDF-");
    QTest::newRow("no extension, All files") << "exportedge"
                                             << "board"
                                             << "All files (*)" << QByteArray("\xff\xd8");
    // The extension wins over the filter here as well, and "jpeg" is known besides "jpg".
    QTest::newRow("jpeg under the SVG filter") << "exportedge"
                                               << "board.jpeg"
                                               << "SVG (*.svg)" << QByteArray("\xff\xd8");
}

// Exports under the given name and filter, then reads the file's first bytes and not its name to
// learn the format.
void TestOutput::exportTakesTheFormatOfTheNameOrTheFilter()
{
    QFETCH(QString, button);
    QFETCH(QString, name);
    QFETCH(QString, filter);
    QFETCH(QByteArray, magic);
    WindowFixture fixture;
    PresetPrompter& prompter = fixture.prompter;
    MainWindow& window = fixture.window;
    showAndWait(window);
    window.document().setDesign(twoLayers());
    QTemporaryDir folder;
    const QString path = folder.filePath(name);

    prompter.choose(path, filter);
    QTest::mouseClick(control(window, button), Qt::LeftButton);

    // Written as typed: no extension is added.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList({name}));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY2(file.read(magic.size()) == magic, qPrintable(name));
    // PNG loses nothing, so the whole picture can be compared here and not just its middle.
    if (magic.startsWith("\x89PNG")) {
        const QImage snapshot =
            oneScalePicture(*window.document().lastRegeneration(),
                            button == "exportedge" ? &Regeneration::edgeGrain : &Regeneration::endGrain);
        // The format is named because the file may have no extension. Both pictures are brought to
        // one pixel format, since the file may be read back in a different one from the
        // snapshot's.
        QCOMPARE(QImage(path, "png").convertToFormat(QImage::Format_RGB32),
                 snapshot.convertToFormat(QImage::Format_RGB32));
    }
    PRESETPROMPTER_VERIFY(prompter);
}

// Chooses a file in a folder that does not exist. The message has to give the full path, and the
// folder must not be created on the way.
void TestOutput::exportIntoMissingFolderTellsThePath()
{
    WindowFixture fixture;
    PresetPrompter& prompter = fixture.prompter;
    MainWindow& window = fixture.window;
    showAndWait(window);
    window.document().setDesign(twoLayers());
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("missing/board.jpg"));

    // The first answer is for the file dialog and the second for the message that follows it.
    prompter.choose(path);
    prompter.answer(Prompter::Answer::Ok);
    QTest::mouseClick(control(window, QStringLiteral("exportend")), Qt::LeftButton);

    QCOMPARE(prompter.lastCall().kind, PresetPrompter::Kind::Ask);
    QCOMPARE(prompter.lastCall().title, QStringLiteral("Lamellator"));
    // Only the path is looked for, written with the platform's separators as the message shows it.
    QVERIFY2(prompter.lastCall().text.contains(QDir::toNativeSeparators(path)), qPrintable(prompter.lastCall().text));
    QVERIFY(!QFileInfo::exists(path));
    QVERIFY(QDir(folder.path()).isEmpty());
    PRESETPROMPTER_VERIFY(prompter);
}

// The target says what stands at the chosen path beforehand: an ordinary file, a FIFO, or the
// design that is open. The cause is the end of the message expected for it.
void TestOutput::failedExportTellsTheCauseAndKeepsTheFile_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("cause");
    QTest::newRow("edge grain, file size limit")
        << QStringLiteral("exportedge") << QStringLiteral("file") << QStringLiteral("File too large.");
    QTest::newRow("end grain, FIFO") << QStringLiteral("exportend") << QStringLiteral("fifo")
                                     << QStringLiteral("it is not a regular file.");
    QTest::newRow("edge grain over its design")
        << QStringLiteral("exportedge") << QStringLiteral("design") << QStringLiteral("it is the design's own file.");
}

// Puts something at the path, exports over it, and checks the message, the folder and the old
// contents after the failure.
void TestOutput::failedExportTellsTheCauseAndKeepsTheFile()
{
    QFETCH(QString, button);
    QFETCH(QString, target);
    QFETCH(QString, cause);
    const bool fifo = target == QLatin1String("fifo");
    WindowFixture fixture;
    PresetPrompter& prompter = fixture.prompter;
    MainWindow& window = fixture.window;
    showAndWait(window);
    window.document().setDesign(twoLayers());
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("old.jpg"));
    // What the ordinary file holds; for a design it is replaced below by the bytes really written.
    QByteArray oldBytes = "old";
    if (fifo) {
        QVERIFY(makeFifo(path));
    } else if (target == QLatin1String("design")) {
        // The design itself, under a picture's name.
        QVERIFY(DesignFileWriter().writeFile(twoLayers(), path));
        // Opening the file makes it the document's own, which is what the export has to recognise
        // and refuse.
        QVERIFY(window.documents().openFile(path));
        QFile old(path);
        QVERIFY(old.open(QIODevice::ReadOnly));
        oldBytes = old.readAll();
    } else {
        QFile old(path);
        // The file is closed at the end of this block, so the three bytes are on the disk before
        // the export starts.
        QVERIFY(old.open(QIODevice::WriteOnly) && old.write("old") == 3);
    }

    prompter.choose(path);
    prompter.answer(Prompter::Answer::Ok);
    {
        // The pictures of two layers are far beyond 100 bytes.
        std::optional<FileSizeLimit> limited;
        if (target == QLatin1String("file"))
            limited.emplace(100);
        QTest::mouseClick(control(window, button), Qt::LeftButton);
    }

    QCOMPARE(prompter.lastCall().kind, PresetPrompter::Kind::Ask);
    QCOMPARE(prompter.lastCall().title, QStringLiteral("Lamellator"));
    QCOMPARE(prompter.lastCall().text,
             QStringLiteral("Cannot write file %1: %2").arg(QDir::toNativeSeparators(path), cause));
    // Hidden and System entries are listed too: the first would show a temporary file left behind
    // under a dotted name, and without the second a FIFO would not appear.
    QCOMPARE(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden | QDir::System),
             QStringList {QStringLiteral("old.jpg")});
    if (fifo) {
        // A FIFO has no old contents to compare, and opening one to read would wait for a writer.
        // It is enough that no regular file took its place.
        QVERIFY(!QFileInfo(path).isFile());
    } else {
        QFile old(path);
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), oldBytes);
    }
    PRESETPROMPTER_VERIFY(prompter);
}

// Takes the rows for both buttons from the cancel test; its dialog column is not fetched here, as
// no dialog opens.
void TestOutput::exportAfterFailedRunWritesNothing_data()
{
    exportCancelledWritesNothing_data();
}

// Draws a good board, types a bad length, and exports: the failed run has to stop the export and
// leave the good picture on the screen.
void TestOutput::exportAfterFailedRunWritesNothing()
{
    QFETCH(QString, button);
    WindowFixture fixture;
    PresetPrompter& prompter = fixture.prompter;
    MainWindow& window = fixture.window;
    showAndWait(window);
    window.document().setDesign(twoLayers());
    // Gives the window a picture to keep and makes the count 1.
    window.document().regenerate();
    const QImage before = shownPicture(window, QStringLiteral("Image1"));
    auto* length = control<QLineEdit>(window, QStringLiteral("length"));
    length->selectAll();
    // Return is not pressed, so clicking the export button has to commit the text before the run.
    QTest::keyClicks(length, "twenty");

    prompter.answer(Prompter::Answer::Ok);
    QTest::mouseClick(control(window, button), Qt::LeftButton);

    // No file dialog: a message tells why nothing can be exported.
    QCOMPARE(prompter.calls().size(), 1);
    QCOMPARE(prompter.lastCall().kind, PresetPrompter::Kind::Ask);
    QCOMPARE(prompter.lastCall().title, QStringLiteral("Lamellator"));
    QCOMPARE(prompter.lastCall().text,
             QStringLiteral("The board could not be drawn, so there is no picture to export.\n"
                            "The length is not a number."));
    // One run was made by the test and one by the export, which failed.
    QCOMPARE(window.document().regenerationCount(), 2);
    QVERIFY(control(window, QStringLiteral("Label31"))->isVisible());
    QCOMPARE(shownPicture(window, QStringLiteral("Image1")), before);
    PRESETPROMPTER_VERIFY(prompter);
}

// The preview paints the drawing for the printer as it is set in it: here a
// PDF on A3, laid out for that page.
void TestOutput::fullSizeDrawingPrintsOnTheChosenPages()
{
    // The printed text is read back with this tool, so without it there is nothing to check.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    WindowFixture fixture;
    PresetPrompter& prompter = fixture.prompter;
    MainWindow& window = fixture.window;
    showAndWait(window);
    window.document().setDesign(twoLayers());
    const int runs = window.document().regenerationCount();
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("drawing.pdf"));
    int pages = 0;
    bool previewed = false;
    // Takes the place of showing the preview. A failed check in here leaves only this lambda, and
    // the test goes on after the command.
    window.output().setPreviewStep([&](QPrintPreviewDialog& dialog) {
        previewed = true;
        QCOMPARE(dialog.objectName(), QStringLiteral("drawingpreview"));
        QCOMPARE(dialog.parentWidget(), &window);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        printer.setPageSize(QPageSize(QPageSize::A3));
        // Lays the drawing out for the same board and the same page as the preview will, so its
        // page count is the one to expect in the PDF.
        const Result<DrawingLayout> layout =
            fullSizeLayout(window.document().lastRegeneration()->evaluation, printer.pageLayout());
        QVERIFY(layout);
        pages = layout->pages;
        // Asks for the painting as the dialog does when it prints. The printer goes at the end of
        // the lambda, so the file is finished before it is read.
        Q_EMIT dialog.paintRequested(&printer);
    });
    trigger(window, "printdrawing");

    QVERIFY(previewed);
    QCOMPARE(window.document().regenerationCount(), runs + 1); // the drawing shows what the boxes hold
    // The two boards start on pages of their own, so even a small design needs two.
    QVERIFY(pages >= 2);
    QCOMPARE(pdfPages(path), pages);
    const QString text = pdfText(path);
    QVERIFY2(text.startsWith(QStringLiteral("Edge-Grain Cutting Board, full size (1:1) ") + rulerCheckText),
             qPrintable(text.left(120)));
    // Both places marked %1 take the same number, so for two pages the text is "Page 2 of 2". The
    // last page has to be one of the end-grain board.
    QVERIFY(text.contains(QStringLiteral("Page %1 of %1 - End-Grain Cutting Board").arg(pages)));
    PRESETPROMPTER_VERIFY(prompter);
}

// Two different reasons to refuse: a design that cannot be drawn at all, and one that is drawn but
// would need too many pages.
void TestOutput::fullSizeDrawingRefused_data()
{
    QTest::addColumn<Design>("design");
    QTest::addColumn<QString>("message");

    Design badKerf = twoLayers();
    // A fraction is not read as a number, so this kerf makes the run fail.
    badKerf.kerf = QStringLiteral("1/8");
    Design endless = twoLayers();
    endless.length = QStringLiteral("5000");
    endless.viewScale = 1;
    QTest::newRow("a failing design")
        << badKerf
        << QStringLiteral("The board could not be drawn, so there is no full-size drawing to print.\n"
                          "The kerf is not a number.");
    QTest::newRow("too many pages") << endless
                                    << QStringLiteral("The full-size drawing would take more than 1000 pages: it is "
                                                      "made for boards that a few pages hold.");
}

// One message that says why, and no preview.
void TestOutput::fullSizeDrawingRefused()
{
    // The design comes as a whole from the row, because each reason needs different fields.
    QFETCH(Design, design);
    QFETCH(QString, message);

    WindowFixture fixture;
    PresetPrompter& prompter = fixture.prompter;
    MainWindow& window = fixture.window;
    showAndWait(window);
    window.document().setDesign(design);
    bool previewed = false;
    // Only notes that it was called, so a preview opened by mistake fails the check below and does
    // not wait for a user.
    window.output().setPreviewStep([&previewed](QPrintPreviewDialog&) { previewed = true; });

    prompter.answer(Prompter::Answer::Ok);
    trigger(window, "printdrawing");

    QCOMPARE(prompter.calls().size(), 1);
    QCOMPARE(prompter.lastCall().text, message);
    QCOMPARE(prompter.lastCall().icon, Prompter::Icon::Warning);
    QVERIFY(!previewed);
    PRESETPROMPTER_VERIFY(prompter);
}

// Asks for About a second time while the window is open, and expects the same window and no second
// one.
void TestOutput::aboutTwiceLeavesOneWindow()
{
    WindowFixture fixture;
    MainWindow& window = fixture.window;
    showAndWait(window);
    trigger(window, "about");
    AboutWindow* first = window.aboutWindow();
    QVERIFY(first);
    QVERIFY(QTest::qWaitForWindowExposed(first));
    trigger(window, "about");

    QCOMPARE(window.aboutWindow(), first);
    // Counts over the whole application, as a second window would not be found through
    // aboutWindow, which gives just one. Each match adds 1.
    int shown = 0;
    for (QWidget* widget : QApplication::topLevelWidgets())
        shown += widget->objectName() == QLatin1String("Form2") && widget->isVisible();
    QCOMPARE(shown, 1);
    // Modeless: the main window stays usable beside it.
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QVERIFY(window.isEnabled());
    addLayers(window, 1);
    QCOMPARE(window.layerRowCount(), 1);
}

// OK only hides the window: the same object has to be there afterwards and be shown again by the
// next About.
void TestOutput::okHidesAndAboutShowsItAgain()
{
    WindowFixture fixture;
    MainWindow& window = fixture.window;
    showAndWait(window);
    trigger(window, "about");
    QPointer<AboutWindow> about = window.aboutWindow();
    QVERIFY(QTest::qWaitForWindowExposed(about));

    QTest::mouseClick(about->findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
    // Carries out deletions that were put off until later. Without this a window already marked
    // for deletion would still be there and pass the next check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(about);
    QVERIFY(!about->isVisible());

    trigger(window, "about");
    QCOMPARE(window.aboutWindow(), about.data());
    QVERIFY(about->isVisible());
}

// Closing by the window's own close box, unlike OK, destroys it, and the next About has to build a
// new one.
void TestOutput::closeBoxDestroysAndAboutCreatesItAnew()
{
    WindowFixture fixture;
    MainWindow& window = fixture.window;
    showAndWait(window);
    trigger(window, "about");
    QPointer<AboutWindow> first = window.aboutWindow();
    QVERIFY(QTest::qWaitForWindowExposed(first));

    QVERIFY(first->close());
    // Closing only marks the window for deletion, and the deletion happens when this event is
    // delivered. Until then the QPointer would not be null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!first);
    // The main window must not hand out a pointer to the window that is gone, or the next About
    // would use it.
    QCOMPARE(window.aboutWindow(), nullptr);

    trigger(window, "about");
    QVERIFY(window.aboutWindow());
    QVERIFY(window.aboutWindow()->isVisible());
}

// Builds the application object and runs the private slots in the order of their declaration, with
// each _data slot before the test it belongs to.
QTEST_MAIN(TestOutput)
#include "test_output.moc"
