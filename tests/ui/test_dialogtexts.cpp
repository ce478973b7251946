// The captions of the modern window, the shop's, species' and lumber's
// windows and the Board menu's dialogs go through the translator: with one
// installed that marks every text it is asked for, no caption is left
// unmarked.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDockWidget>
#include <QGroupBox>
#include <QLabel>
#include <QStandardPaths>
#include <QTest>
#include <QToolButton>
#include <QTranslator>

#include <memory>

#include "files/settingsstore.h"
#include "support/presetprompter.h"
#include "support/testdesigns.h"
#include "support/windowfixture.h"
#include "ui/lumber/lumbercontroller.h"
#include "ui/lumber/lumberdialog.h"
#include "ui/lumber/lumbertablemodel.h"
#include "ui/modern/layoutswitch.h"
#include "ui/modern/modernwindow.h"
#include "ui/pattern/finalboardwindow.h"
#include "ui/pattern/patterncontroller.h"
#include "ui/pattern/patterndialogs.h"
#include "ui/shop/cutlistwindow.h"
#include "ui/shop/shopsettingsdialog.h"
#include "ui/species/speciescontroller.h"
#include "ui/species/speciesdialog.h"
#include "ui/widgets/controlnames.h"

namespace {

// Every text comes back between « and », so that one that never asked
// shows as it is.
class MarkingTranslator : public QTranslator
{
public:
    bool isEmpty() const override { return false; }

    QString translate(const char* context, const char* source, const char* disambiguation, int n) const override
    {
        Q_UNUSED(context)
        Q_UNUSED(disambiguation)
        Q_UNUSED(n)
        return QChar(0x00ab) + QString::fromUtf8(source) + QChar(0x00bb);
    }
};

// Whether a widget, or one it stands in, is left out by name. A tool
// button goes by the name of its command.
bool leftOut(const QWidget* widget, const QWidget* root, const QStringList& names)
{
    for (const QWidget* each = widget; each && each != root; each = each->parentWidget()) {
        const auto* tool = qobject_cast<const QToolButton*>(each);
        const QString name = tool && tool->defaultAction() ? tool->defaultAction()->objectName() : each->objectName();
        if (names.contains(name))
            return true;
    }
    return false;
}

// The captions a user reads on a window and its parts, as "where: text".
// A selectable label shows figures or a cause, not a caption.
QStringList captions(const QWidget* root, const QStringList& leftOutNames)
{
    QStringList texts;
    const auto add = [&texts](const QObject* where, const QString& text) {
        if (!text.isEmpty())
            texts << QStringLiteral("%1 (%2): %3").arg(where->objectName(), where->metaObject()->className(), text);
    };
    if (!leftOutNames.contains(root->objectName())) {
        add(root, root->windowTitle());
        add(root, root->accessibleName());
    }
    for (const QWidget* widget : root->findChildren<QWidget*>()) {
        if (leftOut(widget, root, leftOutNames))
            continue;
        if (widget->isWindow())
            add(widget, widget->windowTitle());
        add(widget, widget->accessibleName());
        if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            if (!(label->textInteractionFlags() & Qt::TextSelectableByMouse))
                add(label, label->text());
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            add(button, button->text());
        } else if (const auto* group = qobject_cast<const QGroupBox*>(widget)) {
            add(group, group->title());
        } else if (const auto* dock = qobject_cast<const QDockWidget*>(widget)) {
            add(dock, dock->windowTitle());
        } else if (const auto* combo = qobject_cast<const QComboBox*>(widget); combo && !combo->isEditable()) {
            for (int k = 0; k < combo->count(); ++k)
                add(combo, combo->itemText(k));
        } else if (const auto* view = qobject_cast<const QAbstractItemView*>(widget); view && view->model()) {
            for (int column = 0; column < view->model()->columnCount(); ++column)
                add(view, view->model()->headerData(column, Qt::Horizontal).toString());
        }
    }
    for (const QAction* action : root->findChildren<QAction*>()) {
        if (leftOutNames.contains(action->objectName()))
            continue;
        add(action, action->text());
        add(action, action->toolTip());
    }
    return texts;
}

QStringList unmarked(const QStringList& captions)
{
    QStringList left;
    for (const QString& caption : captions) {
        const QString text = caption.section(QStringLiteral(": "), 1);
        // The unit beside a measurement stays as it is.
        if (!text.contains(QChar(0x00ab)) && text != QLatin1String("in"))
            left << caption;
    }
    return left;
}

