/*
 * Drives the main window's layer rows with simulated clicks, keys and wheel turns, and checks that
 * the controls, the document's design and its regeneration count agree afterwards. Each test makes
 * its own window and shows it before adding rows, so counts start from zero and three clicks on
 * Add give 3. Controls are found by names numbered from 1, while the design's layers count from 0:
 * comboobject(2) belongs to layers.at(1). Places are given in twips, 15 to a pixel, with 400 twips
 * from one row to the next.
 */
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include "model/catalogue.h"
#include "ui/mainwindow.h"
#include "uitesthelpers.h"

// The layer rows: building and taking away rows, the commands that do it,
// the end-grain section that moves with them, and one regeneration per action.
class TestLayerRows : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void firstRowInPlace_data();
    void firstRowInPlace();
    void threeAddsDrawThreePurpleheartBands();
    void enterInRowBoxes_data();
    void enterInRowBoxes();
    void widthWaitsForEnter();
    void speciesTypedLetterByLetter();
    void speciesChosenFromTheList();
    void typingOffersMatchingSpecies_data();
    void typingOffersMatchingSpecies();
    void speciesPickedFromThePopup_data();
    void speciesPickedFromThePopup();
    void listRowsHoldTheirText_data();
    void listRowsHoldTheirText();
    void wheelOverSpeciesBoxScrollsWindow();
    void endGrainSectionMovesBeyondThirteenRows_data();
    void endGrainSectionMovesBeyondThirteenRows();
    void insertAndDeleteKeepRowsInPlace();
    void removingTheRowOfTheRunningButton();
    void removeLastLayer();
    void moveHook_data();
    void moveHook();
    void twoHundredRows();
    void loadedDesignShownWithoutRegenerating();

private:
    static void add(MainWindow& window, int times = 1);
    static QStringList offered(QCompleter* completer);
    static QComboBox* firstSpeciesBox(MainWindow& window);
    static QStringList shownLayers(const MainWindow& window);
    static Design threeLayers();
};

// The wheel over a species box that has not been clicked into must scroll the window, not change
// the species; otherwise scrolling past the rows would edit the design unnoticed.
void TestLayerRows::wheelOverSpeciesBoxScrollsWindow()
{
    WindowFixture fixture;
    MainWindow& window = fixture.window;
    showAndWait(window);
    add(window, 30); // the panel now reaches far below the view
    auto* species = control<QComboBox>(window, QStringLiteral("comboobject(2)"));
    auto* vscroll = control<QScrollBar>(window, QStringLiteral("vscroll1"));
    QVERIFY(species && vscroll);
    QVERIFY(vscroll->maximum() > 0);
    const int regenerations = window.document().regenerationCount();

    const QPoint at = species->rect().center();
    // An angle delta of -120 is one notch downwards. The event is sent to the box itself; if the
    // box ignores it, Qt passes it on to the parents.
    QWheelEvent down(at, species->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    QApplication::sendEvent(species, &down);
    QCOMPARE(species->currentText(), QStringLiteral("Purpleheart"));
    QCOMPARE(window.document().design().layers.at(1).woodType, QStringLiteral("Purpleheart"));
    // Neither the species nor the picture is touched, so no run may have been made.
    QCOMPARE(window.document().regenerationCount(), regenerations);
    QVERIFY(vscroll->value() > 0);

    // Once clicked into, the box takes the wheel like any Qt combo box.
    species->setFocus();
    // The same notch now steps to the next name of the list, from Purpleheart to Maple.
    QApplication::sendEvent(species, &down);
    QCOMPARE(species->currentText(), QStringLiteral("Maple"));
    QCOMPARE(window.document().design().layers.at(1).woodType, QStringLiteral("Maple"));
}

// Adds rows by clicking the Add button, as a user would, so each row costs one regeneration. The
// button is disabled at 200 rows, and clicks then add nothing.
void TestLayerRows::add(MainWindow& window, int times)
{
    QWidget* button = control(window, "addlayercmd");
    for (int k = 0; k < times; ++k)
        QTest::mouseClick(button, Qt::LeftButton);
}

// What the rows show, as "number species width" per row.
QStringList TestLayerRows::shownLayers(const MainWindow& window)
{
    // Reads on until a row number has no label, so the list's length is the number of rows found.
    // A row that has its label must have its two boxes too, since they are used unchecked. Suits
    // short lists: a row far out of view may have no controls yet, and the reading would end
    // there.
    QStringList rows;
    for (int i = 1;; ++i) {
        auto* number = window.findChild<QLabel*>(QStringLiteral("layerobject(%1)").arg(i));
        if (!number)
            break;
        rows << QStringLiteral("%1 %2 %3")
                    .arg(number->text(),
                         window.findChild<QComboBox*>(QStringLiteral("comboobject(%1)").arg(i))->currentText(),
                         window.findChild<QLineEdit*>(QStringLiteral("widthobject(%1)").arg(i))->text());
    }
    return rows;
}

// Three layers that differ in species and width, so any change of order shows. None is
// Purpleheart, which a new row starts with, so an added row stands out as well.
Design TestLayerRows::threeLayers()
{
    Design design;
    design.layers = {{QStringLiteral("Maple"), QStringLiteral("1")},
                     {QStringLiteral("Walnut"), QStringLiteral("2")},
                     {QStringLiteral("Cherry"), QStringLiteral("0.5")}};
    return design;
}

void TestLayerRows::firstRowInPlace_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place"); // twips; a height of 0: the control's own
    QTest::addColumn<QString>("caption");
    QTest::newRow("arrow") << "arrow(1)" << QRect(50, 1700, 255, 300) << "";
    QTest::newRow("layerobject") << "layerobject(1)" << QRect(375, 1750, 225, 250) << "1";
    QTest::newRow("comboobject") << "comboobject(1)" << QRect(650, 1700, 1250, 0) << "Purpleheart";
    QTest::newRow("widthobject") << "widthobject(1)" << QRect(1960, 1700, 500, 200) << "1";
    QTest::newRow("removebutton") << "removebutton(1)" << QRect(2550, 1720, 250, 250) << "X";
    // The insert button starts 200 twips above the row's own top of 1700, half a row's pitch, as
    // it inserts above its row.
    QTest::newRow("insertbutton") << "insertbutton(1)" << QRect(2900, 1500, 250, 250) << "<";
    QTest::newRow("insertdrop") << "insertdrop(1)" << QRect(360, 1800, 2775, 380) << "";
}

