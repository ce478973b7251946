// The woods the window offers: the library switch in the Tools menu, the
// species boxes it fills, and the Species dialog of the user's own species.
#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include "files/designfile.h"
#include "files/settingsstore.h"
#include "model/catalogue.h"
#include "model/evaluation.h"
#include "model/specieslibrary.h"
#include "model/cutlist.h"
#include "support/pdftext.h"
#include "support/presetprompter.h"
#include "support/testdesigns.h"
#include "ui/layers/layerrow.h"
#include "ui/shop/cutlistwindow.h"
#include "ui/species/speciescontroller.h"
#include "ui/species/speciesdialog.h"
#include "ui/species/specieseditor.h"
#include "ui/species/speciestablemodel.h"
#include "uitesthelpers.h"

namespace {

// The separator counts as an entry here, with an empty text, so a position in this list is the
// same position in the box.
QStringList listed(const QComboBox* combo)
{
    QStringList names;
    for (int k = 0; k < combo->count(); ++k)
        names << combo->itemText(k);
    return names;
}

// Qt has no public query for a separator; QComboBox marks one by this accessible description,
// which is what its own delegate looks at.
bool isSeparator(const QComboBox* combo, int k)
{
    return combo->itemData(k, Qt::AccessibleDescriptionRole).toString() == QLatin1String("separator");
}

// The library's names beyond the nine and the user's, in name order.
QStringList furtherNames(const QList<WoodSpecies>& user = {})
{
    QStringList names;
    // Starting at speciesCount leaves out the nine, which relies on their standing first in
    // speciesLibrary().
    for (std::size_t k = speciesCount; k < speciesLibrary().size(); ++k)
        names << speciesLibrary()[k].name;
    for (const WoodSpecies& species : user)
        names << species.name;
    // The user's names are sorted in among the library's, not put after them, and case plays no
    // part in the order.
    std::sort(names.begin(), names.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return names;
}

void setLibrary(bool on)
{
    // Read, change one field and save back, so the other settings survive. Callers do this before
    // they build their WindowFixture; a test that switches while a window is open goes through the
    // action or window.species() instead.
    ShopSettings settings = SettingsStore::shopSettings();
    settings.library = on;
    SettingsStore::saveShopSettings(settings);
}

// The one user species the tests share. Whole values are compared, so the test that types it into
// the editor has to enter just these figures and tick open pores alone.
WoodSpecies bogOak()
{
    WoodSpecies species;
    species.name = QStringLiteral("Bog Oak");
    species.red = 40;
    species.green = 32;
    species.blue = 24;
    species.janka = 1400;
    species.density = 800;
    species.openPores = true;
    species.oily = false;
    species.irritant = false;
    return species;
}

// The species box of the first row, focused, its text selected.
QComboBox* firstBox(MainWindow& window)
{
    auto* combo = control<QComboBox>(window, "comboobject(1)");
    if (!combo)
        return nullptr;
    // With the whole text selected, the first key typed replaces it: typing Padauk over Maple
    // gives "Padauk", not the two names run together. Null when the row has no box, which the
    // callers check.
    combo->setFocus();
    combo->lineEdit()->selectAll();
    return combo;
}

// Reads one fixed pixel of the picture. The tests that use it show designs of a single layer, so
// the point needs no working out from layer widths.
QColor drawnColour(MainWindow& window)
{
    return shownPicture(window, "Image1").pixelColor(20, 5);
}

// The action must return while the dialog is still open, and the dialog must be a child of the
// window, or nothing is found here. The result can be null, so callers verify it first.
SpeciesDialog* openSpecies(MainWindow& window)
{
    trigger(window, "species");
    return window.findChild<SpeciesDialog*>(QStringLiteral("speciesdialog"));
}

// Passes a null dialog on as a null editor, so one QVERIFY on the result covers both cases.
SpeciesEditor* editorOf(SpeciesDialog* dialog)
{
    return dialog ? dialog->editor() : nullptr;
}

void clickOk(SpeciesEditor* editor)
{
    // QVERIFY returns from this helper only. A missing button box marks the test as failed, yet
    // the caller runs on with nothing clicked.
    auto* buttons = editor->findChild<QDialogButtonBox*>(QStringLiteral("specieseditorbuttons"));
    QVERIFY(buttons);
    QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
}

// Selects the dialog's row of the species named.
bool selectRow(SpeciesDialog* dialog, const QString& name)
{
    // The view's own model is searched, so rows count in the order shown and the index is valid
    // for setCurrentIndex() under any sorting. A name that is not listed leaves the selection as
    // it was and gives false.
    QAbstractItemModel* model = dialog->table()->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        if (model->index(row, SpeciesTableModel::Name).data().toString() == name) {
            dialog->table()->setCurrentIndex(model->index(row, SpeciesTableModel::Name));
            return true;
        }
    }
    return false;
}

} // namespace

