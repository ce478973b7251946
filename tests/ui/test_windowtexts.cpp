// The window's texts go through translation. Under a translator that marks
// every text it is asked for, a text of the window that comes out unmarked
// was never asked for: it would stay English in every language.
#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <QTranslator>

#include "support/presetprompter.h"
#include "support/testdesigns.h"
#include "ui/mainwindow.h"
#include "ui/widgets/controlnames.h"
#include "uitesthelpers.h"

namespace {

const QString mark = QStringLiteral("\u00bb");

class MarkingTranslator : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* /*context*/, const char* sourceText, const char* /*disambiguation*/,
                      int /*n*/) const override
    {
        return mark + QString::fromUtf8(sourceText);
    }
};

// What no language changes: the program's name, the signs on a row's
// buttons, figures.
bool staysAsIs(const QString& text)
{
    static const QRegularExpression fixed(QStringLiteral("^(|Lamellator|X|<|[0-9.]+%?)$"));
    return fixed.match(text).hasMatch();
}

// The texts of the window that were not translated, each with the name of
// what shows it.
QStringList untranslated(const MainWindow& window)
{
    QStringList found;
    const auto check = [&found](const QObject* owner, const QString& text) {
        if (!text.startsWith(mark) && !staysAsIs(text))
            found.append(owner->objectName() + QStringLiteral(": ") + text);
    };
    for (const QLabel* label : window.findChildren<QLabel*>())
        check(label, label->text());
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>())
        check(button, button->text());
    for (const QGroupBox* frame : window.findChildren<QGroupBox*>())
        check(frame, frame->title());
    // Hidden items show nothing: the recent designs' places wait empty.
    for (const QAction* action : window.findChildren<QAction*>()) {
        if (!action->isSeparator() && action->isVisible())
            check(action, action->text());
    }
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        check(widget, widget->accessibleName());
        if (widget->isWindow())
            check(widget, widget->windowTitle());
    }
    return found;
}

} // namespace

class TestWindowTexts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void everyCaptionIsTranslated();
    void stepNamesAreWholeTexts();
    void messagesAreTranslated_data();
    void messagesAreTranslated();

private:
    MarkingTranslator m_translator;
};

void TestWindowTexts::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    // Installed before any window is made: a text kept from before the
    // translator came would show unmarked.
    QVERIFY(QCoreApplication::installTranslator(&m_translator));
}

void TestWindowTexts::cleanupTestCase()
{
    QCoreApplication::removeTranslator(&m_translator);
}

void TestWindowTexts::everyCaptionIsTranslated()
{
    WindowFixture fixture;
    MainWindow& window = fixture.window;
    // Two layers, so that their rows' controls are there to be read too.
    window.document().setDesign(designOf({QStringLiteral("Maple 2"), QStringLiteral("Walnut 1")}));
    showAndWait(window);
    // The windows and dialogs the window parents, open beside it.
    for (const char* item :
         {controlnames::about, controlnames::repeatLayers, controlnames::setAllWidths, controlnames::view3d})
        trigger(window, item);

    const QStringList found = untranslated(window);
    QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
    QVERIFY(control<QWidget>(window, QStringLiteral("comboobject(2)")));
    QVERIFY(control<QWidget>(window, QStringLiteral("repeatlayersdialog")));
    QVERIFY(control<QWidget>(window, QLatin1String(controlnames::aboutWindow)));
    // The modified marker still finds the translated name in the caption.
    QCOMPARE(window.windowTitle(), QStringLiteral("Lamellator  v1.3  %1Untitled[*]  ").arg(mark));
}

void TestWindowTexts::stepNamesAreWholeTexts()
{
    WindowFixture fixture;
    MainWindow& window = fixture.window;
    showAndWait(window);
    auto* undo = window.findChild<QAction*>(QLatin1String(controlnames::undo));
    QVERIFY(undo);
    QCOMPARE(undo->text(), mark + QStringLiteral("&Undo"));

    control<QPushButton>(window, QStringLiteral("addlayercmd"))->click();
    QCOMPARE(undo->text(), QStringLiteral("%1&Undo %1Add Layer").arg(mark));
    retype(window, "thickness", QStringLiteral("2"));
    QCOMPARE(undo->text(), QStringLiteral("%1&Undo %1Thickness").arg(mark));
}

void TestWindowTexts::messagesAreTranslated_data()
{
    QTest::addColumn<QByteArray>("item");
    QTest::addColumn<bool>("changedFirst");
    QTest::addColumn<int>("answer"); // -1: a text is typed

    QTest::newRow("save without layers") << QByteArray(controlnames::save) << false << int(Prompter::Answer::Ok);
    QTest::newRow("new over changes") << QByteArray(controlnames::newDesign) << true << int(Prompter::Answer::Cancel);
    QTest::newRow("print") << QByteArray(controlnames::print) << false << int(Prompter::Answer::Cancel);
    QTest::newRow("undo limit") << QByteArray(controlnames::undoLimit) << false << -1;
}

void TestWindowTexts::messagesAreTranslated()
{
    QFETCH(QByteArray, item);
    QFETCH(bool, changedFirst);
    QFETCH(int, answer);

    WindowFixture fixture;
    PresetPrompter& prompter = fixture.prompter;
    MainWindow& window = fixture.window;
    if (changedFirst)
        control<QPushButton>(window, QStringLiteral("addlayercmd"))->click();
    if (answer < 0)
        prompter.type(QStringLiteral("5"));
    else
        prompter.answer(Prompter::Answer(answer));
    trigger(window, item.constData());

    QVERIFY2(prompter.problems().isEmpty(), qPrintable(prompter.problems()));
    QCOMPARE(prompter.calls().size(), 1);
    const PresetPrompter::Call& call = prompter.calls().constFirst();
    QVERIFY2(call.title.startsWith(mark) || staysAsIs(call.title), qPrintable(call.title));
    QVERIFY2(call.text.startsWith(mark), qPrintable(call.text));
}

QTEST_MAIN(TestWindowTexts)
#include "test_windowtexts.moc"
