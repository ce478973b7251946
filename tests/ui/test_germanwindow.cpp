// Started in German, the windows show no English caption: none of their
// texts is the English text of an entry that the German translation words
// otherwise. The program's name, species names, figures and units are no
// entry's English text, or are worded the same in German, so they pass.

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QSet>
#include <QStandardPaths>
#include <QTest>
#include <QXmlStreamReader>

#include "files/settingsstore.h"
#include "support/testdesigns.h"
#include "ui/translation/translators.h"
#include "ui/widgets/controlnames.h"
#include "uitesthelpers.h"
#include "windowcaptions.h"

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
    QTest::newRow("classic") << QStringLiteral("classic");
    for (const QString& window : openableWindows())
        QTest::newRow(qPrintable(window)) << window;
}

void TestGermanWindow::noEnglishCaptionIsLeft()
{
    QFETCH(QString, window);
    LayoutsFixture fixture;
    QVERIFY(fixture.show(designOf({"Maple:1", "Walnut:2", "Cherry:1.5"})));
    MainWindow& classic = fixture.window;

    OpenedWindow opened;
    if (window == QLatin1String("classic")) {
        showAndWait(classic);
        // The windows and dialogs the window parents, open beside it.
        for (const char* item :
             {controlnames::about, controlnames::repeatLayers, controlnames::setAllWidths, controlnames::view3d})
            trigger(classic, item);
        opened.shown = &classic;
    } else {
        openWindow(fixture, window, opened);
        if (QTest::currentTestFailed())
            return;
    }
    const QWidget* shown = opened.shown;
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