// Drives the real window with a PresetPrompter in place of the user's answers. The tests share the
// settings store and the temporary folder but no window: each builds its own fixture, after
// writing the settings it wants.
class TestSpecies : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    // Qt Test runs this before every test function and again before each data row, so rows of one
    // test do not see each other's settings.
    void init();
    void boxesFollowTheLibrarySwitch();
    void libraryNameDrawsOnlyWithTheLibrary();
    void completerFindsTheLibrary();
    void savedFileCarriesTheSpecies();
    void dialogAddsASpeciesThatDraws();
    void editedSpeciesDrawsAnew();
    void vectorExportFindsTheLibrary();
    // Qt Test finds the table by its name: the test function's name with _data added. Renaming one
    // means renaming the other.
    void editorRefusesBadSpecies_data();
    void editorRefusesBadSpecies();
    void removedSpeciesTakesItsPrice();
    void tableSortsByItsFigures();
    void shopSettingsKeepTheSpecies();
    void cutListShowsChecksAndWeight();
    void sheetListsChecksAndWeight();

private:
    // Holds the exported files and stands in as home folder; it is deleted with the test object.
    // Each test that writes a file uses a name of its own.
    QTemporaryDir m_dir;
};

void TestSpecies::initTestCase()
{
    // The folder is checked before its path is used as HOME. Both redirections come before the
    // first window, so the tests keep away from the settings of whoever runs them.
    QVERIFY(m_dir.isValid());
    qputenv("HOME", QFile::encodeName(m_dir.path()));
    QStandardPaths::setTestModeEnabled(true);
}

void TestSpecies::init()
{
    // Saving the defaults wipes what the test before left. Tests count on it: the switch starts
    // off, and the table starts with no user species in it.
    SettingsStore::saveShopSettings(ShopSettings());
}

