// The captions of the modern window, the shop's, species' and lumber's
// windows and the Board menu's dialogs go through the translator: with one
// installed that marks every text it is asked for, no caption is left
// unmarked.

#include <QLabel>
#include <QStandardPaths>
#include <QTest>
#include <QTranslator>

#include "files/settingsstore.h"
#include "support/presetprompter.h"
#include "support/testdesigns.h"
#include "ui/lumber/lumberdialog.h"
#include "ui/lumber/lumbertablemodel.h"
#include "ui/widgets/controlnames.h"
#include "windowcaptions.h"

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

// What a window shows that is no text of its own to translate.
QStringList leftOutOf(const QString& window)
{
    QStringList names;
    // The modern window's title, and its buttons of the classic menus'
    // commands, are the classic window's texts.
    if (window == QLatin1String("modern")) {
        for (const char* name :
             {controlnames::modernWindow, controlnames::toolNew, controlnames::toolOpen, controlnames::toolSave,
              controlnames::toolUndo, controlnames::toolRedo, controlnames::toolStripLayout,
              controlnames::toolSecondGlueUp, controlnames::toolCutList, controlnames::toolShopSheet})
            names << QLatin1String(name);
    } else if (window == QLatin1String("cut list")) {
        names << QStringLiteral("cutlisttable"); // the buy list's headings are the cut list's own
    } else if (window == QLatin1String("shop settings")) {
        names << QStringLiteral("fractiondenominator"); // "1/16 in": figures and their unit
    } else if (window == QLatin1String("species")) {
        names << QStringLiteral("speciescolour"); // the colour's hex code
    }
    return names;
}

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
    for (const QString& window : openableWindows())
        QTest::newRow(qPrintable(window)) << window;
}

void TestDialogTexts::everyCaptionIsTranslated()
{
    QFETCH(QString, window);
    LayoutsFixture fixture;
    QVERIFY(fixture.show(designOf({"Maple:1", "Walnut:2", "Cherry:1.5"})));
    OpenedWindow opened;
    openWindow(fixture, window, opened);
    if (QTest::currentTestFailed())
        return;
    const QWidget* shown = opened.shown;
    QVERIFY(shown);

    const QStringList all = captions(shown, TextsRead::CaptionsOnly, leftOutOf(window));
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
