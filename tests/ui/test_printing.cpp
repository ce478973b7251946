// Print without a printer: the page written to a PDF file, the reports of
// a missing printer and of a file that cannot be written, and the whitened
// backgrounds that come back on every path.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <stdexcept>

#include "ui/output/printing.h"
#include "widgetlooks.h"

namespace {

// Prints images to PDF files in temporary folders, so that printing can be checked without a
// printer, and judges the result by counting page objects in the file's bytes and by rendering its
// first page back to pixels. The environment is first pointed at a print server that does not
// exist, so the missing-printer report is the same on any machine. A small window, Scene, is then
// whitened, grabbed and restored, and its looks before, during and after are compared. Checks that
// need the external poppler tools come after those that do not, and are left out or skipped when
// the tools are absent.
const QColor face(212, 208, 200);
const QColor white(Qt::white);
const QColor walnut(88, 68, 63);

// "/Type /Page" objects of a PDF, not counting the "/Type /Pages" tree.
int pdfPages(const QString& path)
{
    QFile file(path);
    // An unreadable file gives -1, which can never equal the page count a test expects.
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    // Latin-1 turns each byte into one character, so the binary streams in a PDF cannot upset the
    // decoding.
    const QString text = QString::fromLatin1(file.readAll());
    // The lookahead refuses a letter after "/Page": "/Type /Page /Parent" counts, "/Type /Pages"
    // does not. The space is optional because PDF allows "/Type/Page" too.
    return int(text.count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?![a-zA-Z])"))));
}

// The page count pdfInfo reads, or -1 when pdfInfo is missing or fails.
int pdfInfoPages(const QString& path)
{
    const QString pdfInfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
    if (pdfInfo.isEmpty())
        return -1;
    QProcess process;
    process.start(pdfInfo, {path});
    // waitForFinished() is false both when the program did not start and when 30 seconds pass, so
    // the exit code is read only from a process that ended.
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return -1;
    // The multiline option lets ^ match at the start of a later line, as "Pages:" is one of
    // several lines printed. "Pages:   1" gives 1.
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption)
            .match(QString::fromLocal8Bit(process.readAllStandardOutput()));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// The first page rendered at dpi by pdftoppm; null when pdftoppm is missing.
QImage renderPage(const QString& path, int dpi)
{
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (pdftoppm.isEmpty())
        return QImage();
    // With -singlefile the tool adds ".png" to the stem and no page number, so page.pdf becomes
    // page.pdf.page.png. It lies beside the PDF and goes away with the test's temporary folder.
    const QString stem = path + QStringLiteral(".page");
    QProcess process;
    process.start(pdftoppm, {"-r", QString::number(dpi), "-png", "-singlefile", "-f", "1", "-l", "1", path, stem});
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QImage();
    // A picture that cannot be loaded stays null through the conversion, so callers see the same
    // result as for a missing tool.
    return QImage(stem + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

// Each channel is compared by itself and the tolerance is inclusive. With 40, red (255, 0, 0)
// matches from (215, 40, 40) upwards in red, which leaves room for blended edge pixels but not for
// white paper.
bool near(const QColor& a, const QColor& b, int tolerance = 40)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance
           && qAbs(a.blue() - b.blue()) <= tolerance;
}

// The smallest rectangle holding every pixel near colour.
QRect boundsOf(const QImage& image, const QColor& colour)
{
    // A default QRect is null, and uniting it with a rectangle gives that rectangle, so the first
    // match sets the bounds. Matches at (2, 3) and (5, 4) give left 2, top 3, width 4, height 2.
    // Without a match the result stays empty, which callers test with isEmpty().
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (near(image.pixelColor(x, y), colour))
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

QImage solid(QSize size, const QColor& colour)
{
    QImage image(size, QImage::Format_RGB32);
    // A new QImage holds uninitialised pixels until it is filled.
    image.fill(colour);
    return image;
}

std::unique_ptr<QPrinter> pdfPrinter(const QString& path)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(path);
    // The paper size is fixed so that the printable area, and with it the expected place of the
    // image, does not follow the machine's default paper.
    printer->setPageSize(QPageSize(QPageSize::A4));
    return printer;
}

// A window like the main one, in small: a menu bar, a client area holding a
// panel with every kind of control Print meets, two layer rows, two picture
// labels, a window scroll bar, and a child window beside it.
struct Scene
{
    // The window owns the widgets below directly or through their parents, so the pointers are
    // plain views that die with it and must not be deleted.
    QMainWindow window;
    QWidget* panel = nullptr;
    QLabel* label = nullptr;
    QGroupBox* frame = nullptr;
    QLabel* frameLabel = nullptr;
    QCheckBox* check = nullptr;
    QPushButton* button = nullptr;
    QComboBox* plainCombo = nullptr;
    // Kept hidden, to show that a control nobody sees is whitened and restored as well.
    QLineEdit* holder = nullptr;
    QList<QWidget*> settingBoxes;
    // Width box and combo box alternate: index 0 is the width of row 1, index 1 its combo box,
    // index 2 the width of row 2. The combo boxes are also in combos, under their own type.
    QList<QWidget*> rowBoxes;
    QList<QComboBox*> combos;
    QScrollBar* scalescroll = nullptr;
    QScrollBar* hscroll = nullptr;
    QLabel* image1 = nullptr; // empty: named to be passed over
    QLabel* image2 = nullptr; // shows a picture
    QWidget* about = nullptr;
    QLabel* aboutLabel = nullptr;

    Scene()
    {
        window.setObjectName(QStringLiteral("Form1"));
        // An entry in the menu gives the menu bar something to show, so the whole window is taller
        // than its client area.
        window.menuBar()->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("&Print..."));
        auto* client = new QWidget;
        window.setCentralWidget(client);
        window.resize(420, 300);
        panel = new QWidget(client);
        panel->setObjectName(QStringLiteral("Picture3"));
        panel->setGeometry(0, 0, 400, 260);

        label = place(new QLabel(QStringLiteral("Thickness:"), panel), 8, 8, 70, 17);
        int top = 8;
        for (const char* name : {"thickness", "length", "kerf", "ripthickness"}) {
            auto* box = place(new QLineEdit(panel), 80, top, 65, 19);
            box->setObjectName(QString::fromLatin1(name));
            settingBoxes.append(box);
            top += 24;
        }
        holder = place(new QLineEdit(panel), 0, 0, 10, 10);
        holder->setObjectName(QStringLiteral("Text1"));
        // Hidden explicitly, because showing the window would otherwise show this child with the
        // rest.
        holder->hide();
        frame = place(new QGroupBox(QStringLiteral("Materials List (Widths)"), panel), 160, 8, 120, 80);
        frameLabel = place(new QLabel(QStringLiteral("Maple = 2\""), frame), 8, 24, 100, 17);
        check = place(new QCheckBox(QStringLiteral("Enable black borders?"), panel), 160, 96, 150, 17);
        button = place(new QPushButton(QStringLiteral("Export As .jpg"), panel), 160, 120, 97, 25);
        plainCombo = place(new QComboBox(panel), 300, 96, 90, 22);
        plainCombo->addItem(QStringLiteral("Maple"));
        scalescroll = place(new QScrollBar(Qt::Horizontal, panel), 300, 8, 90, 17);
        for (int row = 1; row <= 2; ++row) {
            auto* width = place(new QLineEdit(panel), 8, 110 + row * 27, 50, 19);
            width->setObjectName(QStringLiteral("widthobject(%1)").arg(row));
            auto* combo = place(new QComboBox(panel), 64, 110 + row * 27, 90, 22);
            // Only an editable combo box has a line edit. The whitening test calls lineEdit() on
            // these boxes and relies on its not being null.
            combo->setEditable(true);
            combo->setObjectName(QStringLiteral("comboobject(%1)").arg(row));
            rowBoxes << width << combo;
            combos.append(combo);
        }
        image1 = place(new QLabel(panel), 300, 130, 90, 40);
        image1->setObjectName(QStringLiteral("Image1"));
        image2 = place(new QLabel(panel), 300, 180, 90, 60);
        image2->setObjectName(QStringLiteral("Image2"));
        // The picture has the size of its label, so it covers the label completely without
        // scaling.
        image2->setPixmap(QPixmap::fromImage(solid(QSize(90, 60), walnut)));
        hscroll = place(new QScrollBar(Qt::Horizontal, client), 0, 260, 400, 17);
        hscroll->setObjectName(QStringLiteral("HScroll1"));

        // Qt::Window makes this a top-level window of its own although Form1 owns it, so it is
        // found among the window's children but is not drawn in its client area.
        about = new QWidget(&window, Qt::Window);
        about->setObjectName(QStringLiteral("Form2"));
        aboutLabel = new QLabel(QStringLiteral("Lamellator"), about);
    }

    // Returns the widget under its own type, so that creating, placing and storing it fit in one
    // expression.
    template <typename T>
    static T* place(T* widget, int x, int y, int w, int h)
    {
        widget->setGeometry(x, y, w, h);
        return widget;
    }

    // Image1, empty, is passed over by name, as the main window names its pictures.
    std::function<bool(const QWidget*)> passOver() const
    {
        // The lambda takes a copy of the pointer instead of this, so it depends on the label alone
        // and not on the Scene object.
        QLabel* passed = image1;
        return [passed](const QWidget* widget) { return widget == passed; };
    }

    bool printWhitened(const std::function<bool(QString*)>& print, QString* error = nullptr)
    {
        // The leading :: is needed: inside the struct the member's own name hides the free
        // function, and the call would not match the member's parameters.
        return ::printWhitened(&window, passOver(), print, error);
    }

    // What the user sees of widget's background, in the client area's image:
    // near its right end, past any left-aligned text and inside any frame.
    QColor seen(const QImage& client, const QWidget* widget) const
    {
        // For the 400 by 260 panel the spot is (396, 130), to the right of its children, which end
        // at 390. For the label, 70 by 17, it is (66, 8). The spot is then mapped from the
        // widget's coordinates to the client area's.
        const QPoint spot(widget->width() - 4, widget->height() / 2);
        return client.pixelColor(widget->mapTo(window.centralWidget(), spot));
    }
};

} // namespace