void TestLayerRows::firstRowInPlace()
{
    QFETCH(QString, name);
    QFETCH(QRect, place);
    QFETCH(QString, caption);
    WindowFixture fixture;
    MainWindow& window = fixture.window;
    showAndWait(window);
    add(window);

    QWidget* widget = control(window, name);
    QVERIFY(widget);
    QVERIFY(widget->isVisible());
    // The table's twips become pixels here: the arrow's 255 by 300 twips are 17 by 20 pixels.
    const QRect expected = twipsRect(place.x(), place.y(), place.width(), place.height());
    QCOMPARE(widget->pos(), expected.topLeft());
    QCOMPARE(widget->width(), expected.width());
    // A combo box keeps the height its style gives it, so its table row has 0 and only place and
    // width are compared.
    if (place.height() > 0)
        QCOMPARE(widget->height(), expected.height());

    // Stays empty for a control without text, such as arrow(1), a label that holds a picture; its
    // table row expects an empty caption.
    QString shown;
    if (auto* label = qobject_cast<QLabel*>(widget))
        shown = label->text();
    else if (auto* combo = qobject_cast<QComboBox*>(widget))
        shown = combo->currentText();
    else if (auto* edit = qobject_cast<QLineEdit*>(widget))
        shown = edit->text();
    else if (auto* button = qobject_cast<QPushButton*>(widget))
        shown = button->text();
    QCOMPARE(shown, caption);

    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        QVERIFY(combo->isEditable());
        QStringList items;
        for (int k = 0; k < combo->count(); ++k)
            items << combo->itemText(k);
        QStringList names;
        for (const Species& species : speciesCatalogue())
            names << species.name;
        // Same names in the same order: tests that step through the list with keys or wheel depend
        // on this order.
        QCOMPARE(items, names);
    }
    if (name == QLatin1String("arrow(1)"))
        QVERIFY(!static_cast<QLabel*>(widget)->pixmap().isNull());
    // In twips. The first row stands at 1700, and each further row 400 lower.
    QCOMPARE(window.newestRowTop(), 1700.0);
}

void TestLayerRows::threeAddsDrawThreePurpleheartBands()
{
    WindowFixture fixture;
    MainWindow& window = fixture.window;
    showAndWait(window);
    add(window, 3);
    QCOMPARE(window.document().regenerationCount(), 3);
    QVERIFY(control(window, "removelayercmd")->isEnabled());

    // Down the middle of the edge-grain picture: three runs of Purpleheart,
    // parted by the black borders.
    const QImage picture = shownPicture(window, "Image1");
    QVERIFY(!picture.isNull());
    // Compared exactly, so a pixel blended with the border counts as no Purpleheart and cannot
    // join two bands.
    const QColor purpleheart(91, 38, 66);
    int bands = 0;
    bool inband = false;
    // Counts the entries into a purple run, not the purple pixels: black, purple, purple, black,
    // purple would give 2.
    for (int y = 0; y < picture.height(); ++y) {
        const bool purple = picture.pixelColor(picture.width() / 2, y) == purpleheart;
        if (purple && !inband)
            ++bands;
        inband = purple;
    }
    QCOMPARE(bands, 3);
    // The materials line of Purpleheart, which is shown because the design uses that species.
    QVERIFY(control(window, "Label21")->isVisible());
    QVERIFY(control<QLabel>(window, "Label21")->text().startsWith(QStringLiteral("Purpleheart = ")));
}