void TestSpecies::boxesFollowTheLibrarySwitch()
{
    WindowFixture fixture;
    MainWindow& window = fixture.window;
    QVERIFY(fixture.show(designOf({"Maple:1", "Walnut:2"})));
    showAndWait(window);
    auto* library = window.findChild<QAction*>(QStringLiteral("library"));
    QVERIFY(library && library->isCheckable() && !library->isChecked());
    QCOMPARE(library->text(), QStringLiteral("Offer the whole species &library"));
    auto* combo = control<QComboBox>(window, "comboobject(1)");
    QVERIFY(combo);
    // Off: the nine, exactly, without pictures.
    QCOMPARE(listed(combo), speciesNames());
    QVERIFY(combo->itemIcon(0).isNull());

    // Counts are compared with this starting value, as showing the design has already caused runs
    // of its own.
    const int before = window.document().regenerationCount();
    library->trigger();
    QCOMPARE(window.document().regenerationCount(), before + 1);
    QVERIFY(SettingsStore::shopSettings().library);
    // On: the nine, a separator, the rest in name order, each with its swatch;
    // the texts of the rows stay.
    const QStringList names = listed(combo);
    QCOMPARE(names.mid(0, speciesCount), speciesNames());
    // With nine names at positions 0 to 8, the separator stands at 9 and the further names start
    // at 10, hence the speciesCount + 1 below. The separator is also the one entry that may lack
    // an icon.
    QVERIFY(isSeparator(combo, speciesCount));
    QCOMPARE(names.mid(speciesCount + 1), furtherNames());
    for (int k = 0; k < combo->count(); ++k)
        QCOMPARE(combo->itemIcon(k).isNull(), k == speciesCount);
    QCOMPARE(shownRows(window), QStringList({"Maple 1", "Walnut 2"}));
    // A row built later lists the same.
    QVERIFY(fixture.show(designOf({"Maple:1", "Walnut:2", "Cherry:1"})));
    QCOMPARE(listed(control<QComboBox>(window, "comboobject(3)")), names);

    library->trigger();
    // Three runs since the count was taken: switching on, showing the design of three rows,
    // switching off.
    QCOMPARE(window.document().regenerationCount(), before + 3);
    QVERIFY(!SettingsStore::shopSettings().library);
    // This is the pointer taken before the first switch, so the boxes of standing rows have to be
    // refilled in place; rebuilding the rows would leave it dangling.
    QCOMPARE(listed(combo), speciesNames());
    QCOMPARE(shownRows(window), QStringList({"Maple 1", "Walnut 2", "Cherry 1"}));
    PRESETPROMPTER_VERIFY(fixture.prompter);
}

void TestSpecies::libraryNameDrawsOnlyWithTheLibrary()
{
    const Design padauk = designOf({"Padauk:2"});
    // Evaluated without an offer of species, the model knows only the nine and fails. That failure
    // is kept, to be compared with the one the window reports.
    const Result<Evaluation> unknown = evaluate(padauk);
    QVERIFY(!unknown);
    for (const bool on : {false, true}) {
        // The setting is written before the window of this pass is built, so each pass tests what
        // a window does with the setting it starts from.
        setLibrary(on);
        WindowFixture fixture;
        MainWindow& window = fixture.window;
        QVERIFY(fixture.show(designOf({"Maple:2"})));
        showAndWait(window);
        QComboBox* combo = firstBox(window);
        QVERIFY(combo);
        QTest::keyClicks(combo, QStringLiteral("Padauk"));
        // The typed name reaches the design in both passes. An unknown wood is not turned back at
        // the box; it is the evaluation that fails.
        QCOMPARE(window.document().design().layers[0].woodType, QStringLiteral("Padauk"));
        // Off, as the nine have always failed another name; on, padauk's colour.
        QCOMPARE(control(window, "Label31")->isVisible(), !on);
        if (on) {
            const WoodSpecies* wood = libraryWood(QStringLiteral("Padauk"));
            QCOMPARE(drawnColour(window), QColor(wood->red, wood->green, wood->blue));
        } else {
            QCOMPARE(window.document().lastFailure().cause, unknown.failure().cause);
            QCOMPARE(drawnColour(window), QColor(233, 202, 131)); // the maple of the last completed run
        }
        PRESETPROMPTER_VERIFY(fixture.prompter);
    }
}

void TestSpecies::completerFindsTheLibrary()
{
    setLibrary(true);
    WindowFixture fixture;
    MainWindow& window = fixture.window;
    QVERIFY(fixture.show(designOf({"Maple:2"})));
    showAndWait(window);
    QComboBox* combo = firstBox(window);
    QVERIFY(combo);
    auto* completer = combo->findChild<QCompleter*>();
    QVERIFY(completer);
    // Delete removes the selected text first, so the completer is asked for "oak" alone.
    QTest::keyClick(combo, Qt::Key_Delete);
    QTest::keyClicks(combo, QStringLiteral("oak"));
    QStringList offered;
    // The popup's model holds the matches only, not the whole list of the box.
    const QAbstractItemModel* model = completer->popup()->model();
    for (int row = 0; row < model->rowCount(); ++row)
        offered << model->index(row, 0).data().toString();
    // Both names have the typed letters at their end and in another case, so a completer matching
    // from the start of the name, or by exact case, would fail here.
    QVERIFY2(offered.contains(QStringLiteral("White Oak")) && offered.contains(QStringLiteral("Red Oak")),
             qPrintable(offered.join(u',')));
    // The separator is an entry with empty text in the box, and must not turn up as a suggestion.
    QVERIFY(!offered.contains(QString()));
}