class TestPrinting : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void noDefaultPrinterIsReported();
    void imageGoesOnOnePageScaledToFit_data();
    void imageGoesOnOnePageScaledToFit();
    void failuresNameTheTargetAndTheReason_data();
    void failuresNameTheTargetAndTheReason();
    void clientImageLeavesOutTheMenuBar();
    void backgroundsAreWhiteWhilePrintingAndRestoredOnEveryPath_data();
    void backgroundsAreWhiteWhilePrintingAndRestoredOnEveryPath();
    void whitenedWindowReachesThePage();

private:
    // A member and not a local, so the folder lasts as long as the tests do. The socket named
    // inside it is never created.
    QTemporaryDir m_noCups;
};

void TestPrinting::initTestCase()
{
    // No print server at all, whatever the machine has: the default printer
    // is looked up on a socket that does not exist.
    QVERIFY(m_noCups.isValid());
    // The environment takes bytes, so the path is encoded the way file names are.
    qputenv("CUPS_SERVER", QFile::encodeName(m_noCups.filePath(QStringLiteral("no-cupsd.sock"))));
    // These two variables can name a default printer by themselves, so they must not leak in from
    // the user's session.
    qunsetenv("LPDEST");
    qunsetenv("PRINTER");
}

void TestPrinting::noDefaultPrinterIsReported()
{
    QString error;
    QVERIFY(!printToDefaultPrinter(solid(QSize(40, 30), Qt::red), &error));
    // Just the opening sentence is fixed here; what follows it is left free.
    QVERIFY2(error.startsWith(QStringLiteral("There is no default printer.")), qPrintable(error));
    QVERIFY(!printToDefaultPrinter(solid(QSize(40, 30), Qt::red), nullptr)); // no text asked for
}