void TestLayerRows::enterInRowBoxes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("onLineEdit"); // the key lands on the combo box's own line edit
    QTest::newRow("width box") << "widthobject(1)" << false;
    QTest::newRow("species box") << "comboobject(1)" << false;
    QTest::newRow("species box's line edit") << "comboobject(1)" << true;
}

// Enter must redraw exactly once wherever the key lands. A key that a combo box's line edit does
// not use up travels on to the combo box, so handling it in both would redraw twice.
void TestLayerRows::enterInRowBoxes()
{
    QFETCH(QString, name);
    QFETCH(bool, onLineEdit);
    WindowFixture fixture;
    MainWindow& window = fixture.window;
    showAndWait(window);
    add(window);
    QWidget* box = control(window, name);
    auto* combo = qobject_cast<QComboBox*>(box);
    // Only the rows for the species box set onLineEdit, so `combo` is not null where it is used
    // here.
    QWidget* target = onLineEdit ? combo->lineEdit() : box;
    if (combo) {
        // With the old name selected, the first typed letter replaces it.
        combo->lineEdit()->selectAll();
        QTest::keyClicks(target, "Walnut"); // a name not at the list's top
    }
    // Read after the typing, because each typed letter of a species makes a run of its own; the
    // difference below is then Enter's alone.
    const int before = window.document().regenerationCount();

    QTest::keyClick(target, Qt::Key_Return);
    QCOMPARE(window.document().regenerationCount(), before + 1);
    if (combo) {
        QCOMPARE(combo->currentText(), QStringLiteral("Walnut"));
        QCOMPARE(combo->count(), speciesCount); // nothing inserted
    } else {
        QCOMPARE(static_cast<QLineEdit*>(box)->text(), QStringLiteral("1"));
    }
}

// A typed width is written to the design at once, but the pictures wait for Enter. Species boxes
// differ: they redraw at each letter.
void TestLayerRows::widthWaitsForEnter()
{
    WindowFixture fixture;
    MainWindow& window = fixture.window;
    showAndWait(window);
    add(window);
    const int height = shownPicture(window, "Image1").height();
    auto* width = control<QLineEdit>(window, "widthobject(1)");
    width->selectAll();
    QTest::keyClicks(width, "2");
    QCOMPARE(window.document().design().layers[0].width, QStringLiteral("2"));
    // Still the one run that the Add click made.
    QCOMPARE(window.document().regenerationCount(), 1);
    QCOMPARE(shownPicture(window, "Image1").height(), height);

    QTest::keyClick(width, Qt::Key_Return);
    QCOMPARE(window.document().regenerationCount(), 2);
    // One more unit of width makes the board 300 twips higher, which is 20 pixels at 15 twips a
    // pixel.
    QCOMPARE(shownPicture(window, "Image1").height(), height + twips(300));
}

// Until the text is a full species name, the box is marked red and Label31 is shown; both must go
// with the last letter.
void TestLayerRows::speciesTypedLetterByLetter()
{
    WindowFixture fixture;
    MainWindow& window = fixture.window;
    showAndWait(window);
    add(window);
    auto* combo = control<QComboBox>(window, "comboobject(1)");
    combo->lineEdit()->selectAll();
    // The text is selected, so Delete empties the box. An empty name is no species either, and
    // Label31 appears.
    QTest::keyClick(combo, Qt::Key_Delete);
    QVERIFY(control(window, "Label31")->isVisible());

    const QString name = QStringLiteral("Walnut");
    // k is the number of letters typed so far. At k = 3 the box holds "Wal" and is marked; only at
    // k = 6 does "Walnut" match.
    for (int k = 1; k <= name.size(); ++k) {
        // Read afresh for each letter, so every single letter is shown to make one run, not just
        // the right total.
        const int before = window.document().regenerationCount();
        QTest::keyClick(combo, name.at(k - 1).toLatin1());
        QCOMPARE(combo->currentText(), name.left(k));
        QCOMPARE(window.document().regenerationCount(), before + 1);
        const bool complete = k == name.size();
        QCOMPARE(control(window, "Label31")->isVisible(), !complete);
        QCOMPARE(combo->styleSheet().contains(QStringLiteral("red")), !complete);
    }
    // The mark leaves the box as it was: same face, same size.
    QCOMPARE(combo->lineEdit()->font(), combo->font());
    QCOMPARE(combo->font(), window.font());
    QVERIFY(control(window, "Label24")->isVisible()); // Walnut's materials line
    QVERIFY(!control(window, "Label21")->isVisible());
    // A point inside the only layer, clear of the black border, has Walnut's colour, so the last
    // letter also redrew the picture.
    QCOMPARE(shownPicture(window, "Image1").pixelColor(20, 5), QColor(88, 68, 63));
}