void TestSpecies::savedFileCarriesTheSpecies()
{
    setLibrary(true);
    WindowFixture fixture;
    PresetPrompter& prompter = fixture.prompter;
    MainWindow& window = fixture.window;
    QVERIFY(fixture.show(designOf({"Maple:1", "Padauk:2"})));
    const QString path = m_dir.filePath(QStringLiteral("padauk.lmt"));
    // The answer is set before the action is triggered, because the prompter is asked while the
    // action runs. The same order holds for the colours and answers in the other tests.
    prompter.choose(path);
    trigger(window, "saveas");
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The file must hold the colour along with the name, the two parted by a backquote.
    QVERIFY2(bytes.contains("species`Padauk`" + libraryWood(QStringLiteral("Padauk"))->colorHex().toLatin1()),
             bytes.constData());
    // The design as saved is the design as it stands.
    QVERIFY(!window.document().isModified());
    PRESETPROMPTER_VERIFY(prompter);
}

void TestSpecies::dialogAddsASpeciesThatDraws()
{
    setLibrary(true);
    WindowFixture fixture;
    PresetPrompter& prompter = fixture.prompter;
    MainWindow& window = fixture.window;
    QVERIFY(fixture.show(designOf({"Maple:2"})));
    showAndWait(window);
    SpeciesDialog* dialog = openSpecies(window);
    QVERIFY(dialog);
    QCOMPARE(dialog->table()->model()->rowCount(), qsizetype(speciesLibrary().size()));
    // No row is selected yet, so there is nothing to edit. The button is checked again once the
    // new species has been selected.
    QVERIFY(!dialog->findChild<QPushButton*>(QStringLiteral("speciesedit"))->isEnabled());

    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("speciesadd")), Qt::LeftButton);
    SpeciesEditor* editor = editorOf(dialog);
    QVERIFY(editor);
    const WoodSpecies wanted = bogOak();
    editor->findChild<QLineEdit*>(QStringLiteral("speciesname"))->setText(wanted.name);
    editor->findChild<QLineEdit*>(QStringLiteral("speciesjanka"))->setText(QStringLiteral("1400"));
    editor->findChild<QLineEdit*>(QStringLiteral("speciesdensity"))->setText(QStringLiteral("800"));
    editor->findChild<QCheckBox*>(QStringLiteral("speciesopenpores"))->setChecked(true);
    prompter.pickColor(QColor(wanted.red, wanted.green, wanted.blue));
    QTest::mouseClick(editor->findChild<QPushButton*>(QStringLiteral("speciescolour")), Qt::LeftButton);
    QCOMPARE(prompter.lastCall().kind, PresetPrompter::Kind::Color);
    // Taken after the form is filled in and just before OK, so the one run expected below is the
    // one OK causes.
    const int before = window.document().regenerationCount();
    clickOk(editor);

    // Kept in the settings, listed in the table and the boxes, one run.
    QCOMPARE(SettingsStore::shopSettings().userSpecies, QList<WoodSpecies>({wanted}));
    QCOMPARE(window.document().regenerationCount(), before + 1);
    QCOMPARE(dialog->table()->model()->rowCount(), qsizetype(speciesLibrary().size() + 1));
    // The dialog is still open and its table already has the new row; it does not have to be
    // reopened to show it.
    QVERIFY(selectRow(dialog, wanted.name));
    QVERIFY(dialog->findChild<QPushButton*>(QStringLiteral("speciesedit"))->isEnabled());
    QComboBox* combo = firstBox(window);
    QVERIFY(combo);
    // The new name has to stand in its place by name among the library's, not at the end of the
    // box.
    QCOMPARE(listed(combo).mid(speciesCount + 1), furtherNames({wanted}));

    QTest::keyClicks(combo, wanted.name);
    QVERIFY(!control(window, "Label31")->isVisible());
    QCOMPARE(drawnColour(window), QColor(wanted.red, wanted.green, wanted.blue));
    PRESETPROMPTER_VERIFY(prompter);
}