void TestPrinting::imageGoesOnOnePageScaledToFit_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPageLayout::Orientation>("orientation");
    // The rows cover both limits of the fit: wide images are stopped by the page's width, the tall
    // one by its height.
    QTest::newRow("wide, as the main window") << QSize(822, 700) << QPageLayout::Portrait;
    QTest::newRow("very wide") << QSize(900, 100) << QPageLayout::Portrait;
    QTest::newRow("tall") << QSize(100, 900) << QPageLayout::Portrait;
    QTest::newRow("small, scaled up") << QSize(30, 20) << QPageLayout::Portrait;
    QTest::newRow("landscape page") << QSize(822, 700) << QPageLayout::Landscape;
}

void TestPrinting::imageGoesOnOnePageScaledToFit()
{
    QFETCH(QSize, size);
    QFETCH(QPageLayout::Orientation, orientation);
    QTemporaryDir directory;
    QVERIFY(directory.isValid());
    const QString path = directory.filePath(QStringLiteral("page.pdf"));
    auto printer = pdfPrinter(path);
    // The orientation has to be set before painting begins, as an active printer does not accept a
    // new page layout.
    printer->setPageOrientation(orientation);

    QString error;
    QVERIFY2(printImage(solid(size, Qt::red), *printer, &error), qPrintable(error));
    // A success must leave the error text alone, so callers may treat a text as a sign of failure.
    QVERIFY(error.isEmpty());
    QVERIFY(QFileInfo(path).size() > 0);
    QCOMPARE(pdfPages(path), 1);
    const int pages = pdfInfoPages(path);
    // A negative count means the tool gave no answer, and the count from the file's bytes then
    // stands alone.
    if (pages >= 0)
        QCOMPARE(pages, 1);

    // The rendering and the printable area must use the same resolution, or their pixels could not
    // be compared. At 40 dpi a pixel is about 0.6 mm, and the pixel scan stays short.
    constexpr int dpi = 40;
    const QImage page = renderPage(path, dpi);
    if (page.isNull())
        QSKIP("pdftoppm (poppler-utils) is not installed: the place of the image on the page is not checked");
    // Fitted into the printable area with its proportions, at the top, centred across.
    const QRect area = printer->pageLayout().paintRectPixels(dpi);
    // In an area of, say, 300 by 440 pixels, a 900 by 100 image becomes 300 by 33 and starts at
    // the left edge. A 100 by 900 image becomes 48 by 440 and starts (300 - 48) / 2 = 126 pixels
    // in.
    const QSize fitted = size.scaled(area.size(), Qt::KeepAspectRatio);
    const QRect expected(area.left() + (area.width() - fitted.width()) / 2, area.top(), fitted.width(),
                         fitted.height());
    const QRect found = boundsOf(page, Qt::red);
    // Two pixels of play allow for rounding in the scaling, in the page layout and in the
    // rendering.
    const auto close = [](int a, int b) { return qAbs(a - b) <= 2; };
    QVERIFY2(close(found.left(), expected.left()) && close(found.top(), expected.top())
                 && close(found.right(), expected.right()) && close(found.bottom(), expected.bottom()),
             qPrintable(QStringLiteral("image at %1,%2 %3x%4 on the page, expected %5,%6 %7x%8")
                            .arg(found.x())
                            .arg(found.y())
                            .arg(found.width())
                            .arg(found.height())
                            .arg(expected.x())
                            .arg(expected.y())
                            .arg(expected.width())
                            .arg(expected.height())));
}