// The window tests' fixture with the switch between the layouts.
struct LayoutsFixture : WindowFixture
{
    LayoutSwitch layouts {window};
};

} // namespace

class TestDialogTexts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::installTranslator(&m_marking);
    }
    void cleanupTestCase() { QCoreApplication::removeTranslator(&m_marking); }
    void init() { SettingsStore::clear(); }

    void everyCaptionIsTranslated_data();
    void everyCaptionIsTranslated();
    void lumberFaultsKeepTheReadersCause();

private:
    MarkingTranslator m_marking;
};

void TestDialogTexts::everyCaptionIsTranslated_data()
{
    QTest::addColumn<QString>("window");
    for (const char* window :
         {"modern", "cut list", "shop settings", "species", "lumber", "strip layout", "second glue-up", "final board"})
        QTest::newRow(window) << QString::fromLatin1(window);
}

void TestDialogTexts::everyCaptionIsTranslated()
{
    QFETCH(QString, window);
    LayoutsFixture fixture;
    QVERIFY(fixture.show(designOf({"Maple:1", "Walnut:2", "Cherry:1.5"})));
    MainWindow& classic = fixture.window;

    const QWidget* shown = nullptr;
    std::unique_ptr<QWidget> own;
    // The modern window's title, and its buttons of the classic menus'
    // commands, are the classic window's texts.
    QStringList leftOutNames;
    if (window == QLatin1String("modern")) {
        fixture.layouts.switchTo(LayoutSwitch::Layout::Modern);
        shown = &fixture.layouts.modern();
        for (const char* name :
             {controlnames::modernWindow, controlnames::toolNew, controlnames::toolOpen, controlnames::toolSave,
              controlnames::toolUndo, controlnames::toolRedo, controlnames::toolStripLayout,
              controlnames::toolSecondGlueUp, controlnames::toolCutList, controlnames::toolShopSheet})
            leftOutNames << QLatin1String(name);
    } else if (window == QLatin1String("cut list")) {
        classic.shop().showCutListWindow();
        shown = classic.shop().cutListWindow();
        leftOutNames << QStringLiteral("cutlisttable"); // the buy list's headings are the cut list's own
    } else if (window == QLatin1String("shop settings")) {
        classic.shop().showShopSettings();
        shown = classic.shop().shopSettingsDialog();
        leftOutNames << QStringLiteral("fractiondenominator"); // "1/16 in": figures and their unit
    } else if (window == QLatin1String("species")) {
        classic.species().showSpeciesDialog();
        SpeciesDialog* dialog = classic.species().speciesDialog();
        QVERIFY(dialog);
        dialog->findChild<QAbstractButton*>(QStringLiteral("speciesadd"))->click();
        QVERIFY(dialog->findChild<QDialog*>(QStringLiteral("specieseditor")));
        shown = dialog;
        leftOutNames << QStringLiteral("speciescolour"); // the colour's hex code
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

    const QStringList all = captions(shown, leftOutNames);
    QVERIFY2(all.size() >= 3, qPrintable(all.join(QLatin1Char('\n'))));
    QCOMPARE(unmarked(all).join(QLatin1Char('\n')), QString());
}

// The lumber table tells the CSV reader's fault in its own words, however
// the reader's place ("line 3: ") is worded in the language loaded.
void TestDialogTexts::lumberFaultsKeepTheReadersCause()
{
    const LumberRow maple {
        QStringLiteral("Maple"), ThicknessClass::Q8, Surfacing::Rough, 4, 48, std::nullopt, 5.0, false};
    PresetPrompter prompter;
    LumberDialog dialog({maple}, {QStringLiteral("Maple")}, prompter);
    LumberTableModel* model = dialog.model();
    const QString cause = QStringLiteral("\u00abthe %1 %2 is not a number of inches above 0 and at most %3\u00bb")
                              .arg(QStringLiteral("width"), QStringLiteral("\"0\""), QStringLiteral("10000"));

    QVERIFY(!model->setData(model->index(0, LumberTableModel::Width), QStringLiteral("0"), Qt::EditRole));
    QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("lumbermessage"))->text(), cause + QLatin1Char('.'));

    LumberRow narrow = maple;
    narrow.width = 0;
    model->setRows({maple, narrow});
    QCOMPARE(model->fault(), QStringLiteral("\u00abRow 2: %1.\u00bb").arg(cause));
    PRESETPROMPTER_VERIFY(prompter);
}

QTEST_MAIN(TestDialogTexts)
#include "test_dialogtexts.moc"