void TestLayerRows::speciesChosenFromTheList()
{
    WindowFixture fixture;
    MainWindow& window = fixture.window;
    showAndWait(window);
    add(window);
    auto* combo = control<QComboBox>(window, "comboobject(1)");
    combo->setFocus();
    // The arrow key steps through the list as a choice from it would.
    QTest::keyClick(combo, Qt::Key_Down);
    QCOMPARE(combo->currentText(), QStringLiteral("Maple"));
    QCOMPARE(window.document().design().layers[0].woodType, QStringLiteral("Maple"));
    // One run for the added row and one for the choice; unlike a width, a chosen species needs no
    // Enter.
    QCOMPARE(window.document().regenerationCount(), 2);
    QCOMPARE(shownPicture(window, "Image1").pixelColor(20, 5), QColor(233, 202, 131));
}

// The window shown with one layer, its species box focused, the text selected.
QComboBox* TestLayerRows::firstSpeciesBox(MainWindow& window)
{
    // The caller starts with one regeneration counted, and its first key replaces the selected
    // "Purpleheart".
    showAndWait(window);
    add(window);
    auto* combo = control<QComboBox>(window, "comboobject(1)");
    combo->setFocus();
    combo->lineEdit()->selectAll();
    return combo;
}

// The names the pop-up shows, top to bottom.
QStringList TestLayerRows::offered(QCompleter* completer)
{
    QStringList names;
    // The pop-up's own model holds just the matches, so its row numbers are places among the
    // offers, not in the full species list.
    const QAbstractItemModel* model = completer->popup()->model();
    for (int row = 0; row < model->rowCount(); ++row)
        names << model->index(row, 0).data().toString();
    return names;
}

void TestLayerRows::typingOffersMatchingSpecies_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("offers"); // empty: no pop-up
    // Matching ignores case and looks anywhere in the name: "OAK" finds "White Oak". The offers
    // keep the catalogue's order, not the order of the best match.
    QTest::newRow("start of a name") << "wal" << QStringList {"Walnut"};
    QTest::newRow("inside a name, any case") << "OAK" << QStringList {"White Oak"};
    QTest::newRow("several, in list order") << "heart" << QStringList {"Purpleheart", "Yellowheart"};
    QTest::newRow("a whole name in another case") << "walnut" << QStringList {"Walnut"};
    QTest::newRow("no species") << "teak" << QStringList {};
}

void TestLayerRows::typingOffersMatchingSpecies()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, offers);
    WindowFixture fixture;
    MainWindow& window = fixture.window;
    QComboBox* combo = firstSpeciesBox(window);
    // Looked up among the children of the combo box, so the completer must stay a descendant of it
    // for this to find it.
    auto* completer = combo->findChild<QCompleter*>();
    QVERIFY(completer);
    // The box is emptied before the count is read, so clearing it does not count as one of the
    // typed letters.
    QTest::keyClick(combo, Qt::Key_Delete);
    const int before = window.document().regenerationCount();

    QTest::keyClicks(combo, typed);

    // The box holds what was typed, nothing more: the pop-up only offers.
    QCOMPARE(combo->currentText(), typed);
    QCOMPARE(window.document().design().layers.at(0).woodType, typed);
    // One run per letter, offers or not: "wal" adds 3. Showing the pop-up must add none.
    QCOMPARE(window.document().regenerationCount(), before + typed.size());
    QCOMPARE(completer->popup()->isVisible(), !offers.isEmpty());
    if (!offers.isEmpty())
        QCOMPARE(offered(completer), offers);
    QVERIFY(!completer->popup()->currentIndex().isValid()); // nothing highlighted by itself

    // Leaving the box with Tab keeps what was typed, in its case too.
    QTest::keyClick(completer->popup()->isVisible() ? static_cast<QWidget*>(completer->popup()) : combo, Qt::Key_Tab);
    QVERIFY(!combo->hasFocus());
    QCOMPARE(combo->currentText(), typed);
    // "walnut" must not turn into the offered "Walnut": only a pick from the pop-up may change the
    // text.
    QCOMPARE(window.document().design().layers.at(0).woodType, typed);
    QVERIFY(!completer->popup()->isVisible());
}