void TestPrinting::failuresNameTheTargetAndTheReason_data()
{
    QTest::addColumn<bool>("empty");
    QTest::addColumn<QString>("file"); // relative to a temporary folder
    QTest::addColumn<QStringList>("mentions");

    // The path is a good one in this row, so the empty image is the sole reason to fail.
    QTest::newRow("nothing to print") << true << "page.pdf" << QStringList {"There is nothing to print."};
    // The folder is never created, so the file cannot be opened for writing.
    QTest::newRow("folder missing") << false << "missing/page.pdf"
                                    << QStringList {"Could not start printing on", "missing/page.pdf",
                                                    "does not exist"};
}

void TestPrinting::failuresNameTheTargetAndTheReason()
{
    QFETCH(bool, empty);
    QFETCH(QString, file);
    QFETCH(QStringList, mentions);
    QTemporaryDir directory;
    QVERIFY(directory.isValid());
    const QString path = directory.filePath(file);
    auto printer = pdfPrinter(path);

    QString error;
    QVERIFY(!printImage(empty ? QImage() : solid(QSize(40, 30), Qt::red), *printer, &error));
    // Fragments are looked for instead of the whole message, because it holds the path of a
    // temporary folder.
    for (const QString& mention : mentions)
        QVERIFY2(error.contains(mention), qPrintable(error));
    // A failed print must leave no file behind, in particular not an empty page for the image that
    // was refused.
    QVERIFY(!QFile::exists(path));
}

