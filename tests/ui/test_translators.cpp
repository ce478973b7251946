// The program's translation and Qt's own, installed for the user's locale:
// which files are loaded for which locale, that a loaded translation is what
// the texts read, and that English is as written.
#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>
#include <QTest>

#include "ui/translation/translators.h"

class TestTranslators : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void germanLoadsTheProgramsAndQtsTranslations();
    void loadsNothingWithoutTheProgramsLanguage_data();
    void loadsNothingWithoutTheProgramsLanguage();
    void aLoadedTranslationIsWhatTheTextsRead();
};

namespace {

// A text of Qt's own that its German translation has.
QString qtText()
{
    return QCoreApplication::translate("QShortcut", "Ctrl");
}

QStringList fileNames(const QStringList& paths)
{
    QStringList names;
    for (const QString& path : paths)
        names << QFileInfo(path).fileName();
    return names;
}

} // namespace

void TestTranslators::cleanup()
{
    removeTranslators();
}

void TestTranslators::germanLoadsTheProgramsAndQtsTranslations()
{
    const QStringList loaded = installTranslators(QLocale(QLocale::German, QLocale::Germany));
    QCOMPARE(fileNames(loaded), (QStringList {QStringLiteral("lamellator_de.qm"), QStringLiteral("qtbase_de.qm")}));
    QCOMPARE(loaded.first(), QStringLiteral(":/i18n/lamellator_de.qm"));
    QCOMPARE(qtText(), QStringLiteral("Strg"));

    // Another call replaces what the first installed.
    QCOMPARE(fileNames(installTranslators(QLocale(QLocale::French, QLocale::France))),
             (QStringList {QStringLiteral("lamellator_fr.qm"), QStringLiteral("qtbase_fr.qm")}));
    QVERIFY(installTranslators(QLocale::c()).isEmpty());
    QCOMPARE(qtText(), QStringLiteral("Ctrl"));
}

void TestTranslators::loadsNothingWithoutTheProgramsLanguage_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("C") << QLocale::c();
    QTest::newRow("English, United States") << QLocale(QLocale::English, QLocale::UnitedStates);
    QTest::newRow("English, United Kingdom") << QLocale(QLocale::English, QLocale::UnitedKingdom);
    // Qt speaks Italian, the program does not: the window stays in one language.
    QTest::newRow("Italian") << QLocale(QLocale::Italian, QLocale::Italy);
}

void TestTranslators::loadsNothingWithoutTheProgramsLanguage()
{
    QFETCH(QLocale, locale);
    installTranslators(QLocale(QLocale::German));
    QCOMPARE(installTranslators(locale), QStringList());
    QCOMPARE(qtText(), QStringLiteral("Ctrl"));
}

// A translation of the tests' own (Esperanto, which the program has not),
// embedded beside the program's under :/i18n.
void TestTranslators::aLoadedTranslationIsWhatTheTextsRead()
{
    QCOMPARE(installTranslators(QLocale(QLocale::Esperanto)), QStringList {QStringLiteral(":/i18n/lamellator_eo.qm")});
    QCOMPARE(QCoreApplication::translate("ShopSheet", "Untitled"), QStringLiteral("Sentitola"));
    QCOMPARE(QCoreApplication::translate("CommandLine", "Lumber"), QStringLiteral("Ligno"));
    // A text it does not translate stays as written.
    QCOMPARE(QCoreApplication::translate("ShopSheet", "Steps"), QStringLiteral("Steps"));

    removeTranslators();
    QCOMPARE(QCoreApplication::translate("ShopSheet", "Untitled"), QStringLiteral("Untitled"));
}

QTEST_GUILESS_MAIN(TestTranslators)
#include "test_translators.moc"
