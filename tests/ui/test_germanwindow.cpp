// Started in German, the windows show no English caption: none of their
// texts is the English text of an entry that the German translation words
// otherwise. The program's name, species names, figures and units are no
// entry's English text, or are worded the same in German, so they pass.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDockWidget>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QSet>
#include <QStandardPaths>
#include <QTest>
#include <QXmlStreamReader>

#include <memory>

#include "files/settingsstore.h"
#include "support/testdesigns.h"
#include "ui/lumber/lumbercontroller.h"
#include "ui/lumber/lumberdialog.h"
#include "ui/modern/layoutswitch.h"
#include "ui/modern/modernwindow.h"
#include "ui/pattern/finalboardwindow.h"
#include "ui/pattern/patterncontroller.h"
#include "ui/pattern/patterndialogs.h"
#include "ui/shop/cutlistwindow.h"
#include "ui/shop/shopsettingsdialog.h"
#include "ui/species/speciescontroller.h"
#include "ui/species/speciesdialog.h"
#include "ui/translation/translators.h"
#include "ui/widgets/controlnames.h"
#include "uitesthelpers.h"

namespace {

// What the German translation file holds: the English texts it words
// otherwise (an empty or unfinished entry stays English, so it counts), and
// its German texts, which are never English even where an English text
// reads the same.
struct GermanEntries
{
    QSet<QString> english;
    QSet<QString> german;
};

GermanEntries readEntries(const QString& path)
{
    GermanEntries entries;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning("cannot read %s", qPrintable(path));
        return entries;
    }
    QXmlStreamReader xml(&file);
    QString source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            const bool unfinished = xml.attributes().value(QLatin1String("type")) == QLatin1String("unfinished");
            const QString german = xml.readElementText();
            if (unfinished || german != source)
                entries.english.insert(source);
            if (!unfinished && !german.isEmpty())
                entries.german.insert(german);
        }
    }
    if (xml.hasError())
        qWarning("%s: %s", qPrintable(path), qPrintable(xml.errorString()));
    return entries;
}

// Every caption a user reads on a window and on what it holds, as
// "where (class): text".
QStringList captions(const QWidget* root)
{
    QStringList texts;
    const auto add = [&texts](const QObject* where, const QString& text) {
        if (!text.isEmpty())
            texts << QStringLiteral("%1 (%2): %3").arg(where->objectName(), where->metaObject()->className(), text);
    };
    add(root, root->windowTitle());
    for (const QWidget* widget : root->findChildren<QWidget*>()) {
        if (widget->isWindow())
            add(widget, widget->windowTitle());
        add(widget, widget->accessibleName());
        if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            add(label, label->text());
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            add(button, button->text());
        } else if (const auto* group = qobject_cast<const QGroupBox*>(widget)) {
            add(group, group->title());
        } else if (const auto* dock = qobject_cast<const QDockWidget*>(widget)) {
            add(dock, dock->windowTitle());
        } else if (const auto* combo = qobject_cast<const QComboBox*>(widget)) {
            for (int k = 0; k < combo->count(); ++k)
                add(combo, combo->itemText(k));
        } else if (const auto* view = qobject_cast<const QAbstractItemView*>(widget); view && view->model()) {
            for (int column = 0; column < view->model()->columnCount(); ++column)
                add(view, view->model()->headerData(column, Qt::Horizontal).toString());
        }
    }
    // Menu titles are their menus' actions.
    for (const QAction* action : root->findChildren<QAction*>()) {
        add(action, action->text());
        add(action, action->toolTip());
    }
    return texts;
}

// The window tests' fixture with the switch between the layouts.
struct LayoutsFixture : WindowFixture
{
    LayoutSwitch layouts {window};
};

} // namespace

class TestGermanWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init() { SettingsStore::clear(); }
    void noEnglishCaptionIsLeft_data();
    void noEnglishCaptionIsLeft();

private:
    GermanEntries m_entries;
};

void TestGermanWindow::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    m_entries = readEntries(QStringLiteral(LAMELLATOR_SOURCE_DIR "/translations/lamellator_de.ts"));
    QVERIFY(!m_entries.english.isEmpty());
    // Before any window is made, so that every text is asked for in German.
    QVERIFY(!installTranslators(QLocale(QLocale::German, QLocale::Germany)).isEmpty());
}

void TestGermanWindow::cleanupTestCase()
{
    removeTranslators();
}

void TestGermanWindow::noEnglishCaptionIsLeft_data()
{
    QTest::addColumn<QString>("window");
    for (const char* window : {"classic", "modern", "cut list", "shop settings", "species", "lumber", "strip layout",
                               "second glue-up", "final board"})
        QTest::newRow(window) << QString::fromLatin1(window);
}

void TestGermanWindow::noEnglishCaptionIsLeft()
{
    QFETCH(QString, window);
    LayoutsFixture fixture;
    QVERIFY(fixture.show(designOf({"Maple:1", "Walnut:2", "Cherry:1.5"})));
    MainWindow& classic = fixture.window;

    const QWidget* shown = nullptr;
    std::unique_ptr<QWidget> own;
    if (window == QLatin1String("classic")) {
        showAndWait(classic);
        // The windows and dialogs the window parents, open beside it.
        for (const char* item :
             {controlnames::about, controlnames::repeatLayers, controlnames::setAllWidths, controlnames::view3d})
            trigger(classic, item);
        shown = &classic;
    } else if (window == QLatin1String("modern")) {
        fixture.layouts.switchTo(LayoutSwitch::Layout::Modern);
        shown = &fixture.layouts.modern();
    } else if (window == QLatin1String("cut list")) {
        classic.shop().showCutListWindow();
        shown = classic.shop().cutListWindow();
    } else if (window == QLatin1String("shop settings")) {
        classic.shop().showShopSettings();
        shown = classic.shop().shopSettingsDialog();
    } else if (window == QLatin1String("species")) {
        classic.species().showSpeciesDialog();
        SpeciesDialog* dialog = classic.species().speciesDialog();
        QVERIFY(dialog);
        dialog->findChild<QAbstractButton*>(QStringLiteral("speciesadd"))->click();
        QVERIFY(dialog->findChild<QDialog*>(QStringLiteral("specieseditor")));
        shown = dialog;
    } else if (window == QLatin1String("lumber")) {
        classic.lumber().showLumber();
        shown = classic.lumber().lumberDialog();
    } else if (window == QLatin1String("strip layout")) {
        own = std::make_unique<StripLayoutDialog>(StripLayoutChoice {});
        shown = own.get();
    } else if (window == QLatin1String("second glue-up")) {
        own = std::make_unique<SecondGlueUpDialog>(SecondGlueUpChoice {});
        shown = own.get();
    } else {
        classic.patterns().showFinalBoard();
        shown = classic.patterns().finalBoardWindow();
    }
    QVERIFY(shown);

    const QStringList all = captions(shown);
    QStringList english;
    for (const QString& caption : all) {
        const QString text = caption.section(QStringLiteral(": "), 1);
        if (m_entries.english.contains(text) && !m_entries.german.contains(text))
            english << caption;
    }
    QVERIFY2(!all.isEmpty(), qPrintable(window));
    QCOMPARE(english.join(QLatin1Char('\n')), QString());
}

QTEST_MAIN(TestGermanWindow)
#include "test_germanwindow.moc"