void TestPrinting::clientImageLeavesOutTheMenuBar()
{
    Scene scene;
    scene.window.show();
    // Waiting handles the pending layout events, so the central widget has its final size when the
    // image is taken.
    QVERIFY(QTest::qWaitForWindowExposed(&scene.window));
    QCOMPARE(clientImage(&scene.window).size(), scene.window.centralWidget()->size());
    // A widget that is not a main window has no central widget, and its client image is the whole
    // widget.
    QWidget plain;
    plain.resize(120, 80);
    QCOMPARE(clientImage(&plain).size(), QSize(120, 80));
}

void TestPrinting::backgroundsAreWhiteWhilePrintingAndRestoredOnEveryPath_data()
{
    QTest::addColumn<QString>("outcome"); // printed, failed or threw
    QTest::newRow("printed") << "printed";
    QTest::newRow("printer failed") << "failed";
    QTest::newRow("print threw") << "threw";
}

void TestPrinting::backgroundsAreWhiteWhilePrintingAndRestoredOnEveryPath()
{
    QFETCH(QString, outcome);
    Scene scene;
    // Looks of their own that Print must give back as they were: colours,
    // an opaque label, a box marked by a style sheet, a coloured window.
    setBackground(scene.label, Qt::red);
    setBackground(scene.settingBoxes.at(0), Qt::yellow);
    setBackground(scene.rowBoxes.at(1), Qt::green);
    setBackground(scene.button, Qt::cyan);
    setBackground(&scene.window, walnut);
    scene.settingBoxes.at(2)->setStyleSheet(QStringLiteral("QLineEdit { border: 2px solid red; }"));
    scene.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&scene.window));
    // Both records are taken after the window is exposed, because showing a window lets the style
    // and the layout adjust its widgets. Earlier records could differ later for reasons that have
    // nothing to do with printing.
    const QStringList before = widgetLooks(scene.window);
    const QImage shown = clientImage(&scene.window);

    // Passed over: no background of their own, or not the main window's.
    const QList<QWidget*> passedOver {scene.scalescroll,      scene.hscroll,    scene.image1, scene.image2,
                                      scene.window.menuBar(), scene.aboutLabel, scene.about};
    const QList<QWidget*> coloured {scene.panel,      scene.label,  scene.frame,
                                    scene.frameLabel, scene.check,  scene.button,
                                    scene.plainCombo, scene.holder, scene.window.centralWidget()};
    const QList<QWidget*> boxes = scene.settingBoxes + scene.rowBoxes;

    // QVERIFY returns without a value, which a lambda returning bool cannot do. Names are
    // therefore collected here and judged once printWhitened has returned.
    QStringList notWhite;
    QStringList touched;
    QImage whilePrinting;
    const auto print = [&](QString* error) -> bool {
        for (QWidget* widget : coloured + boxes + QList<QWidget*> {&scene.window}) {
            if (background(widget) != white)
                notWhite.append(widget->objectName() + QLatin1Char('/')
                                + QLatin1String(widget->metaObject()->className()));
        }
        for (QWidget* widget : passedOver) {
            // Qt sets this attribute on a widget given a palette of its own, not on one that
            // merely inherits its parent's, so it tells whether the widget itself was changed.
            if (widget->testAttribute(Qt::WA_SetPalette))
                touched.append(widget->objectName());
        }
        whilePrinting = clientImage(&scene.window);
        // An editable species box is white in its own text part too.
        for (QComboBox* combo : scene.combos) {
            if (combo->lineEdit()->palette().color(QPalette::Base) != white)
                notWhite.append(combo->objectName() + QStringLiteral("'s text"));
        }
        if (outcome == QLatin1String("failed")) {
            *error = QStringLiteral("Printing on \"Office\" failed: the printer reports an error.");
            return false;
        }
        // The exception has to end inside printWhitened and come back as false with its text in
        // error. If it got out, the comparisons below would not be reached.
        if (outcome == QLatin1String("threw"))
            throw std::runtime_error("out of paper");
        return true;
    };
    QString error;
    const bool printed = scene.printWhitened(print, &error);

    // While printing: every background white, as the page shows them, and
    // the controls without one left alone.
    QVERIFY2(notWhite.isEmpty(), qPrintable(notWhite.join(", ")));
    QVERIFY2(touched.isEmpty(), qPrintable(touched.join(", ")));
    // The casts give the list one element type. The two boxes are ones that had no colour set
    // above, so default looks are seen to turn white as well.
    for (const QWidget* widget :
         {static_cast<QWidget*>(scene.panel), static_cast<QWidget*>(scene.label),
          static_cast<QWidget*>(scene.frameLabel), scene.settingBoxes.at(1), scene.rowBoxes.at(0)})
        QVERIFY2(scene.seen(whilePrinting, widget) == white, qPrintable(widget->objectName()));
    // True is expected for "printed" alone; a failure and an exception both give false.
    QCOMPARE(printed, outcome == QLatin1String("printed"));
    if (outcome == QLatin1String("failed"))
        QCOMPARE(error, QStringLiteral("Printing on \"Office\" failed: the printer reports an error."));
    else if (outcome == QLatin1String("threw"))
        QVERIFY2(error.contains(QStringLiteral("out of paper")), qPrintable(error));

    // After: every widget exactly as it was, and so the window to the pixel.
    QCOMPARE(widgetLooks(scene.window), before);
    QCOMPARE(clientImage(&scene.window), shown);
}