void TestLayerRows::speciesPickedFromThePopup_data()
{
    QTest::addColumn<QString>("how"); // click, highlight and Enter, or Enter alone
    QTest::addColumn<QString>("result");
    QTest::newRow("clicked") << "click"
                             << "White Oak";
    QTest::newRow("highlighted and Enter") << "down enter"
                                           << "White Oak";
    QTest::newRow("Enter with nothing highlighted") << "enter"
                                                    << "w";
}

// Three ways to end the pop-up. Click and highlight take the third offer; Enter with nothing
// highlighted keeps the "w" as typed.
void TestLayerRows::speciesPickedFromThePopup()
{
    QFETCH(QString, how);
    QFETCH(QString, result);
    WindowFixture fixture;
    MainWindow& window = fixture.window;
    QComboBox* combo = firstSpeciesBox(window);
    auto* completer = combo->findChild<QCompleter*>();
    QTest::keyClicks(combo, "w"); // Walnut, Yellowheart, White Oak
    QAbstractItemView* popup = completer->popup();
    QVERIFY(popup->isVisible());
    QCOMPARE(offered(completer).value(2), QStringLiteral("White Oak"));
    // Taken after the "w", whose own run is thereby left out.
    const int before = window.document().regenerationCount();

    if (how == QLatin1String("click")) {
        // visualRect() counts from the view's viewport, which is also where an item view takes its
        // mouse clicks, so the click goes there and not to the pop-up itself.
        const QRect item = popup->visualRect(popup->model()->index(2, 0));
        QTest::mouseClick(popup->viewport(), Qt::LeftButton, {}, item.center());
    } else {
        if (how.startsWith(QLatin1String("down"))) {
            // Nothing is highlighted at first, so three steps down pass rows 0 and 1 and reach row
            // 2, White Oak.
            for (int k = 0; k < 3; ++k)
                QTest::keyClick(popup, Qt::Key_Down);
            QCOMPARE(combo->currentText(), QStringLiteral("w")); // highlighting writes nothing
            QCOMPARE(window.document().regenerationCount(), before);
        }
        QTest::keyClick(popup, Qt::Key_Return);
    }

    // A pick is an edit of the species; Enter alone redraws as Enter does.
    QCOMPARE(combo->currentText(), result);
    QCOMPARE(window.document().design().layers.at(0).woodType, result);
    // One run in all three cases: a pick must not count once for the changed text and again for
    // the Enter or click.
    QCOMPARE(window.document().regenerationCount(), before + 1);
    QVERIFY(!popup->isVisible());
    // An editable QComboBox by default appends an unknown text to its list on Enter, and "w" would
    // be such an entry.
    QCOMPARE(combo->count(), speciesCount); // nothing inserted
    // Label31 stays only where the box still holds "w", which names no species.
    QCOMPARE(control(window, "Label31")->isVisible(), result == QLatin1String("w"));
}

void TestLayerRows::listRowsHoldTheirText_data()
{
    QTest::addColumn<bool>("popup"); // the typing pop-up, else the drop-down list
    QTest::newRow("drop-down list") << false;
    QTest::newRow("typing pop-up") << true;
}

// Checks that no row of either list is too low for its text, first by the font's height and then
// by looking for ink on the row's outermost pixel lines.
void TestLayerRows::listRowsHoldTheirText()
{
    QFETCH(bool, popup);
    WindowFixture fixture;
    MainWindow& window = fixture.window;
    QComboBox* combo = firstSpeciesBox(window);
    QAbstractItemView* view = nullptr;
    if (popup) {
        QTest::keyClicks(combo, "a"); // most names, among them Bubinga and Jatoba with their descenders
        view = combo->findChild<QCompleter*>()->popup();
    } else {
        combo->showPopup();
        view = combo->view();
    }
    QVERIFY(view->isVisible());
    const QFontMetrics metrics(view->font());
    // Grabbed from the viewport so that visualRect() below fits the picture. Row places are used
    // directly as pixel positions, which holds at a device pixel ratio of 1.
    const QImage image = view->viewport()->grab().toImage();
    // Without a fair number of rows the loop could pass having looked at hardly anything.
    QVERIFY(view->model()->rowCount() >= 5);
    for (int row = 0; row < view->model()->rowCount(); ++row) {
        const QModelIndex index = view->model()->index(row, 0);
        if (index == view->currentIndex())
            continue; // framed as the current one
        const QRect rect = view->visualRect(index);
        const QString name = index.data().toString();
        // The whole line of the font, ascent and descent, with room to spare.
        QVERIFY2(
            rect.height() >= metrics.height() + 2,
            qPrintable(
                QStringLiteral("%1: %2 px row for a %3 px line").arg(name).arg(rect.height()).arg(metrics.height())));
        // No ink on the row's first and last pixel lines: nothing is cut there.
        const QRect inside = rect & image.rect();
        // The background is sampled near the right end at mid height, beyond the names. The row
        // was first cut to the picture, since the last one may reach below the viewport.
        const QRgb back = image.pixel(inside.right() - 1, inside.center().y());
        // Any pixel that differs from the background on these two lines means that a letter
        // touches the row's edge.
        for (int y : {inside.top(), inside.bottom()}) {
            for (int x = inside.left(); x < inside.right(); ++x)
                QVERIFY2(image.pixel(x, y) == back,
                         qPrintable(QStringLiteral("%1: ink at %2, %3").arg(name).arg(x).arg(y)));
        }
    }
    if (!popup)
        combo->hidePopup();
}