void TestSpecies::editedSpeciesDrawsAnew()
{
    ShopSettings settings;
    settings.library = true;
    settings.userSpecies = {bogOak()};
    // Saved before the window is built, so "Bog Oak" is a known wood when the design is first
    // evaluated.
    SettingsStore::saveShopSettings(settings);
    WindowFixture fixture;
    PresetPrompter& prompter = fixture.prompter;
    MainWindow& window = fixture.window;
    QVERIFY(fixture.show(designOf({"Bog Oak:2"})));
    showAndWait(window);
    QCOMPARE(drawnColour(window), QColor(40, 32, 24));
    SpeciesDialog* dialog = openSpecies(window);
    QVERIFY(dialog);
    QVERIFY(selectRow(dialog, QStringLiteral("Bog Oak")));
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("speciesedit")), Qt::LeftButton);
    SpeciesEditor* editor = editorOf(dialog);
    QVERIFY(editor);
    // Edit must open the editor filled in from the selected species; the test types no figures and
    // expects them all back.
    QCOMPARE(editor->findChild<QLineEdit*>(QStringLiteral("speciesjanka"))->text(), QStringLiteral("1400"));
    prompter.pickColor(QColor(10, 20, 30));
    QTest::mouseClick(editor->findChild<QPushButton*>(QStringLiteral("speciescolour")), Qt::LeftButton);
    // The dialog starts from the colour the species has.
    QCOMPARE(prompter.lastCall().color, QColor(40, 32, 24));
    const int before = window.document().regenerationCount();
    clickOk(editor);

    // The design itself is not touched, so this run comes from the changed species alone: the
    // layer keeps its name and turns from 40, 32, 24 to 10, 20, 30.
    QCOMPARE(window.document().regenerationCount(), before + 1);
    QCOMPARE(drawnColour(window), QColor(10, 20, 30));
    // Only the colour may differ. The comparison also catches a second entry, should editing add a
    // species instead of replacing it.
    WoodSpecies edited = bogOak();
    edited.red = 10;
    edited.green = 20;
    edited.blue = 30;
    QCOMPARE(SettingsStore::shopSettings().userSpecies, QList<WoodSpecies>({edited}));
    PRESETPROMPTER_VERIFY(prompter);
}

void TestSpecies::vectorExportFindsTheLibrary()
{
    setLibrary(true);
    WindowFixture fixture;
    PresetPrompter& prompter = fixture.prompter;
    MainWindow& window = fixture.window;
    QVERIFY(fixture.show(designOf({"Padauk:2"})));
    showAndWait(window);
    const QString path = m_dir.filePath(QStringLiteral("padauk.svg"));
    prompter.choose(path);
    QTest::mouseClick(control(window, QStringLiteral("exportedge")), Qt::LeftButton);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Both sides are put in lower case, so the letters of the hex colour may be written either
    // way. The # is added here because colorHex() comes without it.
    QVERIFY(file.readAll().toLower().contains(
        "#" + libraryWood(QStringLiteral("Padauk"))->colorHex().toLower().toLatin1()));
    PRESETPROMPTER_VERIFY(prompter);
}