void TestPrinting::whitenedWindowReachesThePage()
{
    Scene scene;
    // The classic button face as the window's colours, so that a page that
    // was not whitened shows it unmistakably.
    QPalette palette = scene.window.palette();
    // Setting the window's palette passes both colours on to its children.
    palette.setColor(QPalette::Window, face);
    palette.setColor(QPalette::Button, face);
    scene.window.setPalette(palette);
    // A plain child widget paints no background by itself. With this set, the panel fills its area
    // with its own window colour.
    scene.panel->setAutoFillBackground(true);
    scene.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&scene.window));
    // Checked first, because a window that never had the face colour would make the white page
    // below prove nothing.
    QCOMPARE(scene.seen(clientImage(&scene.window), scene.panel), face);

    QTemporaryDir directory;
    QVERIFY(directory.isValid());
    const QString path = directory.filePath(QStringLiteral("window.pdf"));
    auto printer = pdfPrinter(path);
    QString error;
    // The image must be taken inside the callback: the backgrounds are white only while it runs,
    // as the face colour seen again afterwards confirms.
    const bool printed = scene.printWhitened(
        [&](QString* failure) { return printImage(clientImage(&scene.window), *printer, failure); }, &error);
    QVERIFY2(printed, qPrintable(error));
    QCOMPARE(pdfPages(path), 1);
    QCOMPARE(scene.seen(clientImage(&scene.window), scene.panel), face);

    const QImage page = renderPage(path, 40);
    if (page.isNull())
        QSKIP("pdftoppm (poppler-utils) is not installed: the printed page is not looked at");
    // The picture label shows on paper; around it the window's backgrounds
    // are white, with hardly a pixel of the face colour.
    QVERIFY(!boundsOf(page, walnut).isEmpty());
    qint64 facePixels = 0;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x)
            facePixels += near(page.pixelColor(x, y), face, 6);
    }
    // Less than one percent, written as a multiplication to stay in integers. An A4 page at 40 dpi
    // has about 155,000 pixels, so fewer than about 1,550 may have the face colour.
    QVERIFY2(facePixels * 100 < qint64(page.width()) * page.height(),
             qPrintable(QStringLiteral("%1 pixels of the face colour").arg(facePixels)));
}

QTEST_MAIN(TestPrinting)
#include "test_printing.moc"