// Up to 13 rows the section keeps its place; each further row moves it one pitch of 400 twips. For
// 20 rows that is 7 × 400 = 2800, so the heading goes from 6960 to 9760.
void TestLayerRows::endGrainSectionMovesBeyondThirteenRows_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("endGrainHeadingTop");
    QTest::addColumn<int>("stripCountTop");
    QTest::newRow("13 rows: in place") << 13 << 6960 << 9720;
    QTest::newRow("14 rows: one pitch down") << 14 << 7360 << 10120;
    QTest::newRow("20 rows") << 20 << 9760 << 12520;
}

void TestLayerRows::endGrainSectionMovesBeyondThirteenRows()
{
    QFETCH(int, rows);
    QFETCH(int, endGrainHeadingTop);
    QFETCH(int, stripCountTop);
    WindowFixture fixture;
    MainWindow& window = fixture.window;
    showAndWait(window);
    add(window, rows);

    QCOMPARE(control(window, "Label9")->y(), twips(endGrainHeadingTop));
    QCOMPARE(control(window, "Label18")->y(), twips(stripCountTop));
    // The heading gives the distance that all other controls of the section must share: 0 for 13
    // rows, 400 for 14.
    const int shift = endGrainHeadingTop - 6960;
    // The tops listed are those for 13 rows or fewer, so one table serves each case once the shift
    // is added.
    for (auto [name, top] : {std::pair {"Label8", 7440}, std::pair {"ripthickness", 7560}, std::pair {"Label10", 7680},
                             std::pair {"flipcheck", 8040}, std::pair {"Label20", 8640}, std::pair {"showstrip", 9000},
                             std::pair {"Label19", 9360}})
        QCOMPARE(control(window, name)->y(), twips(top + shift));
    // Nothing else moves with the rows.
    QCOMPARE(control(window, "Frame3(1)")->y(), twips(7440));
    // The panel reaches 50 twips below the strips line.
    QVERIFY(window.panelSize().height() >= stripCountTop + 255 + 50);

    // Taking the rows back to 13 puts the section back.
    for (int k = rows; k > 13; --k)
        QTest::mouseClick(control(window, "removelayercmd"), Qt::LeftButton);
    QCOMPARE(control(window, "Label9")->y(), twips(6960));
    QCOMPARE(control(window, "Label18")->y(), twips(9720));
}

void TestLayerRows::insertAndDeleteKeepRowsInPlace()
{
    WindowFixture fixture;
    MainWindow& window = fixture.window;
    showAndWait(window);
    window.document().setDesign(threeLayers());
    // setDesign() shows the design without a run, so this makes the first one; the insert and the
    // delete below then bring the count to 2 and 3.
    window.document().regenerate();
    const QPoint firstNumber = control(window, "layerobject(1)")->pos();

    QTest::mouseClick(control(window, "insertbutton(2)"), Qt::LeftButton);
    // The new layer goes above the row whose button was clicked, and the rows below it take the
    // next numbers.
    QCOMPARE(shownLayers(window), QStringList({"1 Maple 1", "2 Purpleheart 1", "3 Walnut 2", "4 Cherry 0.5"}));
    QCOMPARE(window.document().design().layerCount(), 4);
    QCOMPARE(window.document().regenerationCount(), 2);

    QTest::mouseClick(control(window, "removebutton(1)"), Qt::LeftButton);
    QCOMPARE(shownLayers(window), QStringList({"1 Purpleheart 1", "2 Walnut 2", "3 Cherry 0.5"}));
    QCOMPARE(window.document().regenerationCount(), 3);
    // The remaining layers close up: what was row 2 now stands where row 1 stood, and the newest
    // row is the third again.
    QCOMPARE(control(window, "layerobject(1)")->pos(), firstNumber);
    QCOMPARE(window.newestRowTop(), rowTop(3));
}