void TestSpecies::editorRefusesBadSpecies_data()
{
    // Most causes are taken from the model's own functions, so the editor must show the model's
    // words unchanged. The dereferences rely on each of these names having a fault.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("janka");
    QTest::addColumn<QString>("cause");
    // The cause is worked out for "padauk" without the blank, so the editor has to trim the name
    // before it is judged, while the box keeps the blank as typed.
    QTest::newRow("a library wood's name, any case, outer blanks")
        << " padauk"
        << "" << *userSpeciesNameFault(QStringLiteral("padauk"));
    QTest::newRow("one of the nine") << "Maple"
                                     << "" << *userSpeciesNameFault(QStringLiteral("Maple"));
    QTest::newRow("no name") << ""
                             << "" << *userSpeciesNameFault(QString());
    // Adding the same species to a list that already holds it gives the failure text. The test
    // saves Bog Oak beforehand to bring about the same clash.
    QTest::newRow("the user's own again") << "Bog Oak"
                                          << "" << addUserSpecies({bogOak()}, bogOak()).failure().cause;
    QTest::newRow("a Janka that is no number")
        << "Ironbark"
        << "hard"
        << "The Janka hardness \"hard\" is not a number; leave the box empty where it is not known.";
}

void TestSpecies::editorRefusesBadSpecies()
{
    QFETCH(QString, name);
    QFETCH(QString, janka);
    QFETCH(QString, cause);
    ShopSettings settings;
    // The library switch stays off here, and yet "padauk" must be refused: a library wood's name
    // is taken whether or not the library is offered.
    settings.userSpecies = {bogOak()};
    SettingsStore::saveShopSettings(settings);
    WindowFixture fixture;
    PresetPrompter& prompter = fixture.prompter;
    MainWindow& window = fixture.window;
    SpeciesDialog* dialog = openSpecies(window);
    QVERIFY(dialog);
    dialog->addSpecies();
    SpeciesEditor* editor = editorOf(dialog);
    QVERIFY(editor);
    editor->findChild<QLineEdit*>(QStringLiteral("speciesname"))->setText(name);
    editor->findChild<QLineEdit*>(QStringLiteral("speciesjanka"))->setText(janka);
    const int before = window.document().regenerationCount();

    prompter.answer(Prompter::Answer::Ok);
    clickOk(editor);

    // Told, nothing kept, the editor still open with what was typed.
    QCOMPARE(prompter.lastCall().text, cause);
    QCOMPARE(prompter.lastCall().icon, Prompter::Icon::Warning);
    // The same pointer, so the editor was neither closed nor opened afresh after the warning.
    QCOMPARE(editorOf(dialog), editor);
    QVERIFY(editor->isVisible());
    QCOMPARE(editor->findChild<QLineEdit*>(QStringLiteral("speciesname"))->text(), name);
    QCOMPARE(SettingsStore::shopSettings().userSpecies, settings.userSpecies);
    QCOMPARE(window.document().regenerationCount(), before);
    PRESETPROMPTER_VERIFY(prompter);
}

void TestSpecies::removedSpeciesTakesItsPrice()
{
    ShopSettings settings;
    settings.library = true;
    settings.userSpecies = {bogOak()};
    // One price for the species to be removed and one for a library wood, so that clearing too
    // much shows as well as clearing too little.
    settings.furtherPrices = {{QStringLiteral("Bog Oak"), 30}, {QStringLiteral("Padauk"), 12}};
    SettingsStore::saveShopSettings(settings);
    WindowFixture fixture;
    PresetPrompter& prompter = fixture.prompter;
    MainWindow& window = fixture.window;
    SpeciesDialog* dialog = openSpecies(window);
    QVERIFY(dialog);
    QVERIFY(selectRow(dialog, QStringLiteral("Bog Oak")));

    prompter.answer(Prompter::Answer::Yes);
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("speciesremove")), Qt::LeftButton);

    QCOMPARE(prompter.lastCall().buttons, Prompter::Buttons::YesNo);
    const ShopSettings kept = SettingsStore::shopSettings();
    QVERIFY(kept.userSpecies.isEmpty());
    // The library's price stays; the gone species's goes with it.
    QCOMPARE(kept.furtherPrices, (QMap<QString, double> {{QStringLiteral("Padauk"), 12}}));
    QCOMPARE(dialog->table()->model()->rowCount(), qsizetype(speciesLibrary().size()));
    // The removed row must not leave the button enabled for whichever row takes its place.
    QVERIFY(!dialog->findChild<QPushButton*>(QStringLiteral("speciesremove"))->isEnabled());
    PRESETPROMPTER_VERIFY(prompter);
}