// The button clicked belongs to the row it removes. Deleting it at once would destroy it while its
// own click is still being handled, so the row must vanish first and be deleted later.
void TestLayerRows::removingTheRowOfTheRunningButton()
{
    WindowFixture fixture;
    MainWindow& window = fixture.window;
    showAndWait(window);
    window.document().setDesign(threeLayers());
    // A QPointer turns null when its widget is deleted, which lets the test watch the deletion
    // without touching a dead pointer.
    QPointer<QWidget> own = control(window, "removebutton(3)");

    QTest::mouseClick(own, Qt::LeftButton);
    QCOMPARE(shownLayers(window), QStringList({"1 Maple 1", "2 Walnut 2"}));
    // Gone for the user at once, deleted once the event loop runs.
    QVERIFY(!window.findChild<QWidget*>(QStringLiteral("removebutton(3)")));
    // Either order of events will do: already deleted, or still there but hidden.
    QVERIFY(!own || !own->isVisible());
    QTRY_VERIFY(!own);
    // The other controls of the row must go with the button; a leftover species box would be
    // counted here.
    QCOMPARE(window.findChildren<QComboBox*>().size(), 2);

    // The same row number built again works as new.
    add(window);
    // The name removebutton(3) is free again by now, so the lookup below finds the new button and
    // not the old one.
    QCOMPARE(shownLayers(window), QStringList({"1 Maple 1", "2 Walnut 2", "3 Purpleheart 1"}));
    QTest::mouseClick(control(window, "removebutton(3)"), Qt::LeftButton);
    QCOMPARE(window.document().design().layerCount(), 2);
}

void TestLayerRows::removeLastLayer()
{
    WindowFixture fixture;
    MainWindow& window = fixture.window;
    showAndWait(window);
    add(window);
    QWidget* remove = control(window, "removelayercmd");
    QVERIFY(remove->isEnabled());
    QTest::mouseClick(remove, Qt::LeftButton);
    QCOMPARE(window.document().design().layerCount(), 0);
    QVERIFY(!remove->isEnabled());
    // With no rows the value is one pitch above the first row's 1700, so the next row added lands
    // at 1700 again.
    QCOMPARE(window.newestRowTop(), 1300.0);
    // Removing the last layer makes a run too, although the design is then empty; the hint Label30
    // shows instead.
    QCOMPARE(window.document().regenerationCount(), 2);
    QVERIFY(control(window, "Label30")->isVisible());
    QTRY_VERIFY(!window.findChild<QComboBox*>());
}

// The layer of row k lands below row d, with d counted before the move and 0 meaning the top.
// Moving 1 below 3 therefore puts it last, and moving 2 below 1 leaves it where it is.
void TestLayerRows::moveHook_data()
{
    QTest::addColumn<int>("k");
    QTest::addColumn<int>("d");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<int>("regenerations");
    QTest::newRow("1 to the end") << 1 << 3 << QStringList({"1 Walnut 2", "2 Cherry 0.5", "3 Maple 1"}) << 1;
    QTest::newRow("3 to the top") << 3 << 0 << QStringList({"1 Cherry 0.5", "2 Maple 1", "3 Walnut 2"}) << 1;
    // Nothing changes, so nothing may be drawn.
    QTest::newRow("2 onto its own place") << 2 << 1 << QStringList({"1 Maple 1", "2 Walnut 2", "3 Cherry 0.5"}) << 0;
}

void TestLayerRows::moveHook()
{
    QFETCH(int, k);
    QFETCH(int, d);
    WindowFixture fixture;
    MainWindow& window = fixture.window;
    showAndWait(window);
    window.document().setDesign(threeLayers());
    // The design was set without a run, so the count compared below is that of the move alone.
    window.layers().moveLayerTo(k, d);
    // QTEST compares with the column of that name in the current data row.
    QTEST(shownLayers(window), "shown");
    QTEST(window.document().regenerationCount(), "regenerations");
}