void TestSpecies::tableSortsByItsFigures()
{
    WindowFixture fixture;
    SpeciesDialog* dialog = openSpecies(fixture.window);
    QVERIFY(dialog);
    QTableView* table = dialog->table();
    const QAbstractItemModel* model = table->model();
    // By number, not by text: 950 before 1010.
    table->sortByColumn(SpeciesTableModel::Janka, Qt::AscendingOrder);
    // Starts below zero so that the first row passes whatever it holds. A cell without a number
    // reads as 0 here, so such woods have to come before those with a figure.
    double last = -1;
    for (int row = 0; row < model->rowCount(); ++row) {
        const double janka = model->index(row, SpeciesTableModel::Janka).data().toDouble();
        QVERIFY2(janka >= last, qPrintable(model->index(row, SpeciesTableModel::Name).data().toString()));
        last = janka;
    }
    table->sortByColumn(SpeciesTableModel::Name, Qt::DescendingOrder);
    QStringList names;
    for (int row = 0; row < model->rowCount(); ++row)
        names << model->index(row, SpeciesTableModel::Name).data().toString();
    // The table lists the nine and all the further woods together, though the library switch is
    // off; the switch decides what the boxes offer, not what the dialog shows.
    QStringList sorted = furtherNames() + speciesNames();
    std::sort(sorted.begin(), sorted.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) > 0; });
    QCOMPARE(names, sorted);
}

void TestSpecies::shopSettingsKeepTheSpecies()
{
    WindowFixture fixture;
    MainWindow& window = fixture.window;
    // The dialog is opened before the species change, so the settings it started from are out of
    // date by the time OK is clicked. Saving them whole would lose both changes.
    trigger(window, "shopsettings");
    auto* shopDialog = window.findChild<QDialog*>(QStringLiteral("shopsettingsdialog"));
    QVERIFY(shopDialog);
    // A species added while Shop Settings is open outlives its OK.
    window.species().setUserSpecies({bogOak()});
    window.species().setLibraryOffered(true);
    auto* buttons = shopDialog->findChild<QDialogButtonBox*>(QStringLiteral("shopsettingsbuttons"));
    QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
    const ShopSettings kept = SettingsStore::shopSettings();
    QCOMPARE(kept.userSpecies, QList<WoodSpecies>({bogOak()}));
    QVERIFY(kept.library);
    QVERIFY(window.findChild<QAction*>(QStringLiteral("library"))->isChecked());
}

void TestSpecies::cutListShowsChecksAndWeight()
{
    WindowFixture fixture;
    MainWindow& window = fixture.window;
    QVERIFY(fixture.show(designOf({"Maple:1", "Walnut:2"})));
    trigger(window, "cutlist");
    CutListWindow* cutList = window.shop().cutListWindow();
    QVERIFY(cutList);
    auto* facts = cutList->findChild<QWidget*>(QStringLiteral("cutlistspeciesfacts"));
    QVERIFY(facts);
    // The nine without the library: the window as it has always been.
    QVERIFY(facts->isHidden());

    // Has to come before the teak design is shown, as Teak is not one of the nine and would not
    // evaluate without the library.
    window.species().setLibraryOffered(true);
    const Design teak = designOf({"Maple:1", "Teak:2", "Maple:1"});
    QVERIFY(fixture.show(teak));
    // The local pointer cutList hides the function of that name, so the call needs the leading
    // colons.
    const Result<CutList> list = ::cutList(teak, window.shop().settings());
    QVERIFY(list && list->weight);
    QVERIFY(!facts->isHidden());
    const QString board = cutList->findChild<QLabel*>(QStringLiteral("cutlistweight"))->text();
    QCOMPARE(board, finishedBoardLine(*list) + u'\n' + weightLine(*list));
    QVERIFY(board.contains(QStringLiteral(" kg (")) && board.contains(QStringLiteral(" lb)")));
    const Result<Evaluation> run = evaluate(teak, speciesOffer(window.shop().settings()));
    // Maple is in the design twice but belongs to the nine, so Teak alone counts as a further
    // material.
    QVERIFY(run && run->furtherMaterials.size() == 1);
    QCOMPARE(cutList->findChild<QLabel*>(QStringLiteral("cutlistfurthermaterials"))->text(),
             run->furtherMaterials.front().caption);

    // The oily teak among the checks, each with its kind and layers.
    auto* checks = cutList->findChild<QTableWidget*>(QStringLiteral("cutlistchecks"));
    QVERIFY(checks && !checks->isHidden());
    QCOMPARE(checks->rowCount(), int(list->checks.size()));
    bool oily = false;
    for (int row = 0; row < checks->rowCount(); ++row) {
        const BoardCheck& check = list->checks.at(row);
        QCOMPARE(checks->item(row, 0)->text(), check.kind);
        QCOMPARE(checks->item(row, 1)->text(), checkLayersText(check));
        QCOMPARE(checks->item(row, 2)->text(), check.text);
        // Layers are numbered from 1: in Maple, Teak, Maple the oily wood is layer 2. The result
        // is gathered over all rows, so other checks may stand beside it in any order.
        oily = oily || (check.kind == QLatin1String("oily") && check.layers == QList<int> {2});
    }
    QVERIFY(oily);

    // Nothing to say: no checks at all, not an empty table.
    QVERIFY(fixture.show(designOf({"Maple:1", "Hickory:2", "Maple:1"})));
    // The table and the block around it are hidden separately: without checks the weight still has
    // to be shown.
    QVERIFY(checks->isHidden());
    QVERIFY(!facts->isHidden());
    PRESETPROMPTER_VERIFY(fixture.prompter);
}

void TestSpecies::sheetListsChecksAndWeight()
{
    // Reading the sheet back needs this outside program; without it the test is skipped rather
    // than failed.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    setLibrary(true);
    WindowFixture fixture;
    PresetPrompter& prompter = fixture.prompter;
    MainWindow& window = fixture.window;
    const Design teak = designOf({"Maple:1", "Teak:2", "Maple:1"});
    // The design goes straight into the document and the window is not shown, as the export works
    // without it.
    window.document().setDesign(teak);
    const QString path = m_dir.filePath(QStringLiteral("teak sheet.pdf"));
    prompter.choose(path);
    trigger(window, "exportshopsheet");

    const QString text = pdfText(path);
    // Worked out from the same design and settings as the sheet, so the lines compared are the
    // model's own and no weights are written into the test.
    const Result<CutList> list = cutList(teak, window.shop().settings());
    QVERIFY(list && !list->checks.isEmpty());
    QVERIFY2(text.contains(finishedBoardLine(*list)), qPrintable(text));
    QVERIFY(text.contains(weightLine(*list)));
    QVERIFY(text.contains(QStringLiteral("Checks Kind Layers Check")));
    // A check's text may be broken over several lines in its cell, so it is looked for with its
    // blanks reduced to single ones.
    for (const BoardCheck& check : list->checks)
        QVERIFY2(text.contains(check.text.simplified()), qPrintable(check.text));
    PRESETPROMPTER_VERIFY(prompter);
}

// Makes the QApplication the widgets need and runs the slots. The class is declared in a .cpp, so
// its moc output has to be included below it.
QTEST_MAIN(TestSpecies)
#include "test_species.moc"