// Add stops at 200 rows, while insert does not; the test goes to that limit, one past it and back.
void TestLayerRows::twoHundredRows()
{
    WindowFixture fixture;
    MainWindow& window = fixture.window;
    showAndWait(window);
    add(window, 199);
    QCOMPARE(window.document().regenerationCount(), 199);
    auto* addcmd = control(window, "addlayercmd");
    QVERIFY(addcmd->isEnabled());

    // Each action runs one regeneration, whatever the number of rows.
    add(window);
    QCOMPARE(window.document().regenerationCount(), 200);
    QVERIFY(!addcmd->isEnabled());
    // 1300 + 200 × 400 twips.
    QCOMPARE(window.newestRowTop(), 81300.0);

    auto* walnut = control<QComboBox>(window, "comboobject(1)");
    // Row 1 becomes Walnut so that the insert below visibly pushes it to row 2.
    walnut->lineEdit()->selectAll();
    QTest::keyClicks(walnut, "Walnut");
    // Read after the six letters, each of which made a run.
    const int typed = window.document().regenerationCount();

    QTest::mouseClick(control(window, "insertbutton(1)"), Qt::LeftButton);
    QCOMPARE(window.document().regenerationCount(), typed + 1);
    QCOMPARE(window.document().design().layerCount(), 201);
    QCOMPARE(control<QComboBox>(window, "comboobject(1)")->currentText(), QStringLiteral("Purpleheart"));
    QCOMPARE(control<QComboBox>(window, "comboobject(2)")->currentText(), QStringLiteral("Walnut"));
    QVERIFY(!addcmd->isEnabled()); // an insert appends whatever the count

    QTest::mouseClick(control(window, "removebutton(1)"), Qt::LeftButton);
    QCOMPARE(window.document().regenerationCount(), typed + 2);
    // Add is enabled at 200 rows here, though reaching 200 by adding disabled it: the button's
    // state follows the last action, not the count alone.
    QVERIFY(addcmd->isEnabled()); // every removal of the last row enables Add
    QCOMPARE(window.document().design().layerCount(), 200);

    // Rows far beyond 16-bit scroll values are reachable: row 200 scrolled
    // to the top of the view.
    auto* v = control<QScrollBar>(window, "vscroll1");
    // The bar counts in twips, so its range must take in the top of row 200, at 81300, which is
    // above the 16-bit limit of 32767.
    QVERIFY(v->maximum() > 81300);
    v->setValue(81300);
    QWidget* last = control(window, "comboobject(200)");
    // Measured from the central widget, so 0 means the top edge of the view. The species box
    // starts at its row's top, as the first row's does at 1700.
    QCOMPARE(last->mapTo(window.centralWidget(), QPoint(0, 0)).y(), 0);
}

void TestLayerRows::loadedDesignShownWithoutRegenerating()
{
    WindowFixture fixture;
    MainWindow& window = fixture.window;
    showAndWait(window);
    // More rows than the loaded design has, so showing it must also take two rows away.
    add(window, 5);
    const int before = window.document().regenerationCount();

    // As Open will do: the whole design written, shown, then one run.
    Design loaded = threeLayers();
    loaded.length = QStringLiteral("30");
    loaded.flipEveryOtherStrip = 2;
    loaded.showLeftoverStrip = 1;
    // The scale counts in tenths of a percent: 333 is shown as 33.3%.
    loaded.viewScale = 333;
    window.document().setDesign(loaded);
    QCOMPARE(window.document().regenerationCount(), before);
    QCOMPARE(shownLayers(window), QStringList({"1 Maple 1", "2 Walnut 2", "3 Cherry 0.5"}));
    QCOMPARE(control<QLineEdit>(window, "length")->text(), QStringLiteral("30"));
    QCOMPARE(control<QCheckBox>(window, "flipcheck")->checkState(), Qt::PartiallyChecked);
    QVERIFY(control<QCheckBox>(window, "showstrip")->isChecked());
    QCOMPARE(control<QScrollBar>(window, "scalescroll")->value(), 333);
    QCOMPARE(control<QLabel>(window, "scalelabel")->text(), QStringLiteral("33.3%"));
    // Filling the controls must not write back to the design; a control that reported its new
    // value as an edit could alter it.
    QCOMPARE(window.document().design(), loaded);
    window.document().regenerate();
    QCOMPARE(window.document().regenerationCount(), before + 1);

    // The dimmed state comes only from a file: clicks never give it back.
    auto* flip = control<QCheckBox>(window, "flipcheck");
    QList<int> values;
    for (int click = 0; click < 3; ++click) {
        // Clicked near the left end, where the tick box is, as a click in the middle of a wide
        // control may miss its short text.
        QTest::mouseClick(flip, Qt::LeftButton, {}, QPoint(8, flip->height() / 2));
        values << window.document().design().flipEveryOtherStrip;
    }
    // From 2, the dimmed state, the clicks give 1, 0 and 1. A box left with three states would
    // come round to 2 again.
    QCOMPARE(values, QList<int>({1, 0, 1}));
    QCOMPARE(flip->checkState(), Qt::Checked);
}

QTEST_MAIN(TestLayerRows)
#include "test_layerrows.moc"
